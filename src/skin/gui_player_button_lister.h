// CGUIPlayerButtonLister: a button listener drawn from the skin's part
// table for one control of the control table (skin/control_table.h). Its
// state images are the records after its base part:
//   0 normal, 1 pressed; two-state and toggled: 2 pressed, 3 normal;
//   3 whenever disabled.
// kButtonOwnerImage buttons draw base part + image offset, set by the
// player. Whether it is enabled or checked is its row's rule, read from
// the player whenever it is asked; a click sends the row's command.
#pragma once

#include <string>

#include "kit/gui/gui_normal_button_listener.h"
#include "skin/control_table.h"
#include "skin/part_record.h"

class CGUIPlayerButtonLister : public CGUINormalButtonListener {
 public:
  bool HitTest(int x, int y) override;
  int DrawState(CDIB32* target, int x, int y, bool pushed, bool in) override;
  CDIB32* GetStatePlane(bool pushed) override;

  // The state images are the records that follow the base part.
  virtual void SetPartTable(PartTable* table, int basePart);
  virtual PartRecord GetStatePart(bool pushed);

  // The control it is (not owned) and the player its rules read.
  void SetControl(const ControlRow* row, IControlHost* host);
  const ControlRow* GetControl() const { return row_; }
  bool IsEnabled() const;
  bool IsChecked() const;
  // What a text control shows now (UTF-8); empty for the other kinds.
  std::string ShownText() const;
  // A key its window's focus keys left (VK_*): true when it used it; none
  // by default.
  virtual bool OnKey(int /*key*/) { return false; }
  // The mouse wheel turned over its window, notches away from the user:
  // true when it used it; none by default.
  virtual bool OnWheel(int /*notches*/) { return false; }

 protected:
  int StateIndex(bool pushed) const;
  // Record basePart + offset, or an empty record outside the table.
  const PartRecord& Record(int offset) const;
  // The row's command, while enabled; a row that acts once is disabled
  // from then on.
  void SendCommand();

  IControlHost* Host() const { return host_; }

  PartTable* partTable_ = nullptr;
  int basePart_ = 0;

 private:
  const ControlRow* row_ = nullptr;
  IControlHost* host_ = nullptr;
  bool used_ = false;  // a row that acts once has acted
};
