/*
 * Builds digits and lettering as distance functions, so they can be filled, grown or shifted like
 * other shapes. Digits are unions of stroked segments chosen by a string of letters, while block
 * text is a union of small rounded squares read from a dot pattern. Both start from an empty shape
 * and add to it.
 */
#include "glyphs.h"

#include <array>

namespace {

// Segments a b c d e f g, clockwise from the top, g in the middle.
constexpr std::array<const char*, 10> kSegments = {
    "abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};

// A distance this large gives no coverage anywhere, which makes it a neutral start for Union.
Shape Nothing() {
  return [](float, float) { return 1e9f; };
}

Shape SegmentsOf(const char* lit, float x, float y, float w, float h) {
  float t = w * 0.14f;                  // half the stroke width
  float slant = w * 0.12f;              // a slight italic lean reads as a display
  // The strokes are inset so that their thickness stays in the cell: a width of 9 gives t = 1.26,
  // hence l = x + 2.26 and r = x + 6.74.
  float l = x + t + 1, r = x + w - t - 1;
  float top = y + t + 0.5f, mid = y + h / 2, bottom = y + h - t - 0.5f;
  auto at = [&](float px, float py) {
    // The lean is zero at mid-height and grows linearly, to the right above it and to the left
    // below.
    return Point{px + slant * (mid - py) / (h / 2), py};
  };
  float gap = t * 0.9f;  // segments do not touch, like a real display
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

// The 5 x 7 alphabet, one string of 35 dots per character.
const char* DotsOf(char c) {
  // Adjacent literals join into one string, so every letter needs exactly seven rows of five dots.
  // Letters without a case, lower case included, give null.
  switch (c) {
    case 'A': return ".###." "#...#" "#...#" "#####" "#...#" "#...#" "#...#";
    case 'B': return "####." "#...#" "#...#" "####." "#...#" "#...#" "####.";
    case 'C': return ".####" "#...." "#...." "#...." "#...." "#...." ".####";
    case 'E': return "#####" "#...." "#...." "####." "#...." "#...." "#####";
    case 'K': return "#...#" "#..#." "#.#.." "##..." "#.#.." "#..#." "#...#";
    case 'L': return "#...." "#...." "#...." "#...." "#...." "#...." "#####";
    case 'M': return "#...#" "##.##" "#.#.#" "#...#" "#...#" "#...#" "#...#";
    case 'O': return ".###." "#...#" "#...#" "#...#" "#...#" "#...#" ".###.";
    case 'P': return "####." "#...#" "#...#" "####." "#...." "#...." "#....";
    case 'R': return "####." "#...#" "#...#" "####." "#.#.." "#..#." "#...#";
    case 'S': return ".####" "#...." "#...." ".###." "....#" "....#" "####.";
    case 'T': return "#####" "..#.." "..#.." "..#.." "..#.." "..#.." "..#..";
    default: return nullptr;
  }
}

}  // namespace

Shape SegmentGlyph(int glyph, float x, float y, float width, float height, bool lit) {
  // The colon and the slash have no segments, so `lit` does not affect them.
  if (glyph == 10) {
    float r = width * 0.13f;
    return Union(Circle(x + width / 2, y + height * 0.3f, r), Circle(x + width / 2, y + height * 0.7f, r));
  }
  if (glyph == 11) {
    return Segment({x + width * 0.72f, y + height * 0.14f}, {x + width * 0.28f, y + height * 0.86f}, width * 0.09f);
  }
  // From here the glyph must be 0 to 9, as it indexes the table unchecked. Unlit means all seven
  // segments, the ghost behind any digit.
  return SegmentsOf(lit ? kSegments[glyph] : "abcdefg", x, y, width, height);
}

Shape BlockText(const std::string& text, float x, float y, float dot) {
  Shape s = Nothing();
  float cx = x;
  for (char c : text) {
    if (const char* dots = DotsOf(c)) {
      for (int i = 0; i < 35 && dots[i]; ++i) {
        if (dots[i] != '#') continue;
        // Dot 13 lands in column 3 of row 2.
        float dx = cx + (i % 5) * dot, dy = y + (i / 5) * dot;
        s = Union(s, RoundedRect(dx, dy, dx + dot, dy + dot, dot * 0.2f));
      }
    }
    // Five dots plus one of spacing. Characters without a pattern, such as a space, advance as
    // well and leave a blank.
    cx += 6 * dot;
  }
  return s;
}

// The last letter has no spacing after it: seven letters at dot 2 take (42 - 1) * 2 = 82. Empty
// text is handled apart because the unsigned subtraction would wrap.
float BlockTextWidth(const std::string& text, float dot) { return text.empty() ? 0 : (6 * text.size() - 1) * dot; }
