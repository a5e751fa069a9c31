/*
 * Turns button events into SendCommand calls and computes from the button's state the record that
 * GetStatePlane draws.
 */
#include "skin/button_listeners.h"

#include "kit/gui/gui_button.h"
#include "skin/draw_part.h"

void CCommandButtonListener::OnClick() { SendCommand(); }

void CReleaseButtonListener::OnLeftUp() { SendCommand(); }

PartRecord CReleaseButtonListener::GetStatePart(bool /*pushed*/) {
  const CGUIButton* button = GetButton();
  const int hover = button && button->WasIn() ? 1 : 0;
  const int held = button && button->IsPushed() ? 1 : 0;
  // Neither gives 3, over or held 4, both 5; without a button it is 3.
  return Record(3 + hover + held);
}

CDIB32* CReleaseButtonListener::GetStatePlane(bool pushed) {
  return PlaneOf(planeLoader_.get(), GetStatePart(pushed));
}

void CToggleButtonListener::OnLeftDown() { SetToggled(true); }

void CToggleButtonListener::OnLeftUp() {
  SetToggled(false);
  SendCommand();
}

PartRecord CToggleButtonListener::GetStatePart(bool pushed) {
  // Checked, pushed and toggled gives 0 + 1 + 1 = 2; unchecked with only one of them gives 4.
  return Record((IsChecked() ? 0 : 3) + (pushed ? 1 : 0) + (toggled_ ? 1 : 0));
}

CDIB32* CToggleButtonListener::GetStatePlane(bool pushed) {
  return PlaneOf(planeLoader_.get(), GetStatePart(pushed));
}
