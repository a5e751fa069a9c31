/*
 * Turns eqmain.bmp into a layout of its own with up to four pictures. ConvertClassicEqualizer
 * checks that the window's picture is large enough, then runs the converter's steps on one new
 * layout. Background comes first because it sets the window size that the buttons are checked
 * against. Buttons, Curve and Sliders then add their pieces to one shared sheet, which is fetched
 * through Parts only after the last of them.
 */
#include "skin/classic/equalizer_converter.h"

#include "kit/text/translated_text.h"
#include "skin/classic/classic_art.h"
#include "skin/classic/equalizer_sprites.h"
#include "skin/classic/part_writer.h"

namespace {

using namespace classic;

// These names go both into the part records and beside the pictures given to the player, so a part
// finds its picture only while the two agree.
constexpr const char* kBackground = "eq_background.bmp";
constexpr const char* kParts = "eq_parts.bmp";
constexpr const char* kBars = "eq_bars.bmp";
constexpr const char* kShape = "eq_shape.bmp";

// The sliders' rows, the preamp first; the bands left to right.
constexpr const char* kSliders[] = {"#eq_preamp", "#eq_60", "#eq_170", "#eq_310", "#eq_600", "#eq_1k",
                                    "#eq_3k",     "#eq_6k", "#eq_12k", "#eq_14k", "#eq_16k"};

// Picture k counts along the first row and then the second: k = 16 is column 2 of row 1, at x = 13
// + 2 * 15 = 43 and y = 164 + 65 = 229.
Area SliderBar(int k) {
  return kEqualizerSliderBar.Moved(k % kEqualizerSliderBarsARow * kEqualizerSliderBarStep,
                                   k / kEqualizerSliderBarsARow * kEqualizerSliderRowStep);
}

// Holds references to the skin and, through PartWriter, to the layout's description and the notes,
// so all three must outlive it.
class EqualizerConverter : public PartWriter {
 public:
  EqualizerConverter(const ClassicSkin& skin, SkinDescription& description, std::vector<std::string>& notes)
      : PartWriter(description, notes, kParts), skin_(skin) {}

  CDIB32 Background();
  void Buttons();
  void Curve();
  // The column of the sliders' pictures; empty when eqmain.bmp lacks them.
  CDIB32 Sliders();

