#include "skin/classic/classic_converter.h"

#include <algorithm>

#include "kit/text/translated_text.h"
#include "skin/classic/classic_art.h"
#include "skin/classic/classic_sprites.h"
#include "skin/classic/digit_strip.h"
#include "skin/classic/main_window_art.h"
#include "skin/classic/picture_sheet.h"
#include "skin/classic/region_shape.h"

namespace {

using namespace classic;

constexpr const char* kBackground = "background.bmp";
constexpr const char* kParts = "parts.bmp";
constexpr const char* kShape = "shape.bmp";
constexpr const char* kVolumeBars = "volume_bars.bmp";

std::string Note(const char* text, std::initializer_list<std::string> arguments) {
  return FillArguments(Translate("SkinImport", text), arguments);
}

class Converter {
 public:
  Converter(const ClassicSkin& skin, ImportedPlayer& player, std::vector<std::string>& notes)
      : skin_(skin), description_(player.description), notes_(notes) {}

  CDIB32 Background();
  // The window's shape when the background's black would cut holes in it
  // or region.txt cuts one: white inside, black outside; else empty.
  CDIB32 Shape() const { return shape_; }
  // stem: the control's row (skin/control_table.h), whose kind says its parts.
  void Button(const char* stem, const CDIB32& picture, const ButtonSprite& sprite, const char* label);
  void Toggle(const char* stem, const CDIB32& picture, const ToggleSprite& sprite, const char* label);
  void Slider(const char* stem, const CDIB32& picture, const SliderSprite& sprite, const char* label);
  void Time();
  void PlayState();
  void PositionBar();
  void Title();
  void Visualiser();
  // The volume's bars, framed one above the other in a picture of their own.
  CDIB32 VolumeBars();
  void Pointer();
  CDIB32 Parts() const { return sheet_.Compose(); }

 private:
  void SetPart(const std::string& name, const char* file, const RECT& source, int x, int y);
  void ButtonParts(const ControlRow& row, const CDIB32& picture, const std::vector<Area>& states, POINT place);
  // False, with a note when it has one too small, for a missing picture or
  // one that lacks some of the areas.
  bool Usable(const CDIB32& picture, std::initializer_list<Area> areas, const char* label);
  // False, with a note, when the area at place reaches outside the window.
  bool Inside(const Area& area, POINT place, const char* label);
  CDIB32 Shape(const CDIB32& background);

