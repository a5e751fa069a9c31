// The INI-like texts of a classic skin (skin.hints, pledit.txt,
// region.txt): "[Section]" headers and "key=value" lines, letters of
// sections and keys in any case, lines ended by CR LF or LF, comments
// after ';' at the start of a line. What is not such a line is skipped.
#pragma once

#include <map>
#include <string>
#include <string_view>

// The keys of section (lower-case) and their values (trimmed), as the
// last line that names a key says; empty when the text has no such section.
std::map<std::string, std::string> ReadIniSection(const std::string& text, std::string_view section);
