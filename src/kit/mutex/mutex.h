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
// UI thread only; requests arrive through the Qt event loop, and wait in
// the socket until the holder says it is ready for them (SetOnRequest).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QSocketNotifier;

class CMutex {
 public:
  enum Result { kCreated = 0, kExisted = 1, kFailed = -1 };
  using Request = std::vector<std::string>;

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
  void Serve(Peer& peer);
  void Drop(Peer& peer);

  std::string name_;
  int lockFd_ = -1;
  int listener_ = -1;
  std::unique_ptr<QSocketNotifier> listening_;  // enabled once the holder is ready for requests
  std::vector<std::unique_ptr<Peer>> peers_;
  std::function<void(const Request&)> onRequest_;
};
