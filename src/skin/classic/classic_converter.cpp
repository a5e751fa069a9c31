#include "skin/classic/classic_converter.h"

#include "kit/text/translated_text.h"
#include "skin/classic/classic_art.h"
#include "skin/classic/classic_sprites.h"
#include "skin/classic/digit_strip.h"
#include "skin/classic/picture_sheet.h"
#include "skin/classic/region_shape.h"

namespace {

using namespace classic;

constexpr const char* kBackground = "background.bmp";
constexpr const char* kParts = "parts.bmp";

std::string Note(const char* text, std::initializer_list<std::string> arguments) {
  return FillArguments(Translate("SkinImport", text), arguments);
}

class Converter {
 public:
  Converter(const ClassicSkin& skin, ImportedPlayer& player, std::vector<std::string>& notes)
      : skin_(skin), description_(player.description), notes_(notes) {}

  CDIB32 Background();
  // stem: the control's row (skin/control_table.h), whose kind says its parts.
  void Button(const char* stem, const CDIB32& picture, const ButtonSprite& sprite, const char* label);
  void Slider(const char* stem, const CDIB32& picture, const SliderSprite& sprite, const char* label);
  void Time();
  void Pointer();
  CDIB32 Parts() const { return sheet_.Compose(); }

 private:
  void SetPart(const std::string& name, const char* file, const RECT& source, int x, int y);
  void DrawBar(CDIB32& background, const CDIB32& picture, const SliderSprite& sprite);
  void CutShape(CDIB32& background);

