// The orders the playlist can be sorted in: by title, artist (then title),
// file name or length, and the present order reversed. Each gives the new
// order as CPlaylist::Reorder takes it; entries that tie keep their order,
// names compare in natural order ("track2" before "track10"), and entries
// whose length is unknown come last. Plain C++; UI thread.
#pragma once

#include <vector>

class CPlaylist;

enum class PlaylistSortKey { kTitle, kArtist, kFileName, kLength };

std::vector<int> SortedOrder(const CPlaylist& playlist, PlaylistSortKey key);
std::vector<int> ReversedOrder(const CPlaylist& playlist);
