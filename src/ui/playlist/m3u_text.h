// The text of M3U playlists, plain and extended: which lines are paths,
// what an "#EXTINF:seconds,title" line says of the path after it, and the
// extended list written back ("#EXTM3U", then "#EXTINF" and path for every
// entry; readers of plain lists skip the "#" lines). Lines end with CR LF.
// Plain C++; any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/playlist/list_file_entry.h"

namespace m3u_text {

// Empty lines, "#" lines and "//" lines name no file.
bool IsPathLine(std::string_view line);

// What an "#EXTINF:" line says (length -1 when it gives none or a
// negative one); nullopt for any other line.
std::optional<ListFileEntry> ParseExtInf(std::string_view line);

// The lines of a list one by one: each path line gives its entry,
// unresolved, with what the "#EXTINF" line just before it said.
class CM3uLines {
 public:
  std::optional<ListFileEntry> Take(const std::string& line);

 private:
  std::optional<ListFileEntry> info_;
};

std::vector<ListFileEntry> Parse(const std::vector<std::string>& lines);

// How a path is written so that reading gives it back: as it is, or as a
// file: URI of its full name when it holds a line end or would read as no
// path or as another one.
std::string WrittenPath(const std::string& path);

// One entry of an extended list: its "#EXTINF" line with the entry's own
// title and its path.
std::string FormatEntry(const ListFileEntry& entry, bool utf8);

// The extended list, every entry titled (by its file name when it has no
// title of its own). utf8 writes paths that are not UTF-8 as the UTF-8
// text they show as (an .m3u8 file).
std::string Format(const std::vector<ListFileEntry>& entries, bool utf8);

}  // namespace m3u_text
