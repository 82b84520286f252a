// The sound player's peer on Qt Multimedia. Open plays the file at once;
// Open("") closes it; Stop stops. A machine without a sound device, or a
// file that does not play, is silent, never an error.
#pragma once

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

  const QMediaPlayer& player() const { return player_; }

 private:
  ControlHost& host_;
  QAudioOutput output_;
  QMediaPlayer player_;  // after output_: it goes first
};

}  // namespace quenlory::qt
