#include "skin/classic/classic_converter.h"

#include <algorithm>

#include "kit/text/translated_text.h"
#include "skin/classic/classic_art.h"
#include "skin/classic/classic_sprites.h"
#include "skin/classic/digit_strip.h"
#include "skin/classic/equalizer_converter.h"
#include "skin/classic/main_window_art.h"
#include "skin/classic/part_writer.h"
#include "skin/classic/playlist_converter.h"
#include "skin/classic/region_shape.h"
#include "skin/classic/shaded_converter.h"

namespace {

using namespace classic;

constexpr const char* kBackground = "background.bmp";
constexpr const char* kParts = "parts.bmp";
constexpr const char* kShape = "shape.bmp";
constexpr const char* kVolumeBars = "volume_bars.bmp";
constexpr const char* kBalanceBars = "balance_bars.bmp";

class Converter : public PartWriter {
 public:
  Converter(const ClassicSkin& skin, ImportedPlayer& player, std::vector<std::string>& notes)
      : PartWriter(player.description, notes, kParts), skin_(skin), description_(player.description),
        notes_(notes) {}

  CDIB32 Background();
  // The window's shape when the background's black would cut holes in it
  // or region.txt cuts one: white inside, black outside; else empty.
  CDIB32 ShapePicture() const { return shape_; }
  // stem: the control's row (skin/control_table.h), whose kind says its parts.
  void Button(const char* stem, const CDIB32& picture, const ButtonSprite& sprite, const char* label);
  void Toggle(const char* stem, const CDIB32& picture, const ToggleSprite& sprite, const char* label);
  void Slider(const char* stem, const CDIB32& picture, const SliderSprite& sprite, const char* label);
  void Time();
  void PlayState();
  void PositionBar();
  void Title();
  // The figures of the stream: bit rate, sample rate, mono and stereo, or
  // the line that says them in words.
  void StreamInfo();
  void Visualiser();
  // A slider's bars (the volume's, the balance's), framed one above the
  // other in a picture of their own, file.
  CDIB32 Bars(const char* stem, const CDIB32& picture, const SliderSprite& sprite, const char* file,
              const char* label);
  void Pointer();

 private:
  // The background's shape: region.txt's, with black art kept.
  CDIB32 MainShape(const CDIB32& background);
  // A text control: its box of the background at place, and the font.
  void TextBox(const char* stem, POINT place, int width, const char* label);
  // A picture that lights up: off and on, each framed.
  void Indicator(const char* stem, const Area& off, const Area& on, POINT place);

