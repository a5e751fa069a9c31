// Whether the process at the other end of a connected local socket runs
// as this process's user (SO_PEERCRED).
#pragma once

namespace peer_check {

bool IsSameUser(long long socketDescriptor);

}  // namespace peer_check
