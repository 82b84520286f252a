// The movie control's peer: an SVG movie player (svg_movie_player.h) that
// follows the control's properties and raises FSCommand for its buttons.
#include <memory>

#include "platform/api/file_system.h"
#include "platform/qt/drawing_hold.h"
#include "platform/qt/media_peers.h"
#include "platform/qt/placement.h"
#include "platform/qt/qt_colour.h"
#include "platform/qt/svg_movie_player.h"

#include <QPointer>

namespace quenlory::qt {

namespace {

// Movies are small drawings; a larger file is not read at all.
constexpr std::uint64_t kMaxMovieBytes = 16 * 1024 * 1024;

// Property writes flow from the control to the player, while commands and loop choices come back
// through two callbacks. The peer keeps references to the control and the host, so both must
// outlive it.
class SvgMoviePeer final : public ui::MoviePeer, public ScaledPeer {
 public:
  SvgMoviePeer(ui::Movie& movie, ControlHost& host)
      : movie_(movie), host_(host), player_(new SvgMoviePlayer(host.parentWidgetFor(movie))) {
    player_->setObjectName(QString::fromStdString(movie.displayName()));
    player_->onCommand = [&movie](const std::string& command) { ui::Raise(movie.onFSCommand, command, std::string()); };
    // The choice was made in the player, so only the control has to learn of it.
    player_->onLoopChosen = [&movie](bool loop) { movie.loop.setQuietly(loop); };
    player_->setLooping(movie.loop.get());
    player_->setMenuEnabled(movie.menu.get());
    player_->setBackground(ToQColor(movie.backgroundColor.get()));
    player_->setTransparent(movie.transparent.get());
    player_->setChosen(QString::fromStdString(movie.chosenCommand.get()));
    // The player has all its settings by the time the movie is loaded.
    loadMovie();
    host_.placeWidget(movie_, *player_);
  }
  // The pointer is null if the parent widget deleted the player first, and deleting null does
  // nothing.
  ~SvgMoviePeer() override { delete player_.data(); }

  void propertyWritten(ui::Prop p) override {
    if (!player_) return;
    switch (p) {
      case ui::Prop::Movie: loadMovie(); break;
      case ui::Prop::Loop: player_->setLooping(movie_.loop.get()); break;
      case ui::Prop::Menu: player_->setMenuEnabled(movie_.menu.get()); break;
      case ui::Prop::BackColor: player_->setBackground(ToQColor(movie_.backgroundColor.get())); break;
      case ui::Prop::Transparent: player_->setTransparent(movie_.transparent.get()); break;
      case ui::Prop::ChosenCommand: player_->setChosen(QString::fromStdString(movie_.chosenCommand.get())); break;
      default:
        // Position, size and the like go through the host, which applies the design scale; other
        // properties are ignored.
        if (IsPlacement(p)) host_.placeWidget(movie_, *player_);
    }
  }
  // Reached from QtWindowPeer::rescaleControls, which finds this peer by its ScaledPeer base. The
  // place is worked out afresh from the control's own properties, so repeated rescaling adds up no
  // rounding.
  void rescale() override {
    if (player_) host_.placeWidget(movie_, *player_);
  }
  void refreshNow() override { RepaintNow(player_); }
  void bringToFront() override {
    if (player_) player_->raise();
  }
  void play() override {
    if (player_) player_->play();
  }
  std::optional<int> readyState() override {
    // An empty path, a failed load or a player already gone all report interactive, never an empty
    // result.
    return player_ && player_->loaded() ? ui::READYSTATE_COMPLETE : ui::READYSTATE_INTERACTIVE;
  }

 private:
  void loadMovie() {
    const std::string& path = movie_.movie.get();
    // An empty path skips the file system and ends like an unreadable file: the player unloads, so
    // the former movie does not stay on show.
    const std::optional<std::string> svg = path.empty() ? std::nullopt
                                                        : host_.fileSystem().readFile(path, kMaxMovieBytes);
    if (svg)
      player_->load(QByteArray::fromStdString(*svg));
    else
      player_->unload();
  }

  ui::Movie& movie_;
  ControlHost& host_;
  QPointer<SvgMoviePlayer> player_;  // owned; its parent may delete it first
};

}  // namespace

// Has the form that QtWindowPeer::attachMovie calls through the media backend's movie entry.
std::unique_ptr<ui::MoviePeer> MakeMoviePeer(ui::Movie& movie, ControlHost& host) {
  return std::make_unique<SvgMoviePeer>(movie, host);
}

}  // namespace quenlory::qt
