#include "skin/classic/main_window_art.h"

#include <algorithm>

#include "skin/classic/classic_art.h"

namespace classic {

namespace {

void Draw(CDIB32& background, const CDIB32& picture, const Area& area, POINT at) {
  if (!Fits(picture, area)) return;
  const RECT source = area.Rect();
  background.BltFast(picture, at.x, at.y, &source);
}

void DrawTitleBar(CDIB32& background, const ClassicSkin& skin) {
  const Area bar{kTitleBar.x, kTitleBar.y, std::min(background.GetWidth(), skin.titleBar.GetWidth() - kTitleBar.x),
                 kTitleBar.height};
  Draw(background, skin.titleBar, bar, {0, 0});
  for (const ButtonSprite* button : {&kMenu, &kMinimise, &kShade})
    Draw(background, skin.titleBar, button->normal, HintedPlace(skin, button->hint, button->place));
  if (skin.hints.Shown("Menurow")) Draw(background, skin.titleBar, kClutterBar, kClutterBarPlace);
}

// A slider's bar number bar, with its thumb at offset along it.
void DrawSlider(CDIB32& background, const CDIB32& picture, const SliderSprite& slider, int bar, int offset,
                const ClassicSkin& skin) {
  const POINT at = HintedPlace(skin, slider.hint, slider.place);
  Draw(background, picture, slider.bar.Moved(0, bar * slider.step), at);
  Draw(background, picture, slider.thumb, {at.x + offset, at.y + ThumbTop(slider)});
}

void DrawToggles(CDIB32& background, const ClassicSkin& skin) {
  for (const ToggleSprite* toggle : {&kShuffle, &kEqualizerToggle})
    Draw(background, skin.shuffleRepeat, toggle->off, HintedPlace(skin, toggle->hint, toggle->place));
}

void DrawMonoStereo(CDIB32& background, const ClassicSkin& skin) {
  if (skin.hints.Shown("Streaminfo")) {
    const POINT info = HintedPlace(skin, "Infobar", kBitRatePlace);
    const int dx = info.x - kBitRatePlace.x, dy = info.y - kBitRatePlace.y;
    Draw(background, skin.monoStereo, kMonoOff, {kMonoPlace.x + dx, kMonoPlace.y + dy});
    Draw(background, skin.monoStereo, kStereoOff, {kStereoPlace.x + dx, kStereoPlace.y + dy});
  }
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

int ThumbTop(const SliderSprite& slider) { return (slider.bar.height - slider.thumb.height + 1) / 2; }

int ThumbTravel(const SliderSprite& slider) {
  const int room = slider.bar.width - slider.thumb.width;
  return &slider == &kVolume ? room - 3 : room;
}

CDIB32 PaintMainBackground(const ClassicSkin& skin) {
  CDIB32 background;
  if (background.CreateSurface(skin.Width(), skin.Height()) != 0) return background;
  background.BltFast(skin.main, 0, 0);
  DrawTitleBar(background, skin);
  DrawVisualiserBox(background, skin);
  DrawSlider(background, skin.balance, kBalance, 0, ThumbTravel(kBalance) / 2, skin);
  DrawToggles(background, skin);
  DrawMonoStereo(background, skin);
  return background;
}

}  // namespace classic
