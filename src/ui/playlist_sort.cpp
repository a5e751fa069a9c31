/*
 * Computes orders as lists of present row numbers and leaves the playlist itself untouched.
 * SortedOrder gathers the keys of each entry once through KeysOf, then sorts the row numbers with
 * Before, so titles and tags are not looked up again at each comparison.
 */
#include "ui/playlist_sort.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "kit/file/path.h"
#include "ui/playlist.h"
#include "ui/playlist/natural_order.h"

namespace {

// What an entry sorts by: the main key, then the title.
struct SortKeys {
  // Each sort fills either first or length. The other stays equal in all entries, so Before passes
  // over it.
  std::string first;
  long long length = 0;
  std::string title;
};

SortKeys KeysOf(const CPlaylist& playlist, int index, PlaylistSortKey key) {
  const std::string& path = playlist.Entries()[index];
  const TrackText* known = playlist.Info().Find(path);
  SortKeys keys;
  keys.title = playlist.DisplayTitle(index);
  switch (key) {
    case PlaylistSortKey::kTitle:
      keys.first = known && !known->title.empty() ? known->title : keys.title;
      break;
    case PlaylistSortKey::kArtist:
      // The untagged after the tagged.
      keys.first = known && !known->artist.empty() ? "0" + known->artist : "1";
      break;
    case PlaylistSortKey::kFileName:
      keys.first = path::ToDisplayText(path::FileName(path));
      break;
    case PlaylistSortKey::kLength: {
      const int length = playlist.LengthMs(index);
      // An int length is at most 2147483647, well below 2^40, so unknown lengths sort last.
      keys.length = length < 0 ? (1LL << 40) : length;
      break;
    }
  }
  return keys;
}

bool Before(const SortKeys& a, const SortKeys& b) {
  if (a.length != b.length) return a.length < b.length;
  if (a.first != b.first) return NaturalLess(a.first, b.first);
  return NaturalLess(a.title, b.title);
}

}  // namespace

std::vector<int> SortedOrder(const CPlaylist& playlist, PlaylistSortKey key) {
  std::vector<SortKeys> keys;
  for (int i = 0; i < playlist.Count(); ++i) keys.push_back(KeysOf(playlist, i, key));
  std::vector<int> order(keys.size());
  std::iota(order.begin(), order.end(), 0);
  // Stable, so entries with equal keys stay in their present order.
  std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return Before(keys[a], keys[b]); });
  return order;
}

std::vector<int> ReversedOrder(const CPlaylist& playlist) {
  std::vector<int> order(static_cast<std::size_t>(playlist.Count()));
  // Filled from the back: three entries give {2, 1, 0}.
  std::iota(order.rbegin(), order.rend(), 0);
  return order;
}
