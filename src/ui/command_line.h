// Splits the program's command line into file names: blanks, tabs, CRs
// and LFs separate them; a name that starts with a double quote runs to
// the next double quote (dropped) or to the end, so it may hold blanks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> SplitCommandLine(std::string_view commandLine);
