// The listeners of the skin's buttons, one per kind of button of the
// control table (skin/control_table.h). Each sends its row's command to
// the player window; whether it may, and which image it shows, its row's
// rules say.
#pragma once

#include "skin/gui_player_button_lister.h"

// ControlKind::kButton: acts on a completed click (press over the button,
// release over it); the player picks its image every frame.
class CCommandButtonListener : public CGUIPlayerButtonLister {
 public:
  void OnClick() override;
};

// ControlKind::kReleaseButton (Open): acts on any left release over it. Its
// images are the last three of its six records: normal, over or held, both.
class CReleaseButtonListener : public CGUIPlayerButtonLister {
 public:
  void OnLeftUp() override;
  CDIB32* GetStatePlane(bool pushed) override;
  PartRecord GetStatePart(bool pushed) override;
};

// ControlKind::kToggle (Mute): acts on any left release over it; it stays
// held (toggled) from a press over it until then. Images: checked 0-2,
// unchecked 3-5, each as normal, over, held.
class CToggleButtonListener : public CGUIPlayerButtonLister {
 public:
  void OnLeftDown() override;
  void OnLeftUp() override;
  CDIB32* GetStatePlane(bool pushed) override;
  PartRecord GetStatePart(bool pushed) override;
};
