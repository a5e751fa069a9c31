// "Bramble", the default player: a plum body with a title tab, a 320 x 180
// screen, round transport buttons, a green seven-segment time display, a
// green dot-matrix line in the tab for the title of what plays (font.bmp),
// a shuffle toggle on the right to match Mute on the left, and translucent
// knobs, digits and pointer (vxa). The window is cut to the body's
// outline: everything outside it is pure black in back.bmp.
#include <array>

#include "bmp_file.h"
#include "button_rows.h"
#include "glyphs.h"
#include "icons.h"
#include "players.h"
#include "sheet.h"
#include "widgets.h"

namespace {

constexpr int kWidth = 420, kHeight = 324;

const Colour kBodyTop = Hex(0x4a2656), kBodyBottom = Hex(0x2a1432), kRim = Hex(0x150a19);
const Colour kLeaf = Hex(0x8fd14f), kInk = Hex(0xf1e6f5);
const Colour kPanel = Hex(0x0e1a10), kGhost = Hex(0x1a2c1c), kDigit = Hex(0xa8f060);

// Where the buttons sit (their layout lines give the same numbers).
constexpr Spot kPlay{50, 276, 36}, kPause{92, 276, 36}, kStop{134, 276, 36};
constexpr Spot kOpen{176, 281, 26}, kMute{34, 20, 24}, kExit{379, 22, 22};
constexpr Spot kPrevious{210, 281, 26}, kNext{236, 281, 26}, kShuffle{290, 20, 24};
// The title's line of 6 x 7 glyph cells, 19 of them (its layout lines give the same numbers).
constexpr int kGlyphWidth = 6, kGlyphHeight = 7, kTitleX = 153, kTitleY = 34, kTitleWidth = 19 * kGlyphWidth;
constexpr int kDigitWidth = 9, kDigitHeight = 16, kDigitY = 286;
constexpr std::array<int, 3> kTimeX = {275, 329, 320};  // position, length, separator

Shape Outline() { return Union(RoundedRect(0, 14, kWidth, kHeight, 26), RoundedRect(140, 0, 280, 50, 14)); }

void PaintBody(Canvas& c) {
  Shape outline = Outline();
  c.Fill(outline, Solid(kRim));
  Shape inner = Grow(outline, -2);
  c.Fill(inner, VerticalGradient(0, kBodyTop, kHeight, kBodyBottom));
  // A bevel: light along the upper edge, shade along the lower one.
  c.Fill(Subtract(inner, Offset(inner, 0, 1.5f)), Solid(Hex(0x8a5a98, 0.7f)));
  c.Fill(Subtract(inner, Offset(inner, 0, -1.5f)), Solid(Hex(0x12081a, 0.6f)));
}

void PaintTitle(Canvas& c) {
  PaintBerry(c, 166, 16, 16);
  c.Fill(LeafIcon(171, 6, 9, -0.5f), Solid(kLeaf));
  Shape title = BlockText("BRAMBLE", 178, 8, 2);
  c.Fill(Offset(title, 0, 1), Solid(Hex(0x000000, 0.45f)));
  c.Fill(title, VerticalGradient(8, kInk, 22, Hex(0xc7a8d6)));
}

// Under the name, a recessed panel as the time display's for the title's line.
void PaintTitleWindow(Canvas& c) {
  Shape recess = RoundedRect(kTitleX - 5, kTitleY - 5, kTitleX + kTitleWidth + 5, kTitleY + kGlyphHeight + 5, 4);
  c.Fill(Offset(recess, 0, 1), Solid(Hex(0x7a4a88, 0.5f)));
  c.Fill(recess, Solid(Hex(0x081008)));
  c.Fill(Grow(recess, -2), Solid(kPanel));
}

void PaintScreen(Canvas& c) {
  Shape bezel = RoundedRect(42, 52, 378, 248, 10);
  c.Shadow(Offset(bezel, 0, 2), 5, Hex(0x000000, 0.5f));
  c.Fill(bezel, VerticalGradient(52, Hex(0x1b0f20), 248, Hex(0x3a2044)));
  c.Fill(RoundedRect(47, 57, 373, 243, 6), Solid(Hex(0x0a060c)));
  c.Fill(RoundedRect(50, 60, 370, 240, 3), VerticalGradient(60, Hex(0x1a1020), 240, Hex(0x0c0810)));
  // The mark, faint, for when nothing plays.
  PaintBerry(c, 210, 160, 64, 0.22f);
  c.Fill(LeafIcon(226, 116, 36, -0.6f), Solid(Hex(0x8fd14f, 0.12f)));
  c.Fill(LeafIcon(196, 118, 30, -2.4f), Solid(Hex(0x8fd14f, 0.1f)));
}

void PaintPanels(Canvas& c) {
  Shape cradle = RoundedRect(44, 270, 268, 318, 24);
  c.Fill(Offset(cradle, 0, 1), Solid(Hex(0x7a4a88, 0.5f)));
  c.Fill(cradle, VerticalGradient(270, Hex(0x1c0e22), 318, Hex(0x2c1634)));
  PaintTimeWindow(c, {270, 276, 380, 312, 6, Hex(0x7a4a88, 0.5f), Hex(0x081008), kPanel, kGhost, kDigitWidth,
                      kDigitHeight, kDigitY, kTimeX});
  // Bottom right: a small mark where a corner picture would go.
  PaintBerry(c, 396, 301, 22, 0.6f);
  c.Fill(LeafIcon(401, 288, 11, -0.5f), Solid(Hex(0x8fd14f, 0.45f)));
}

// A speaker grille between Shuffle and Exit, to balance the volume on the left.
void PaintGrille(Canvas& c) {
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 7; ++col) {
      float x = 324 + col * 6.5f + (row % 2) * 3.25f, y = 24 + row * 5.5f;
      c.Fill(Circle(x, y + 0.6f, 1.5f), Solid(Hex(0x8a5a98, 0.6f)));
      c.Fill(Circle(x, y, 1.5f), Solid(Hex(0x12081a)));
    }
  }
}

