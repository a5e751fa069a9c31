// ControlKind::kEqualizerCurve: the equalizer's gains in a box (record 0,
// drawn under them): the line of record 2 drawn whole at the preamp's row,
// then over it a curve through the ten bands, one pixel a column, in the
// colour of its row (record 1: a column of colours, one for each row of
// the box from the top). The box's middle row is 0 dB, its top and bottom
// +12 and -12 dB; the bands stand at equal steps from its third column to
// its last but two.
#pragma once

#include "skin/gui_player_button_lister.h"

class CEqualizerCurveListener : public CGUIPlayerButtonLister {
 public:
  int DrawState(CDIB32* target, int x, int y, bool pushed, bool in) override;
};