 private:
  const ClassicSkin& skin_;
};

CDIB32 EqualizerConverter::Background() {
  const CDIB32& eq = skin_.equalizer;
  CDIB32 background;
  background.CreateSurface(kEqualizerMain.width, kEqualizerMain.height);
  // The whole window goes down first, since the title bar and the curve's box are drawn over parts
  // of it.
  DrawArea(background, eq, kEqualizerMain, {0, 0});
  DrawArea(background, eq, kEqualizerTitleBar, {0, 0});
  DrawArea(background, eq, kEqualizerGraph, kEqualizerGraphPlace);
  SideWindow("Equalizer", kEqualizerMain.width, kEqualizerMain.height, kBackground);
  return background;
}

void EqualizerConverter::Buttons() {
  const CDIB32& eq = skin_.equalizer;
  // The sprites here have no hint names, so their own places are used and skin.hints moves
  // nothing.
  Toggle("#eq_on", eq, kEqualizerOn, kEqualizerOn.place, QT_TRANSLATE_NOOP("SkinImport", "On"));
  Toggle("#eq_auto", eq, kEqualizerAuto, kEqualizerAuto.place, QT_TRANSLATE_NOOP("SkinImport", "Auto"));
  Button("#eq_presets", eq, kEqualizerPresets, kEqualizerPresets.place, QT_TRANSLATE_NOOP("SkinImport", "Presets"));
  Button("#eq_close", eq, kEqualizerClose, kEqualizerClose.place, QT_TRANSLATE_NOOP("SkinImport", "Close"));
}

// The box of the background, its rows' colours and the preamp's line, each
// drawn as it is (no key colour of their own).
void EqualizerConverter::Curve() {
  const CDIB32& eq = skin_.equalizer;
  // Without the row colours no part of the curve is set, not even its box; without the preamp's
  // line only that part is left out.
  if (!Fits(eq, kEqualizerGraphColours)) return;
  const ControlRow& row = *FindControl("#eq_curve");
  const POINT at = kEqualizerGraphPlace;
  // Source and place are the same rectangle, (86, 17) to (199, 36), because Background has already
  // drawn the box there.
  SetPart(PartNameOf(row, 0), kBackground, {at.x, at.y, at.x + kEqualizerGraph.width, at.y + kEqualizerGraph.height},
          at.x, at.y);
  CDIB32 colours = Crop(eq, kEqualizerGraphColours);
  KeepVisible(colours);
  SetPart(PartNameOf(row, 1), kParts, Sheet().Add(colours), 0, 0);
  if (!Fits(eq, kEqualizerPreampLine)) return;
  CDIB32 line = Crop(eq, kEqualizerPreampLine);
  KeepVisible(line);
  SetPart(PartNameOf(row, 2), kParts, Sheet().Add(line), 0, 0);
}

// Each slider's track is the column's first picture; its thumb's centre
// runs from (7, 6) of the framed track 50 pixels down, so that the thumb
// stands at the slider's top at +12 dB and 50 pixels lower at -12 dB.
CDIB32 EqualizerConverter::Sliders() {
  const CDIB32& eq = skin_.equalizer;
  // The last bar, from (208, 229) to (222, 292), reaches furthest right and down, so when it fits
  // all 28 do.
  if (!Fits(eq, SliderBar(kEqualizerSliderBars - 1)) || !Fits(eq, kEqualizerThumb) ||
      !Fits(eq, kEqualizerThumbPressed)) {
    Notes().push_back(Note(QT_TRANSLATE_NOOP("SkinImport", "eqmain.bmp has no sliders: the equalizer has none"), {}));
    return {};
  }
  PictureSheet bars;
  RECT track{};
  for (int k = 0; k < kEqualizerSliderBars; ++k) {
    const RECT cell = bars.AddFramed(Crop(eq, SliderBar(k)));
    if (k == 0) track = cell;
  }
  const RECT thumb = Sheet().AddFramed(Crop(eq, kEqualizerThumb));
  const RECT pressed = Sheet().AddFramed(Crop(eq, kEqualizerThumbPressed));
  for (int i = 0; i < static_cast<int>(std::size(kSliders)); ++i) {
    const ControlRow& row = *FindControl(kSliders[i]);
    // The preamp stands apart at x = 21; the bands start at 78, 18 pixels apart, which puts the
    // tenth at 78 + 9 * 18 = 240.
    const POINT place = i == 0 ? kEqualizerPreampPlace
                               : POINT{kEqualizerFirstBandPlace.x + (i - 1) * kEqualizerBandStep,
                                       kEqualizerFirstBandPlace.y};
    // One pixel up and left makes room for the frame, so the bar itself lands on place.
    SetPart(PartNameOf(row, 0), kBars, track, place.x - 1, place.y - 1);
    SetPart(PartNameOf(row, 1), kParts, thumb, thumb.Width() / 2 + 1, thumb.Height() / 2);
    // In this record x carries the thumb's travel in pixels, not a position.
    SetPart(PartNameOf(row, 2), kParts, pressed, kEqualizerThumbTravel, 0);
    SetPart(PartNameOf(row, 3), kParts, thumb, 0, 0);
    SetPart(PartNameOf(row, 4), kParts, thumb, 0, 0);
  }
  return bars.Compose();
}

}  // namespace

void ConvertClassicEqualizer(const ClassicSkin& skin, ImportedPlayer& player, std::vector<std::string>& notes) {
  // No note is needed here: LoadClassicSkin leaves one when it cannot read eqmain.bmp.
  if (skin.equalizer.IsEmpty()) return;
  if (!Fits(skin.equalizer, kEqualizerMain)) {
    notes.push_back(Note(QT_TRANSLATE_NOOP("SkinImport", "eqmain.bmp is smaller than the equalizer window: no "
                                                         "equalizer window"),
                         {}));
    return;
  }
  ImportedLayout layout{kEqualizerLayoutName, {}};
  EqualizerConverter converter(skin, layout.description, notes);
  CDIB32 background = converter.Background();
  converter.Buttons();
  converter.Curve();
  CDIB32 bars = converter.Sliders();
  // Shape reads the background's pixels, so it must run before that picture is moved into the
  // player. The empty list means no region cuts the window.
  CDIB32 shape = converter.Shape(background, {}, kShape);
  player.pictures.emplace_back(kBackground, std::move(background));
  player.pictures.emplace_back(kParts, converter.Parts());
  if (!bars.IsEmpty()) player.pictures.emplace_back(kBars, std::move(bars));
  if (!shape.IsEmpty()) player.pictures.emplace_back(kShape, std::move(shape));
  // The converter writes into layout.description, so the layout may be moved only after its last
  // step.
  player.layouts.push_back(std::move(layout));
  player.description.equalizerLayout = kEqualizerLayoutName;
}
