// Importing a classic skin, a ".wsz" archive or the folder it was unpacked
// into, as a Bramble player folder (layout.txt and its pictures).
#pragma once

#include <string>
#include <vector>

struct ImportResult {
  bool imported = false;
  std::vector<std::string> notes;  // what the player leaves out, and why
  std::string error;               // why nothing was written
  std::string systemError;         // when writing failed, the system's words ("No space left on device")
};

// Imports source into folder, naming the player after name. An existing
// folder is replaced only when it is empty, or an earlier import made it
// and it holds no folder (a player folder "." once made the whole player
// root a player, which the next import would have removed with every
// player in it); otherwise nothing is written.
ImportResult ImportClassicSkin(const std::string& source, const std::string& folder, const std::string& name);

// Why source is no classic skin that imports (its archive, or its main
// picture), in a sentence that calls it shownAs; empty when it is one.
std::string FindClassicSkinProblem(const std::string& source, const std::string& shownAs);

// What import.txt of a player imported from source says: the source's
// path, size and time, and the importer's version, so a copy made from an
// older file or by an older importer can be told apart.
std::string ImportMarkOf(const std::string& source);
