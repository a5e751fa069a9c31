/*
 * Hands a frame's values to the sliders and the time display, and paints the skin from back to
 * front. Feed first, or the painting shows the values of the frame before.
 */
#include "skin/control_drawing.h"

namespace {

// The image of a button whose listener picks it from outside: 3 disabled
// or just clicked, else 0 at rest, 1 under the mouse, 2 held there.
int ImageOffsetOf(const CGUIButton& button, CGUIPlayerButtonLister& listener) {
  // The order of the tests decides: a disabled button gets 3 even with the mouse held on it.
  if (!listener.IsEnabled()) return 3;
  if (listener.WasClicked()) return 3;
  if (!button.WasIn()) return 0;
  return button.IsPushed() ? 2 : 1;
}

}  // namespace

void FeedSkinControls(const SkinControls& controls, const FrameValues& values) {
  if (const smart_ptr<CPlayerDigit>& time = controls.timeDisplay) {
    time->position = values.position;
    time->length = values.length;
  }
  // The cast is unchecked: each slider here must have a CGUIPlayerSliderLister as its event, and
  // not null.
  for (const smart_ptr<CGUISlider>& slider : controls.sliders)
    static_cast<CGUIPlayerSliderLister*>(slider->GetEvent())->Follow(*slider, values);
}

void DrawSkinControls(const CSkinAssembler& skin, CDIB32* target, const RECT* focus) {
  const SkinControls& controls = skin.Controls();
  skin.DrawBackground(target);
  for (const smart_ptr<CGUIButton>& button : controls.buttons) {
    button->Draw(target);
    auto* listener = static_cast<CGUIPlayerButtonLister*>(button->GetEvent());
    listener->SetImageOffset(ImageOffsetOf(*button, *listener));
  }
  for (const smart_ptr<CGUISlider>& slider : controls.sliders) slider->Draw(target);
  if (const smart_ptr<CPlayerDigit>& time = controls.timeDisplay) time->Draw(target);
  // Last, so that no control covers the ring.
  if (focus && target) target->DrawFocusRect(*focus);
}
