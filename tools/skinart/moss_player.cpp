// "Moss": a chamfered forest-green player with a 256 x 144 screen. It is
// shipped as an archive; its knobs (knob.vxa) are made when the player is
// first loaded, from the knob_b.bmp / knob_w.bmp pair written here.
#include <array>

#include "bmp_file.h"
#include "button_rows.h"
#include "glyphs.h"
#include "icons.h"
#include "players.h"
#include "sheet.h"
#include "widgets.h"

namespace {

constexpr int kWidth = 320, kHeight = 236;
const Colour kMossLight = Hex(0xc8e07a), kPanel = Hex(0x101a0c), kInk = Hex(0xf0f4e0);

constexpr Spot kPlay{32, 206, 24}, kPause{60, 206, 24}, kStop{88, 206, 24}, kOpen{120, 208, 20};
constexpr Spot kMute{248, 208, 20}, kExit{291, 10, 18};
constexpr int kDigitWidth = 7, kDigitHeight = 12, kDigitY = 212;
// Each time takes five cells of kDigitWidth: the position covers 156 to 191, the separator 191 to
// 198 and the length 198 to 233. A change of digit width moves all three.
constexpr std::array<int, 3> kTimeX = {156, 198, 191};  // position, length, separator

Shape Outline() {
  constexpr float k = 18;
  return Polygon({{k, 0}, {kWidth - k, 0}, {kWidth, k}, {kWidth, kHeight - k}, {kWidth - k, kHeight}, {k, kHeight},
                  {0, kHeight - k}, {0, k}});
}

// Paints from back to front, each fill covering part of the one before. The result is also the
// backdrop that WriteParts blends the controls with, so it must be complete before that call.
Canvas PaintBackground() {
  Canvas c(kWidth, kHeight);
  c.Fill(Outline(), Solid(Hex(0x0c1408)));
  // Shrinking by 2 leaves the dark first fill visible as a rim two pixels wide.
  Shape inner = Grow(Outline(), -2);
  c.Fill(inner, VerticalGradient(0, Hex(0x3f5a2a), kHeight, Hex(0x1e2e16)));
  // The body minus itself moved 1.5 pixels down leaves a thin strip along the top edge and upper
  // chamfers, which reads as light from above.
  c.Fill(Subtract(inner, Offset(inner, 0, 1.5f)), Solid(Hex(0x7f9e58, 0.8f)));
  // Lichen: a few pale speckles along the lower edge.
  for (int i = 0; i < 14; ++i) {
    float x = 10 + i * 22.5f + (i % 3) * 4, y = kHeight - 5 - (i % 4) * 2;
    // The intersection keeps speckles off the rim at the chamfers: the last one, at (306.5, 229)
    // with radius 2.5, is cut there.
    c.Fill(Intersect(inner, Circle(x, y, 1.5f + (i % 2))), Solid(Hex(0xa8c070, 0.35f)));
  }
  Shape title = BlockText("MOSS", 24, 10, 2);
  c.Fill(Offset(title, 0, 1), Solid(Hex(0x000000, 0.4f)));
  c.Fill(title, Solid(kMossLight));
  c.Fill(LeafIcon(80, 17, 12, -0.4f), Solid(Hex(0x9cc25a)));
  // The bezel leaves a frame of 6 pixels around the 256 x 144 screen at (32, 34). Its shadow has
  // to be painted first, or it would darken the bezel itself.
  Shape bezel = RoundedRect(26, 28, 294, 184, 8);
  c.Shadow(Offset(bezel, 0, 2), 4, Hex(0x000000, 0.5f));
  c.Fill(bezel, Solid(Hex(0x162010)));
  c.Fill(RoundedRect(32, 34, 288, 178, 2), VerticalGradient(34, Hex(0x121a0e), 178, Hex(0x0a0f08)));
  c.Fill(LeafIcon(160, 106, 60, -0.7f), Solid(Hex(0x9cc25a, 0.1f)));
  // The panel colour must stay the one WriteParts puts under the digits, or their blended edges
  // would show as a fringe.
  PaintTimeWindow(c, {150, 204, 240, 232, 5, Hex(0x7f9e58, 0.5f), Hex(0x070c05), kPanel, Hex(0x1c2a14), kDigitWidth,
                      kDigitHeight, kDigitY, kTimeX});
  return c;
}

const ButtonTheme kTheme{Hex(0x5f7d3c), Hex(0x2c3f1c), Hex(0x0c1408), kMossLight, kInk, Hex(0x64704e)};

// Rows are packed without gaps: buttons start at 0, 24, 48, 72, 92 and 112, the groove at 130, the
// wedge at 138, digits and pointer at 144. A control that changes height moves all rows below it.
bool WriteParts(const std::string& folder, const Canvas& back) {
  Sheet sheet(256, 164);
  PlaceButtonStates(sheet, 0, kPlay, PlayIcon, back, 4, kTheme);
  PlaceButtonStates(sheet, 24, kPause, PauseIcon, back, 4, kTheme);
  PlaceButtonStates(sheet, 48, kStop, StopIcon, back, 4, kTheme);
  PlaceButtonStates(sheet, 72, kOpen, OpenIcon, back, 3, kTheme);
  PlaceButtonStates(sheet, 112, kExit, ExitIcon, back, 4, kTheme);
  ButtonTheme muted = kTheme;
  muted.icon = Hex(0xf0a050);
  PlaceMuteStates(sheet, 92, 20, kMute, back, kTheme, muted);
  sheet.Place(Groove(256, 8, Hex(0x0c1408), Hex(0x6f8e48)), 0, 130, back, 32, 192);
  sheet.Place(Wedge(28, 6, Hex(0x0c1408), kMossLight), 0, 138, back, 272, 216);
  // Glyphs 10 and 11 are the colon and the slash, so the strip is 12 x 7 = 84 pixels wide and ends
  // before the pointer at 90.
  for (int g = 0; g < 12; ++g) {
    Canvas glyph(kDigitWidth, kDigitHeight);
    glyph.Fill(SegmentGlyph(g, 0, 0, kDigitWidth, kDigitHeight), Solid(kMossLight));
    sheet.Place(glyph, g * kDigitWidth, 144, kPanel);
  }
  Canvas pointer(13, 19);
  Shape arrow = Polygon({{2, 2}, {2, 15}, {5, 12}, {7.5f, 17}, {9.5f, 16}, {7, 11}, {11.5f, 11}});
  pointer.Fill(Grow(arrow, 1.0f), Solid(Hex(0x0c1408)));
  pointer.Fill(arrow, Solid(kMossLight));
  sheet.Place(pointer, 90, 144, Hex(0x000000));
  return sheet.Write(folder + "/parts.bmp");
}

// Three looks side by side in two sizes: 14-pixel knobs in the top row, 12-pixel ones from y = 14,
// which gives the 42 x 26 canvas.
bool WriteKnobs(const std::string& folder) {
  Canvas c(42, 26);
  constexpr std::array looks = {KnobLook::kNormal, KnobLook::kPressed, KnobLook::kDisabled};
  for (int i = 0; i < 3; ++i) {
    c.Draw(Knob(14, looks[i], Hex(0xd9c9a0), Hex(0x4f7a2a)), i * 14, 0);
    c.Draw(Knob(12, looks[i], Hex(0xd9c9a0), Hex(0x4f7a2a)), i * 12, 14);
  }
  return WriteBlackWhitePair(folder + "/knob", c);
}

}  // namespace

bool PaintMossPlayer(const std::string& folder) {
  Canvas back = PaintBackground();
  // Stops at the first file that fails; those already written stay in the folder.
  return WriteBackground(folder + "/back.bmp", back) && WriteParts(folder, back) && WriteKnobs(folder);
}
