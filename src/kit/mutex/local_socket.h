// The guard's local socket in plain POSIX calls: a stream socket at a path
// in the private folder, listened on without blocking, and one request
// sent with a deadline. (The kit's guard needs nothing more, and the
// program loads no network library for it.) Any thread.
#pragma once

#include <string>

namespace local_socket {

// A listening socket at path, closed on exec and without blocking, open to
// this user only; -1 when it cannot be made (errno says why). The caller
// removes a file left at path first.
int Listen(const std::string& path);
// The next waiting connection, without blocking; -1 when none waits.
int Accept(int listener);

enum class Sent { kDelivered, kNoListener, kNoAnswer };
// Connects to path, writes bytes and reads one line back within timeoutMs;
// kDelivered when that line is answer.
Sent Exchange(const std::string& path, const std::string& bytes, const std::string& answer, int timeoutMs);

}  // namespace local_socket
