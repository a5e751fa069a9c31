/*
 * Merges two sources into one record per path, with tags outranking what a list says, and builds
 * titles from the result. The revision rises only when a record takes something in, so a reader
 * can compare it to see whether to refresh.
 */
#include "ui/playlist/entry_info.h"

#include "ui/playlist/entry_title.h"

void CEntryInfo::FromList(const std::string& path, const std::string& title, int lengthMs) {
  // The lookup creates an empty record even if nothing is stored, so Find can return one without a
  // title or length.
  TrackText& known = known_[path];
  if (known.fromTags || (title.empty() && lengthMs < 0)) return;
  // Each part is taken separately: a list giving only a length leaves an earlier title in place.
  if (!title.empty()) known.title = title;
  if (lengthMs >= 0) known.lengthMs = lengthMs;
  ++revision_;
}

void CEntryInfo::FromTags(const std::string& path, const TrackText& tags) {
  TrackText& known = known_[path];
  TrackText read = tags;
  read.fromTags = true;
  if (read.lengthMs <= 0) read.lengthMs = known.lengthMs;
  if (read.title.empty() && read.artist.empty()) read.title = known.title;  // untagged: the list's title stays
  // Reading the same tags twice leaves the revision alone. The first reading always counts, since
  // fromTags differs.
  if (read == known) return;
  known = std::move(read);
  ++revision_;
}

const TrackText* CEntryInfo::Find(const std::string& path) const {
  const auto found = known_.find(path);
  return found == known_.end() ? nullptr : &found->second;
}

std::string CEntryInfo::ListTitle(const std::string& path) const {
  const TrackText* known = Find(path);
  if (!known || known->title.empty()) return {};
  return known->artist.empty() ? known->title : known->artist + " - " + known->title;
}

std::string CEntryInfo::DisplayTitle(const std::string& path) const {
  const std::string title = ListTitle(path);
  return title.empty() ? entry_title::FromFileName(path) : title;
}

int CEntryInfo::LengthMs(const std::string& path) const {
  const TrackText* known = Find(path);
  return known ? known->lengthMs : -1;
}
