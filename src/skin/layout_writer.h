// The layout writer: a skin description as the text of a layout.txt, the
// reverse of the layout reader. For players made by tools (the importer
// of foreign skins); lines end with CR LF, so the file reads anywhere.
#pragma once

#include <string>

#include "skin/skin_description.h"

// "#name", "#window", "#movie", then every defined part in table order with
// the file name it was given, its source rectangle and its position as
// stored. comment, when not empty, is the first line (after "// ").
std::string WriteLayoutText(const SkinDescription& description, const std::string& comment = "");