Canvas PaintBackground() {
  Canvas c(kWidth, kHeight);
  PaintBody(c);
  PaintTitle(c);
  PaintTitleWindow(c);
  PaintGrille(c);
  PaintScreen(c);
  PaintPanels(c);
  return c;
}

const ButtonTheme kTheme{Hex(0x6e3d7e), Hex(0x3a1c45), Hex(0x120816), kLeaf, kInk, Hex(0x7b6585)};

bool WriteButtons(const std::string& folder, const Canvas& back) {
  Sheet sheet(320, 274);
  PlaceButtonStates(sheet, 0, kPlay, PlayIcon, back, 4, kTheme);
  PlaceButtonStates(sheet, 36, kPause, PauseIcon, back, 4, kTheme);
  PlaceButtonStates(sheet, 72, kStop, StopIcon, back, 4, kTheme);
  PlaceButtonStates(sheet, 158, kExit, ExitIcon, back, 4, kTheme);
  PlaceButtonStates(sheet, 108, kOpen, OpenIcon, back, 3, kTheme);
  // Mute: muted normal, over, held, then unmuted normal, over, held.
  ButtonTheme muted = kTheme;
  muted.icon = Hex(0xff8aa8);
  muted.glow = Hex(0xd84a72);
  PlaceMuteStates(sheet, 134, 24, kMute, back, kTheme, muted);
  sheet.Place(Groove(320, 10, Hex(0x1a0d1f), Hex(0x7a4a88)), 0, 180, back, 50, 254);
  sheet.Place(Wedge(64, 8, Hex(0x1a0d1f), kLeaf), 0, 190, back, 64, 28);
  PlaceButtonStates(sheet, 198, kPrevious, PreviousIcon, back, 4, kTheme);
  PlaceButtonStates(sheet, 224, kNext, NextIcon, back, 4, kTheme);
  // Shuffle: on, its arrows lit in the leaf's green, then off.
  ButtonTheme shuffled = kTheme;
  shuffled.icon = kLeaf;
  shuffled.glow = Hex(0x5f9a2c);
  PlaceToggleStates(sheet, 250, 24, kShuffle, back, {ShuffleIcon, shuffled}, {ShuffleIcon, kTheme});
  return sheet.Write(folder + "/buttons.bmp");
}

// The title's font, its dots lit as the time's digits on the same panel.
bool WriteFont(const std::string& folder) {
  return WriteBackground(folder + "/font.bmp", TextFont(kGlyphWidth, kGlyphHeight, kDigit, kPanel));
}

bool WriteKnobs(const std::string& folder) {
  Canvas c(54, 32);
  constexpr std::array looks = {KnobLook::kNormal, KnobLook::kPressed, KnobLook::kDisabled};
  for (int i = 0; i < 3; ++i) {
    c.Draw(Knob(18, looks[i], Hex(0xd8c6e0), kLeaf), i * 18, 0);
    c.Draw(Knob(14, looks[i], Hex(0xd8c6e0), kLeaf), i * 14, 18);
  }
  return WriteBlackWhitePair(folder + "/knobs", c);
}

bool WriteDigits(const std::string& folder) {
  Canvas c(12 * kDigitWidth, kDigitHeight);
  for (int g = 0; g < 12; ++g) {
    Shape glyph = SegmentGlyph(g, g * kDigitWidth, 0, kDigitWidth, kDigitHeight);
    c.Fill(Grow(glyph, 0.8f), Solid(Hex(0x000000, 0.35f)));  // a dark halo keeps the edges crisp on any panel
    c.Fill(glyph, Solid(kDigit));
  }
  return WriteBlackWhitePair(folder + "/digits", c);
}

bool WritePointer(const std::string& folder) {
  Canvas c(24, 28);
  Shape arrow = Polygon({{1.5f, 1.5f}, {1.5f, 19.5f}, {6, 15.5f}, {9.5f, 22.5f}, {12.5f, 21}, {9.5f, 14.5f}, {15.5f, 14.5f}});
  c.Shadow(Offset(arrow, 2.5f, 2.5f), 3, Hex(0x000000, 0.5f));
  c.Fill(Grow(arrow, 0.9f), Solid(Hex(0x2a1432)));
  c.Fill(arrow, VerticalGradient(1, Hex(0xfaf4fc), 22, Hex(0xd6c2df)));
  return WriteBlackWhitePair(folder + "/pointer", c);
}

}  // namespace

bool PaintDefaultPlayer(const std::string& folder) {
  Canvas back = PaintBackground();
  return WriteBackground(folder + "/back.bmp", back) && WriteButtons(folder, back) && WriteKnobs(folder) &&
         WriteDigits(folder) && WritePointer(folder) && WriteFont(folder);
}
