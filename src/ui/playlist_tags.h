// CPlaylistTags: fills in what the playlist knows of its files from their
// tags (kit/tags/tag_reader.h): the title, the artist, the album and the
// length, read off the UI thread. Every entry is asked for once it is in
// the list; the rows the list window shows and the entry that plays go
// first, so a long list opens at once and fills in from what the user
// sees. Until a file's tags are read, what a list said of it stands;
// streams are not asked for (what they say comes as they play).
// UI thread only.
#pragma once

#include <string>
#include <unordered_set>
#include <utility>

#include "kit/tags/tag_reader.h"

class CPlaylist;

class CPlaylistTags : public ITrackInfoListener {
 public:
  CPlaylistTags(CPlaylist& playlist, CTagReader& reader);
  ~CPlaylistTags() override;
  CPlaylistTags(const CPlaylistTags&) = delete;
  CPlaylistTags& operator=(const CPlaylistTags&) = delete;

  // After each frame: the entries new since the last frame are asked for,
  // the rows first..last (-1: none shown) and the playing entry (-1: none)
  // before all others.
  void OnFrame(std::pair<int, int> shownRows, int playingRow);

  void OnTrackInfo(const std::string& path, const tags::TrackInfo& info) override;

 private:
  void AskUrgently(int row);

  CPlaylist& playlist_;
  CTagReader& reader_;
  unsigned askedRevision_ = ~0u;  // of the entries, when they were last asked for
  std::unordered_set<std::string> asked_;
  std::unordered_set<std::string> askedUrgently_;
  std::pair<int, int> shownRows_{-1, -1};
};
