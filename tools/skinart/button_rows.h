// Rows of button states on a parts sheet, shared by the players: a round
// button in its looks side by side, and a toggle's six states.
#pragma once

#include "canvas.h"
#include "sheet.h"
#include "widgets.h"

// Where a button sits on the window (its top left) and its cell size.
struct Spot {
  int x, y, size;
};

// `count` looks of the button (normal, over, held, disabled; at most four),
// spot.size apart on the sheet row `row`, each over the window at the spot.
void PlaceButtonStates(Sheet& sheet, int row, Spot spot, const IconShape& icon, const Canvas& back, int count,
                       const ButtonTheme& theme);

// A toggle's looks when on or when off: its pictogram and colours.
struct ToggleLook {
  IconShape icon;
  ButtonTheme theme;
};

// A toggle: on normal, over, held, then off normal, over, held, `step`
// apart on the sheet row `row`.
void PlaceToggleStates(Sheet& sheet, int row, int step, Spot spot, const Canvas& back, const ToggleLook& on,
                       const ToggleLook& off);

// The mute toggle, on while muted: a crossed-out speaker in the muted theme.
void PlaceMuteStates(Sheet& sheet, int row, int step, Spot spot, const Canvas& back, const ButtonTheme& unmuted,
                     const ButtonTheme& muted);
