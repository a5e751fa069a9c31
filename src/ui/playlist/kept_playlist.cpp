/*
 * Maps a KeptPlaylist to the named values and entries of a kept list and back. ListOf and Fill are
 * the two directions and must agree on the three value names. RestorePlaylist hands Fill to
 * ReadKeptList as its check, so judging the list and filling the result are one step, and a
 * refusal there sets the file aside.
 */
#include "ui/playlist/kept_playlist.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace {

constexpr KeptListKind kKind{"kept-playlist", 1};

// from_chars reads a minus sign, hence the test for negative values. A value missing from the file
// arrives as empty text and gives nullopt.
std::optional<int> ParseCount(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

// "0,2,5": ascending indices below count; nullopt for anything else.
std::optional<std::vector<int>> ParseSelection(std::string_view text, int count) {
  std::vector<int> selection;
  // Empty text is the empty selection, as JoinSelection writes it.
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::optional<int> index = ParseCount(text.substr(0, comma));
    // Each index must exceed the one before, which also rules out duplicates: with 6 entries
    // "0,2,5" passes, while "2,2", "5,2" and "6" are refused.
    if (!index || *index >= count || (!selection.empty() && *index <= selection.back())) return std::nullopt;
    selection.push_back(*index);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  }
  return selection;
}

std::string JoinSelection(const std::vector<int>& selection) {
  std::string text;
  for (const int index : selection) {
    if (!text.empty()) text += ',';
    text += std::to_string(index);
  }
  return text;
}

std::string Fill(const KeptList& list, KeptPlaylist& kept) {
  const int count = static_cast<int>(list.entries.size());
  const std::optional<int> current = ParseCount(list.Value("CURRENT"));
  const std::optional<int> position = ParseCount(list.Value("POSITION"));
  const std::optional<std::vector<int>> selection = ParseSelection(list.Value("SELECTED"), count);
  // An empty list still has the current entry 0, so the bound is at least 1.
  if (!current || *current >= std::max(count, 1)) return "its current entry is not one of its entries";
  if (!position) return "its position cannot be read";
  if (!selection) return "its selection is not one of its entries";
  // Assigned only after the checks above, so a refused list leaves kept as RestorePlaylist cleared
  // it.
  kept = KeptPlaylist{list.entries, *current, *position, *selection};
  return {};
}

KeptList ListOf(const KeptPlaylist& kept) {
  KeptList list;
  list.values = {{"CURRENT", std::to_string(kept.current)},
                 {"POSITION", std::to_string(kept.positionMs)},
                 {"SELECTED", JoinSelection(kept.selection)}};
  list.entries = kept.entries;
  return list;
}

}  // namespace

KeptFileState RestorePlaylist(const std::string& path, KeptPlaylist& kept) {
  // The check does not run for an absent or unparsable file, so old contents have to go here.
  kept = {};
  return ReadKeptList(path, kKind, [&kept](const KeptList& list) { return Fill(list, kept); });
}

std::string KeptPlaylistText(const KeptPlaylist& kept) { return KeptListText(kKind, ListOf(kept)); }

int KeepPlaylist(const std::string& path, const KeptPlaylist& kept) { return WriteKeptList(path, kKind, ListOf(kept)); }
