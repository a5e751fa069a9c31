// The order people sort file names in: runs of digits compare by their
// value ("track2" before "track10"), letters without regard to ASCII case,
// and names that still tie by their bytes, so the order is total. Plain
// C++; any thread.
#pragma once

#include <string_view>

bool NaturalLess(std::string_view a, std::string_view b);
