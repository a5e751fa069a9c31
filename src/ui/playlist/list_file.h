// Playlist files: M3U (".m3u", extended or plain), M3U8 (".m3u8", the same
// in UTF-8) and PLS (".pls", the standard layout or a plain list of
// paths); the extension tells them apart in any letter case.
//
// Reading keeps only entries whose files exist, each in the form that was
// found: the path as it stands (a relative one against the program's
// folder), else joined to the list's own folder; a file: URI names the
// path it decodes to; a path starting with a single '\' is rooted. A
// stream's http: or https: URL is kept as the player keeps it (kit/
// location/location.h); other schemes are dropped. Lines
// end with CR LF or LF; a line may hold up to kMaxLine bytes.
// Writing picks the format by the extension (anything but ".pls" and
// ".m3u8" is extended M3U), lines ending with CR LF.
// Plain C++; the file layer's threads.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/playlist/list_file_entry.h"

namespace list_file {

// Read's results.
constexpr int kRead = 0;         // read to its end
constexpr int kNotAList = 1;     // the name is no playlist file's
constexpr int kLineTooLong = 2;  // stopped at a line longer than kMaxLine bytes
constexpr int kUnreadable = -1;  // the file cannot be read

constexpr std::size_t kMaxLine = 1023;

// The kinds of playlist file, by their text's layout.
enum class ListKind { kM3u, kM3u8, kPls };
// The kind a name's extension says; nullopt for a name that is no list's.
std::optional<ListKind> KindOf(std::string_view path);

// What an entry's path stands for: the entry itself (Read's existence
// test, or a check of one's own for lists that come from elsewhere), or
// nullopt to drop it.
using EntryCheck = std::function<std::optional<std::string>(const std::string& path)>;
using EntrySink = std::function<void(const ListFileEntry&)>;

// Reads the list at path and hands every existing entry to add, in list
// order; with kLineTooLong the entries before the long line.
int Read(const std::string& path, const EntrySink& add);

// The same over a list's text already in memory (a byte-order mark first
// is skipped), each path given to check: kRead or kLineTooLong.
int ReadText(std::string_view text, ListKind kind, const EntryCheck& check, const EntrySink& add);

// Writes the entries in the format of path's extension, replacing an old
// file only once the new one is whole. 0 = written, -1 = not.
int Write(const std::string& path, const std::vector<ListFileEntry>& entries);

// The existence test of one path of the list at listPath (see above).
// Empty when no file is found.
std::string ResolveEntry(const std::string& line, const std::string& listPath);

}  // namespace list_file
