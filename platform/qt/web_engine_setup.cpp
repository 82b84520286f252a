#include "platform/qt/web_engine_setup.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QByteArray>

namespace quenlory::qt {

void PrepareWebEngine() {
  QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  if (!flags.contains("--renderer-process-limit")) flags += " --renderer-process-limit=1";
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
  if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

}  // namespace quenlory::qt
