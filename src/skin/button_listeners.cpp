/*
 * Passes button events on to the player through the mediator, and does nothing towards the player
 * while none is set. Mute and Open pick a record number from their state, and GetStatePlane turns
 * that same record into an image.
 */
#include "skin/button_listeners.h"

#include "kit/gui/gui_button.h"
#include "skin/draw_part.h"
#include "skin/player.h"

void CPlayButtonEventListener::OnClick() {
  if (!disabled && GetMediator()) GetMediator()->Play();
}

void CStopButtonEventListener::OnClick() {
  if (!disabled && GetMediator()) GetMediator()->Stop();
}

void CPauseButtonEventListener::OnClick() {
  if (!disabled && GetMediator()) GetMediator()->Pause();
}

void CExitButtonEventListener::OnClick() {
  if (disabled || !GetMediator()) return;
  GetMediator()->Quit();
  // Set after Quit, so the guard above stops the next click.
  disabled = true;
}

void COpenButtonEventListener::OnLeftUp() {
  if (disabled || !GetMediator()) return;
  GetMediator()->RequestOpen();
  disabled = false;
}

PartRecord COpenButtonEventListener::GetStatePart(bool /*pushed*/) {
  const CGUIButton* button = GetButton();
  const int hover = button && button->WasIn() ? 1 : 0;
  const int held = button && button->IsPushed() ? 1 : 0;
  // Neither gives 3, one of the two 4, both 5; the button's own state is asked, not the argument.
  return Record(3 + hover + held);
}

CDIB32* COpenButtonEventListener::GetStatePlane(bool pushed) {
  return PlaneOf(planeLoader_.get(), GetStatePart(pushed));
}

void CMuteButtonEventListener::OnLeftDown() { SetToggled(true); }

void CMuteButtonEventListener::OnLeftUp() {
  SetToggled(false);
  // The flag flips even without a player, so the images still follow it.
  muted = !muted;
  if (GetMediator()) GetMediator()->SetMute(muted);
}

PartRecord CMuteButtonEventListener::GetStatePart(bool pushed) {
  return Record((muted ? 0 : 3) + (pushed ? 1 : 0) + (toggled_ ? 1 : 0));
}

CDIB32* CMuteButtonEventListener::GetStatePlane(bool pushed) {
  return PlaneOf(planeLoader_.get(), GetStatePart(pushed));
}
