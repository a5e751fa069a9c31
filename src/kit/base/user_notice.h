// What the kit has to tell the user rather than only the log (there is
// no sound output, say). The kit says it here; the program decides how it
// is shown (a desktop notification, a line in a window) by setting the
// handler. Every notice also goes to the error log; without a handler
// that is all.
// UI thread only.
#pragma once

#include <functional>
#include <string>

namespace user_notice {

using Handler = std::function<void(const std::string& text)>;

// Replaces the handler; an empty one leaves only the log.
void SetHandler(Handler handler);
void Say(const std::string& text);
// Says text only the first time the key is used in this process.
void SayOnce(const std::string& key, const std::string& text);

// A name (a file's, a player's) as a notice shows it: one of more than
// kShortNameLength characters keeps its start and its end, joined by
// "…", so a notice stays a line however long the name; never cut inside
// a UTF-8 character.
inline constexpr std::size_t kShortNameLength = 60;
std::string ShortName(const std::string& name);

// A back-end module holds a copy of this service of its own: it passes its
// notices on to the program's Say, which the module loader hands it
// (kit/module/module.h).
void PassOnTo(void (*programSay)(const std::string& text));

}  // namespace user_notice
