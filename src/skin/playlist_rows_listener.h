// ControlKind::kPlaylistRows: the playlist's entries in a box, as a
// classic playlist editor lists them. Record 0 is the box, drawn under
// them; record 1 holds two colours side by side: an entry's text and the
// playing entry's. One row an entry from the box's top, "1. Artist -
// Title" from its left edge and the length ending at its right, in the
// desktop's bold sans serif; rows the box cannot hold are not drawn.
#pragma once

#include "skin/gui_player_button_lister.h"

class CPlaylistRowsListener : public CGUIPlayerButtonLister {
 public:
  static constexpr int kRowHeight = 13;
  static constexpr int kTextSize = 11;  // pixels
  int DrawState(CDIB32* target, int x, int y, bool pushed, bool in) override;
};
