#include "platform/qt/heap_trim.h"

#include <malloc.h>

#include <QCoreApplication>
#include <QTimer>

namespace quenlory::qt {

namespace {
// The engine frees a hidden page's frames on its own threads, shortly after.
constexpr int kTrimDelayMs = 500;
// A 1280 x 1024 screen of 32-bit pixels is 5 MiB; the lesson window's two
// browser sizes make two frame images, which take turns.
constexpr int kLargestHeapBlock = 8 << 20;
constexpr int kFreeHeapKept = 16 << 20;
}  // namespace

void TrimHeapSoon() {
  static QTimer* timer = nullptr;
  if (!timer) {
    timer = new QTimer(QCoreApplication::instance());
    timer->setSingleShot(true);
    timer->setInterval(kTrimDelayMs);
    QObject::connect(timer, &QTimer::timeout, [] { ::malloc_trim(0); });
    // The application goes first at the end and takes the timer with it.
    QObject::connect(timer, &QObject::destroyed, [] { timer = nullptr; });
  }
  timer->start();
}

void KeepScreenSizedBlocks() {
  ::mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  ::mallopt(M_TRIM_THRESHOLD, kFreeHeapKept);
}

}  // namespace quenlory::qt
