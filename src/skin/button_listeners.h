// The listeners of the player's six buttons. Each turns its button's
// events into a call on the player; the player in turn sets their
// disabled and toggled flags, so the transport buttons follow one state
// machine. Mute and Open also choose their own state images.
#pragma once

#include "kit/base/mediator.h"
#include "skin/gui_player_button_lister.h"

class CPlayer;

class CPlayButtonEventListener : public CGUIPlayerButtonLister, public mediator<CPlayer> {
 public:
  void OnClick() override;
};

class CStopButtonEventListener : public CGUIPlayerButtonLister, public mediator<CPlayer> {
 public:
  void OnClick() override;
};

class CPauseButtonEventListener : public CGUIPlayerButtonLister, public mediator<CPlayer> {
 public:
  void OnClick() override;
};

// Exit acts once: a second click in the same run does nothing.
class CExitButtonEventListener : public CGUIPlayerButtonLister, public mediator<CPlayer> {
 public:
  void OnClick() override;
};

// Open asks for a file on any left release over it. Its images are the
// last three of its six records: normal, over or held, both.
class COpenButtonEventListener : public CGUIPlayerButtonLister, public mediator<CPlayer> {
 public:
  void OnLeftUp() override;
  CDIB32* GetStatePlane(bool pushed) override;
  PartRecord GetStatePart(bool pushed) override;
};

// Mute toggles on any left release over it; it stays held (toggled) from
// a press over it until then. Images: muted 0-2, unmuted 3-5, each as
// normal, over, held.
class CMuteButtonEventListener : public CGUIPlayerButtonLister, public mediator<CPlayer> {
 public:
  void OnLeftDown() override;
  void OnLeftUp() override;
  CDIB32* GetStatePlane(bool pushed) override;
  PartRecord GetStatePart(bool pushed) override;

  bool muted = false;
};
