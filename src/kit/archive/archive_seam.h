// Where the file layer meets the resource archives and scrambled content.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Looks for a file that does not exist as a plain file in the archive
// beside its folder ("folder.dat"), member name compared in lower case.
// Result codes as CFile::Read: 0 found (content filled), 1 not found or
// the archive is unreadable (records or data outside the file, a name
// without its zero), 3 no memory for the content, 4 the entry's data
// cannot be read or a packed entry does not unpack to its size; 6 the
// entry is larger than largest bytes (nothing is read then).
int ReadFromArchive(const std::string& fullPath, std::vector<std::uint8_t>& content, std::size_t largest);

// Content that starts with the scramble marker loses the marker and is
// unscrambled in place; other content is left alone.
void UnscrambleIfMarked(std::vector<std::uint8_t>& content);
