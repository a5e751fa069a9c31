/*
 * Fills a ShippedLayout in one pass over the file's lines, taking the window size and movie
 * rectangle from their own two directives, and finds parts by name in file order.
 */
#include "shipped_layout.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

const ShippedPart* ShippedLayout::Find(const std::string& name) const {
  // With duplicate names the first part in the file wins; the pointer holds only until parts
  // changes.
  for (const ShippedPart& part : parts)
    if (part.name == name) return &part;
  return nullptr;
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

bool ReadShippedLayout(const std::string& path, ShippedLayout& out) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("#window ", 0) == 0) {
      std::sscanf(line.c_str(), "#window %d, %d", &out.windowWidth, &out.windowHeight);
      continue;
    }
    if (line.rfind("#movie ", 0) == 0) {
      std::sscanf(line.c_str(), "#movie %d, %d, %d, %d", &out.movie[0], &out.movie[1], &out.movie[2], &out.movie[3]);
      continue;
    }
    std::size_t space = line.find(' '), comma = line.find(',');
    if (line.empty() || line[0] != '#' || space == std::string::npos || comma == std::string::npos) continue;
    // For "#play a.bmp, 1, 2, 3, 4, 5, 6" the name is "play" and the image "a.bmp"; with fewer
    // than six numbers after that comma the part is dropped.
    ShippedPart part{line.substr(1, space - 1), line.substr(space + 1, comma - space - 1), 0, 0, 0, 0, 0, 0};
    if (std::sscanf(line.c_str() + comma, ", %d, %d, %d, %d, %d, %d", &part.srcX, &part.srcY, &part.width, &part.height,
                    &part.x, &part.y) == 6)
      out.parts.push_back(part);
  }
  return true;
}
