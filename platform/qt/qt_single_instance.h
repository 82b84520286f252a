// SingleInstance on Qt: a lock file per program folder in the user's runtime
// folder, held for life (a crashed holder's is taken over), and a socket beside it
// through which a later start asks the holder to the front.
#pragma once

#include <memory>

#include <QLocalServer>
#include <QLockFile>

#include "platform/api/single_instance.h"

namespace quenlory::qt {

class QtSingleInstance final : public platform::SingleInstance {
 public:
  QtSingleInstance();
  ~QtSingleInstance() override;
  QtSingleInstance(const QtSingleInstance&) = delete;
  QtSingleInstance& operator=(const QtSingleInstance&) = delete;

  bool claim(const std::string& hostFolder) override;

 private:
  void listen(const QString& socketPath);
  void calledForward();

  std::unique_ptr<QLockFile> lock_;
  QLocalServer server_;
};

}  // namespace quenlory::qt
