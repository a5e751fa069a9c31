// CEntryInfo: what is known of the playlist's files, by path: the title
// and length a playlist file gave (until the file's own tags are read),
// and the tags once they are. The list shows, saves and keeps them.
// Plain C++; UI thread.
#pragma once

#include <string>
#include <unordered_map>

struct TrackText {
  std::string title;   // UTF-8; empty: none
  std::string artist;  // empty: not tagged
  std::string album;
  int lengthMs = -1;   // -1: not known
  bool fromTags = false;

  bool operator==(const TrackText&) const = default;
};

class CEntryInfo {
 public:
  // What a list says; ignored once the file's tags are known.
  void FromList(const std::string& path, const std::string& title, int lengthMs);
  // The file's own tags; a length of 0 or less keeps the one known.
  void FromTags(const std::string& path, const TrackText& tags);

  // Null when nothing is known of path.
  const TrackText* Find(const std::string& path) const;
  // "Artist - Title", the title alone, or the file name without folder
  // and extension.
  std::string DisplayTitle(const std::string& path) const;
  // The title a list file gets: "Artist - Title" or the title; empty
  // when nothing is known.
  std::string ListTitle(const std::string& path) const;
  int LengthMs(const std::string& path) const;

  // Changes with every change of what is known.
  unsigned Revision() const { return revision_; }

 private:
  std::unordered_map<std::string, TrackText> known_;
  unsigned revision_ = 0;
};
