/*
 * Picks the peer for a control by its kind and hands the control, cast to its own type, to the
 * maker for that kind.
 */
#include "platform/qt/qt_control_factory.h"

namespace quenlory::qt {

// The casts are unchecked, so kind() must agree with the real class of c. The caller owns the peer
// it gets.
std::unique_ptr<ui::ControlPeer> MakeControlPeer(ui::Control& c, ControlHost& host) {
  switch (c.kind()) {
    case ui::ControlKind::Label: return MakeLabelPeer(static_cast<ui::Label&>(c), host);
    case ui::ControlKind::Line: return MakeLinePeer(static_cast<ui::Line&>(c), host);
    case ui::ControlKind::Picture: return MakePicturePeer(static_cast<ui::Picture&>(c), host);
    case ui::ControlKind::PictureBox: return MakePictureBoxPeer(static_cast<ui::PictureBox&>(c), host);
    case ui::ControlKind::Frame: return MakeFramePeer(static_cast<ui::Frame&>(c), host);
    case ui::ControlKind::Timer: return MakeTimerPeer(static_cast<ui::Timer&>(c));
    case ui::ControlKind::CheckBox: return MakeCheckBoxPeer(static_cast<ui::CheckBox&>(c), host);
    case ui::ControlKind::CommandButton: return MakeCommandButtonPeer(static_cast<ui::CommandButton&>(c), host);
    // The file list box is never shown: its listing comes straight from the
    // file system (FileListBox::items).
    case ui::ControlKind::FileList:
    // Kinds with no case of their own also get this plain peer rather than null.
    default: return std::make_unique<ui::ControlPeer>();
  }
}

}  // namespace quenlory::qt
