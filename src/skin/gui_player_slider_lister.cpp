/*
 * Maps mouse positions to slider values and back, and draws the slider from part records counted
 * from a base index. In each frame CGUISlider asks GetThumbOffset where the thumb lies, hit-tests
 * thumb and track, turns a drag into a value with PositionToValue and ends with DrawSlider. Track
 * width and thumb size come from the same records that are drawn, so picture and mouse mapping
 * agree.
 */
#include "skin/gui_player_slider_lister.h"

#include <cmath>

#include "skin/draw_part.h"

void CGUIPlayerSliderLister::SetPartTable(PartTable* table, int basePart) {
  partTable_ = table;
  basePart_ = basePart;
}

void CGUIPlayerSliderLister::SetControl(const ControlRow* row, IControlHost* host) {
  row_ = row;
  host_ = host;
}

bool CGUIPlayerSliderLister::IsLocked() const {
  // A row without a rule never locks, while a rule with no host to ask counts as locked.
  if (!row_ || !row_->enabled) return false;
  return host_ == nullptr || !row_->enabled(*host_, row_->command);
}

const PartRecord& CGUIPlayerSliderLister::Record(int offset) const { return RecordAt(partTable_, basePart_ + offset); }

bool CGUIPlayerSliderLister::Hits(const PartRecord& record, int x, int y) {
  if (type_ == kButtonInert) return false;
  CDIB32* plane = PlaneOf(planeLoader_.get(), record);
  return plane && HitsPart(plane, record, x, y, (type_ & kButtonPixelExact) != 0);
}

bool CGUIPlayerSliderLister::HitTestTrack(int x, int y) { return Hits(Track(), x, y); }
bool CGUIPlayerSliderLister::HitTestThumb(int x, int y) { return Hits(UnpressedThumb(), x, y); }

int CGUIPlayerSliderLister::PositionToValue(int x, int /*y*/, unsigned int max, int trackLength) {
  const int length = Length(trackLength);
  if (length == 0) return 0;  // no track to map onto
  // With length 200 and max 1000, x = 50 gives 250. A drag can leave the track at either end, so
  // the range is checked on the double before the cast.
  const double v = std::trunc(static_cast<double>(x) / length * max);
  if (v < 0) return 0;
  if (v > max) return static_cast<int>(max);
  return static_cast<int>(v);
}

bool CGUIPlayerSliderLister::GetThumbOffset(unsigned int value, unsigned int max, int& dx, int& dy, int trackLength) {
  const RECT& thumb = UnpressedThumb().srcRect;
  // With max 0 there is no range: the thumb sits at the start.
  const double fraction = max == 0 ? 0.0 : static_cast<double>(value) / max;
  // Centres the thumb on its value: 50 of 100 on a 200 pixel track with an 11 pixel thumb gives
  // 100 - 5 = 95.
  dx = static_cast<int>(std::trunc(fraction * Length(trackLength) - thumb.Width() / 2));
  dy = -(thumb.Height() / 2);
  return true;
}

int CGUIPlayerSliderLister::DrawSlider(CDIB32* target, int trackX, int trackY, int thumbX, int thumbY, bool pushed,
                                       bool in) {
  if (type_ == kButtonInert) return 0;
  bool look = (type_ & kButtonActsOnPress) ? in : (pushed && in);
  const bool locked = IsLocked();
  if (locked) look = lastIn_;
  lastIn_ = look;
  DrawPart(target, planeLoader_.get(), Track(), Track(), trackX, trackY);
  if (locked) return 0;
  const PartRecord& thumb = disabled ? Record(3) : Record(look ? 2 : 1);
  DrawPart(target, planeLoader_.get(), thumb, UnpressedThumb(), thumbX, thumbY);
  return 0;
}
