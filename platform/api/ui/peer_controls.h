// The controls with behaviour of their own, which their peers do: the
// browser, the movie and the sound player.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/api/ui/control.h"

namespace quenlory::ui {

class BrowserPeer : public ControlPeer {
 public:
  virtual void navigate(const std::string& url) = 0;
};

// The embedded browser; every navigation raises onBeforeNavigate2 first,
// where setting cancel stops it.
class Browser : public Control {
 public:
  Browser(Window& w, std::string name, int index = -1, Control* container = nullptr)
      : Control(w, ControlKind::Browser, std::move(name), index, container) {}
  // A new browser shows no page: only the placement is copied.
  void copyFrom(const Browser& other) { copyCommonFrom(other); }
  // A local file as a Windows path, or an address.
  void navigate2(const std::string& url);
  const std::string& lastNavigation() const { return lastNavigation_; }

  std::function<void(const std::string& url, bool& cancel)> onBeforeNavigate2;
  std::function<void(const std::string& url)> onDocumentComplete;
  std::function<void()> onDownloadComplete;

 private:
  std::string lastNavigation_;
};

inline constexpr int READYSTATE_LOADING = 1;
inline constexpr int READYSTATE_INTERACTIVE = 3;
inline constexpr int READYSTATE_COMPLETE = 4;

class MoviePeer : public ControlPeer {
 public:
  virtual void play() = 0;
  virtual std::optional<int> readyState() = 0;
};

// An interactive movie: its buttons send commands through onFSCommand.
class Movie : public Control {
 public:
  Movie(Window& w, std::string name, int index = -1, Control* container = nullptr)
      : Control(w, ControlKind::Movie, std::move(name), index, container) {}
  void copyFrom(const Movie& other);
  Property<std::string> movie{*this, Prop::Movie};  // Windows path of the movie file
  Property<bool> loop{*this, Prop::Loop, true};
  Property<bool> menu{*this, Prop::Menu, true};
  Property<Colour> backgroundColor{*this, Prop::BackColor, 0x00FFFFFF};
  // Transparent window mode: where the movie draws nothing, what lies beneath
  // shows (the background colour is not painted).
  Property<bool> transparent{*this, Prop::Transparent, false};
  // The button sending this command is drawn as chosen (the learner's
  // language); empty for none.
  Property<std::string> chosenCommand{*this, Prop::ChosenCommand};
  void play();
  // 4 for a movie that loaded, 3 for one that is missing or broken;
  // std::nullopt when the player cannot tell.
  std::optional<int> readyState() const;

  std::function<void(const std::string& command, const std::string& args)> onFSCommand;
};

class SoundPeer : public ControlPeer {
 public:
  virtual void open(const std::string& path) = 0;  // starts playing; "" closes
  virtual void stop() = 0;
};

class SoundPlayer : public Control {
 public:
  SoundPlayer(Window& w, std::string name, int index = -1, Control* container = nullptr)
      : Control(w, ControlKind::SoundPlayer, std::move(name), index, container) {}
  // A new player has no sound open: only the placement is copied.
  void copyFrom(const SoundPlayer& other) { copyCommonFrom(other); }
  // Opens a sound file (Windows path) and plays it at once; "" closes.
  void open(const std::string& path);
  void stop();
  const std::string& fileName() const { return fileName_; }

 private:
  std::string fileName_;
};

}  // namespace quenlory::ui
