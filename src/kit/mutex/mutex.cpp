#include "kit/mutex/mutex.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QVariant>

#include "kit/base/error_log.h"
#include "kit/mutex/guard_request.h"
#include "kit/mutex/private_folder.h"

namespace {

constexpr qsizetype kMaxRequest = 1 << 20;  // a few thousand file names
constexpr char kAcknowledgement[] = "ok\n";

}  // namespace

CMutex::CMutex(std::string name) : name_(std::move(name)) {}

CMutex::~CMutex() { Release(); }

std::string CMutex::FileBase() const {
  const std::string folder = private_folder::ForGuards();
  if (folder.empty()) return {};
  const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(name_), QCryptographicHash::Sha256);
  return folder + "/bramble-" + hash.toHex().left(32).toStdString();
}

std::string CMutex::SocketPath() const {
  const std::string base = FileBase();
  return base.empty() ? base : base + ".socket";
}

CMutex::Result CMutex::TakeLock(const std::string& lockPath) {
  const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0) {
    lockFd_ = fd;
    return kCreated;
  }
  const int error = errno;
  if (fd >= 0) close(fd);
  if (error == EWOULDBLOCK) return kExisted;
  CErrorLog::Out("CMutex: cannot lock %s: %s", lockPath.c_str(), std::strerror(error));
  return kFailed;
}

CMutex::Result CMutex::Create() {
  if (server_) return kCreated;
  const std::string base = FileBase();
  if (base.empty()) {
    CErrorLog::Out("CMutex: no private folder for the guard");
    return kFailed;
  }
  if (const Result locked = TakeLock(base + ".lock"); locked != kCreated) return locked;
  // A socket left by a holder that died is ours to replace: we hold the lock.
  const QString path = QString::fromStdString(SocketPath());
  QLocalServer::removeServer(path);
  auto server = std::make_unique<QLocalServer>();
  server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server->listen(path)) {
    CErrorLog::Out("CMutex: cannot listen: %s", server->errorString().toUtf8().constData());
    Release();
    return kFailed;
  }
  QObject::connect(server.get(), &QLocalServer::newConnection, server.get(), [this] { AcceptPending(); });
  server_ = std::move(server);
  return kCreated;
}

void CMutex::Release() {
  server_.reset();  // removes the socket file
  if (lockFd_ >= 0) close(lockFd_);
  lockFd_ = -1;
}

void CMutex::SetOnRequest(std::function<void(const Request&)> onRequest) {
  onRequest_ = std::move(onRequest);
  AcceptPending();
}

void CMutex::AcceptPending() {
  if (!server_ || !onRequest_) return;  // they wait until the holder is ready
  while (QLocalSocket* peer = server_->nextPendingConnection()) {
    QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    QObject::connect(peer, &QLocalSocket::readyRead, peer, [this, peer] { Serve(peer); });
    if (peer->bytesAvailable() > 0) Serve(peer);  // sent while it waited
  }
}

// Reads what has arrived; answers and hands on a whole request.
void CMutex::Serve(QLocalSocket* peer) {
  QByteArray received = peer->property("received").toByteArray() + peer->readAll();
  if (received.size() > kMaxRequest) {
    peer->abort();
    return;
  }
  Request request;
  switch (guard_request::Decode(std::string_view(received.constData(), received.size()), request)) {
    case guard_request::Status::kIncomplete:
      peer->setProperty("received", received);
      return;
    case guard_request::Status::kMalformed:
      peer->abort();
      return;
    case guard_request::Status::kComplete:
      break;
  }
  peer->setProperty("received", QByteArray());
  peer->write(kAcknowledgement);
  peer->flush();
  peer->disconnectFromServer();
  if (onRequest_) onRequest_(request);
}

CMutex::SendResult CMutex::SendToOwner(const Request& request, int timeoutMs) const {
  const std::string path = SocketPath();
  if (path.empty()) return kNoHolder;
  const QDeadlineTimer deadline(timeoutMs);
  QLocalSocket socket;
  socket.connectToServer(QString::fromStdString(path));
  if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) return kNoHolder;
  socket.write(QByteArray::fromStdString(guard_request::Encode(request)));
  if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) return kNoAnswer;
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) return kNoAnswer;
  }
  return socket.readLine() == kAcknowledgement ? kDelivered : kNoAnswer;
}
