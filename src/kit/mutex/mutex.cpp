#include "kit/mutex/mutex.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

#include "kit/base/error_log.h"
#include "kit/mutex/peer_check.h"

namespace {
constexpr qint64 kMaxRequest = 256;
}

CMutex::CMutex(std::string name) : name_(std::move(name)) {}

CMutex::~CMutex() { Release(); }

std::string CMutex::SocketName(const std::string& name) {
  const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(name), QCryptographicHash::Sha256);
  return "bramble-" + std::to_string(getuid()) + "-" + hash.toHex().left(32).toStdString();
}

CMutex::Result CMutex::Create() {
  if (server_) return kCreated;
  auto server = std::make_unique<QLocalServer>();
  server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
  if (!server->listen(QString::fromStdString(SocketName(name_)))) {
    if (server->serverError() == QAbstractSocket::AddressInUseError) return kExisted;
    CErrorLog::Out("CMutex: cannot listen: %s", server->errorString().toUtf8().constData());
    return kFailed;
  }
  QObject::connect(server.get(), &QLocalServer::newConnection, server.get(), [this] { AcceptPending(); });
  server_ = std::move(server);
  return kCreated;
}

void CMutex::Release() { server_.reset(); }

void CMutex::AcceptPending() {
  while (QLocalSocket* peer = server_->nextPendingConnection()) {
    QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    if (!peer_check::IsSameUser(peer->socketDescriptor())) {
      CErrorLog::Out("CMutex: refused a peer of another user");
      peer->abort();
      continue;
    }
    QObject::connect(peer, &QLocalSocket::readyRead, peer, [this, peer] {
      if (!peer->canReadLine()) {
        if (peer->bytesAvailable() > kMaxRequest) peer->abort();
        return;
      }
      const std::string request = peer->readLine(kMaxRequest).trimmed().toStdString();
      peer->write("ok\n");
      peer->flush();
      if (onRequest_) onRequest_(request);
    });
  }
}

CMutex::SendResult CMutex::SendToOwner(const std::string& request, int timeoutMs) const {
  QLocalSocket socket;
  socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
  socket.connectToServer(QString::fromStdString(SocketName(name_)));
  if (!socket.waitForConnected(timeoutMs)) return kNoAnswer;
  if (!peer_check::IsSameUser(socket.socketDescriptor())) return kForeignHolder;
  socket.write(QByteArray::fromStdString(request + "\n"));
  if (!socket.waitForBytesWritten(timeoutMs)) return kNoAnswer;
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(timeoutMs)) return kNoAnswer;
  }
  return socket.readLine().trimmed() == "ok" ? kDelivered : kNoAnswer;
}
