/*
 * Converts between slider counts and the host's units in both directions. Follow brings the host's
 * state to the slider, and the value callbacks send the user's changes back. The band slider also
 * does its own geometry: PositionToValue and GetThumbOffset are inverses of each other, and
 * GetThumbOffset leaves the value that DrawSlider needs to choose a track picture.
 */
#include "skin/slider_listeners.h"

#include <algorithm>
#include <cmath>

#include "kit/sound/equalizer.h"
#include "skin/draw_part.h"
#include "skin/gui_slider.h"

void CPlaySliderEventListener::OnValueChanged(unsigned int value) {
  if (host_) host_->Seek(static_cast<int>(value));
}

// A negative position shows as the end (unsigned comparison).
void CPlaySliderEventListener::Follow(CGUISlider& slider, const FrameValues& values) {
  slider.max = static_cast<unsigned int>(values.length);
  slider.value = std::min(static_cast<unsigned int>(values.position), slider.max);
}

void CVolumeSliderEventListener::OnValueChanging(unsigned int value) {
  if (host_) host_->SetVolume(SliderToVolume(value));
}

void CVolumeSliderEventListener::OnValueChanged(unsigned int value) { OnValueChanging(value); }

// While muted the thumb stays where it was.
void CVolumeSliderEventListener::Follow(CGUISlider& slider, const FrameValues& values) {
  slider.max = kMax;
  if (host_ && !host_->GetTransport().muted) slider.value = cache_.Map(values.volume, slider.max);
}

void CBalanceSliderListener::OnValueChanging(unsigned int value) {
  const double half = kMax / 2.0;
  // Maps 0 to 1000 onto -1 to 1: 750 gives 0.5, and larger values count as 1000.
  if (host_) host_->SetBalance((std::min(value, kMax) - half) / half);
}

void CBalanceSliderListener::Follow(CGUISlider& slider, const FrameValues&) {
  slider.max = kMax;
  // Without a host the thumb rests at the centre, 500.
  const double balance = host_ ? std::clamp(host_->GetBalance(), -1.0, 1.0) : 0.0;
  slider.value = static_cast<unsigned int>(std::lround((balance + 1) * kMax / 2));
}

namespace {

double GainOf(const CEqualizer& equalizer, int index) {
  const EqualizerSettings& gains = equalizer.GetSettings();
  // A negative index is the preamp; one past the last band reads the last band.
  return index < 0 ? gains.preampDb : gains.bandsDb[static_cast<std::size_t>(std::min(index, kEqualizerBands - 1))];
}

}  // namespace

void CBandSliderListener::OnValueChanging(unsigned int value) {
  CEqualizer* equalizer = host_ ? host_->GetEqualizer() : nullptr;
  if (!equalizer || !row_) return;
  // A value of 180 is 18 - 12, or +6 dB.
  const double db = std::min(value, kMax) / 10.0 - kEqualizerRangeDb;
  if (row_->index < 0)
    equalizer->SetPreamp(db);
  else
    equalizer->SetBand(row_->index, db);
}

void CBandSliderListener::Follow(CGUISlider& slider, const FrameValues&) {
  slider.max = kMax;
  CEqualizer* equalizer = host_ ? host_->GetEqualizer() : nullptr;
  // A drag keeps its own value, so the gain does not pull the thumb from under the mouse. Rounding
  // keeps a gain just short of a tenth from dropping a step.
  if (equalizer && row_ && !slider.dragging)
    slider.value = static_cast<unsigned int>(std::lround((GainOf(*equalizer, row_->index) + kEqualizerRangeDb) * 10));
}

// Up the track is up the scale.
int CBandSliderListener::PositionToValue(int, int y, unsigned int max, int trackLength) {
  const int travel = Travel(trackLength);
  if (travel <= 0) return 0;
  // With a travel of 100, a point 25 below the top gives 0.75 of max, or 180 of 240. Points beyond
  // the ends are clamped to them.
  const double down = static_cast<double>(y - Record(1).y) / travel;
  return static_cast<int>(std::lround(std::clamp(1.0 - down, 0.0, 1.0) * max));
}

bool CBandSliderListener::GetThumbOffset(unsigned int value, unsigned int max, int& dx, int& dy, int trackLength) {
  const RECT& thumb = UnpressedThumb().srcRect;
  const double down = max == 0 ? 0.0 : 1.0 - static_cast<double>(std::min(value, max)) / max;
  dx = -(thumb.Width() / 2);
  // Half the thumb's height is taken off so that its centre, not its top, marks the value. A max
  // of 0 puts it at the top.
  dy = static_cast<int>(std::lround(down * Travel(trackLength))) - thumb.Height() / 2;
  // DrawSlider is given no value and reads this one, so this call has to come first.
  value_ = value;
  return true;
}

int CBandSliderListener::DrawSlider(CDIB32* target, int trackX, int trackY, int thumbX, int thumbY, bool pushed,
                                    bool in) {
  // A copy, as the source rectangle is shifted below for this draw alone.
  PartRecord track = Track();
  CDIB32* plane = PlaneOf(planeLoader_.get(), track);
  if (plane && track.height > 0) {
    const int count = std::max(1, (plane->GetHeight() - track.srcY) / track.height);
    // Whole pictures only: with 28 of them, 120 gives 120 * 27 / 240, cut to picture 13, and 240
    // gives the last, 27.
    const int dy = static_cast<int>(value_ * static_cast<unsigned int>(count - 1) / kMax) * track.height;
    track.srcY += dy;
    track.srcRect.top += dy;
    track.srcRect.bottom += dy;
  }
  DrawPart(target, planeLoader_.get(), track, track, trackX, trackY);
  // A control that acts on press looks pressed whenever in is set; others need pushed as well.
  const bool look = (type_ & kButtonActsOnPress) ? in : (pushed && in);
  const PartRecord& thumb = Record(look ? 2 : 1);
  DrawPart(target, planeLoader_.get(), thumb, UnpressedThumb(), thumbX, thumbY);
  return 0;
}
