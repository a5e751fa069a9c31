/*
 * Lays out button pictures in rows on a parts sheet, each drawn for the window spot where it will
 * appear. The mute row is a toggle row with two speaker pictograms.
 */
#include "button_rows.h"

#include <array>

#include "icons.h"

void PlaceButtonStates(Sheet& sheet, int row, Spot spot, const IconShape& icon, const Canvas& back, int count,
                       const ButtonTheme& theme) {
  constexpr std::array looks = {ButtonLook::kNormal, ButtonLook::kOver, ButtonLook::kHeld, ButtonLook::kDisabled};
  // The count must not exceed the four looks. With size 36 the cells start at x = 0, 36, 72 and
  // 108.
  for (int i = 0; i < count; ++i) sheet.Place(RoundButton(spot.size, looks[i], theme, icon), i * spot.size, row, back, spot.x, spot.y);
}

void PlaceToggleStates(Sheet& sheet, int row, int step, Spot spot, const Canvas& back, const ToggleLook& on,
                       const ToggleLook& off) {
  constexpr std::array threeLooks = {ButtonLook::kNormal, ButtonLook::kOver, ButtonLook::kHeld};
  for (int i = 0; i < 6; ++i) {
    // The first three cells are on, the rest off: i = 4 takes off's over look and, with step 24,
    // lands at x = 96.
    const ToggleLook& look = i < 3 ? on : off;
    sheet.Place(RoundButton(spot.size, threeLooks[i % 3], look.theme, look.icon), i * step, row, back, spot.x, spot.y);
  }
}

void PlaceMuteStates(Sheet& sheet, int row, int step, Spot spot, const Canvas& back, const ButtonTheme& unmuted,
                     const ButtonTheme& muted) {
  auto speaker = [](bool isMuted) {
    // isMuted is captured by value because the returned icon outlives this call.
    return [isMuted](float cx, float cy, float size) { return SpeakerIcon(cx, cy, size, isMuted); };
  };
  PlaceToggleStates(sheet, row, step, spot, back, {speaker(true), muted}, {speaker(false), unmuted});
}
