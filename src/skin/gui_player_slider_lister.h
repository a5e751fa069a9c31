// CGUIPlayerSliderLister: a slider listener drawn from the skin's part
// table. The track is the base part; the thumb is base + 1 (normal),
// + 2 (pressed look) or + 3 (disabled).
#pragma once

#include "kit/base/smart_ptr.h"
#include "kit/gui/button_type.h"
#include "kit/surface/plane_loader.h"
#include "skin/gui_slider_event_listener.h"
#include "skin/part_record.h"

class CGUIPlayerSliderLister : public CGUISliderEventListener {
 public:
  bool HitTestTrack(int x, int y) override;
  bool HitTestThumb(int x, int y) override;
  int PositionToValue(int x, int y, unsigned int max, int trackLength) override;
  bool GetThumbOffset(unsigned int value, unsigned int max, int& dx, int& dy, int trackLength) override;
  int DrawSlider(CDIB32* target, int trackX, int trackY, int thumbX, int thumbY, bool pushed, bool in) override;

  virtual void SetType(int type) { type_ = type; }
  virtual int GetType() const { return type_; }
  virtual void SetPartTable(PartTable* table, int basePart);
  virtual void SetPlaneLoader(smart_ptr<CPlaneLoaderBasePre> loader) { planeLoader_ = std::move(loader); }

  // Changes which thumb record is used. It does not stop a drag from starting; CGUISlider checks
  // locked for that.
  bool disabled = false;

 protected:
  const PartRecord& Record(int offset) const;
  const PartRecord& Track() const { return Record(0); }
  // Used for hit tests, thumb placement and the colour key, so these do not shift when the thumb
  // takes its pressed look.
  const PartRecord& UnpressedThumb() const { return Record(disabled ? 3 : 1); }
  // A trackLength of 0 means the track picture's width, which can itself be 0, so PositionToValue
  // checks before dividing.
  int Length(int trackLength) const { return trackLength != 0 ? trackLength : Track().srcRect.Width(); }
  bool Hits(const PartRecord& record, int x, int y);

  // A plain pointer that this class does not delete; the table must remain valid while it is set.
  PartTable* partTable_ = nullptr;
  int basePart_ = 0;
  smart_ptr<CPlaneLoaderBasePre> planeLoader_;
  int type_ = 0;
  bool lastIn_ = false;
};