  const ClassicSkin& skin_;
  SkinDescription& description_;
  std::vector<std::string>& notes_;
  PictureSheet sheet_;
  CDIB32 shape_;
};

void Converter::SetPart(const std::string& name, const char* file, const RECT& source, int x, int y) {
  PartRecord& record = description_.partTable[FindPart(name)];
  record.fileName = file;
  record.srcX = source.left;
  record.srcY = source.top;
  record.width = source.Width();
  record.height = source.Height();
  record.srcRect = source;
  record.x = x;
  record.y = y;
  record.defined = true;
}

bool Converter::Inside(const Area& area, POINT place, const char* label) {
  const RECT& window = description_.windowRect;
  if (place.x >= 0 && place.y >= 0 && place.x + area.width <= window.right && place.y + area.height <= window.bottom)
    return true;  // hints are at most SkinHints::kLargestHint: no sum overflows
  notes_.push_back(Note(QT_TRANSLATE_NOOP("SkinImport", "the %1 at %2, %3 lies outside the %4 x %5 window: left out"),
                        {Translate("SkinImport", label), std::to_string(place.x), std::to_string(place.y),
                         std::to_string(window.right), std::to_string(window.bottom)}));
  return false;
}

// Pure black leaves a Bramble window's shape, so a background with black
// art gets a shape of its own, which only region.txt cuts.
CDIB32 Converter::Shape(const CDIB32& background) {
  const int width = background.GetWidth(), height = background.GetHeight();
  const std::uint32_t* pixels = background.GetPtr();
  const bool black = std::any_of(pixels, pixels + width * height, [](std::uint32_t p) { return (p & 0xFFFFFFu) == 0; });
  std::vector<bool> inside(static_cast<std::size_t>(width) * height, true);
  if (skin_.hasRegion && !ReadRegionShape(skin_.region, width, height, inside)) {
    notes_.push_back(Note(QT_TRANSLATE_NOOP("SkinImport", "region.txt has no usable [Normal] shape: the window "
                                                          "stays rectangular"),
                          {}));
    inside.assign(inside.size(), true);
  }
  CDIB32 shape;
  if (!black && std::all_of(inside.begin(), inside.end(), [](bool in) { return in; })) return shape;
  shape.CreateSurface(width, height);
  std::uint32_t* out = shape.GetPtr();
  for (std::size_t i = 0; i < inside.size(); ++i) out[i] = inside[i] ? 0xFFFFFFu : 0;
  description_.shapeFileName = kShape;
  description_.shapePlace = {0, 0};
  return shape;
}

CDIB32 Converter::Background() {
  CDIB32 background = PaintMainBackground(skin_);
  description_.windowRect = {0, 0, background.GetWidth(), background.GetHeight()};
  description_.movieRect = {};
  description_.windowDefined = description_.movieDefined = true;
  shape_ = Shape(background);
  SetPart("#main_window", kBackground, {0, 0, background.GetWidth(), background.GetHeight()}, 0, 0);
  return background;
}

// The parts of a button: its state pictures cut from picture (each area
// once, in parts.bmp) and placed at place, one record per name. A frame one
// pixel up and left would lie outside the window at its edge (and a
// negative place counts from the other edge): there the art's own corner
// pixel gives way to the key colour instead.
void Converter::ButtonParts(const ControlRow& row, const CDIB32& picture, const std::vector<Area>& states,
                            POINT place) {
  const bool framed = place.x > 0 && place.y > 0;
  std::vector<std::pair<Area, RECT>> cells;
  for (int i = 0; i < static_cast<int>(states.size()); ++i) {
    const Area& area = states[i];
    auto found = std::find_if(cells.begin(), cells.end(), [&](const auto& c) { return c.first == area; });
    if (found == cells.end())
      found = cells.insert(cells.end(), {area, framed ? sheet_.AddFramed(Crop(picture, area))
                                                      : sheet_.Add(KeyedCorner(Crop(picture, area)))});
    const int frame = framed ? 1 : 0;
    SetPart(PartNameOf(row, i), kParts, found->second, place.x - frame, place.y - frame);
  }
}

bool Converter::Usable(const CDIB32& picture, std::initializer_list<Area> areas, const char* label) {
  if (picture.IsEmpty()) return false;
  if (std::all_of(areas.begin(), areas.end(), [&](const Area& area) { return Fits(picture, area); })) return true;
  notes_.push_back(Note(QT_TRANSLATE_NOOP("SkinImport", "its picture is too small for the %1 button: left out"),
                        {Translate("SkinImport", label)}));
  return false;
}

// A four-picture button: normal, mouse over, held, disabled (the classic
// format draws no disabled look: normal); a six-picture one (Open draws
// only the last three): normal five times, then held.
void Converter::Button(const char* stem, const CDIB32& picture, const ButtonSprite& sprite, const char* label) {
  const ControlRow& row = *FindControl(stem);
  if (!Usable(picture, {sprite.normal, sprite.pressed}, label)) return;
  const POINT place = HintedPlace(skin_, sprite.hint, sprite.place);
  if (!Inside(sprite.normal, place, label)) return;
  const Area& n = sprite.normal;
  if (KindOf(row).parts == 4)
    ButtonParts(row, picture, {n, n, sprite.pressed, n}, place);
  else
    ButtonParts(row, picture, {n, n, n, n, n, sprite.pressed}, place);
}

// A toggle: on normal, over (as normal), held; then off the same way.
void Converter::Toggle(const char* stem, const CDIB32& picture, const ToggleSprite& sprite, const char* label) {
  const ControlRow& row = *FindControl(stem);
  if (!Usable(picture, {sprite.on, sprite.onPressed, sprite.off, sprite.offPressed}, label)) return;
  const POINT place = HintedPlace(skin_, sprite.hint, sprite.place);
  if (!Inside(sprite.off, place, label)) return;
  ButtonParts(row, picture, {sprite.on, sprite.on, sprite.onPressed, sprite.off, sprite.off, sprite.offPressed},
              place);
}

// The track is the stretch of the bar along which the thumb's centre runs, so a drag keeps the thumb under the mouse
// and the thumb never leaves the bar. The boxes: 1 the thumb's offset, 2
// the track length, 3 and 4 widen the no-drag area over the whole bar. A
// skin whose picture has no thumb (the bars alone) gets an invisible one:
// the bar still drags.
void Converter::Slider(const char* stem, const CDIB32& picture, const SliderSprite& sprite, const char* label) {
  const ControlRow& row = *FindControl(stem);
  if (picture.IsEmpty()) return;
  const Area& bar = sprite.bar;
  const int length = ThumbTravel(sprite);
  if (!Fits(picture, bar) || length <= 0) {
    notes_.push_back(Note(QT_TRANSLATE_NOOP("SkinImport", "its picture has no bar for the %1 slider: left out"),
                          {Translate("SkinImport", label)}));
    return;
  }
  const POINT place = HintedPlace(skin_, sprite.hint, sprite.place);
  if (!Inside(bar, place, label)) return;
  const bool hasThumb = Fits(picture, sprite.thumb) && Fits(picture, sprite.thumbPressed);
  const RECT thumb = sheet_.AddFramed(hasThumb ? Crop(picture, sprite.thumb) : Blank(sprite.thumb));
  const RECT pressed = sheet_.AddFramed(hasThumb ? Crop(picture, sprite.thumbPressed) : Blank(sprite.thumb));
  const int cellWidth = thumb.Width(), cellHeight = thumb.Height();
  const int x = place.x + cellWidth / 2 - 1;
  const int y = place.y;
  // The track draws nothing: the bar is a picture of its own (#volume_bars,
  // #play_bar), drawn before the sliders.
  SetPart(PartNameOf(row, 0), kParts, sheet_.Add(Blank({0, 0, length, bar.height})), x, y);
  SetPart(PartNameOf(row, 1), kParts, thumb, 0, ThumbTop(sprite) + cellHeight / 2 - 1);
  SetPart(PartNameOf(row, 2), kParts, pressed, length, 0);
  SetPart(PartNameOf(row, 3), kParts, thumb, x - place.x, 0);
  SetPart(PartNameOf(row, 4), kParts, thumb, place.x + bar.width - (x + length), 0);
}

// The time as classic players draw it: the minus sign (nums_ex.bmp's, a
// blank for numbers.bmp) and four digits, each at its own place.
void Converter::Time() {
  if (skin_.numbers.IsEmpty()) return;
  const CDIB32 strip = MakeDigitStrip(skin_.numbers);
  if (strip.IsEmpty()) {
    notes_.push_back(Note(QT_TRANSLATE_NOOP("SkinImport", "numbers.bmp is too small for ten digits: no time display"),
                          {}));
    return;
  }
  POINT places[5];
  for (int i = 0; i < 5; ++i) {
    places[i] = HintedPlace(skin_, ("Number" + std::to_string(i)).c_str(), kTimePlaces[i]);
    if (!Inside({0, 0, kDigitWidth, kDigitHeight}, places[i], QT_TRANSLATE_NOOP("SkinImport", "time"))) return;
  }
  const bool minus = skin_.numbersExtended && Fits(skin_.numbers, kExtendedMinus);
  const Area sign{0, 0, kDigitWidth, kDigitHeight};
  const RECT minusCell = sheet_.AddFramed(minus ? Crop(skin_.numbers, kExtendedMinus) : Blank(sign));
  const RECT digits = sheet_.Add(strip);
  const ControlRow& row = *FindControl("#clock");
  SetPart(PartNameOf(row, 0), kParts, minusCell, places[0].x - 1, places[0].y - 1);
  for (int i = 1; i < 5; ++i)
    SetPart(PartNameOf(row, i), kParts, {digits.left, digits.top, digits.left + kGlyphCellWidth, digits.bottom},
            places[i].x - 1, places[i].y);
}

// Each mark where classic players draw it: 2 pixels right of the place,
// while playing after its 3-pixel column.
void Converter::PlayState() {
  const CDIB32& marks = skin_.playStatus;
  if (marks.IsEmpty() || !Fits(marks, kPlayMark) || !Fits(marks, kPauseMark) || !Fits(marks, kStopMark)) return;
  const POINT place = HintedPlace(skin_, "PlayStatus", kPlayStatusPlace);
  const Area cell{0, 0, 2 + kPlayMark.width, kPlayMark.height};
  if (!Inside(cell, place, QT_TRANSLATE_NOOP("SkinImport", "play state"))) return;
  const auto mark = [&](const Area& picture, bool playing) {
    CDIB32 composed = Blank(cell);
    if (playing && Fits(marks, kPlayingColumn)) {
      const RECT column = kPlayingColumn.Rect();
      composed.BltFast(marks, 0, 0, &column);
    }
    const RECT source = picture.Rect();
    composed.BltFast(marks, 2, 0, &source);
    return sheet_.AddFramed(composed);
  };
  const ControlRow& row = *FindControl("#playstate");
  SetPart(PartNameOf(row, 0), kParts, mark(kPlayMark, true), place.x - 1, place.y - 1);
  SetPart(PartNameOf(row, 1), kParts, mark(kPauseMark, false), place.x - 1, place.y - 1);
  SetPart(PartNameOf(row, 2), kParts, mark(kStopMark, false), place.x - 1, place.y - 1);
}

// The song's title in text.bmp's font, in the box the hints give it.
void Converter::Title() {
  const Area font{0, 0, 155, 18};
  if (!skin_.hints.Shown("Text") || !Fits(skin_.text, font)) return;
  const POINT place = HintedPlace(skin_, "Text", kTitlePlace);
  const Area box{0, 0, skin_.hints.Number("TextWidth", kTitleWidth), 6};
  if (box.width <= 0 || !Inside(box, place, QT_TRANSLATE_NOOP("SkinImport", "title"))) return;
  const ControlRow& row = *FindControl("#title");
  SetPart(PartNameOf(row, 0), kBackground, {place.x, place.y, place.x + box.width, place.y + box.height}, place.x,
          place.y);
  SetPart(PartNameOf(row, 1), kParts, sheet_.Add(Crop(skin_.text, font)), 0, 0);
}

// The visualiser in its box (painted in the background already) and
// viscolor.txt's 24 colours side by side.
void Converter::Visualiser() {
  if (!skin_.hints.Shown("Vis")) return;
  const POINT place = HintedPlace(skin_, "Vis", {kVisualiser.x, kVisualiser.y});
  if (!Inside(kVisualiser, place, QT_TRANSLATE_NOOP("SkinImport", "visualiser"))) return;
  CDIB32 palette;
  palette.CreateSurface(static_cast<int>(skin_.visColours.size()), 1);
  for (std::size_t i = 0; i < skin_.visColours.size(); ++i) palette.SetPixel(static_cast<int>(i), 0, skin_.visColours[i]);
  KeepVisible(palette);
  const ControlRow& row = *FindControl("#visualiser");
  SetPart(PartNameOf(row, 0), kBackground,
          {place.x, place.y, place.x + kVisualiser.width, place.y + kVisualiser.height}, place.x, place.y);
  SetPart(PartNameOf(row, 1), kParts, sheet_.Add(palette), 0, 0);
}

// The position bar shows while something plays or is paused, as classic
// players draw it.
void Converter::PositionBar() {
  const CDIB32& picture = skin_.positionBar;
  const Area& bar = kPosition.bar;
  const POINT place = HintedPlace(skin_, kPosition.hint, kPosition.place);
  if (picture.IsEmpty() || !Fits(picture, bar) || !Inside(bar, place, QT_TRANSLATE_NOOP("SkinImport", "position")))
    return;
  const RECT shown = sheet_.AddFramed(Crop(picture, bar));
  const RECT hidden = sheet_.AddFramed(Blank(bar));
  const ControlRow& row = *FindControl("#play_bar");
  SetPart(PartNameOf(row, 0), kParts, shown, place.x - 1, place.y - 1);
  SetPart(PartNameOf(row, 1), kParts, shown, place.x - 1, place.y - 1);
  SetPart(PartNameOf(row, 2), kParts, hidden, place.x - 1, place.y - 1);
}

CDIB32 Converter::VolumeBars() {
  const CDIB32& volume = skin_.volume;
  const Area& bar = kVolume.bar;
  const POINT place = HintedPlace(skin_, kVolume.hint, kVolume.place);
  if (volume.IsEmpty() || !Fits(volume, bar) || !Inside(bar, place, QT_TRANSLATE_NOOP("SkinImport", "volume")))
    return {};
  const int count = std::min(kVolume.count, (volume.GetHeight() - bar.height) / kVolume.step + 1);
  PictureSheet bars;
  RECT first{};
  for (int k = 0; k < count; ++k) {
    const RECT cell = bars.AddFramed(Crop(volume, bar.Moved(0, k * kVolume.step)));
    if (k == 0) first = cell;
  }
  SetPart("#volume_bars", kVolumeBars, first, place.x - 1, place.y - 1);
  return bars.Compose();
}

void Converter::Pointer() {
  const CDIB32 pointer = skin_.pointer.IsEmpty() ? ArrowPointer() : Keyed(skin_.pointer);
  SetPart("#mousecursor", kParts, sheet_.AddFramed(pointer), 0, 0);
}

}  // namespace

