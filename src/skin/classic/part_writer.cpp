/*
 * Records a layout's parts and gathers their pictures. Button and Toggle first check that the
 * pictures exist and the place lies in the window, then ButtonParts crops the states into the
 * shared sheet and SetPart writes where each one lies. The window rectangle must therefore be set
 * before any button or text box is added; SideWindow does that for side windows. A piece that
 * fails a check is left out whole, and the rest of the layout goes on.
 */
#include "skin/classic/part_writer.h"

#include <algorithm>

#include "kit/text/translated_text.h"
#include "skin/classic/classic_art.h"

namespace classic {

// The text must be marked under "SkinImport" to be found in translation. Arguments are filled in
// as given, so callers translate labels themselves.
std::string Note(const char* text, std::initializer_list<std::string> arguments) {
  return FillArguments(Translate("SkinImport", text), arguments);
}

// A second call for the same name overwrites the first. The name must be one FindPart knows, as
// its answer is used directly as the index.
void PartWriter::SetPart(const std::string& name, const char* file, const RECT& source, int x, int y) {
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

bool PartWriter::Inside(const Area& area, POINT place, const char* label) {
  const RECT& window = description_.windowRect;
  // Touching the edge still counts as inside: a piece 9 wide at x = 266 ends at 275 and fits a
  // 275-pixel window. The window starts at 0, 0, so right and bottom are its size.
  if (place.x >= 0 && place.y >= 0 && place.x + area.width <= window.right && place.y + area.height <= window.bottom)
    return true;  // hints are at most SkinHints::kLargestHint: no sum overflows
  notes_.push_back(Note(QT_TRANSLATE_NOOP("SkinImport", "the %1 at %2, %3 lies outside the %4 x %5 window: left out"),
                        {Translate("SkinImport", label), std::to_string(place.x), std::to_string(place.y),
                         std::to_string(window.right), std::to_string(window.bottom)}));
  return false;
}

// A frame one pixel up and left would lie outside the window at its edge
// (and a negative place counts from the other edge).
void PartWriter::ButtonParts(const ControlRow& row, const CDIB32& picture, const std::vector<Area>& states,
                             POINT place) {
  const bool framed = place.x > 0 && place.y > 0;
  std::vector<std::pair<Area, RECT>> cells;
  for (int i = 0; i < static_cast<int>(states.size()); ++i) {
    const Area& area = states[i];
    // States that share an area share one cell in the sheet: a push button's four or six states
    // take two cells, a toggle's six take four.
    auto found = std::find_if(cells.begin(), cells.end(), [&](const auto& c) { return c.first == area; });
    if (found == cells.end())
      found = cells.insert(cells.end(), {area, framed ? sheet_.AddFramed(Crop(picture, area))
                                                      : sheet_.Add(KeyedCorner(Crop(picture, area)))});
    // Shifting by the frame keeps the picture itself on place, framed or not.
    const int frame = framed ? 1 : 0;
    SetPart(PartNameOf(row, i), partsFile_, found->second, place.x - frame, place.y - frame);
  }
}

void PartWriter::Button(const char* stem, const CDIB32& picture, const ButtonSprite& sprite, POINT place,
                        const char* label) {
  const ControlRow& row = *FindControl(stem);
  // Usable is asked first, so a button that fails both checks leaves one note, not two.
  if (!Usable(picture, {sprite.normal, sprite.pressed}, label) || !Inside(sprite.normal, place, label)) return;
  const Area& n = sprite.normal;
  // The held picture is third in a four-part row and sixth in a six-part one; every other state
  // shows the button at rest.
  if (KindOf(row).parts == 4)
    ButtonParts(row, picture, {n, n, sprite.pressed, n}, place);
  else
    ButtonParts(row, picture, {n, n, n, n, n, sprite.pressed}, place);
}

void PartWriter::Toggle(const char* stem, const CDIB32& picture, const ToggleSprite& sprite, POINT place,
                        const char* label) {
  const ControlRow& row = *FindControl(stem);
  // Checking the place with sprite.off is enough because the sprite tables give all four pictures
  // of a toggle one size.
  if (!Usable(picture, {sprite.on, sprite.onPressed, sprite.off, sprite.offPressed}, label) ||
      !Inside(sprite.off, place, label))
    return;
  ButtonParts(row, picture, {sprite.on, sprite.on, sprite.onPressed, sprite.off, sprite.off, sprite.offPressed},
              place);
}

bool PartWriter::Usable(const CDIB32& picture, std::initializer_list<Area> areas, const char* label) {
  // Silent, because a picture that could not be read was noted when the skin was loaded.
  if (picture.IsEmpty()) return false;
  if (std::all_of(areas.begin(), areas.end(), [&](const Area& area) { return Fits(picture, area); })) return true;
  notes_.push_back(Note(QT_TRANSLATE_NOOP("SkinImport", "its picture is too small for the %1 button: left out"),
                        {Translate("SkinImport", label)}));
  return false;
}

CDIB32 PartWriter::Bars(const char* part, const CDIB32& picture, const Area& first, int count, int step, POINT place,
                        const char* file) {
  PictureSheet bars;
  RECT firstCell{};
  for (int k = 0; k < count; ++k) {
    // Picture k lies k * step pixels below the first: for volume, the last of 28 starts at y = 27
    // * 15 = 405.
    const RECT cell = bars.AddFramed(Crop(picture, first.Moved(0, k * step)));
    if (k == 0) firstCell = cell;
  }
  // Only the first cell is recorded; the part says nothing of the other bars in the file.
  SetPart(part, file, firstCell, place.x - 1, place.y - 1);
  return bars.Compose();
}

// Pure black leaves a Bramble window's shape.
CDIB32 PartWriter::Shape(const CDIB32& background, const std::vector<bool>& inside, const char* file) {
  const int width = background.GetWidth(), height = background.GetHeight();
  const std::uint32_t* pixels = background.GetPtr();
  // The top byte is masked off, so black counts whatever its alpha.
  const bool black = std::any_of(pixels, pixels + width * height, [](std::uint32_t p) { return (p & 0xFFFFFFu) == 0; });
  const bool cut = std::any_of(inside.begin(), inside.end(), [](bool in) { return !in; });
  CDIB32 shape;
  // An empty result means that no shape is needed, and the description then names no shape file.
  if (!black && !cut) return shape;
  shape.CreateSurface(width, height);
  std::uint32_t* out = shape.GetPtr();
  // With an empty list every pixel is white, which keeps black art in the window. Otherwise the
  // list needs one entry per pixel, row by row.
  for (int i = 0; i < width * height; ++i) out[i] = inside.empty() || inside[static_cast<std::size_t>(i)] ? 0xFFFFFFu : 0;
  description_.shapeFileName = file;
  description_.shapePlace = {0, 0};
  return shape;
}

void PartWriter::TextBox(const char* stem, const CDIB32& text, const char* background, POINT place, int width,
                         const char* label) {
  const Area font{0, 0, 155, 18};
  const Area box{0, 0, width, 6};
  if (!Fits(text, font) || box.width <= 0 || !Inside(box, place, label)) return;
  // The font goes into the sheet once, with the first box that passes the checks; later boxes
  // reuse its rectangle.
  if (IsRectEmpty(font_)) font_ = Sheet().Add(Crop(text, font));
  const ControlRow& row = *FindControl(stem);
  // The box's first part is the piece of background it covers, so source and place coincide.
  SetPart(PartNameOf(row, 0), background, {place.x, place.y, place.x + box.width, place.y + box.height}, place.x,
          place.y);
  SetPart(PartNameOf(row, 1), partsFile_, font_, 0, 0);
}

void PartWriter::SideWindow(const char* name, int width, int height, const char* background) {
  description_.windowRect = {0, 0, width, height};
  // The movie rectangle is empty but still marked as defined.
  description_.movieRect = {};
  description_.windowDefined = description_.movieDefined = true;
  description_.playerName = name;
  SetPart("#main_window", background, description_.windowRect, 0, 0);
}

}  // namespace classic
