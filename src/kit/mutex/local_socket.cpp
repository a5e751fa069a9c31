/*
 * Gives the holder a non-blocking listener and the sender a complete exchange over a Unix stream
 * socket. The sender's helpers try the call first and poll only when it would block or was
 * interrupted. Connecting, writing and reading share one deadline, so a slow step leaves less time
 * for the next.
 */
#include "kit/mutex/local_socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace local_socket {
namespace {

using Clock = std::chrono::steady_clock;

// The address of path; false when the path is too long for one.
bool AddressOf(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  // The terminating zero must fit too: with the 108 bytes Linux gives sun_path, a path of 107
  // characters is the longest accepted.
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

// Waits until fd is ready for events or the deadline passes.
bool WaitFor(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    // Worked out anew each round, so an interrupted poll does not start the full wait again. Less
    // than a whole millisecond left counts as passed.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd watched{fd, events, 0};
    const int ready = poll(&watched, 1, static_cast<int>(left));
    // A hang-up or an error also makes poll return above zero; the caller's next send or read then
    // finds out which.
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

bool WriteAll(int fd, const std::string& bytes, Clock::time_point deadline) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error instead of a SIGPIPE that
    // would end the process. A send may take only part of the bytes, hence done.
    const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
      return false;
    } else if (!WaitFor(fd, POLLOUT, deadline)) {
      return false;
    }
  }
  return true;
}

// The first line that arrives, its line end included; "" when none does.
std::string ReadLine(int fd, Clock::time_point deadline) {
  std::string line;
  char c;
  while (line.empty() || line.back() != '\n') {
    // One byte at a time, so nothing past the line end is consumed. errno counts only after a
    // failed read, which is why n == 0 is tested before it; a line cut short is given up.
    const ssize_t n = read(fd, &c, 1);
    if (n == 1) {
      line += c;
    } else if (n == 0 || (errno != EAGAIN && errno != EINTR) || !WaitFor(fd, POLLIN, deadline)) {
      return {};
    }
  }
  return line;
}

}  // namespace

int Listen(const std::string& path) {
  sockaddr_un address;
  if (!AddressOf(path, address)) {
    errno = ENAMETOOLONG;
    return -1;
  }
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  // The mode is narrowed between bind and listen: no connection can succeed before listen. bind
  // fails when a file already stands at path.
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || chmod(path.c_str(), 0600) != 0 ||
      listen(fd, SOMAXCONN) != 0) {
    // close may change errno, and the caller reads it for the reason.
    const int error = errno;
    close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

int Accept(int listener) { return accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC); }

Sent Exchange(const std::string& path, const std::string& bytes, const std::string& answer, int timeoutMs) {
  sockaddr_un address;
  if (!AddressOf(path, address)) return Sent::kNoListener;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return Sent::kNoListener;
  // A full backlog (EAGAIN) is a holder that is busy: it is asked again.
  int connected;
  // Other errors, such as a missing file or a refused connection, end the loop at once. The first
  // try happens even with a timeout of 0.
  while ((connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address)) != 0 &&
         (errno == EAGAIN || errno == EINTR) && Clock::now() < deadline)
    usleep(10000);
  Sent result = Sent::kNoListener;
  // Once connected, each failure is kNoAnswer: a write cut short, silence until the deadline, or a
  // different line.
  if (connected == 0)
    result = WriteAll(fd, bytes, deadline) && ReadLine(fd, deadline) == answer ? Sent::kDelivered : Sent::kNoAnswer;
  close(fd);
  return result;
}

}  // namespace local_socket
