// file:// URIs and the local paths they name (RFC 8089): what desktops
// pass for files (a desktop entry's %U, drops, media controls) and what
// media controls are told. Plain C++; any thread.
#pragma once

#include <optional>
#include <string>

namespace file_uri {

// The path of a file: URI ("file:///a%20b", "file://localhost/a",
// "file:/a"), percent escapes decoded; nullopt for anything else, for a
// URI naming another host and for one whose path holds an encoded NUL.
std::optional<std::string> ToPath(const std::string& uri);

// The name as a path: a file: URI decoded, anything else unchanged.
std::string PathOf(const std::string& name);

// The file: URI of an absolute path; every byte but the unreserved ones
// and '/' percent-encoded.
std::string FromPath(const std::string& path);

}  // namespace file_uri
