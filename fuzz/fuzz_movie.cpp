// Movies from outside: any bytes as an SVG movie. The button scan, the
// renderer's parse and the hit test must survive them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QGuiApplication>
#include <QSvgRenderer>

#include "platform/qt/movie_buttons.h"

namespace {

// The renderer wants an application; the offscreen one needs no display. It
// lives until the process ends: destroyed among the exit handlers, after
// Qt's own statics, it would crash.
void EnsureApplication() {
  static int argc = 1;
  static char name[] = "fuzz_movie";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EnsureApplication();
  const QByteArray svg(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const auto ids = quenlory::qt::ScanButtonIds(svg);
  (void)quenlory::qt::ScanButtonTitles(svg);
  for (const QString& id : ids)
    if (!id.startsWith(QLatin1String(quenlory::qt::kCommandIdPrefix))) std::abort();
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) return 0;
  const auto buttons = quenlory::qt::LocateButtons(renderer, ids);
  const QRectF box = renderer.viewBoxF();
  for (const QPointF p : {box.topLeft(), box.center(), box.bottomRight()}) quenlory::qt::ButtonAt(buttons, p);
  return 0;
}
