// ControlKind::kPlaylistRows: the playlist's entries in a box, as a
// classic playlist editor lists them. Record 0 is the box, drawn under
// them; record 1 holds three colours side by side: an entry's text, the
// playing entry's and the selected entry's background. One row an entry
// from the box's top, "1. Artist - Title" from its left edge and the
// length ending at its right, in the desktop's bold sans serif; rows the
// box cannot hold are not drawn: when the current entry changes to one
// out of view, the rows move so that it is the last one shown (or shown
// from the list's top when it is near it) and it becomes the selected
// one, as the peers select what they open. A click selects the entry
// under the mouse; a second click on it within kSecondClick plays it; the
// keys act on the selection (OnKey).
#pragma once

#include <chrono>

#include "skin/gui_player_button_lister.h"

class CPlaylistRowsListener : public CGUIPlayerButtonLister {
 public:
  static constexpr int kRowHeight = 13;
  static constexpr int kTextSize = 11;  // pixels
  static constexpr std::chrono::milliseconds kSecondClick{500};

  bool HitTest(int x, int y) override;
  void OnClick() override;
  int DrawState(CDIB32* target, int x, int y, bool pushed, bool in) override;
  // Up and Down move the selection (a row at a time, kept in view), Enter
  // plays the selected entry, Delete removes it (the next entry, or the
  // one before at the end, is selected then).
  bool OnKey(int key) override;
  // A notch of the wheel moves the rows kWheelRows entries, away from the
  // user towards the list's top.
  bool OnWheel(int notches) override;
  static constexpr int kWheelRows = 3;
  int GetSelected() const { return selected_; }  // -1 none

 private:
  // The entry of the first row, following the current entry to keep it in view.
  int FirstShown(int rows);

  int shown_ = 1;       // how many rows the box holds
  int first_ = 0;       // the entry of the first row
  int followed_ = -1;   // the current entry when the rows last moved for it
  int pointed_ = -1;    // the row under the mouse
  int selected_ = -1;   // the selected entry
  std::chrono::steady_clock::time_point selectedAt_;
};
