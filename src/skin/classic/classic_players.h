// Classic skins as players. A ".wsz" file in a player folder is offered in
// the player menu beside the player folders, under the name of its file;
// the first time it is chosen it is imported into the user's cache
// ($XDG_CACHE_HOME/bramble/players/, ~/.cache/bramble/players/), and again
// whenever the file (or the importer) has changed since.
#pragma once

#include <string>

// Whether name is a classic skin file: it ends in ".wsz", in any case.
bool IsClassicSkinFile(const std::string& name);

// Whether the classic skin file at path may be offered in the menu, looked
// at before anything unpacks it: a regular file of at most
// ClassicSkinFiles::kLargestArchive bytes that begins as a ZIP archive
// does.
bool LooksLikeClassicSkin(const std::string& path);

// The player name the menu shows for the classic skin file fileName (and
// the imported layout declares): the file's name, ".wsz" and all, so that
// it says what it is and stands apart from a player folder of that name.
std::string ClassicSkinPlayerName(const std::string& fileName);

// The player folder imported from source, made now when it is missing or
// stale. Empty when it cannot be made; the log says why, and so does why
// (in the user's language). Any thread: imports run one at a time, so the
// player and its gallery never write the same folder at once.
std::string CachedClassicPlayer(const std::string& source);
std::string CachedClassicPlayer(const std::string& source, std::string& why);

// Copies the classic skin file into the player folder root, where the menu
// finds it (an existing file of that name is replaced, but only by a skin
// with a main picture; a '\' or a control character in its name becomes
// '_'), and imports it. The entry's name in root, or empty
// when it cannot be copied or imported; the log says why.
std::string InstallClassicSkin(const std::string& file, const std::string& root);
