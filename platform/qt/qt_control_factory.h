// The peers of the ordinary controls, one maker a control kind; each lives in
// the file of its control (qt_label.cpp, qt_line.cpp, ...).
#pragma once

#include <memory>

#include "platform/api/ui/controls.h"
#include "platform/qt/control_host.h"

namespace quenlory::qt {

std::unique_ptr<ui::ControlPeer> MakeLabelPeer(ui::Label& label, ControlHost& host);
std::unique_ptr<ui::ControlPeer> MakeLinePeer(ui::Line& line, ControlHost& host);
std::unique_ptr<ui::ControlPeer> MakePicturePeer(ui::Picture& picture, ControlHost& host);
std::unique_ptr<ui::ControlPeer> MakePictureBoxPeer(ui::PictureBox& box, ControlHost& host);
std::unique_ptr<ui::ControlPeer> MakeFramePeer(ui::Frame& frame, ControlHost& host);
std::unique_ptr<ui::ControlPeer> MakeTimerPeer(ui::Timer& timer);
std::unique_ptr<ui::ControlPeer> MakeCheckBoxPeer(ui::CheckBox& box, ControlHost& host);
std::unique_ptr<ui::ControlPeer> MakeCommandButtonPeer(ui::CommandButton& button, ControlHost& host);

// Any ordinary control (not a browser, movie or sound player).
std::unique_ptr<ui::ControlPeer> MakeControlPeer(ui::Control& control, ControlHost& host);

}  // namespace quenlory::qt
