/*
 * Asks the reader for the tags of playlist files and stores the answers in the playlist's info.
 * OnFrame requests new paths when the revision moves, then urgently those in view or playing;
 * answers come back through OnTrackInfo. The two sets of asked paths keep a file from being
 * requested on every frame.
 */
#include "ui/playlist_tags.h"

#include "kit/location/location.h"
#include "ui/playlist.h"

CPlaylistTags::CPlaylistTags(CPlaylist& playlist, CTagReader& reader) : playlist_(playlist), reader_(reader) {}

// The reader was handed this object as listener, so its requests are withdrawn before it goes.
CPlaylistTags::~CPlaylistTags() { reader_.Withdraw(this); }

void CPlaylistTags::OnFrame(std::pair<int, int> shownRows, int playingRow) {
  if (askedRevision_ != playlist_.Revision()) {
    askedRevision_ = playlist_.Revision();
    // An emptied list no longer waits for what it held.
    if (playlist_.IsEmpty()) {
      reader_.Withdraw(this);
      // Forgotten too, so files added again later are asked for anew.
      asked_.clear();
      askedUrgently_.clear();
    }
    for (const std::string& path : playlist_.Entries())
      if (!location::IsUrl(path) && asked_.insert(path).second) reader_.Request(this, path);
    shownRows_ = {-1, -1};  // the rows may show other entries now
  }
  if (shownRows != shownRows_) {
    shownRows_ = shownRows;
    // The pair {-1, -1} fails the first test, so no row is asked for.
    for (int row = shownRows.first; row >= 0 && row <= shownRows.second; ++row) AskUrgently(row);
  }
  AskUrgently(playingRow);
}

void CPlaylistTags::AskUrgently(int row) {
  if (row < 0 || row >= playlist_.Count()) return;
  const std::string& path = playlist_.Entries()[row];
  if (location::IsUrl(path)) return;  // a stream names itself as it plays
  const TrackText* known = playlist_.Info().Find(path);
  if (known != nullptr && known->fromTags) return;
  if (askedUrgently_.insert(path).second) reader_.RequestUrgent(this, path);
}

void CPlaylistTags::OnTrackInfo(const std::string& path, const tags::TrackInfo& info) {
  if (!info.readable) return;
  // A length of 0 or less is stored as -1, the mark for unknown.
  playlist_.Info().FromTags(path, {info.title, info.artist, info.album, info.lengthMs > 0 ? info.lengthMs : -1});
}
