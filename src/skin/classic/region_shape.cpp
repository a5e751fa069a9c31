/*
 * Turns the polygons of a region text into one flag per window pixel. The numbers are read from
 * the [Normal] section, dealt out into polygons by their corner counts, and each polygon is filled
 * row by row. Filling only ever sets flags, so overlapping polygons add up and the even-odd rule
 * applies within a single one.
 */
#include "skin/classic/region_shape.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>

#include "skin/classic/classic_ini.h"

namespace {

// Far more corners than any hand-made shape has: bounds the work.
constexpr std::size_t kMostNumbers = 8192;

struct Corner {
  double x, y;
};

// Every run of digits, with a sign in front of it, in order.
std::vector<long> Numbers(const std::string& text) {
  std::vector<long> numbers;
  // Whatever is not a number counts as a separator, including a sign with no digit after it.
  for (std::size_t i = 0; i < text.size() && numbers.size() < kMostNumbers;) {
    const bool sign = (text[i] == '-' || text[i] == '+') && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
    if (!sign && !std::isdigit(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    // At most nine characters are converted, so the value fits a 32-bit long. The rest of a longer
    // run is skipped, not read as another number: "12345678901" gives 123456789.
    numbers.push_back(std::strtol(text.substr(i, std::min<std::size_t>(end - i, 9)).c_str(), nullptr, 10));
    i = end;
  }
  return numbers;
}

std::vector<std::vector<Corner>> Polygons(const std::string& text) {
  const std::map<std::string, std::string> normal = ReadIniSection(text, "Normal");
  const auto value = [&normal](const char* key) {
    const auto found = normal.find(key);
    return found == normal.end() ? std::string() : found->second;
  };
  const std::vector<long> counts = Numbers(value("numpoints"));
  const std::vector<long> points = Numbers(value("pointlist"));
  std::vector<std::vector<Corner>> polygons;
  std::size_t next = 0;
  for (long count : counts) {
    // A count that is not positive or asks for more pairs than remain ends the reading, but the
    // polygons before it are kept. With 7 numbers left, 7 / 2 = 3, so a count of 4 stops here.
    // Dividing what is left avoids an overflow from doubling the count.
    if (count <= 0 || static_cast<std::size_t>(count) > (points.size() - next) / 2) break;
    std::vector<Corner> polygon;
    for (long i = 0; i < count; ++i, next += 2)
      polygon.push_back({static_cast<double>(points[next]), static_cast<double>(points[next + 1])});
    // One or two corners enclose nothing, yet their numbers have been used up, so the next polygon
    // starts at the right pair.
    if (polygon.size() >= 3) polygons.push_back(std::move(polygon));
  }
  return polygons;
}

// Marks the pixels of row y whose centres lie inside the polygon.
void FillRow(const std::vector<Corner>& polygon, int y, int width, std::vector<bool>& inside) {
  const double centre = y + 0.5;
  std::vector<double> crossings;
  // j trails i and starts at the last corner, which brings in the edge that closes the polygon.
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Corner& a = polygon[i];
    const Corner& b = polygon[j];
    // Takes the edges with one end on each side of the centre line. A level edge does not pass, so
    // the division never has a zero below it.
    if ((a.y <= centre) != (b.y <= centre)) crossings.push_back(a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y));
  }
  std::sort(crossings.begin(), crossings.end());
  for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
    // Rounds to the first column whose centre is not left of the crossing; the end is exclusive.
    // Crossings at 2.3 and 5.7 give 2 and 6, so columns 2 to 5 are set. Clamping to the window
    // keeps the index within its row.
    const int first = std::max(0, static_cast<int>(std::ceil(crossings[k] - 0.5)));
    const int last = std::min(width, static_cast<int>(std::ceil(crossings[k + 1] - 0.5)));
    for (int x = first; x < last; ++x) inside[static_cast<std::size_t>(y) * width + x] = true;
  }
}

}  // namespace

bool ReadRegionShape(const std::string& text, int width, int height, std::vector<bool>& inside) {
  inside.assign(static_cast<std::size_t>(width) * height, false);
  const std::vector<std::vector<Corner>> polygons = Polygons(text);
  for (const std::vector<Corner>& polygon : polygons)
    for (int y = 0; y < height; ++y) FillRow(polygon, y, width, inside);
  return std::find(inside.begin(), inside.end(), true) != inside.end();
}
