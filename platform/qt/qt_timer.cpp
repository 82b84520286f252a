// The timer peer: a QTimer that runs while the timer is enabled with an
// interval above 0; writing either restarts the count.
#include <QPointer>
#include <QTimer>

#include "platform/qt/qt_control_factory.h"
#include "platform/qt/qt_control_peer.h"

namespace quenlory::qt {
namespace {

class TimerPeer final : public ui::ControlPeer {
 public:
  explicit TimerPeer(ui::Timer& timer) : control_(timer), timer_(new QTimer) {
    QObject::connect(timer_.data(), &QTimer::timeout, [&timer] { ui::Raise(timer.onTimer); });
    rearm();
  }
  TimerPeer(const TimerPeer&) = delete;
  TimerPeer& operator=(const TimerPeer&) = delete;
  // The timer's own event may unload it: stop now, free later.
  ~TimerPeer() override {
    timer_->stop();
    timer_->disconnect();
    timer_->deleteLater();
  }

  void propertyWritten(ui::Prop p) override {
    if (p == ui::Prop::Enabled || p == ui::Prop::Interval) rearm();
  }

 private:
  void rearm() {
    timer_->stop();
    if (control_.enabled.get() && control_.interval.get() > 0) timer_->start(control_.interval.get());
  }

  ui::Timer& control_;
  QPointer<QTimer> timer_;
};

}  // namespace

std::unique_ptr<ui::ControlPeer> MakeTimerPeer(ui::Timer& timer) { return std::make_unique<TimerPeer>(timer); }

}  // namespace quenlory::qt
