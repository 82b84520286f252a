// The "Loading..." window shown while the courseware prepares a page; a
// timer follows its flags and ends it with the courseware.
#pragma once

#include <string>

#include "platform/api/platform.h"
#include "platform/api/ui/window.h"

namespace quenlory::vesk {

inline constexpr int kPollIntervalMs = 200;
inline constexpr int kStepIntervalMs = 300;
inline constexpr int kDotCount = 3;

inline constexpr ui::Colour kIndicatorBack = 0x007C636C;  // the courseware's own
inline constexpr ui::Colour kIndicatorText = 0x00FFFFFF;
inline constexpr ui::Colour kDotLit = 0x00FFFFFF;
inline constexpr ui::Colour kDotDim = 0x009C8A90;

// Pixels. Bottom middle: at the right it would cover the lesson window's
// status line and the word card's picture, two signals of the same load.
inline constexpr int kIndicatorWidth = 136;
inline constexpr int kIndicatorHeight = 34;
inline constexpr int kScreenMargin = 30;

class LoadingIndicator {
 public:
  explicit LoadingIndicator(platform::Platform& platform);
  LoadingIndicator(const LoadingIndicator&) = delete;
  LoadingIndicator& operator=(const LoadingIndicator&) = delete;

  // Follows the flags once (the poll timer's tick): shows, hides or ends.
  // It also ends once its courseware has gone or a later one has named
  // itself, so a killed courseware leaves no indicator behind.
  void poll();
  // The dot that is lit now, 0 to kDotCount - 1.
  int litDot() const { return litDot_; }

  ui::Window window;
  ui::Label& lblLoading;               // "Loading..."
  ui::ControlArray<ui::Label> lblDot;  // the stepping dots
  ui::Timer& tmrPoll;                  // watches the flags
  ui::Timer& tmrStep;                  // steps the dots while shown

 private:
  void showIndicator();
  void hideIndicator();
  void end();
  void step();
  void lightDot(int dot);
  // Bottom-right of the screen as the display reports it now.
  void placeOnScreen();

  bool ownerGone(const std::string& ownerNow);

  platform::Platform& platform_;
  std::string section_;  // the flags' section: that of the course in this program's folder
  std::string owner_;    // empty: started by hand, no owner named
  int litDot_ = 0;
};

}  // namespace quenlory::vesk