  const ClassicSkin& skin_;
  SkinDescription& description_;
  std::vector<std::string>& notes_;
  PictureSheet sheet_;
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

void Converter::DrawBar(CDIB32& background, const CDIB32& picture, const SliderSprite& sprite) {
  if (!Fits(picture, sprite.bar)) return;
  const RECT bar = sprite.bar.Rect();
  background.BltFast(picture, sprite.place.x, sprite.place.y, &bar);
}

// Pure black leaves a Bramble window's shape, so only the pixels that
// region.txt cuts out end up black.
void Converter::CutShape(CDIB32& background) {
  std::uint32_t* pixels = background.GetPtr();
  const int count = background.GetWidth() * background.GetHeight();
  for (int i = 0; i < count; ++i)
    if ((pixels[i] & 0xFFFFFFu) == 0) pixels[i] = 0x010101u;
  std::vector<bool> inside;
  if (!skin_.hasRegion) return;
  if (!ReadRegionShape(skin_.region, background.GetWidth(), background.GetHeight(), inside)) {
    notes_.push_back(Note(QT_TRANSLATE_NOOP("SkinImport", "region.txt has no usable [Normal] shape: the window "
                                                          "stays rectangular"),
                          {}));
    return;
  }
  for (int i = 0; i < count; ++i)
    if (!inside[i]) pixels[i] = 0;
}

CDIB32 Converter::Background() {
  CDIB32 background = skin_.main;
  description_.windowRect = {0, 0, background.GetWidth(), background.GetHeight()};
  description_.movieRect = {};
  description_.windowDefined = description_.movieDefined = true;
  if (Fits(skin_.titleBar, kTitleBar)) {
    const RECT bar = kTitleBar.Rect();
    background.BltFast(skin_.titleBar, 0, 0, &bar);
  }
  DrawBar(background, skin_.positionBar, kPosition);
  DrawBar(background, skin_.volume, kVolume);
  CutShape(background);
  SetPart("#main_window", kBackground, {0, 0, background.GetWidth(), background.GetHeight()}, 0, 0);
  return background;
}

// States of a four-picture button: normal, mouse over, held, disabled; of
// a six-picture one (Open draws only the last three): normal five times,
// then held.
void Converter::Button(const char* stem, const CDIB32& picture, const ButtonSprite& sprite, const char* label) {
  const ControlRow& row = *FindControl(stem);
  const int states = KindOf(row).parts;
  if (picture.IsEmpty()) return;
  if (!Fits(picture, sprite.normal) || !Fits(picture, sprite.pressed)) {
    notes_.push_back(Note(QT_TRANSLATE_NOOP("SkinImport", "its picture is too small for the %1 button: left out"),
                          {Translate("SkinImport", label)}));
    return;
  }
  const CDIB32 normal = Crop(picture, sprite.normal);
  const RECT atRest = sheet_.AddFramed(normal);
  const RECT held = sheet_.AddFramed(Crop(picture, sprite.pressed));
  const RECT disabled = states == 4 ? sheet_.AddFramed(Dimmed(normal)) : atRest;
  const RECT four[] = {atRest, atRest, held, disabled};
  const RECT six[] = {atRest, atRest, atRest, atRest, atRest, held};
  for (int i = 0; i < states; ++i)
    SetPart(PartNameOf(row, i), kParts, states == 4 ? four[i] : six[i], sprite.place.x - 1, sprite.place.y - 1);
}

// The bar is part of the background; the track is the stretch of it along
// which the thumb's centre runs, so a drag keeps the thumb under the mouse
// and the thumb never leaves the bar. The boxes: 1 the thumb's offset, 2
// the track length, 3 and 4 widen the no-drag area over the whole bar.
void Converter::Slider(const char* stem, const CDIB32& picture, const SliderSprite& sprite, const char* label) {
  const ControlRow& row = *FindControl(stem);
  if (picture.IsEmpty()) return;
  const Area& bar = sprite.bar;
  const int length = bar.width - sprite.thumb.width;
  if (!Fits(picture, bar) || !Fits(picture, sprite.thumb) || !Fits(picture, sprite.thumbPressed) || length <= 0) {
    notes_.push_back(Note(QT_TRANSLATE_NOOP("SkinImport", "its picture has no thumb for the %1 slider: left out"),
                          {Translate("SkinImport", label)}));
    return;
  }
  const RECT thumb = sheet_.AddFramed(Crop(picture, sprite.thumb));
  const RECT pressed = sheet_.AddFramed(Crop(picture, sprite.thumbPressed));
  const int cellWidth = thumb.Width(), cellHeight = thumb.Height();
  const int x = sprite.place.x + cellWidth / 2 - 1;
  const int y = sprite.place.y;
  SetPart(PartNameOf(row, 0), kBackground, {x, y, x + length, y + bar.height}, x, y);
  SetPart(PartNameOf(row, 1), kParts, thumb, 0, (bar.height - sprite.thumb.height) / 2 + cellHeight / 2 - 1);
  SetPart(PartNameOf(row, 2), kParts, pressed, length, 0);
  SetPart(PartNameOf(row, 3), kParts, thumb, x - sprite.place.x, 0);
  SetPart(PartNameOf(row, 4), kParts, thumb, sprite.place.x + bar.width - (x + length), 0);
}

void Converter::Time() {
  if (skin_.numbers.IsEmpty()) return;
  const ControlRow& row = *FindControl("#playtime");
  const CDIB32 strip = MakeDigitStrip(skin_.numbers);
  if (strip.IsEmpty()) {
    notes_.push_back(Note(QT_TRANSLATE_NOOP("SkinImport", "numbers.bmp is too small for ten digits: no time display"),
                          {}));
    return;
  }
  const RECT cell = sheet_.Add(strip);
  SetPart(PartNameOf(row, 0), kParts, {cell.left, cell.top, cell.left + kGlyphCellWidth, cell.bottom}, kTimePlace.x,
          kTimePlace.y);
}

void Converter::Pointer() { SetPart("#mousecursor", kParts, sheet_.AddFramed(ArrowPointer()), 0, 0); }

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
  converter.Button("#btn_play", skin.controlButtons, kPlay, QT_TRANSLATE_NOOP("SkinImport", "Play"));
  converter.Button("#btn_pause", skin.controlButtons, kPause, QT_TRANSLATE_NOOP("SkinImport", "Pause"));
  converter.Button("#btn_stop", skin.controlButtons, kStop, QT_TRANSLATE_NOOP("SkinImport", "Stop"));
  converter.Button("#btn_open", skin.controlButtons, kEject, QT_TRANSLATE_NOOP("SkinImport", "Open"));
  converter.Button("#btn_exit", skin.titleBar, kClose, QT_TRANSLATE_NOOP("SkinImport", "Exit"));
  converter.Slider("#play", skin.positionBar, kPosition, QT_TRANSLATE_NOOP("SkinImport", "position"));
  converter.Slider("#volume", skin.volume, kVolume, QT_TRANSLATE_NOOP("SkinImport", "volume"));
  converter.Time();
  converter.Pointer();
  player.pictures.emplace_back(kBackground, std::move(background));
  player.pictures.emplace_back(kParts, converter.Parts());
}
