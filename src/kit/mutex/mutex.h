// CMutex: a named guard that one process of the user holds at a time, and
// a line to its holder. It is a listening local socket in the abstract
// namespace, so the kernel frees it when the holder dies, even by a crash:
// a stale guard never blocks the next start. The socket name is made from
// the user id and a hash of the guard's name (names may be long paths).
// Abstract sockets carry no file permissions, so the holder accepts only
// peers that run as the same user.
//
// UI thread only; requests arrive through the Qt event loop.
#pragma once

#include <functional>
#include <memory>
#include <string>

class QLocalServer;

class CMutex {
 public:
  enum Result { kCreated = 0, kExisted = 1, kFailed = -1 };

  explicit CMutex(std::string name);
  ~CMutex();
  CMutex(const CMutex&) = delete;
  CMutex& operator=(const CMutex&) = delete;

  // Takes the guard. kExisted: another process holds it.
  Result Create();
  bool IsOwner() const { return server_ != nullptr; }
  void Release();

  // The holder's side: called with each request line a peer sends.
  void SetOnRequest(std::function<void(const std::string&)> onRequest) { onRequest_ = std::move(onRequest); }
  // The other side: sends one request line to the holder.
  enum SendResult { kDelivered = 0, kNoAnswer = 1, kForeignHolder = 2 };
  // kForeignHolder: the name is held by a process of another user, which
  // is never told anything.
  SendResult SendToOwner(const std::string& request, int timeoutMs = 2000) const;

  // The socket name for a guard name (for tests and diagnostics).
  static std::string SocketName(const std::string& name);

 private:
  void AcceptPending();

  std::string name_;
  std::unique_ptr<QLocalServer> server_;
  std::function<void(const std::string&)> onRequest_;
};
