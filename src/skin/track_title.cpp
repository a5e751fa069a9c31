#include "skin/track_title.h"

#include <cstdio>

#include "kit/file/path.h"
#include "kit/tags/track_info.h"

std::string TrackName(const std::string& path) {
  const tags::TrackInfo info = tags::ReadTrackInfo(path);
  if (info.title.empty()) return path::ToDisplayText(path::FileName(path));
  return info.artist.empty() ? info.title : info.artist + " - " + info.title;
}

std::string TitleText(int entry, const std::string& name, int lengthMs) {
  std::string text = entry > 0 ? std::to_string(entry) + ". " + name : name;
  if (lengthMs <= 0) return text;
  const int seconds = lengthMs / 1000;
  char length[32];
  if (seconds >= 3600)
    std::snprintf(length, sizeof length, " (%d:%02d:%02d)", seconds / 3600, seconds / 60 % 60, seconds % 60);
  else
    std::snprintf(length, sizeof length, " (%d:%02d)", seconds / 60, seconds % 60);
  return text + length;
}
