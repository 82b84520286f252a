// The display the programs see: a virtual 800 x 600 screen, drawn scaled to
// fit the real one and centred on it. The scale is Qt's own device-pixel
// scale (QT_SCALE_FACTOR), so everything, web pages included, grows alike.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QRect>
#include <QSize>

#include "platform/api/display.h"
#include "platform/api/display_modes.h"

namespace quenlory::qt {

inline constexpr QSize kVirtualScreenSize{800, 600};

// The QT_SCALE_FACTOR that makes a screen of `logical` size (measured with
// `currentFactor` in force) just hold the virtual screen; 0 when unknown.
double VirtualScreenScaleFactor(QSize logical, double currentFactor);

// Sets QT_SCALE_FACTOR from the primary screen unless scaling is off. Call before
// QApplication exists; keep the returned X connection until it does.
std::shared_ptr<void> ScaleToVirtualScreen(char* programName);

class QtDisplay final : public platform::Display {
 public:
  // `screen`: the real screen in logical pixels. Scaled, the programs see 800 x 600;
  // unscaled, the real size; the modes 640 x 480 and 800 x 600 where they fit.
  QtDisplay(QRect screen, bool scaled);
  // From the primary screen of the running application.
  static QtDisplay FromPrimaryScreen(bool scaled);

  // Where the programs' screen lies on the real one, in logical pixels.
  QRect area() const { return area_; }
  bool scaled() const { return scaled_; }

  int screenWidthPixels() override;
  int screenHeightPixels() override;
  bool enumDisplaySettings(int index, platform::DisplayModeRecord& mode) override;
  // A listed mode becomes current; the picture stays, the scaling already fits it.
  long changeDisplaySettings(const platform::DisplayModeRecord& mode, std::uint32_t flags) override;
  const std::vector<platform::DisplayChange>& changes() const { return table_.changes(); }

 private:
  QRect area_;
  bool scaled_;
  platform::DisplayModeTable table_;
};

}  // namespace quenlory::qt
