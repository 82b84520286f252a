/*
 * Shows a small borderless window with three stepping dots, driven by settings flags that another
 * process writes. The poll timer rereads the flags on each tick and shows the window, hides it or
 * ends the program; a second timer moves the lit dot while the window is up. The owner settled at
 * construction is compared with the flags on later polls, so this indicator stays tied to one
 * courseware process.
 */
#include "vesk/loading_indicator.h"

#include "common/companion_section.h"
#include "platform/api/ui/design.h"
#include "vesk/companion_flags.h"

namespace quenlory::vesk {
namespace {

constexpr int kDotSize = 6;
constexpr int kDotGap = 5;
constexpr int kDotsLeft = 96;

// The starter's word first (a second start may have rewritten "Owner"
// already); "Owner" for an indicator started otherwise.
std::string IndicatorOwner(platform::Platform& platform, const std::string& section) {
  std::string starter = platform.processes.startingProcess();
  return starter.empty() ? ReadCompanionFlags(platform.userSettings, section).owner : starter;
}

}  // namespace

// The initialiser list leans on member order: the controls are added to `window`, and `owner_` is
// worked out from `section_`, so each must be declared after what it uses.
LoadingIndicator::LoadingIndicator(platform::Platform& platform)
    : window(platform.toolkit, "Vesk"),
      lblLoading(window.add<ui::Label>("lblLoading")),
      lblDot(window, "lblDot"),
      tmrPoll(window.add<ui::Timer>("tmrPoll")),
      tmrStep(window.add<ui::Timer>("tmrStep")),
      platform_(platform),
      // Vesk's folder is its course's.
      section_(common::CompanionSection(platform.processes.programFolder())),
      owner_(IndicatorOwner(platform, section_)) {
  // The indicator is laid out in pixels; designs are written in twips.
  constexpr int pixel = ui::TWIPS_PER_PIXEL;
  ui::Design(window, {.caption = "Vesk",
                      .back = kIndicatorBack,
                      .border = ui::WindowBorder::None,
                      .showInTaskbar = false,
                      .takesFocus = false,
                      .scale = ui::ScaleMode::Pixels,
                      .width = kIndicatorWidth * pixel,
                      .height = kIndicatorHeight * pixel});
  placeOnScreen();

  ui::Design(lblLoading,
             {.left = 14 * pixel, .top = 10 * pixel, .bold = true, .color = kIndicatorText, .caption = "Loading..."});
  for (int i = 0; i < kDotCount; ++i) {
    // Lefts come to 96, 107 and 118 pixels, so the last dot ends at 124 of the 136; the top is (34
    // - 6) / 2 = 14.
    ui::Design(lblDot.design(i), {.left = (kDotsLeft + i * (kDotSize + kDotGap)) * pixel,
                                  .top = (kIndicatorHeight - kDotSize) / 2 * pixel,
                                  .width = kDotSize * pixel,
                                  .height = kDotSize * pixel,
                                  .back = ui::BackStyle::Opaque});
  }
  lightDot(0);

  tmrPoll.interval = kPollIntervalMs;
  tmrPoll.onTimer = [this] { poll(); };
  tmrStep.enabled = false;
  tmrStep.interval = kStepIntervalMs;
  tmrStep.onTimer = [this] { step(); };
}

void LoadingIndicator::poll() {
  const CompanionFlags flags = ReadCompanionFlags(platform_.userSettings, section_);
  // Ending is tested first, so it wins over a "Visible" that is still set.
  if (flags.nothing || ownerGone(flags.owner)) {
    end();
  } else if (flags.visible) {
    showIndicator();
  } else if (window.visible()) {
    hideIndicator();
  }
}

bool LoadingIndicator::ownerGone(const std::string& ownerNow) {
  if (owner_.empty()) return false;
  // A missing "Owner" reads as empty and so differs from `owner_`, which counts as gone.
  return ownerNow != owner_ || !platform_.processes.processRunning(owner_);
}

void LoadingIndicator::showIndicator() {
  // Only on the change from hidden to shown: resetting on every 200 ms poll would keep throwing
  // the dots back to the first.
  if (!window.visible()) {
    placeOnScreen();
    lightDot(0);
    tmrStep.enabled = true;
  }
  // Shown on every poll, so a window the courseware raises does not bury it.
  window.show();
}

void LoadingIndicator::hideIndicator() {
  tmrStep.enabled = false;
  window.hide();
}

void LoadingIndicator::end() {
  tmrPoll.enabled = false;
  hideIndicator();
  platform_.toolkit.endProgram();
}

// Wraps after the last dot: from 2, (2 + 1) % 3 gives 0.
void LoadingIndicator::step() { lightDot((litDot_ + 1) % kDotCount); }

void LoadingIndicator::lightDot(int dot) {
  litDot_ = dot;
  for (int i = 0; i < kDotCount; ++i) lblDot[i].backColor = i == dot ? kDotLit : kDotDim;
}

// Worked out in pixels, then turned into twips. On a 1024 by 768 screen the left is (1024 - 136) /
// 2 = 444 and the top 768 - 30 - 34 = 704.
void LoadingIndicator::placeOnScreen() {
  const int bottom = platform_.display.screenHeightPixels() - kScreenMargin;
  window.left = (platform_.display.screenWidthPixels() - kIndicatorWidth) / 2 * ui::TWIPS_PER_PIXEL;
  window.top = (bottom - kIndicatorHeight) * ui::TWIPS_PER_PIXEL;
}

}  // namespace quenlory::vesk
