// The folder where the user's guards live: one that only this user may
// enter. $XDG_RUNTIME_DIR when it is an absolute path to a folder of this
// user that nobody else may enter; otherwise /tmp/bramble-UID, made with
// mode 0700 when missing and used only when it is a real folder (no
// link) of this user, closed to everybody else. Anything else (a folder
// another user made first, say) gives "", and the caller runs without a
// guard rather than not at all. Plain POSIX; any thread.
#pragma once

#include <string>

namespace private_folder {

std::string ForGuards();

// Whether path is a folder, not a link, owned by this user and closed to
// group and others.
bool IsPrivate(const std::string& path);

}  // namespace private_folder
