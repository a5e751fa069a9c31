#include "kit/mutex/mutex.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <chrono>

#include <QCryptographicHash>
#include <QSocketNotifier>
#include <QTimer>

#include "kit/base/error_log.h"
#include "kit/mutex/guard_request.h"
#include "kit/mutex/local_socket.h"
#include "kit/mutex/private_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kAcknowledgement[] = "ok\n";
constexpr int kAcceptsPerTurn = 16;      // then the event loop has its turn
constexpr int kOverdueCheckMs = 250;
constexpr int kPauseWithoutDescriptorsMs = 100;

bool IsOutOfDescriptors(int error) { return error == EMFILE || error == ENFILE; }

}  // namespace

struct CMutex::Peer {
  int fd = -1;
  QSocketNotifier* readable = nullptr;  // a child of the listening notifier
  std::string received;
  Clock::time_point accepted;
};

CMutex::CMutex(std::string name) : name_(std::move(name)) {}

CMutex::~CMutex() { Release(); }

std::string CMutex::FileBase() const {
  const std::string folder = private_folder::ForGuards();
  if (folder.empty()) return {};
  const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(name_), QCryptographicHash::Sha256);
  // 32 hex digits are the first 16 bytes of the hash: a fixed length, however long the name, which
  // keeps the socket path short enough for its address.
  return folder + "/bramble-" + hash.toHex().left(32).toStdString();
}

std::string CMutex::SocketPath() const {
  const std::string base = FileBase();
  return base.empty() ? base : base + ".socket";
}

CMutex::Result CMutex::TakeLock(const std::string& lockPath) {
  // O_CLOEXEC matters for the lock itself: a program started from here would otherwise inherit the
  // descriptor and keep the lock after this process ends. The file stays behind after a release;
  // only the lock on it counts.
  const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0) {
    lockFd_ = fd;
    return kCreated;
  }
  // Saved before close, which may overwrite it.
  const int error = errno;
  if (fd >= 0) close(fd);
  if (error == EWOULDBLOCK) return kExisted;
  CErrorLog::Out("CMutex: cannot lock %s: %s", lockPath.c_str(), std::strerror(error));
  return kFailed;
}

CMutex::Result CMutex::Create() {
  if (IsOwner()) return kCreated;
  const std::string base = FileBase();
  if (base.empty()) {
    CErrorLog::Out("CMutex: no private folder for the guard");
    return kFailed;
  }
  if (const Result locked = TakeLock(base + ".lock"); locked != kCreated) return locked;
  // A socket left by a holder that died is ours to replace: we hold the lock.
  const std::string path = SocketPath();
  unlink(path.c_str());
  listener_ = local_socket::Listen(path);
  if (listener_ < 0) {
    CErrorLog::Out("CMutex: cannot listen at %s: %s", path.c_str(), std::strerror(errno));
    Release();
    return kFailed;
  }
  listening_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
  listening_->setEnabled(false);  // connections wait in the backlog until SetOnRequest
  QObject::connect(listening_.get(), &QSocketNotifier::activated, listening_.get(), [this] { AcceptPending(); });
  overdue_ = std::make_unique<QTimer>();
  overdue_->setInterval(kOverdueCheckMs);
  QObject::connect(overdue_.get(), &QTimer::timeout, overdue_.get(), [this] { DropOverdue(); });
  HoldReserve();
  return kCreated;
}

// Taken again once the handlers that may have used it are done.
void CMutex::HoldReserve() {
  if (reserveFd_ < 0 && listener_ >= 0) reserveFd_ = open("/dev/null", O_RDONLY | O_CLOEXEC);
}

void CMutex::Release() {
  for (const std::unique_ptr<Peer>& peer : peers_) close(peer->fd);
  peers_.clear();
  overdue_.reset();
  listening_.reset();  // and the peers' notifiers with it
  if (reserveFd_ >= 0) close(reserveFd_);
  reserveFd_ = -1;
  if (listener_ >= 0) {
    close(listener_);
    unlink(SocketPath().c_str());
  }
  listener_ = -1;
  if (lockFd_ >= 0) close(lockFd_);
  lockFd_ = -1;
}

void CMutex::SetOnRequest(std::function<void(const Request&)> onRequest) {
  onRequest_ = std::move(onRequest);
  // An empty function switches the notifier off again, and new connections wait in the backlog.
  if (listening_) listening_->setEnabled(static_cast<bool>(onRequest_));
  AcceptPending();
}

