/*
 * Builds the shown title in two steps: a name from tags or path, then number and length around it.
 */
#include "skin/track_title.h"

#include "kit/file/path.h"
#include "skin/control_table.h"

std::string TrackName(const tags::TrackInfo& info, const std::string& path) {
  if (info.title.empty()) return path::ToDisplayText(path::FileName(path));
  return info.artist.empty() ? info.title : info.artist + " - " + info.title;
}

std::string TitleText(int entry, const std::string& name, int lengthMs) {
  std::string text = entry > 0 ? std::to_string(entry) + ". " + name : name;
  // Negative lengths count as unknown, like 0.
  return lengthMs > 0 ? text + " (" + LengthText(lengthMs) + ")" : text;
}

