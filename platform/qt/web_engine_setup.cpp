#include "platform/qt/web_engine_setup.h"

#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QLoggingCategory>

#include "platform/qt/media_peers.h"
#include "platform/qt/qt_environment.h"

namespace quenlory::qt {

namespace {

void AddFlag(QByteArray& flags, const QByteArray& name, const QByteArray& flag) {
  if (!flags.contains(name)) flags += " " + flag;
}

}  // namespace

void PrepareWebEngine() {
  QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  AddFlag(flags, "--renderer-process-limit", "--renderer-process-limit=1");
  // As a switch rather than QTWEBENGINE_DISABLE_SANDBOX, which also has the
  // engine announce it on every start.
  if (::geteuid() == 0) AddFlag(flags, "--no-sandbox", "--no-sandbox");
  const bool details = WebEngineDetailsWanted();
  // Chromium's own log lines, and the engine's report of its set-up, only
  // for whoever asks for them.
  if (!details) AddFlag(flags, "--log-level", "--log-level=3");
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
  if (!details) QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

MediaBackend QtMediaBackend() {
  return {.beforeApplication = PrepareWebEngine, .browser = MakeBrowserPeer, .movie = MakeMoviePeer, .sound = MakeSoundPeer};
}

}  // namespace quenlory::qt
