// Opening only regular files, without ever blocking: a folder, a named
// pipe, a device or a socket is refused at once, before a reader could
// wait on it or a device's driver is woken by an open. Every file the
// kit reads from a name that came from outside (layouts, pictures,
// archives, settings, media) is opened this way.
#pragma once

#include <string>

// A descriptor open for reading (the caller closes it), or -1 when path
// names no regular file this process may read; errno is ENOENT or
// ENOTDIR when nothing is there.
int OpenRegularFile(const std::string& path);

// Whether path names a regular file this process may read.
bool IsReadableRegularFile(const std::string& path);
