// Locations: where a playlist entry is read from, a local file or a stream
// on the network. Every way a name comes in (the command line, a second
// start, playlists, media controls, drops, "Open location...") passes it
// through location::Parse: http: and https: URLs are streams, file: URIs
// become the paths they name, anything else with a scheme is refused, and
// so is a name longer than kMaxLength. A name without a scheme is a path
// (a single letter before the colon is a drive, as Windows lists write).
// Plain C++; any thread.
#pragma once

#include <cstddef>
#include <string>

namespace location {

constexpr std::size_t kMaxLength = 4096;

enum class Refusal {
  kNone,
  kEmpty,
  kTooLong,
  kUnsupportedScheme,  // scheme says which
  kMalformedUrl,       // no host, a bad port, control characters, an encoded NUL
  kOtherComputer,      // a file: URI naming another host
  kLocalInRemoteList,  // a local name in a list read from the network
};

struct Location {
  bool isUrl = false;
  // The path (file: URIs decoded), or the URL with its scheme and host in
  // lower case and blanks and bytes beyond ASCII percent-encoded.
  std::string text;
  Refusal refusal = Refusal::kNone;
  std::string scheme;  // the refused scheme, in lower case

  bool Accepted() const { return refusal == Refusal::kNone; }
};

Location Parse(const std::string& name);

// An entry of a playlist fetched from the network: only http: and https:
// URLs. A path or a file: URI there is refused (kLocalInRemoteList): a
// list from a server must not make the player open the user's files.
Location ParseRemoteListEntry(const std::string& line);

// Whether a stored entry (as Parse left it) is a URL rather than a path.
bool IsUrl(const std::string& entry);

// A URL as a person reads it where nothing better names it: host, port
// and path, without the scheme, the user's name and password, the query
// and the fragment, escapes decoded when that gives UTF-8 text.
std::string DisplayName(const std::string& url);

// Whether a URL names a playlist (its path ends in .m3u, .m3u8 or .pls, in
// any case) that is fetched and read rather than played.
bool IsRemoteListUrl(const std::string& url);

}  // namespace location
