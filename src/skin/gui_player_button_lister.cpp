/*
 * Ties a button's look and clicks to its control row and the player behind it. Drawing and hit
 * testing go through GetStatePart, so an override changes both, while IsEnabled decides the state
 * image and whether SendCommand acts. SetPartTable and SetControl supply the pointers these
 * methods read.
 */
#include "skin/gui_player_button_lister.h"

#include "skin/draw_part.h"

void CGUIPlayerButtonLister::SetPartTable(PartTable* table, int basePart) {
  partTable_ = table;
  basePart_ = basePart;
}

const PartRecord& CGUIPlayerButtonLister::Record(int offset) const { return RecordAt(partTable_, basePart_ + offset); }

int CGUIPlayerButtonLister::StateIndex(bool pushed) const {
  // Toggled and unpressed shares image 3 with disabled.
  int s = ((type_ & kButtonTwoState) && toggled_) ? (pushed ? 2 : 3) : (pushed ? 1 : 0);
  return IsEnabled() ? s : 3;
}

void CGUIPlayerButtonLister::SetControl(const ControlRow* row, IControlHost* host) {
  row_ = row;
  host_ = host;
}

bool CGUIPlayerButtonLister::IsEnabled() const {
  if (used_) return false;
  // A missing row or rule means enabled, but a rule without a host to ask means disabled.
  if (!row_ || !row_->enabled) return true;
  return host_ != nullptr && row_->enabled(*host_, row_->command);
}

bool CGUIPlayerButtonLister::IsChecked() const {
  return row_ && row_->checked && host_ != nullptr && row_->checked(*host_, row_->command);
}

std::string CGUIPlayerButtonLister::ShownText() const {
  return row_ && row_->text && host_ != nullptr ? row_->text(*host_) : std::string();
}

void CGUIPlayerButtonLister::SendCommand() {
  if (!row_ || row_->command == 0 || !host_ || !IsEnabled()) return;
  host_->GetCommands().Send(row_->command);
  // Set only after the command went out; from then on IsEnabled returns false whatever the row's
  // rule says.
  used_ = row_->once;
}

PartRecord CGUIPlayerButtonLister::GetStatePart(bool pushed) { return Record(StateIndex(pushed)); }

CDIB32* CGUIPlayerButtonLister::GetStatePlane(bool pushed) {
  return PlaneOf(planeLoader_.get(), GetStatePart(pushed));
}

bool CGUIPlayerButtonLister::HitTest(int x, int y) {
  if (type_ == kButtonInert) return false;
  // The unpressed image is tested even while the button is held, so its clickable shape does not
  // change with the press.
  CDIB32* plane = GetStatePlane(false);
  if (!plane) return false;
  return HitsPart(plane, GetStatePart(false), x, y, (type_ & kButtonPixelExact) != 0);
}

int CGUIPlayerButtonLister::DrawState(CDIB32* target, int x, int y, bool pushed, bool in) {
  if (type_ == kButtonInert) return 0;
  if (type_ & (kButtonOwnerImage | kButtonOwnerImageAlt)) {
    const PartRecord& record = Record(imageOffset_);
    DrawPart(target, planeLoader_.get(), record, record, x, y);
    return 0;
  }
  // A button that acts on press follows the pointer alone; others look pressed only while held
  // with the pointer inside.
  const bool look = (type_ & kButtonActsOnPress) ? in : (pushed && in);
  // The unpressed record supplies the colour key for both looks.
  DrawPart(target, planeLoader_.get(), GetStatePart(look), GetStatePart(false), x, y);
  return 0;
}
