// The text of PLS playlists. Their standard layout is a "[playlist]"
// section of numbered keys, FileN (the path), TitleN and LengthN (in
// seconds, -1 when unknown), then NumberOfEntries and Version; keys match
// in any letter case. Older lists are plain lists of paths as M3U files
// are, and a list may mix the two: every line that is no key of the layout
// reads as a line of an M3U list. Written in the standard layout, CR LF.
// Plain C++; any thread.
#pragma once

#include <string>
#include <vector>

#include "ui/playlist/list_file_entry.h"

namespace pls_text {

// The entries in the order of their lines (FileN lines and path lines),
// unresolved; TitleN and LengthN go to the FileN of the same number
// wherever they stand.
std::vector<ListFileEntry> Parse(const std::vector<std::string>& lines);

// The standard layout, Version 2. An entry without a title gets its file
// name's.
std::string Format(const std::vector<ListFileEntry>& entries);

}  // namespace pls_text