  const ClassicSkin& skin_;
  SkinDescription& description_;
  std::vector<std::string>& notes_;
  CDIB32 shape_;
};

CDIB32 Converter::MainShape(const CDIB32& background) {
  std::vector<bool> inside;
  if (skin_.hasRegion) {
    inside.assign(static_cast<std::size_t>(background.GetWidth()) * background.GetHeight(), true);
    if (!ReadRegionShape(skin_.region, background.GetWidth(), background.GetHeight(), inside)) {
      notes_.push_back(Note(QT_TRANSLATE_NOOP("SkinImport", "region.txt has no usable [Normal] shape: the window "
                                                            "stays rectangular"),
                            {}));
      inside.clear();
    }
  }
  return PartWriter::Shape(background, inside, kShape);
}

CDIB32 Converter::Background() {
  CDIB32 background = PaintMainBackground(skin_);
  description_.windowRect = {0, 0, background.GetWidth(), background.GetHeight()};
  description_.movieRect = {};
  description_.windowDefined = description_.movieDefined = true;
  shape_ = MainShape(background);
  SetPart("#main_window", kBackground, {0, 0, background.GetWidth(), background.GetHeight()}, 0, 0);
  return background;
}

void Converter::Button(const char* stem, const CDIB32& picture, const ButtonSprite& sprite, const char* label) {
  PartWriter::Button(stem, picture, sprite, HintedPlace(skin_, sprite.hint, sprite.place), label);
}

void Converter::Toggle(const char* stem, const CDIB32& picture, const ToggleSprite& sprite, const char* label) {
  PartWriter::Toggle(stem, picture, sprite, HintedPlace(skin_, sprite.hint, sprite.place), label);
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
  const RECT thumb = Sheet().AddFramed(hasThumb ? Crop(picture, sprite.thumb) : Blank(sprite.thumb));
  const RECT pressed = Sheet().AddFramed(hasThumb ? Crop(picture, sprite.thumbPressed) : Blank(sprite.thumb));
  const int cellWidth = thumb.Width(), cellHeight = thumb.Height();
  const int x = place.x + cellWidth / 2 - 1;
  const int y = place.y;
  // The track draws nothing: the bar is a picture of its own (#volume_bars,
  // #play_bar), drawn before the sliders.
  SetPart(PartNameOf(row, 0), kParts, Sheet().Add(Blank({0, 0, length, bar.height})), x, y);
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
  const RECT minusCell = Sheet().AddFramed(minus ? Crop(skin_.numbers, kExtendedMinus) : Blank(sign));
  const RECT digits = Sheet().Add(strip);
  const ControlRow& row = *FindControl("#clock");
  SetPart(PartNameOf(row, 0), kParts, minusCell, places[0].x - 1, places[0].y - 1);
  for (int i = 1; i < 5; ++i)
    SetPart(PartNameOf(row, i), kParts, {digits.left, digits.top, digits.left + kGlyphCellWidth, digits.bottom},
            places[i].x - 1, places[i].y);
}

// Each mark where classic players draw it: 2 pixels right of the place,
// and left of it the column of what plays (3 pixels, over the mark's
// first) or its idle 2 pixels.
void Converter::PlayState() {
  const CDIB32& marks = skin_.playStatus;
  if (marks.IsEmpty() || !Fits(marks, kPlayMark) || !Fits(marks, kPauseMark) || !Fits(marks, kStopMark)) return;
  const POINT place = HintedPlace(skin_, "PlayStatus", kPlayStatusPlace);
  const Area cell{0, 0, 2 + kPlayMark.width, kPlayMark.height};
  if (!Inside(cell, place, QT_TRANSLATE_NOOP("SkinImport", "play state"))) return;
  const auto mark = [&](const Area& picture, bool playing) {
    CDIB32 composed = Blank(cell);
    const RECT source = picture.Rect();
    composed.BltFast(marks, 2, 0, &source);
    DrawArea(composed, marks, playing ? kPlayingColumn : kIdleColumn, {0, 0});  // over the mark's first column
    return Sheet().AddFramed(composed);
  };
  const ControlRow& row = *FindControl("#playstate");
  SetPart(PartNameOf(row, 0), kParts, mark(kPlayMark, true), place.x - 1, place.y - 1);
  SetPart(PartNameOf(row, 1), kParts, mark(kPauseMark, false), place.x - 1, place.y - 1);
  SetPart(PartNameOf(row, 2), kParts, mark(kStopMark, false), place.x - 1, place.y - 1);
}

void Converter::TextBox(const char* stem, POINT place, int width, const char* label) {
  PartWriter::TextBox(stem, skin_.text, kBackground, place, width, label);
}

void Converter::Indicator(const char* stem, const Area& off, const Area& on, POINT place) {
  if (!Fits(skin_.monoStereo, off) || !Fits(skin_.monoStereo, on) ||
      !Inside(off, place, QT_TRANSLATE_NOOP("SkinImport", "stream")))
    return;
  ButtonParts(*FindControl(stem), skin_.monoStereo, {off, on}, place);
}

// The song's title in text.bmp's font, in the box the hints give it.
void Converter::Title() {
  if (!skin_.hints.Shown("Text")) return;
  TextBox("#title", HintedPlace(skin_, "Text", kTitlePlace), skin_.hints.Number("TextWidth", kTitleWidth),
          QT_TRANSLATE_NOOP("SkinImport", "title"));
}

// Where the hints put the bit rate ("Infobar") the sample rate, mono and
// stereo follow; the line in words ("Othertext", off unless the hints ask
// for it) starts there too and runs as wide as the title, up to the
// window's edge.
void Converter::StreamInfo() {
  const POINT info = HintedPlace(skin_, "Infobar", kBitRatePlace);
  const auto moved = [&](POINT place) {
    return POINT{place.x + info.x - kBitRatePlace.x, place.y + info.y - kBitRatePlace.y};
  };
  if (skin_.hints.Shown("Streaminfo")) {
    TextBox("#bitrate", info, 3 * 5, QT_TRANSLATE_NOOP("SkinImport", "bit rate"));
    TextBox("#samplerate", moved(kSampleRatePlace), 2 * 5, QT_TRANSLATE_NOOP("SkinImport", "sample rate"));
    Indicator("#mono", kMonoOff, kMonoOn, moved(kMonoPlace));
    Indicator("#stereo", kStereoOff, kStereoOn, moved(kStereoPlace));
  }
  if (skin_.hints.Number("OthertextVisible", 0) != 0) {
    const POINT line = HintedPlace(skin_, "Infobar", kStreamInfoPlace);
    const int width = std::min(skin_.hints.Number("TextWidth", kTitleWidth), description_.windowRect.right - line.x);
    TextBox("#stream_info", line, width, QT_TRANSLATE_NOOP("SkinImport", "stream"));
  }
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
  SetPart(PartNameOf(row, 1), kParts, Sheet().Add(palette), 0, 0);
}

// The position bar shows while something plays or is paused, as classic
// players draw it.
void Converter::PositionBar() {
  const CDIB32& picture = skin_.positionBar;
  const Area& bar = kPosition.bar;
  const POINT place = HintedPlace(skin_, kPosition.hint, kPosition.place);
  if (picture.IsEmpty() || !Fits(picture, bar) || !Inside(bar, place, QT_TRANSLATE_NOOP("SkinImport", "position")))
    return;
  const RECT shown = Sheet().AddFramed(Crop(picture, bar));
  const RECT hidden = Sheet().AddFramed(Blank(bar));
  const ControlRow& row = *FindControl("#play_bar");
  SetPart(PartNameOf(row, 0), kParts, shown, place.x - 1, place.y - 1);
  SetPart(PartNameOf(row, 1), kParts, shown, place.x - 1, place.y - 1);
  SetPart(PartNameOf(row, 2), kParts, hidden, place.x - 1, place.y - 1);
}

CDIB32 Converter::Bars(const char* stem, const CDIB32& picture, const SliderSprite& sprite, const char* file,
                       const char* label) {
  const Area& bar = sprite.bar;
  const POINT place = HintedPlace(skin_, sprite.hint, sprite.place);
  if (picture.IsEmpty() || !Fits(picture, bar) || !Inside(bar, place, label)) return {};
  const int count = std::min(sprite.count, (picture.GetHeight() - bar.y - bar.height) / sprite.step + 1);
  return PartWriter::Bars(stem, picture, bar, count, sprite.step, place, file);
}

void Converter::Pointer() {
  const CDIB32 pointer = skin_.pointer.IsEmpty() ? ArrowPointer() : Keyed(skin_.pointer);
  SetPart("#mousecursor", kParts, Sheet().AddFramed(pointer), 0, 0);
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
  ConvertClassicShaded(skin, player, notes);
  if (!player.description.shadedLayout.empty())
    converter.Button("#btn_shade", skin.titleBar, kShade, QT_TRANSLATE_NOOP("SkinImport", "Shade"));
  converter.Slider("#play", skin.positionBar, kPosition, QT_TRANSLATE_NOOP("SkinImport", "position"));
  converter.Slider("#volume", skin.volume, kVolume, QT_TRANSLATE_NOOP("SkinImport", "volume"));
  converter.Slider("#balance", skin.balance, kBalance, QT_TRANSLATE_NOOP("SkinImport", "balance"));
  converter.Toggle("#btn_shuffle", skin.shuffleRepeat, kShuffle, QT_TRANSLATE_NOOP("SkinImport", "Shuffle"));
  converter.Toggle("#btn_repeat", skin.shuffleRepeat, kRepeat, QT_TRANSLATE_NOOP("SkinImport", "Repeat"));
  // The playlist toggle shows the skin's own playlist editor when it has one.
  ConvertClassicPlaylist(skin, player, notes);
  converter.Toggle(player.description.playlistLayout.empty() ? "#btn_playlist" : "#btn_editor", skin.shuffleRepeat,
                   kPlaylistToggle, QT_TRANSLATE_NOOP("SkinImport", "Playlist"));
  converter.Toggle("#btn_equalizer", skin.shuffleRepeat, kEqualizerToggle, QT_TRANSLATE_NOOP("SkinImport", "Equalizer"));
  converter.Time();
  converter.PlayState();
  converter.PositionBar();
  converter.Title();
  converter.StreamInfo();
  converter.Visualiser();
  CDIB32 volumeBars = converter.Bars("#volume_bars", skin.volume, kVolume, kVolumeBars,
                                     QT_TRANSLATE_NOOP("SkinImport", "volume"));
  CDIB32 balanceBars = converter.Bars("#balance_bars", skin.balance, kBalance, kBalanceBars,
                                      QT_TRANSLATE_NOOP("SkinImport", "balance"));
  converter.Pointer();
  player.pictures.emplace_back(kBackground, std::move(background));
  player.pictures.emplace_back(kParts, converter.Parts());
  if (CDIB32 shape = converter.ShapePicture(); !shape.IsEmpty()) player.pictures.emplace_back(kShape, std::move(shape));
  if (!volumeBars.IsEmpty()) player.pictures.emplace_back(kVolumeBars, std::move(volumeBars));
  if (!balanceBars.IsEmpty()) player.pictures.emplace_back(kBalanceBars, std::move(balanceBars));
  ConvertClassicEqualizer(skin, player, notes);
}
