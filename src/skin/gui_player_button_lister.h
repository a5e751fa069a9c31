// CGUIPlayerButtonLister: a button listener drawn from the skin's part
// table. Its state images are the records after its base part:
//   0 normal, 1 pressed; two-state and toggled: 2 pressed, 3 normal;
//   3 whenever disabled.
// kButtonOwnerImage buttons draw base part + image offset, set by the
// player.
#pragma once

#include "kit/gui/gui_normal_button_listener.h"
#include "skin/part_record.h"

class CGUIPlayerButtonLister : public CGUINormalButtonListener {
 public:
  bool HitTest(int x, int y) override;
  int DrawState(CDIB32* target, int x, int y, bool pushed, bool in) override;
  CDIB32* GetStatePlane(bool pushed) override;

  // The state images are the records that follow the base part.
  virtual void SetPartTable(PartTable* table, int basePart);
  virtual PartRecord GetStatePart(bool pushed);

  bool disabled = false;

 protected:
  int StateIndex(bool pushed) const;
  // Record basePart + offset, or an empty record outside the table.
  const PartRecord& Record(int offset) const;

  PartTable* partTable_ = nullptr;
  int basePart_ = 0;
};
