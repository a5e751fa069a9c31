// The part lines of a shipped layout.txt, read plainly: the tests use it
// to compare the layouts with the pictures painted for them. (Reading
// layouts as the player does is the skin library's job; bramble-skin
// check does that in check_players.sh.)
#pragma once

#include <string>
#include <vector>

struct ShippedPart {
  std::string name;   // without the '#'
  std::string image;  // as written
  int srcX, srcY, width, height, x, y;
};

struct ShippedLayout {
  int windowWidth = 0, windowHeight = 0;
  int movie[4] = {0, 0, 0, 0};  // x, y, w, h
  std::vector<ShippedPart> parts;
  const ShippedPart* Find(const std::string& name) const;
};

// False when the file cannot be read.
bool ReadShippedLayout(const std::string& path, ShippedLayout& out);
// The whole file, for byte-level checks.
std::string ReadWholeFile(const std::string& path);
