/*
 * Turns slider values into seeks and volume changes on the player's media; without a player or
 * media the value is dropped.
 */
#include "skin/slider_listeners.h"

#include "media/media.h"
#include "skin/player.h"
#include "skin/volume_mapping.h"

namespace {
CMedia* MediaOf(CPlayer* player) { return player ? player->GetMedia() : nullptr; }
}  // namespace

void CPlaySliderEventListener::OnValueChanged(unsigned int value) {
  if (CMedia* media = MediaOf(GetMediator())) media->Seek(static_cast<int>(value));
}

void CVolumeSliderEventListener::OnValueChanging(unsigned int value) {
  if (CMedia* media = MediaOf(GetMediator())) media->SetVolume(SliderToVolume(value));
}

// The final value takes the same path, so both callbacks map it alike.
void CVolumeSliderEventListener::OnValueChanged(unsigned int value) { OnValueChanging(value); }
