/*
 * Passes a frame's values to the controls and draws them over the background, buttons first, then
 * sliders, then the time display. FeedSkinControls has to run before DrawSkinPicture, or the frame
 * shows the values fed earlier.
 */
#include "skin/skin_picture.h"

#include "skin/gui_player_button_lister.h"
#include "skin/skin_assembler.h"

namespace {

// The state picture a button shows on the next frame: a button shows this
// frame's press on the next one.
int ImageOffsetOf(const CGUIButton& button, CGUIPlayerButtonLister& listener) {
  // The order of the tests decides: a disabled or clicked button shows 3 wherever the mouse is,
  // and a pushed one shows 2 only while WasIn holds, else 0.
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
  // Only the current skin's sliders follow; those kept from earlier skins are not in this list.
  for (const smart_ptr<CGUISlider>& slider : controls.sliders)
    static_cast<CGUIPlayerSliderLister*>(slider->GetEvent())->Follow(*slider, values);
}

void DrawSkinPicture(CSkinAssembler& skin, CDIB32* target) {
  skin.DrawBackground(target);
  SkinControls& controls = skin.Controls();
  for (const smart_ptr<CGUIButton>& button : controls.buttons) {
    button->Draw(target);
    auto* listener = static_cast<CGUIPlayerButtonLister*>(button->GetEvent());
    listener->SetImageOffset(ImageOffsetOf(*button, *listener));
  }
  for (const smart_ptr<CGUISlider>& slider : controls.sliders) slider->Draw(target);
  if (const smart_ptr<CPlayerDigit>& time = controls.timeDisplay) time->Draw(target);
}
