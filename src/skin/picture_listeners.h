// The listeners of controls that only show a picture the player's state
// chooses (skin/control_table.h): they take no mouse and send nothing.
#pragma once

#include <string>

#include "skin/gui_player_button_lister.h"

// ControlKind::kPlayStateMark: record 0 while playing, 1 while paused, 2
// while stopped (or with nothing open), each its own key record.
class CPlayStateMarkListener : public CGUIPlayerButtonLister {
 public:
  int DrawState(CDIB32* target, int x, int y, bool pushed, bool in) override;
};

// ControlKind::kClockDigits: while something plays or is paused, the time
// played as m:ss in records 1 to 4 (a leading zero of the minutes left
// out), or after a click the time left, with record 0's minus sign before
// it. Each record is glyph 0 of a strip of digits and is drawn at its own
// place; a click anywhere over them switches.
class CClockDigitsListener : public CGUIPlayerButtonLister {
 public:
  void OnClick() override { showsLeft_ = !showsLeft_; }
  bool HitTest(int x, int y) override;
  int DrawState(CDIB32* target, int x, int y, bool pushed, bool in) override;

 private:
  void DrawDigit(CDIB32* target, int part, int digit);

  bool showsLeft_ = false;
};

// ControlKind::kText: record 0 is the box, drawn as it is, record 1 the
// font (skin/glyph_font.h); the row's text is drawn in it from the box's
// left edge, and when wider than the box it scrolls a pixel a frame, its
// end followed by "  ***  " and its start again.
class CTextListener : public CGUIPlayerButtonLister {
 public:
  int DrawState(CDIB32* target, int x, int y, bool pushed, bool in) override;

 private:
  std::string shown_;  // the text being scrolled
  int scroll_ = 0;     // pixels
};

// ControlKind::kBars: the record's rectangle is the first of a column of
// pictures of its size that runs down to the bottom of its picture; the
// row's level chooses the one drawn, 0 the first and 1 the last.
class CBarsListener : public CGUIPlayerButtonLister {
 public:
  int DrawState(CDIB32* target, int x, int y, bool pushed, bool in) override;
};

// ControlKind::kIndicator: record 1 while the row's checked rule holds,
// else record 0, each its own key record.
class CIndicatorListener : public CGUIPlayerButtonLister {
 public:
  int DrawState(CDIB32* target, int x, int y, bool pushed, bool in) override;
};
