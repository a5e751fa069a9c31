/*
 * Builds two kinds of lettering for the skin art: slanted seven-segment glyphs for time displays,
 * and 5 x 7 dot letters. Both the segment glyphs and the block text come out as one Shape joined
 * from small pieces, which the caller then fills, grows or offsets as a whole. The dot patterns
 * live in one table, used in two ways: as scalable rounded squares for text painted on the art,
 * and as single pixels for a bitmap font. Characters without a pattern leave their place blank in
 * both.
 */
#include "glyphs.h"

#include <array>
#include <string_view>

namespace {

// Segments a b c d e f g, clockwise from the top, g in the middle.
constexpr std::array<const char*, 10> kSegments = {
    "abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};

// The empty shape: every point is a huge distance outside it, so it adds nothing to a Union and
// can start a loop. Text without a single known character stays this shape.
Shape Nothing() {
  return [](float, float) { return 1e9f; };
}

// Joins the segments named in lit, letters a to g, inside the box at (x, y); other letters are
// passed over. The insets keep the strokes off the box's edges: for w = 9, t is 1.26, so l is x +
// 2.26 and r is x + 6.74.
Shape SegmentsOf(const char* lit, float x, float y, float w, float h) {
  float t = w * 0.14f;                  // half the stroke width
  float slant = w * 0.12f;              // a slight italic lean reads as a display
  float l = x + t + 1, r = x + w - t - 1;
  float top = y + t + 0.5f, mid = y + h / 2, bottom = y + h - t - 0.5f;
  auto at = [&](float px, float py) {
    // The lean shifts points above the middle to the right and those below it to the left, leaving
    // the middle in place. In a 9 x 16 box the top segment moves about 0.84 right and the bottom
    // one 0.84 left.
    return Point{px + slant * (mid - py) / (h / 2), py};
  };
  float gap = t * 0.9f;  // segments do not touch, like a real display
  // Ends are given upright and slanted here, so the cases below can work with plain columns l and
  // r and rows top, mid and bottom.
  auto seg = [&](Point a, Point b) { return Segment(at(a.x, a.y), at(b.x, b.y), t); };
  Shape s = Nothing();
  for (const char* c = lit; *c; ++c) {
    switch (*c) {
      case 'a': s = Union(s, seg({l + gap, top}, {r - gap, top})); break;
      case 'b': s = Union(s, seg({r, top + gap}, {r, mid - gap})); break;
      case 'c': s = Union(s, seg({r, mid + gap}, {r, bottom - gap})); break;
      case 'd': s = Union(s, seg({l + gap, bottom}, {r - gap, bottom})); break;
      case 'e': s = Union(s, seg({l, mid + gap}, {l, bottom - gap})); break;
      case 'f': s = Union(s, seg({l, top + gap}, {l, mid - gap})); break;
      case 'g': s = Union(s, seg({l + gap, mid}, {r - gap, mid})); break;
    }
  }
  return s;
}

}  // namespace

// The 5 x 7 alphabet, one string of 35 dots per character.
const char* DotsOf(char32_t c) {
  // The seven literals of a case join into one string, row after row, so dot i is at column i % 5
  // and row i / 5. Letters exist as capitals only.
  switch (c) {
    case U'A': return ".###." "#...#" "#...#" "#####" "#...#" "#...#" "#...#";
    case U'B': return "####." "#...#" "#...#" "####." "#...#" "#...#" "####.";
    case U'C': return ".####" "#...." "#...." "#...." "#...." "#...." ".####";
    case U'D': return "####." "#...#" "#...#" "#...#" "#...#" "#...#" "####.";
    case U'E': return "#####" "#...." "#...." "####." "#...." "#...." "#####";
    case U'F': return "#####" "#...." "#...." "####." "#...." "#...." "#....";
    case U'G': return ".####" "#...." "#...." "#..##" "#...#" "#...#" ".###.";
    case U'H': return "#...#" "#...#" "#...#" "#####" "#...#" "#...#" "#...#";
    case U'I': return ".###." "..#.." "..#.." "..#.." "..#.." "..#.." ".###.";
    case U'J': return "..###" "...#." "...#." "...#." "...#." "#..#." ".##..";
    case U'K': return "#...#" "#..#." "#.#.." "##..." "#.#.." "#..#." "#...#";
    case U'L': return "#...." "#...." "#...." "#...." "#...." "#...." "#####";
    case U'M': return "#...#" "##.##" "#.#.#" "#...#" "#...#" "#...#" "#...#";
    case U'N': return "#...#" "##..#" "#.#.#" "#..##" "#...#" "#...#" "#...#";
    case U'O': return ".###." "#...#" "#...#" "#...#" "#...#" "#...#" ".###.";
    case U'P': return "####." "#...#" "#...#" "####." "#...." "#...." "#....";
    case U'Q': return ".###." "#...#" "#...#" "#...#" "#.#.#" "#..#." ".##.#";
    case U'R': return "####." "#...#" "#...#" "####." "#.#.." "#..#." "#...#";
    case U'S': return ".####" "#...." "#...." ".###." "....#" "....#" "####.";
    case U'T': return "#####" "..#.." "..#.." "..#.." "..#.." "..#.." "..#..";
    case U'U': return "#...#" "#...#" "#...#" "#...#" "#...#" "#...#" ".###.";
    case U'V': return "#...#" "#...#" "#...#" "#...#" "#...#" ".#.#." "..#..";
    case U'W': return "#...#" "#...#" "#...#" "#.#.#" "#.#.#" "##.##" "#...#";
    case U'X': return "#...#" "#...#" ".#.#." "..#.." ".#.#." "#...#" "#...#";
    case U'Y': return "#...#" "#...#" ".#.#." "..#.." "..#.." "..#.." "..#..";
    case U'Z': return "#####" "....#" "...#." "..#.." ".#..." "#...." "#####";
    case U'"': return ".#.#." ".#.#." "....." "....." "....." "....." ".....";
    case U'@': return ".###." "#...#" "#.###" "#.#.#" "#.###" "#...." ".####";
    case U'0': return ".###." "#...#" "#..##" "#.#.#" "##..#" "#...#" ".###.";
    case U'1': return "..#.." ".##.." "..#.." "..#.." "..#.." "..#.." ".###.";
    case U'2': return ".###." "#...#" "....#" "...#." "..#.." ".#..." "#####";
    case U'3': return "####." "....#" "....#" ".###." "....#" "....#" "####.";
    case U'4': return "...#." "..##." ".#.#." "#..#." "#####" "...#." "...#.";
    case U'5': return "#####" "#...." "####." "....#" "....#" "#...#" ".###.";
    case U'6': return "..##." ".#..." "#...." "####." "#...#" "#...#" ".###.";
    case U'7': return "#####" "....#" "...#." "..#.." ".#..." ".#..." ".#...";
    case U'8': return ".###." "#...#" "#...#" ".###." "#...#" "#...#" ".###.";
    case U'9': return ".###." "#...#" "#...#" ".####" "....#" "...#." ".##..";
    case U'\u2026': return "....." "....." "....." "....." "....." "....." "#.#.#";
    case U'.': return "....." "....." "....." "....." "....." "....." "..#..";
    case U':': return "....." "..#.." "....." "....." "....." "..#.." ".....";
    case U'(': return "...#." "..#.." ".#..." ".#..." ".#..." "..#.." "...#.";
    case U')': return ".#..." "..#.." "...#." "...#." "...#." "..#.." ".#...";
    case U'-': return "....." "....." "....." ".###." "....." "....." ".....";
    case U'\'': return "..#.." "..#.." ".#..." "....." "....." "....." ".....";
    case U'!': return "..#.." "..#.." "..#.." "..#.." "..#.." "....." "..#..";
    case U'_': return "....." "....." "....." "....." "....." "....." "#####";
    case U'+': return "....." "..#.." "..#.." "#####" "..#.." "..#.." ".....";
    case U'\\': return "....." "#...." ".#..." "..#.." "...#." "....#" ".....";
    case U'/': return "....." "....#" "...#." "..#.." ".#..." "#...." ".....";
    case U'[': return ".###." ".#..." ".#..." ".#..." ".#..." ".#..." ".###.";
    case U']': return ".###." "...#." "...#." "...#." "...#." "...#." ".###.";
    case U'^': return "..#.." ".#.#." "#...#" "....." "....." "....." ".....";
    case U'&': return ".##.." "#..#." "#.#.." ".#..." "#.#.#" "#..#." ".##.#";
    case U'%': return "##..." "##..#" "...#." "..#.." ".#..." "#..##" "...##";
    case U',': return "....." "....." "....." "....." "....." "..#.." ".#...";
    case U'=': return "....." "....." "#####" "....." "#####" "....." ".....";
    case U'$': return "..#.." ".####" "#.#.." ".###." "..#.#" "####." "..#..";
    case U'#': return ".#.#." ".#.#." "#####" ".#.#." "#####" ".#.#." ".#.#.";
    case U'\u00c5': return "..#.." ".#.#." ".###." "#...#" "#####" "#...#" "#...#";
    case U'\u00d6': return "#...#" ".###." "#...#" "#...#" "#...#" "#...#" ".###.";
    case U'\u00c4': return "#...#" ".###." "#...#" "#...#" "#####" "#...#" "#...#";
    case U'?': return ".###." "#...#" "....#" "...#." "..#.." "....." "..#..";
    case U'*': return "....." "#.#.#" ".###." "#####" ".###." "#.#.#" ".....";
    // Lower-case letters and the space end here too, so callers must test for null before reading
    // dots.
    default: return nullptr;
  }
}

// Glyphs 0 to 9 are digits, 10 is a colon and 11 a slash; any other number would index past
// kSegments. With lit false a digit shows all seven segments, whatever its value, while 10 and 11
// ignore lit.
Shape SegmentGlyph(int glyph, float x, float y, float width, float height, bool lit) {
  if (glyph == 10) {
    float r = width * 0.13f;
    return Union(Circle(x + width / 2, y + height * 0.3f, r), Circle(x + width / 2, y + height * 0.7f, r));
  }
  if (glyph == 11) {
    // The stroke runs from upper right to lower left, in shares of the cell so that it scales with
    // it.
    return Segment({x + width * 0.72f, y + height * 0.14f}, {x + width * 0.28f, y + height * 0.86f}, width * 0.09f);
  }
  return SegmentsOf(lit ? kSegments[glyph] : "abcdefg", x, y, width, height);
}

Shape BlockText(const std::string& text, float x, float y, float dot) {
  Shape s = Nothing();
  float cx = x;
  for (char c : text) {
    // Each byte counts as one character. The cast keeps bytes above 127 from becoming negative and
    // then huge char32_t values where char is signed.
    if (const char* dots = DotsOf(static_cast<unsigned char>(c))) {
      for (int i = 0; i < 35 && dots[i]; ++i) {
        if (dots[i] != '#') continue;
        // With dot = 2, i = 17 is column 2 of row 3, so its square starts 4 right of and 6 below
        // the character's corner.
        float dx = cx + (i % 5) * dot, dy = y + (i / 5) * dot;
        s = Union(s, RoundedRect(dx, dy, dx + dot, dy + dot, dot * 0.2f));
      }
    }
    // Five dots of letter and one of space; characters without a pattern advance as well, which is
    // what makes a space in the text work.
    cx += 6 * dot;
  }
  return s;
}

// The last letter has no space after it, hence the minus one: "BRAMBLE" at dot 2 is (6 * 7 - 1) *
// 2 = 82 wide. Empty text is handled apart because the unsigned 0 - 1 would wrap round to a huge
// number.
float BlockTextWidth(const std::string& text, float dot) { return text.empty() ? 0 : (6 * text.size() - 1) * dot; }

Canvas TextFont(int cellWidth, int cellHeight, Colour ink, Colour panel) {
  // The cells' characters in reading order; the cells after each row's last are blank.
  constexpr std::array<std::u32string_view, 3> kRows = {U"ABCDEFGHIJKLMNOPQRSTUVWXYZ\"@",
                                                        U"0123456789\u2026.:()-'!_+\\/[]^&%,=$#", U"\u00c5\u00d6\u00c4?*"};
  // This must be at least the length of the longest row, the second with 31 characters, since Set
  // does not check its bounds. Cells of 6 x 7 give a picture of 186 x 21.
  constexpr int kColumns = 31;
  Canvas c(kColumns * cellWidth, static_cast<int>(kRows.size()) * cellHeight, panel);
  for (std::size_t row = 0; row < kRows.size(); ++row) {
    for (std::size_t column = 0; column < kRows[row].size(); ++column) {
      const char* dots = DotsOf(kRows[row][column]);
      for (int i = 0; dots && i < 35; ++i) {
        // Dots are one pixel each and are not scaled to the cell, so a cell needs at least 5 x 7
        // pixels; anything beyond that stays panel colour as spacing. In 6 x 7 cells the digit 5,
        // row 1 and column 5, starts at (30, 7).
        if (dots[i] == '#') c.Set(static_cast<int>(column) * cellWidth + i % 5, static_cast<int>(row) * cellHeight + i / 5, ink);
      }
    }
  }
  return c;
}
