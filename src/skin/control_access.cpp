/*
 * Wraps skin controls in small adapters that answer assistive technology from the live control.
 * The button, slider and time adapters refer to the control they describe but copy its rectangle,
 * so they must not outlive it and must be made anew when it moves. Names and states are read at
 * the moment of the call; presses and new values go through the control's own button or listener.
 */
#include "skin/control_access.h"

#include <algorithm>
#include <cmath>

#include "kit/base/clock_text.h"
#include "kit/text/translated_text.h"

namespace {

std::string Name(const char* english) { return Translate("PlayerControls", english); }

class CButtonAccess : public IAccessibleControl {
 public:
  CButtonAccess(const ControlRow& row, CGUIButton& button, const RECT& rect, const CGUIPlayerButtonLister& listener)
      : row_(row), button_(button), rect_(rect), listener_(listener) {}

  ControlRole GetRole() const override { return KindOf(row_).role; }
  // A text says what it shows after its name ("Title: 1. Artist - Title (3:20)"), as the time does.
  std::string GetName() const override {
    const std::string shown = listener_.ShownText();
    // An empty text or one of blanks alone counts as nothing shown; the name is then just "Bit
    // rate", with no colon left hanging.
    if (shown.find_first_not_of(' ') == std::string::npos) return Name(row_.name);
    return FillArguments(Translate("PlayerControls", "%1: %2"), {Name(row_.name), shown});
  }
  RECT GetRect() const override { return rect_; }
  bool IsEnabled() const override { return listener_.IsEnabled(); }
  bool IsChecked() const override { return listener_.IsChecked(); }
  void Press() override { button_.Press(); }

 private:
  const ControlRow& row_;
  CGUIButton& button_;
  RECT rect_;
  const CGUIPlayerButtonLister& listener_;
};

class CSliderAccess : public IAccessibleControl {
 public:
  CSliderAccess(const ControlRow& row, CGUISlider& slider, const RECT& rect)
      : name_(row.name),
        slider_(slider),
        rect_(rect),
        unitsPerValue_(row.unitsPerValue),
        origin_(row.valueOrigin),
        step_(row.step) {}

  ControlRole GetRole() const override { return ControlRole::kSlider; }
  std::string GetName() const override { return Name(name_); }
  RECT GetRect() const override { return rect_; }
  // A slider without a listener has nothing to carry out a change, so it reads as disabled, and
  // SetValue ignores it.
  bool IsEnabled() const override { return slider_.GetEvent() != nullptr && !slider_.GetEvent()->IsLocked(); }
  // From slider units to the user's unit: on the balance row, with 5 units a percent and origin
  // -100, 750 reads as 750 / 5 - 100 = 50.
  double GetValue() const override { return slider_.value / unitsPerValue_ + origin_; }
  double GetMinimum() const override { return origin_; }
  double GetMaximum() const override { return slider_.max / unitsPerValue_ + origin_; }
  double GetStep() const override { return step_; }

  // As a drag that ends at the value.
  void SetValue(double value) override {
    CGUISliderEventListener* listener = slider_.GetEvent();
    // NaN must stop here: clamp would let it through, and converting it to unsigned int is
    // undefined.
    if (listener == nullptr || listener->IsLocked() || !std::isfinite(value)) return;
    // The inverse of GetValue: 50 on the balance row gives (50 + 100) * 5 = 750. Values out of
    // range land on the nearer end, so no negative reaches the unsigned cast.
    const double units =
        std::clamp(std::round((value - origin_) * unitsPerValue_), 0.0, static_cast<double>(slider_.max));
    slider_.value = static_cast<unsigned int>(units);
    // Both calls are needed, in this order: the volume acts while the value changes, the position
    // only when the drag ends.
    listener->OnValueChanging(slider_.value);
    listener->OnValueChanged(slider_.value);
  }

 private:
  const char* name_;
  CGUISlider& slider_;
  RECT rect_;
  double unitsPerValue_;
  double origin_;
  double step_;
};

class CTimeAccess : public IAccessibleControl {
 public:
  CTimeAccess(const CPlayerDigit& display, const RECT& rect) : display_(display), rect_(rect) {}

  ControlRole GetRole() const override { return ControlRole::kLabel; }
  std::string GetName() const override {
    // Position and length are those last fed to the display, so the name is as fresh as the latest
    // frame.
    return FillArguments(Translate("PlayerControls", "%1 of %2"), {ClockText(display_.position), ClockText(display_.length)});
  }
  RECT GetRect() const override { return rect_; }

 private:
  const CPlayerDigit& display_;
  RECT rect_;
};

class CMovieAccess : public IAccessibleControl {
 public:
  explicit CMovieAccess(const RECT& rect) : rect_(rect) {}

  ControlRole GetRole() const override { return ControlRole::kGraphic; }
  std::string GetName() const override { return Translate("PlayerControls", "Movie"); }
  RECT GetRect() const override { return rect_; }

 private:
  RECT rect_;
};

}  // namespace

AccessibleControl MakeButtonAccess(const ControlRow& row, CGUIButton& button, const RECT& rect,
                                   const CGUIPlayerButtonLister& listener) {
  return std::make_unique<CButtonAccess>(row, button, rect, listener);
}

AccessibleControl MakeSliderAccess(const ControlRow& row, CGUISlider& slider, const RECT& rect) {
  return std::make_unique<CSliderAccess>(row, slider, rect);
}

AccessibleControl MakeTimeAccess(const CPlayerDigit& display, const RECT& rect) {
  return std::make_unique<CTimeAccess>(display, rect);
}

AccessibleControl MakeMovieAccess(const RECT& rect) { return std::make_unique<CMovieAccess>(rect); }
