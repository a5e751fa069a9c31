// What an entry is called and how long it is, as the list shows them and
// as list files write them. Plain C++; any thread.
#pragma once

#include <string>
#include <string_view>

#include "ui/playlist/list_file_entry.h"

namespace entry_title {

// The file name without folder and extension, as UTF-8 text: the title
// of an entry whose file and list give none; a stream's address as a
// person reads it ("radio.example.org/live").
std::string FromFileName(std::string_view path);

// A length as "m:ss", or "h:mm:ss" from an hour on; empty when unknown
// (negative).
std::string FormatLength(long long ms);

// The entry's title, or its file name's when it has none.
std::string TitleOrFileName(const ListFileEntry& entry);

// The title and the length as a list file writes them: the text on one
// line, every line end and control character made a blank; the length in
// whole seconds, -1 when unknown.
std::string OneLine(std::string_view text);
long long ListSeconds(const ListFileEntry& entry);
// Seconds as lists write them ("215", "-1", "215.4") in milliseconds; -1
// when they are no length a track can have.
int ParseListSeconds(std::string_view seconds);

}  // namespace entry_title
