// What a player's preview was made from, as one text: the program that
// drew it, and the stamps (size and time of writing) of every file the
// picture comes from. The same text means the same picture; any change to
// the files, or another build of the program, gives another text.
// Any thread.
#pragma once

#include <string>

// source: a player folder or a classic skin file (".wsz"), a full path.
std::string PreviewIdentity(const std::string& source);
