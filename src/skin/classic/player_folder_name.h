// The names an import gives a player folder. A name the user typed is
// checked and refused with the reason; a name taken from a skin's file
// name is made safe. Either way the folder is one of its own inside the
// folder it goes into: never that folder itself or its parent, never
// hidden, and writable by the file layer (which takes '\' for a
// separator).
#pragma once

#include <cstddef>
#include <string>

namespace player_folder_name {

// The longest name a folder may have on the file systems players live on.
inline constexpr std::size_t kLongest = 255;

// What is wrong with NAME as typed (a player's name, or with a '/' the
// folder's path), in a sentence in the user's language; empty when it may
// be used. Refused: an empty name, ".", "..", a path ending in either, a
// control character, a '\' and a part longer than kLongest bytes.
std::string FindProblem(const std::string& typed);

// Whether path names a folder of its own: its last part (trailing '/'s
// left out) is neither empty, "." nor "..".
bool NamesAFolderOfItsOwn(const std::string& path);

// A file's name the file layer writes as it is: '\' and control
// characters become '_'.
std::string Writable(std::string name);

// A file name's stem as a folder name: Writable, a name starting with '.'
// (or empty) gets a '_' in front, and one longer than kLongest bytes is
// cut there, never inside a UTF-8 character.
std::string FromFileName(const std::string& stem);

}  // namespace player_folder_name
