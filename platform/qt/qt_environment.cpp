/*
 * Turns environment variables into answers for the window layer. Each call reads the environment
 * afresh; nothing is cached here. The switches differ in what they accept: the details and quit
 * switches want exactly "1", while scaling goes off for anything but an empty value or "0".
 */
#include "platform/qt/qt_environment.h"

#include <QByteArray>

namespace quenlory::qt {
namespace {

// A variable that is set but empty counts as unset.
std::optional<QString> NonEmpty(const char* name) {
  const QString value = qEnvironmentVariable(name);
  if (value.isEmpty()) return std::nullopt;
  return value;
}

}  // namespace

bool DisplayAvailable() {
  const bool x = NonEmpty("DISPLAY").has_value();
  const bool wayland = NonEmpty("WAYLAND_DISPLAY").has_value();
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (platform.isEmpty()) return x || wayland;
  // Matched by prefix, so "wayland-egl" counts as wayland. With QT_QPA_PLATFORM=wayland and only
  // DISPLAY set, the answer is false.
  if (platform.startsWith("xcb")) return x;
  if (platform.startsWith("wayland")) return wayland;
  return true;
}

bool DisplayScalingEnabled() {
  const QByteArray value = qgetenv(kNoDisplayScalingVariable);
  return value.isEmpty() || value == "0";
}

bool WebEngineDetailsWanted() { return qgetenv(kWebEngineDetailsVariable) == "1"; }

bool QuitWhenShown() { return qgetenv(kQuitWhenShownVariable) == "1"; }

std::optional<QString> PrintToPdfFolder() { return NonEmpty(kPrintToPdfVariable); }

std::optional<ScreenshotRequest> ScreenshotFromEnvironment() {
  const auto file = NonEmpty(kScreenshotVariable);
  if (!file) return std::nullopt;
  ScreenshotRequest request{*file};
  bool ok = false;
  const int after = qEnvironmentVariableIntValue(kScreenshotAfterVariable, &ok);
  // A negative or non-numeric delay leaves the default of 2000 ms; 0 is taken as given.
  if (ok && after >= 0) request.afterMs = after;
  return request;
}

}  // namespace quenlory::qt
