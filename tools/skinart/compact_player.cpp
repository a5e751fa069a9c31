// "Compact": a slate pill of 300 x 60 with amber digits and no screen.
// Every image is a keyed bitmap, the pointer included.
#include <array>

#include "bmp_file.h"
#include "button_rows.h"
#include "glyphs.h"
#include "icons.h"
#include "players.h"
#include "sheet.h"
#include "widgets.h"

namespace {

// Paints the window background first, then a parts sheet whose images are composed against that
// same background or a flat panel colour. The spots, digit sizes and time positions below feed
// both steps, so a button's window place and its sheet cell come from one set of numbers.
constexpr int kWidth = 300, kHeight = 60;
const Colour kAmber = Hex(0xffb347), kPanel = Hex(0x1c140a), kInk = Hex(0xe9edf2);

constexpr Spot kPlay{22, 19, 22}, kPause{46, 19, 22}, kStop{70, 19, 22}, kOpen{96, 21, 18};
constexpr Spot kMute{214, 20, 20}, kExit{274, 22, 16};
constexpr int kDigitWidth = 6, kDigitHeight = 10, kDigitY = 14;
constexpr std::array<int, 3> kTimeX = {132, 168, 162};  // position, length, separator

Canvas PaintBackground() {
  Canvas c(kWidth, kHeight);
  // A radius of half the height turns the rectangle into a pill; shrinking it by 2 below leaves a
  // dark rim.
  Shape pill = RoundedRect(0, 0, kWidth, kHeight, 30);
  c.Fill(pill, Solid(Hex(0x14171c)));
  Shape inner = Grow(pill, -2);
  c.Fill(inner, VerticalGradient(0, Hex(0x4a5466), kHeight, Hex(0x262b34)));
  // Taking away the same shape moved down by 1.5 leaves a thin highlight along the upper edge.
  c.Fill(Subtract(inner, Offset(inner, 0, 1.5f)), Solid(Hex(0x8894a8, 0.7f)));
  PaintTimeWindow(c, {120, 8, 210, 52, 6, Hex(0x8894a8, 0.5f), Hex(0x0c0904), kPanel, Hex(0x2e2310), kDigitWidth,
                      kDigitHeight, kDigitY, kTimeX});
  return c;
}

const ButtonTheme kTheme{Hex(0x5d6a80), Hex(0x323a48), Hex(0x101318), kAmber, kInk, Hex(0x6c7482)};

Canvas Pointer() {
  Canvas c(13, 19);
  // The points start 2 pixels in, which leaves room for the outline that grows the arrow by 1.
  Shape arrow = Polygon({{2, 2}, {2, 15}, {5, 12}, {7.5f, 17}, {9.5f, 16}, {7, 11}, {11.5f, 11}});
  c.Fill(Grow(arrow, 1.0f), Solid(Hex(0x101318)));
  c.Fill(arrow, Solid(kAmber));
  return c;
}

bool WriteParts(const std::string& folder, const Canvas& back) {
  Sheet sheet(120, 150);
  // Each row starts where the one above ends, by the spot sizes: three rows of 22 reach 66, then
  // 18 gives 84, 16 gives 100 and 20 gives 120. Changing a size moves every row below it.
  PlaceButtonStates(sheet, 0, kPlay, PlayIcon, back, 4, kTheme);
  PlaceButtonStates(sheet, 22, kPause, PauseIcon, back, 4, kTheme);
  PlaceButtonStates(sheet, 44, kStop, StopIcon, back, 4, kTheme);
  PlaceButtonStates(sheet, 66, kOpen, OpenIcon, back, 3, kTheme);
  PlaceButtonStates(sheet, 84, kExit, ExitIcon, back, 4, kTheme);
  ButtonTheme muted = kTheme;
  muted.icon = Hex(0xff7a5c);
  muted.glow = Hex(0xff7a5c);
  // Six cells of 20 fill the sheet's whole width of 120.
  PlaceMuteStates(sheet, 100, 20, kMute, back, kTheme, muted);
  sheet.Place(Groove(74, 6, Hex(0x0c0904), Hex(0x4a3a20)), 0, 120, kPanel);
  sheet.Place(Wedge(28, 6, Hex(0x101318), kAmber), 80, 120, back, 238, 27);
  // Slider thumbs: a small amber bead, pressed brighter, disabled grey.
  for (int i = 0; i < 3; ++i) {
    Colour bead = i == 0 ? kAmber : i == 1 ? Hex(0xffd9a0) : Hex(0x8a8a8a);
    Canvas thumb(10, 10);
    thumb.Fill(Circle(5, 5, 4.2f), Solid(Hex(0x0c0904)));
    thumb.Fill(Circle(5, 5, 3.2f), RadialGradient(4, 4, 4, bead, Mix(bead, Hex(0x000000), 0.4f)));
    sheet.Place(thumb, i * 10, 126, kPanel);
    Canvas small(8, 8);
    small.Fill(Circle(4, 4, 3.4f), Solid(Hex(0x101318)));
    small.Fill(Circle(4, 4, 2.5f), Solid(bead));
    // The small thumb is composed over the window at x = 266, the right end of the 28-wide wedge
    // placed at 238.
    sheet.Place(small, 30 + i * 8, 126, back, 238 + 28, 27);
  }
  // Glyphs 0 to 9 are digits, 10 is the colon and 11 the slash; at 6 pixels each they end at x =
  // 72, clear of the pointer at 80.
  for (int g = 0; g < 12; ++g) {
    Canvas glyph(kDigitWidth, kDigitHeight);
    glyph.Fill(SegmentGlyph(g, 0, 0, kDigitWidth, kDigitHeight), Solid(kAmber));
    sheet.Place(glyph, g * kDigitWidth, 136, kPanel);
  }
  sheet.Place(Pointer(), 80, 126, Hex(0x000000));
  return sheet.Write(folder + "/parts.bmp");
}

}  // namespace

bool PaintCompactPlayer(const std::string& folder) {
  Canvas back = PaintBackground();
  // The parts are written only if the background was, and they blend with the canvas in memory,
  // not the file.
  return WriteBackground(folder + "/back.bmp", back) && WriteParts(folder, back);
}
