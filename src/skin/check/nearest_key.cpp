/*
 * Measures the edit distance from a word to each known key, the fixed ones and the part names, and
 * returns the closest within the limit.
 */
#include "skin/check/nearest_key.h"

#include <algorithm>
#include <vector>

#include "kit/file/path.h"
#include "skin/part_record.h"

namespace {

// Edits between a and b, with a swap of two neighbours counting as one.
std::size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i)
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      // Takes a swapped pair as one edit on top of the text before it: "#wnidow" is 1 away from
      // "#window", not 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

}  // namespace

std::string NearestKey(std::string_view word) {
  constexpr std::size_t kMostEdits = 2;
  // The distance table grows with the word, so long words are turned away first.
  if (word.size() > 64) return {};
  std::vector<std::string> keys{"#window", "#movie", "#dummyskin", "#shape", "#equalizer", "#playlist", "#shaded", "#name", "#author"};
  keys.insert(keys.end(), PartNames().begin(), PartNames().end());
  const std::string lower = path::ToLowerAscii(word);
  std::string best;
  std::size_t bestDistance = kMostEdits + 1;
  for (const std::string& key : keys) {
    const std::size_t distance = EditDistance(lower, key);
    // Strictly less, so of equally near keys the earlier one stays. Starting at 3 shuts out
    // anything beyond two edits.
    if (distance < bestDistance) best = key, bestDistance = distance;
  }
  return best;
}
