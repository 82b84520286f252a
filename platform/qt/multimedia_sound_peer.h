// The sound player's peer on Qt Multimedia. Open plays the file at once;
// Open("") closes it; Stop stops. A machine without a sound device, or a
// file that does not play, is silent, never an error.
#pragma once

#include <memory>
#include <string>

#include <QAudioOutput>
#include <QMediaPlayer>

#include "platform/api/ui/controls.h"
#include "platform/qt/control_host.h"

namespace quenlory::qt {

class MultimediaSoundPeer final : public ui::SoundPeer {
 public:
  explicit MultimediaSoundPeer(ControlHost& host);

  void open(const std::string& path) override;
  void stop() override;

  // Made on first use: a media player costs a program's start tens of
  // milliseconds, and many windows hold a sound player they never play.
  QMediaPlayer& player();

 private:
  ControlHost& host_;
  bool closePending_ = false;  // Open("") has stopped the sound; the source goes next
  std::unique_ptr<QAudioOutput> output_;
  std::unique_ptr<QMediaPlayer> player_;  // after output_: it goes first
};

}  // namespace quenlory::qt
