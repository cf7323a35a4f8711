#include "ui/common/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace parlavo::ui {
namespace {

constexpr char kComeForward[] = "show\n";
// How long a second start tries to reach the first one, which may still be
// between taking the lock and listening.
constexpr int kKnockTimeoutMs = 3000;
constexpr int kKnockRetryMs = 50;

// The lock's file descriptor lives as long as the listening server; the
// kernel releases the lock when the process ends, however it ends.
class InstanceServer : public QLocalServer {
 public:
  InstanceServer(QObject* parent, int lockFd, std::function<void()> onSecondStart)
      : QLocalServer(parent), lockFd_(lockFd), onSecondStart_(std::move(onSecondStart)) {
    connect(this, &QLocalServer::newConnection, this, &InstanceServer::Accept);
  }
  ~InstanceServer() override {
    close();
    ::close(lockFd_);
  }

 private:
  void Accept() {
    while (QLocalSocket* socket = nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
      Read(socket);
    }
  }

  void Read(QLocalSocket* socket) {
    if (!socket->canReadLine()) return;
    const bool comeForward = socket->readLine() == kComeForward;
    socket->disconnectFromServer();
    if (comeForward && onSecondStart_) onSecondStart_();
  }

  int lockFd_;
  std::function<void()> onSecondStart_;
};

QString DefaultRuntimeDir() {
  const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return dir.isEmpty() ? QDir::tempPath() : dir;
}

// A short name from the whole path (a socket's path is limited to about 100
// bytes), with the user's id for the case of a shared temporary folder.
QString InstanceName(const QString& programPath) {
  const QString canonical = QFileInfo(programPath).canonicalFilePath();
  const QByteArray digest =
      QCryptographicHash::hash((canonical.isEmpty() ? programPath : canonical).toUtf8(), QCryptographicHash::Sha1);
  return QStringLiteral("parlavo-%1-%2").arg(getuid()).arg(QString::fromLatin1(digest.toHex().left(16)));
}

bool TellFirstToComeForward(const QString& socketPath) {
  const QDeadlineTimer deadline(kKnockTimeoutMs);
  while (!deadline.hasExpired()) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (socket.waitForConnected(kKnockRetryMs)) {
      socket.write(kComeForward);
      socket.waitForBytesWritten(kKnockRetryMs * 10);
      socket.waitForDisconnected(kKnockRetryMs * 10);
      return true;
    }
    QThread::msleep(kKnockRetryMs);
  }
  return false;
}

}  // namespace

bool ClaimSingleInstance(QObject* parent, std::function<void()> onSecondStart, const QString& programPath,
                         const QString& runtimeDir) {
  const QString base = QDir(runtimeDir).filePath(InstanceName(programPath));
  const int lockFd =
      ::open(QFile::encodeName(base + QStringLiteral(".lock")).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lockFd >= 0 && ::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
    ::close(lockFd);
    TellFirstToComeForward(base + QStringLiteral(".socket"));
    return false;
  }
  if (lockFd < 0) return true;  // no lock to be had: run rather than refuse to start
  auto* server = new InstanceServer(parent, lockFd, std::move(onSecondStart));
  server->setSocketOptions(QLocalServer::UserAccessOption);
  QLocalServer::removeServer(base + QStringLiteral(".socket"));  // left by a copy that was killed
  server->listen(base + QStringLiteral(".socket"));
  return true;
}

bool ClaimSingleInstance(QObject* parent, std::function<void()> onSecondStart) {
  return ClaimSingleInstance(parent, std::move(onSecondStart), QCoreApplication::applicationFilePath(),
                             DefaultRuntimeDir());
}

}  // namespace parlavo::ui
