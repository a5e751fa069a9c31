/*
 * Builds the shaded window's layout from the title bar picture: a background with the bar and two
 * painted buttons, and working Shade and Exit buttons through PartWriter. Background, parts and
 * layout are then handed to the player, whose description names the layout.
 */
#include "skin/classic/shaded_converter.h"

#include "kit/text/translated_text.h"
#include "skin/classic/classic_art.h"
#include "skin/classic/part_writer.h"

namespace {

using namespace classic;

constexpr const char* kBackground = "sh_background.bmp";
constexpr const char* kParts = "sh_parts.bmp";

// Held in the shaded bar, Shade shows the button that brings the whole
// window back.
constexpr ButtonSprite kUnshade{{0, 27, 9, 9}, {9, 27, 9, 9}, {254, 3}, nullptr};

}  // namespace

void ConvertClassicShaded(const ClassicSkin& skin, ImportedPlayer& player, std::vector<std::string>& notes) {
  const CDIB32& bar = skin.titleBar;
  // Without this art the skin simply gets no shaded layout, and no note is added.
  if (!Fits(bar, kShadedBar) || !Fits(bar, kUnshade.pressed)) return;
  ImportedLayout layout{kShadedLayoutName, {}};
  PartWriter writer(layout.description, notes, kParts);
  CDIB32 background;
  background.CreateSurface(kShadedBar.width, kShadedBar.height);
  DrawArea(background, bar, kShadedBar, {0, 0});
  // Menu and Minimise get no control here; they are painted over the bar as part of the
  // background.
  for (const ButtonSprite* button : {&kMenu, &kMinimise})
    DrawArea(background, bar, button->normal, button->place);
  writer.SideWindow("Shaded", kShadedBar.width, kShadedBar.height, kBackground);
  writer.Button("#btn_shade", bar, kUnshade, kUnshade.place, QT_TRANSLATE_NOOP("SkinImport", "Shade"));
  writer.Button("#btn_exit", bar, kClose, kClose.place, QT_TRANSLATE_NOOP("SkinImport", "Exit"));
  player.pictures.emplace_back(kBackground, std::move(background));
  // Composed after both buttons, whose pictures the sheet must already hold.
  player.pictures.emplace_back(kParts, writer.Parts());
  player.layouts.push_back(std::move(layout));
  player.description.shadedLayout = kShadedLayoutName;
}
