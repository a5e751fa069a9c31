#include "skin/track_title.h"

#include <cstdio>

#include "kit/file/path.h"
#include "kit/probe/media_tags.h"

std::string TrackName(const std::string& path) {
  const probe::MediaTags tags = probe::ReadTags(path);
  if (tags.title.empty()) return path::ToDisplayText(path::FileName(path));
  return tags.artist.empty() ? tags.title : tags.artist + " - " + tags.title;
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
