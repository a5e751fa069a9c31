// The extension by which the media facade chooses a back end.
#pragma once

#include <string>

// The text after the last '.' of the file-name part, lower-cased; empty
// when the name has no dot.
std::string MediaExtension(const std::string& path);
