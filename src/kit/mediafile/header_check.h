// The kit's own look at a media file's header, before any library parses
// the file: a file whose header does not hold together (see
// wave_header_check.h) is refused here, so it never reaches a library's
// parser, where damaged headers have crashed the player. The graph, the
// sound-file reader and the AVI reader ask first. Pure C++; any thread.
#pragma once

#include <string>

namespace media_header {

// What is wrong with the header of the file at path, in a sentence for the
// log; empty when nothing is, or when the kit has no check for its kind.
std::string FindProblem(const std::string& path);

// Whether a library may be given the file. When not, the log says why,
// after `who` (the reader that asked).
bool MayOpen(const std::string& path, const char* who);

}  // namespace media_header
