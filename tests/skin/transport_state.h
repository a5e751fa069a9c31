// The transport buttons' and the play slider's state as a user sees it on
// the fixture player (tests/skin/fixture_player.h), and the states of the
// player's state machine.
#pragma once

#include <ostream>

#include "skin/player.h"

struct Transport {
  bool playDisabled, stopDisabled, pauseDisabled, sliderLocked;
  bool operator==(const Transport&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Transport& t) {
  return out << "play " << !t.playDisabled << " stop " << !t.stopDisabled << " pause " << !t.pauseDisabled
             << " slider " << !t.sliderLocked;
}

// The fixture's buttons in creation order: Play, Stop, Mute, Pause, ...;
// its first slider is the play slider.
inline Transport TransportOf(CPlayer& player) {
  auto disabled = [&](int i) {
    return !static_cast<CGUIPlayerButtonLister*>(player.Skin().GetButtons()[i]->GetEvent())->IsEnabled();
  };
  return {disabled(0), disabled(1), disabled(3), player.Skin().GetSliders()[0]->GetEvent()->IsLocked()};
}

constexpr Transport kNothingOpened{true, true, true, true};
constexpr Transport kOpened{false, true, true, true};
constexpr Transport kPlaying{true, false, false, false};
constexpr Transport kPaused{false, false, true, false};
