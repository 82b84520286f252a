// SIGTERM and SIGINT as a request to end the program its own way, on the event
// loop: the handler writes a byte to a pipe a QSocketNotifier reads. A second
// signal after the request was handed over ends the program at once.
#pragma once

#include <functional>
#include <memory>

#include <QObject>

class QSocketNotifier;

namespace quenlory::qt {

class EndSignals : public QObject {
 public:
  // Takes over SIGTERM and SIGINT for this process; at most one instance.
  explicit EndSignals(std::function<void()> onEndRequest, QObject* parent = nullptr);
  ~EndSignals() override;
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

 private:
  void signalled();

  std::function<void()> onEndRequest_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace quenlory::qt
