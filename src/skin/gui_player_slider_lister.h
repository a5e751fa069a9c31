// CGUIPlayerSliderLister: a slider listener drawn from the skin's part
// table for one control of the control table (skin/control_table.h). The
// track is the base part; the thumb is base + 1 (normal), + 2 (pressed
// look) or + 3 (disabled). It is locked while its row's rule says it is
// not enabled; each frame it takes its value from what the frame feeds.
#pragma once

#include "kit/base/smart_ptr.h"
#include "kit/gui/button_type.h"
#include "kit/surface/plane_loader.h"
#include "skin/control_table.h"
#include "skin/gui_slider_event_listener.h"
#include "skin/part_record.h"

class CGUISlider;

// What the player's frame feeds the sliders and the time display.
struct FrameValues {
  int position = 0;  // ms
  int length = 0;    // ms, as the player knows it
  int volume = 0;    // the media's, 1/100 dB
};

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
  // The control it is (not owned) and the player its rules read and its
  // values go to.
  void SetControl(const ControlRow* row, IControlHost* host);
  bool IsLocked() const override;
  // The slider's value (and range) from this frame's values.
  virtual void Follow(CGUISlider& slider, const FrameValues& values) = 0;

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

  PartTable* partTable_ = nullptr;
  int basePart_ = 0;
  smart_ptr<CPlaneLoaderBasePre> planeLoader_;
  int type_ = 0;
  bool lastIn_ = false;
  const ControlRow* row_ = nullptr;
  IControlHost* host_ = nullptr;
};
