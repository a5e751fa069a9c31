/*
 * Compares the user id the kernel recorded for the socket's other end with this process's real
 * one; a negative descriptor or a failed query gives false.
 */
#include "kit/mutex/peer_check.h"

#include <sys/socket.h>
#include <unistd.h>

namespace peer_check {

bool IsSameUser(long long socketDescriptor) {
  if (socketDescriptor < 0) return false;
  ucred credentials{};
  socklen_t size = sizeof credentials;
  if (getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) return false;
  return size == sizeof credentials && credentials.uid == getuid();
}

}  // namespace peer_check
