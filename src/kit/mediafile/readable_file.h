// Whether a path names a regular file this process may read, found out
// without blocking: a folder, a named pipe, a device, a missing or a
// forbidden file is refused before any reader could wait on it.
#pragma once

#include <string>

bool IsReadableRegularFile(const std::string& path);
