#include "platform/qt/qt_single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>

namespace quenlory::qt {

namespace {

constexpr int kAskWithinMs = 2000;

// Where the lock and the socket of a program folder lie: the user's runtime
// folder (private to the user), named by the folder's canonical path.
QString PlaceFor(const std::string& hostFolder) {
  const QString folder = QString::fromStdString(hostFolder);
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  const QByteArray digest = QCryptographicHash::hash((canonical.isEmpty() ? folder : canonical).toUtf8(),
                                                     QCryptographicHash::Sha256);
  QString root = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (root.isEmpty()) root = QDir::tempPath();
  return root + "/quenlory-" + QString::fromLatin1(digest.toHex().left(32));
}

// Asks the holder to the front; a holder that does not answer is left be.
void AskHolderForward(const QString& socketPath) {
  QLocalSocket socket;
  socket.connectToServer(socketPath);
  if (!socket.waitForConnected(kAskWithinMs)) return;
  socket.write("front\n");
  socket.waitForBytesWritten(kAskWithinMs);
  socket.disconnectFromServer();
}

}  // namespace

QtSingleInstance::QtSingleInstance() {
  QObject::connect(&server_, &QLocalServer::newConnection, [this] { calledForward(); });
}

QtSingleInstance::~QtSingleInstance() { server_.close(); }

bool QtSingleInstance::claim(const std::string& hostFolder) {
  const QString place = PlaceFor(hostFolder);
  lock_ = std::make_unique<QLockFile>(place + ".lock");
  // Held for the whole run: never taken over for its age, only when its
  // holder is gone.
  lock_->setStaleLockTime(0);
  if (lock_->tryLock(0)) {
    listen(place + ".socket");
    return true;
  }
  // A lock that cannot be made at all (no runtime folder) keeps nobody out.
  if (lock_->error() != QLockFile::LockFailedError) return true;
  AskHolderForward(place + ".socket");
  return false;
}

void QtSingleInstance::listen(const QString& socketPath) {
  // A holder that crashed left its socket behind; the lock is ours now.
  QLocalServer::removeServer(socketPath);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  server_.listen(socketPath);
}

void QtSingleInstance::calledForward() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (onCalledForward) onCalledForward();
  }
}

}  // namespace quenlory::qt
