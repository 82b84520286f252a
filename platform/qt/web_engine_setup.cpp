#include "platform/qt/web_engine_setup.h"

#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include "platform/qt/heap_trim.h"
#include "platform/qt/media_peers.h"
#include "platform/qt/page_reach_guard.h"
#include "platform/qt/qt_environment.h"

namespace quenlory::qt {

namespace {

void AddFlag(QByteArray& flags, const QByteArray& name, const QByteArray& flag) {
  if (!flags.contains(name)) flags += " " + flag;
}

// A web view draws through Qt Quick; a GL scene graph recomposes the whole window
// per page frame, on the processor without a graphics card (a page step took half
// again as long). Lesson pages are documents the engine draws in software anyway;
// the software renderer repaints only what changed. A choice set through Qt's own
// variables stands; a software renderer wants the heap kept either way.
void DrawPagesInSoftware() {
  const bool qtChosen = qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
  if (!qtChosen)
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  else if (qgetenv("QT_QUICK_BACKEND") != "software")
    return;
  KeepScreenSizedBlocks();
}

}  // namespace

void PrepareWebEngine() {
  QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  AddFlag(flags, "--renderer-process-limit", "--renderer-process-limit=1");
  // WebRTC's peer connections bypass the request guard: no UDP of theirs
  // leaves but through a proxy (the courseware sets none).
  AddFlag(flags, "--force-webrtc-ip-handling-policy", "--force-webrtc-ip-handling-policy=disable_non_proxied_udp");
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
  DrawPagesInSoftware();
}

MediaBackend QtMediaBackend() {
  return {.beforeApplication = PrepareWebEngine,
          .browser = MakeBrowserPeer,
          .movie = MakeMoviePeer,
          .sound = MakeSoundPeer,
          .pageReach = SetPageReach};
}

}  // namespace quenlory::qt
