// Writing a made player into its folder as a whole: the pictures as BMPs,
// layout.txt, and import.txt saying where the player came from. Everything
// goes into a new folder beside the destination first, which then takes
// the destination's place, so a player is never seen half written and a
// failed write leaves the old one as it was.
#pragma once

#include <string>

#include "skin/classic/classic_converter.h"

// The file that marks a folder as made by an import, and so replaceable.
inline constexpr const char* kImportMarkName = "import.txt";

// Where writing failed and the system's words for why.
struct WriteFailure {
  std::string where;
  std::string why;  // "No space left on device", ...
};

// False, with the failure, when the folder cannot be written.
bool WritePlayerFolder(const ImportedPlayer& player, const std::string& folder, const std::string& layoutComment,
                       const std::string& importMark, WriteFailure& failure);

// The content of folder's import.txt; empty when it has none.
std::string ReadImportMark(const std::string& folder);
