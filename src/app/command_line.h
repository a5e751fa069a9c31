// The program's arguments as the player takes them: each one a file
// name or a stream's URL (kit/location/location.h). A file: URI (a desktop
// entry's %U) becomes the path it names, a URL its normal form, and a
// relative name that exists from the current folder is made absolute (the
// program resolves relative names against its own folder, which is not
// what a shell user means); anything else stays as written, for the
// player to say why it cannot open it.
#pragma once

#include <string>

namespace command_line {

std::string FileName(const std::string& argument);

}  // namespace command_line
