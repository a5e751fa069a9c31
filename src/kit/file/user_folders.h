// The user's own folders by the XDG base-directory rules, shared by the
// settings, the players of the user's own and the cache of imported ones.
#pragma once

#include <string>

// $variable when it is an absolute path (a relative one is invalid and
// ignored), else $HOME/underHome; empty when HOME is no absolute path
// either. No trailing '/'.
std::string UserBaseFolder(const char* variable, const char* underHome);
