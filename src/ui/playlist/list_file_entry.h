// One entry of a playlist file: the path and what the list says of it.
// Plain C++.
#pragma once

#include <string>
#include <utility>

struct ListFileEntry {
  ListFileEntry() = default;
  // Not explicit: lists of entries are written as {path, title, length}.
  ListFileEntry(std::string path, std::string title = {}, int lengthMs = -1)
      : path(std::move(path)), title(std::move(title)), lengthMs(lengthMs) {}

  std::string path;   // as it was found to exist, or as it was kept
  std::string title;  // the list's own title ("Artist - Title"), UTF-8; empty when it gives none
  int lengthMs = -1;  // the list's own length; -1 when it gives none

  bool operator==(const ListFileEntry&) const = default;
};
