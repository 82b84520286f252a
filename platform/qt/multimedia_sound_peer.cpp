#include "platform/qt/multimedia_sound_peer.h"

#include <QTimer>
#include <QUrl>

#include "platform/api/file_system.h"
#include "platform/qt/media_peers.h"

namespace quenlory::qt {

namespace {

// Qt 6.4 ships two media backends; its ffmpeg one is a preview that crashed
// here, so the GStreamer one is chosen unless the user names another.
void ChooseMediaBackend() {
  static const bool chosen = [] {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    return true;
  }();
  (void)chosen;
}

// A course's sounds are short spoken words and sentences; a file larger than
// this is not played.
constexpr std::uint64_t kMaxSoundBytes = 64 * 1024 * 1024;

// The host path of a sound: a regular file within the bound, reached as every
// course file is; the backend opens it by path, so no FIFO or link reaches it.
std::optional<std::string> PlayableFile(platform::FileSystem& files, const std::string& path) {
  if (path.empty()) return std::nullopt;
  const std::optional<std::uint64_t> size = files.fileSize(path);
  if (!size || *size > kMaxSoundBytes) return std::nullopt;
  return files.hostPath(path);
}

}  // namespace

MultimediaSoundPeer::MultimediaSoundPeer(ControlHost& host) : host_(host) {}

QMediaPlayer& MultimediaSoundPeer::player() {
  if (!player_) {
    output_ = std::make_unique<QAudioOutput>();
    player_ = std::make_unique<QMediaPlayer>();
    player_->setAudioOutput(output_.get());
  }
  return *player_;
}

void MultimediaSoundPeer::open(const std::string& path) {
  const std::optional<std::string> file = PlayableFile(host_.fileSystem(), path);
  if (!file && !player_) return;  // closing what was never opened
  if (player().playbackState() != QMediaPlayer::StoppedState) player().stop();
  if (!file) {
    // Silent at once; the media is let go on the next turn unless another file opens
    // first (a word card closes and opens in one go; letting go costs GStreamer a ms).
    closePending_ = true;
    QTimer::singleShot(0, player_.get(), [this] {
      if (!closePending_) return;
      closePending_ = false;
      player().setSource(QUrl());
    });
    return;
  }
  closePending_ = false;
  player().setSource(QUrl::fromLocalFile(QString::fromStdString(*file)));
  player().play();
}

void MultimediaSoundPeer::stop() {
  if (player_) player_->stop();
}

std::unique_ptr<ui::SoundPeer> MakeSoundPeer(ui::SoundPlayer&, ControlHost& host) {
  ChooseMediaBackend();
  return std::make_unique<MultimediaSoundPeer>(host);
}

}  // namespace quenlory::qt