std::string ClassicPlayerName(const std::string& name) {
  std::string out;
  for (char c : name) {
    if (out.size() >= 64 && (static_cast<unsigned char>(c) & 0xC0) != 0x80) break;  // never half a character
    out += (c == ' ' || c == '\t' || c == '\r' || c == '\n') ? '_' : c;
  }
  return out.empty() ? "Classic" : out;
}

void ConvertClassicSkin(const ClassicSkin& skin, const std::string& name, ImportedPlayer& player,
                        std::vector<std::string>& notes) {
  player = ImportedPlayer{};
  player.description.playerName = ClassicPlayerName(name);
  Converter converter(skin, player, notes);
  CDIB32 background = converter.Background();
  converter.Button("#btn_prev", skin.controlButtons, kPrevious, QT_TRANSLATE_NOOP("SkinImport", "Previous"));
  converter.Button("#btn_play", skin.controlButtons, kPlay, QT_TRANSLATE_NOOP("SkinImport", "Play"));
  converter.Button("#btn_pause", skin.controlButtons, kPause, QT_TRANSLATE_NOOP("SkinImport", "Pause"));
  converter.Button("#btn_stop", skin.controlButtons, kStop, QT_TRANSLATE_NOOP("SkinImport", "Stop"));
  converter.Button("#btn_next", skin.controlButtons, kNext, QT_TRANSLATE_NOOP("SkinImport", "Next"));
  converter.Button("#btn_open", skin.controlButtons, kEject, QT_TRANSLATE_NOOP("SkinImport", "Open"));
  converter.Button("#btn_exit", skin.titleBar, kClose, QT_TRANSLATE_NOOP("SkinImport", "Exit"));
  converter.Slider("#play", skin.positionBar, kPosition, QT_TRANSLATE_NOOP("SkinImport", "position"));
  converter.Slider("#volume", skin.volume, kVolume, QT_TRANSLATE_NOOP("SkinImport", "volume"));
  converter.Toggle("#btn_repeat", skin.shuffleRepeat, kRepeat, QT_TRANSLATE_NOOP("SkinImport", "Repeat"));
  converter.Toggle("#btn_playlist", skin.shuffleRepeat, kPlaylistToggle, QT_TRANSLATE_NOOP("SkinImport", "Playlist"));
  converter.Time();
  converter.PlayState();
  converter.PositionBar();
  converter.Title();
  converter.Visualiser();
  CDIB32 volumeBars = converter.VolumeBars();
  converter.Pointer();
  player.pictures.emplace_back(kBackground, std::move(background));
  player.pictures.emplace_back(kParts, converter.Parts());
  if (CDIB32 shape = converter.Shape(); !shape.IsEmpty()) player.pictures.emplace_back(kShape, std::move(shape));
  if (!volumeBars.IsEmpty()) player.pictures.emplace_back(kVolumeBars, std::move(volumeBars));
}