void CMutex::AcceptPending() {
  if (!IsOwner() || !onRequest_) return;  // they wait until the holder is ready
  for (int taken = 0, fd; taken < kAcceptsPerTurn && (fd = AcceptOne()) >= 0; ++taken) {
    if (peers_.size() >= kMaxPeers) Drop(*peers_.front());
    auto peer = std::make_unique<Peer>();
    peer->fd = fd;
    peer->accepted = Clock::now();
    peer->readable = new QSocketNotifier(fd, QSocketNotifier::Read, listening_.get());
    Peer* served = peer.get();
    QObject::connect(served->readable, &QSocketNotifier::activated, served->readable, [this, served] {
      Serve(*served);
      HoldReserve();
    });
    peers_.push_back(std::move(peer));
    if (!overdue_->isActive()) overdue_->start();
    Serve(*served);  // what it sent while it waited
  }
  HoldReserve();
}

// The next waiting connection, or -1. Without a descriptor to take it,
// the oldest peer, or else the reserve, makes room; when even that fails
// the listener rests a moment instead of waking the loop again at once.
int CMutex::AcceptOne() {
  int fd = local_socket::Accept(listener_);
  if (fd >= 0 || !IsOutOfDescriptors(errno)) return fd;
  if (!peers_.empty()) {
    Drop(*peers_.front());
  } else if (reserveFd_ >= 0) {
    close(reserveFd_);
    reserveFd_ = -1;
  }
  fd = local_socket::Accept(listener_);
  if (fd < 0 && IsOutOfDescriptors(errno)) PauseListening();
  return fd;
}

void CMutex::PauseListening() {
  CErrorLog::Out("CMutex: no descriptor left for a connection; listening again in %d ms", kPauseWithoutDescriptorsMs);
  listening_->setEnabled(false);
  QTimer::singleShot(kPauseWithoutDescriptorsMs, listening_.get(), [this] {
    listening_->setEnabled(static_cast<bool>(onRequest_));
    AcceptPending();
  });
}

// A peer whose whole request has not come in time goes.
void CMutex::DropOverdue() {
  const Clock::time_point due = Clock::now() - std::chrono::milliseconds(kPeerDeadlineMs);
  while (!peers_.empty() && peers_.front()->accepted <= due) Drop(*peers_.front());
  if (peers_.empty()) overdue_->stop();
  HoldReserve();
}

// Reads what has arrived; answers and hands on a whole request.
void CMutex::Serve(Peer& peer) {
  char chunk[4096];
  ssize_t n;
  while ((n = read(peer.fd, chunk, sizeof chunk)) > 0) {
    peer.received.append(chunk, static_cast<std::size_t>(n));
    if (peer.received.size() > guard_request::kMaxBytes) return Drop(peer);
  }
  const bool ended = n == 0 || (errno != EAGAIN && errno != EINTR);
  Request request;
  switch (guard_request::Decode(peer.received, request)) {
    case guard_request::Status::kIncomplete:
      if (ended) Drop(peer);
      return;
    case guard_request::Status::kMalformed:
      return Drop(peer);
    case guard_request::Status::kComplete:
      break;
  }
  // A peer that went meanwhile misses the answer; its request still counts.
  if (write(peer.fd, kAcknowledgement, sizeof kAcknowledgement - 1) < 0)
    CErrorLog::Out("CMutex: cannot answer a request: %s", std::strerror(errno));
  Drop(peer);
  if (onRequest_) onRequest_(request);
}

// Closes the connection; its notifier goes once its signal has returned.
void CMutex::Drop(Peer& peer) {
  auto found = std::find_if(peers_.begin(), peers_.end(), [&](const auto& p) { return p.get() == &peer; });
  if (found == peers_.end()) return;
  std::unique_ptr<Peer> dropped = std::move(*found);
  peers_.erase(found);
  // Switched off before the descriptor is closed, so the event loop does not watch a closed one.
  // Drop may run inside this notifier's own signal, hence deleteLater rather than delete.
  dropped->readable->setEnabled(false);
  dropped->readable->deleteLater();
  close(dropped->fd);
}

// Works without holding the guard, since the path follows from the name alone.
CMutex::SendResult CMutex::SendToOwner(const Request& request, int timeoutMs) const {
  const std::string path = SocketPath();
  if (path.empty()) return kNoHolder;
  switch (local_socket::Exchange(path, guard_request::Encode(request), kAcknowledgement, timeoutMs)) {
    case local_socket::Sent::kDelivered:
      return kDelivered;
    case local_socket::Sent::kNoListener:
      return kNoHolder;
    case local_socket::Sent::kNoAnswer:
      break;
  }
  return kNoAnswer;
}
