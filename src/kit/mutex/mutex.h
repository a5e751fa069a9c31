// CMutex: a named guard that one process of the user holds at a time, and
// a line to its holder. The guard is an advisory lock (flock) on a file in
// the user's private folder (private_folder.h), which the kernel drops
// when the holder ends, even by a crash, so a stale guard never blocks
// the next start. Beside it the holder listens on a local socket
// (local_socket.h) through which other processes send it requests
// (guard_request.h). Both names are
// made from a hash of the guard's name (names may be long paths). Nobody
// else can take, fill or answer them: the folder is closed to other users.
//
// The holder keeps its peers within bounds, whatever connects: at most
// kMaxPeers connections open at once (a new one makes the oldest go),
// each dropped when its whole request has not come within kPeerDeadlineMs
// or grows past guard_request::kMaxBytes, and a few connections taken per
// turn of the event loop. One descriptor is kept in reserve: when the
// process has none left, it makes room for the next connection (and the
// oldest peer for the one after), so a full descriptor table neither
// spins the loop nor keeps a second start from being answered.
//
// UI thread only; requests arrive through the Qt event loop, and wait in
// the socket until the holder says it is ready for them (SetOnRequest).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QSocketNotifier;
class QTimer;

class CMutex {
 public:
  enum Result { kCreated = 0, kExisted = 1, kFailed = -1 };
  using Request = std::vector<std::string>;

  static constexpr std::size_t kMaxPeers = 8;
  static constexpr int kPeerDeadlineMs = 2000;

  explicit CMutex(std::string name);
  ~CMutex();
  CMutex(const CMutex&) = delete;
  CMutex& operator=(const CMutex&) = delete;

  // Takes the guard. kExisted: another process of this user holds it.
  // kFailed: there is no private folder or the socket cannot be made.
  Result Create();
  bool IsOwner() const { return listener_ >= 0; }
  void Release();

  // The holder's side: called with each request a peer sends, from now on
  // (requests that came earlier are handled at once).
  void SetOnRequest(std::function<void(const Request&)> onRequest);

  // The other side: sends one request to the holder and waits for its
  // acknowledgement.
  enum SendResult {
    kDelivered = 0,
    kNoHolder = 1,  // nothing listens (the holder is starting or ending)
    kNoAnswer = 2,  // connected, but no acknowledgement in time
  };
  SendResult SendToOwner(const Request& request, int timeoutMs = 5000) const;

  // Where the socket is; empty without a private folder.
  std::string SocketPath() const;

 private:
  struct Peer;  // a connection whose request is arriving

  std::string FileBase() const;
  Result TakeLock(const std::string& lockPath);
  void AcceptPending();
  int AcceptOne();
  void PauseListening();
  void Serve(Peer& peer);
  void Drop(Peer& peer);
  void DropOverdue();
  void HoldReserve();

  std::string name_;
  int lockFd_ = -1;
  int listener_ = -1;
  std::unique_ptr<QSocketNotifier> listening_;  // enabled once the holder is ready for requests
  std::vector<std::unique_ptr<Peer>> peers_;
  std::unique_ptr<QTimer> overdue_;           // runs while there are peers
  int reserveFd_ = -1;
  std::function<void(const Request&)> onRequest_;
};
