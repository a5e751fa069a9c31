/*
 * Paints the main window's still background in layers: the main picture, then the title bar with
 * its buttons, then the visualiser's box, so later pieces cover earlier ones. HintedPlace lets the
 * skin's hints move pieces, and the two thumb functions derive a slider's geometry from its
 * sprite.
 */
#include "skin/classic/main_window_art.h"

#include <algorithm>

#include "skin/classic/classic_art.h"

namespace classic {

namespace {

void DrawTitleBar(CDIB32& background, const ClassicSkin& skin) {
  // The bar is cut to the window or to what the picture holds right of x = 27, whichever is less:
  // a 344-pixel picture has 317 to give, so a 300-pixel window is still covered.
  const Area bar{kTitleBar.x, kTitleBar.y, std::min(background.GetWidth(), skin.titleBar.GetWidth() - kTitleBar.x),
                 kTitleBar.height};
  DrawArea(background, skin.titleBar, bar, {0, 0});
  for (const ButtonSprite* button : {&kMenu, &kMinimise, &kShade})
    DrawArea(background, skin.titleBar, button->normal, HintedPlace(skin, button->hint, button->place));
  if (skin.hints.Shown("Menurow")) DrawArea(background, skin.titleBar, kClutterBar, kClutterBarPlace);
}

// Stopped, the peers fill the box with the first colour and dot every
// other pixel of every other row with the second.
void DrawVisualiserBox(CDIB32& background, const ClassicSkin& skin) {
  if (!skin.hints.Shown("Vis")) return;
  const POINT at = HintedPlace(skin, "Vis", {kVisualiser.x, kVisualiser.y});
  for (int y = 0; y < kVisualiser.height; ++y)
    for (int x = 0; x < kVisualiser.width; ++x)
      background.SetPixel(at.x + x, at.y + y, skin.visColours[(x % 2 == 0 && y % 2 == 1) ? 1 : 0]);
}

}  // namespace

POINT HintedPlace(const ClassicSkin& skin, const char* hint, POINT fallback) {
  return skin.hints.Place(hint, fallback);
}

// An odd gap rounds up: volume gives (13 - 11 + 1) / 2 = 1, position (10 - 10 + 1) / 2 = 0.
int ThumbTop(const SliderSprite& slider) { return (slider.bar.height - slider.thumb.height + 1) / 2; }

int ThumbTravel(const SliderSprite& slider) {
  const int room = slider.bar.width - slider.thumb.width;
  // Volume is known by its address, so callers must pass kVolume itself, not a copy: 68 - 14 - 3 =
  // 51.
  return &slider == &kVolume ? room - 3 : room;
}

CDIB32 PaintMainBackground(const ClassicSkin& skin) {
  CDIB32 background;
  if (background.CreateSurface(skin.Width(), skin.Height()) != 0) return background;
  background.BltFast(skin.main, 0, 0);
  DrawTitleBar(background, skin);
  DrawVisualiserBox(background, skin);
  return background;
}

}  // namespace classic
