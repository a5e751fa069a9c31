/*
 * Converts the playlist editor's picture and colours into a layout and its pictures. The converter
 * describes the window first, then adds buttons, list and times, which collect their art in the
 * sheet inherited from PartWriter. The background is painted separately, and the shape is worked
 * out from it. The finished pictures and layout are handed to the player at the end, because the
 * converter writes into the layout by reference until then.
 */
#include "skin/classic/playlist_converter.h"

#include "kit/text/translated_text.h"
#include "skin/classic/classic_art.h"
#include "skin/classic/part_writer.h"
#include "skin/classic/playlist_sprites.h"

namespace {

using namespace classic;

// These names appear both in the layout's parts and as the names the pictures are saved under, so
// the two uses must agree.
constexpr const char* kBackground = "pl_background.bmp";
constexpr const char* kParts = "pl_parts.bmp";
constexpr const char* kShape = "pl_shape.bmp";

// The frame as the peers lay it out: the edges tiled from their corners
// (the top edge right of the title from the title), the title in the top
// edge's middle, the corners last.
CDIB32 PaintFrame(const ClassicSkin& skin) {
  const CDIB32& pl = skin.playlistEditor;
  constexpr int w = kPlaylistWidth, h = kPlaylistHeight;
  CDIB32 frame;
  if (frame.CreateSurface(w, h) != 0) return frame;
  frame.FillRect(kPlaylistRows.Rect(), skin.playlistColours.background);
  // The title spans 87 to 187. Top tiles start at 25, 50 and 75, then at 187, 212 and 237, so the
  // last of each run reaches under the title or the right corner, which are drawn later and cover
  // it.
  const int titleLeft = (w - kPlaylistTitle.width) / 2, titleRight = titleLeft + kPlaylistTitle.width;
  for (int x = kPlaylistTopLeft.width; x < titleLeft; x += kPlaylistTopTile.width)
    DrawArea(frame, pl, kPlaylistTopTile, {x, 0});
  for (int x = titleRight; x < w - kPlaylistTopRight.width; x += kPlaylistTopTile.width)
    DrawArea(frame, pl, kPlaylistTopTile, {x, 0});
  // At the width of 275 the two bottom corners (125 + 150) already meet, so this loop draws
  // nothing; it would matter for a wider window.
  for (int x = kPlaylistBottomLeft.width; x < w - kPlaylistBottomRight.width; x += kPlaylistBottomTile.width)
    DrawArea(frame, pl, kPlaylistBottomTile, {x, h - kPlaylistBottomTile.height});
  // The sides run from 20 to 194, exactly six tiles of 29.
  for (int y = kPlaylistTopLeft.height; y < h - kPlaylistBottomLeft.height; y += kPlaylistLeftTile.height) {
    DrawArea(frame, pl, kPlaylistLeftTile, {0, y});
    DrawArea(frame, pl, kPlaylistRightTile, {w - kPlaylistRightTile.width, y});
  }
  DrawArea(frame, pl, kPlaylistTitle, {titleLeft, 0});
  DrawArea(frame, pl, kPlaylistTopLeft, {0, 0});
  DrawArea(frame, pl, kPlaylistTopRight, {w - kPlaylistTopRight.width, 0});
  DrawArea(frame, pl, kPlaylistBottomLeft, {0, h - kPlaylistBottomLeft.height});
  DrawArea(frame, pl, kPlaylistBottomRight, {w - kPlaylistBottomRight.width, h - kPlaylistBottomRight.height});
  // The thumb lies on the right edge's tiles, so it has to follow them. It becomes a fixed part of
  // the background.
  DrawArea(frame, pl, kPlaylistScrollThumb, kPlaylistScrollThumbPlace);
  return frame;
}

// Adds the skin to what PartWriter holds. The skin, the description and the notes are kept by
// reference and must outlive the converter.
class PlaylistConverter : public PartWriter {
 public:
  PlaylistConverter(const ClassicSkin& skin, SkinDescription& description, std::vector<std::string>& notes)
      : PartWriter(description, notes, kParts), skin_(skin) {}

  void Window();
  void Buttons();
  void Rows();
  void Times();

 private:
  const ClassicSkin& skin_;
};

void PlaylistConverter::Window() {
  SideWindow("Playlist", kPlaylistWidth, kPlaylistHeight, kBackground);
  Button("#pl_close", skin_.playlistEditor, kPlaylistClose, kPlaylistClose.place,
         QT_TRANSLATE_NOOP("SkinImport", "Close"));
}

// Add and List send their menu's bottom item (add files, open a file or
// list); the small transport buttons do what the main window's do.
void PlaylistConverter::Buttons() {
  // The sprites are namespace constants, so the references in the table stay valid.
  const CDIB32& pl = skin_.playlistEditor;
  const struct {
    const char* stem;
    const ButtonSprite& sprite;
    const char* label;
  } buttons[] = {
      {"#pl_add", kPlaylistAdd, QT_TRANSLATE_NOOP("SkinImport", "Add")},
      {"#pl_list", kPlaylistList, QT_TRANSLATE_NOOP("SkinImport", "Open list")},
      {"#pl_prev", kPlaylistPrevious, QT_TRANSLATE_NOOP("SkinImport", "Previous")},
      {"#pl_play", kPlaylistPlay, QT_TRANSLATE_NOOP("SkinImport", "Play")},
      {"#pl_pause", kPlaylistPause, QT_TRANSLATE_NOOP("SkinImport", "Pause")},
      {"#pl_stop", kPlaylistStop, QT_TRANSLATE_NOOP("SkinImport", "Stop")},
      {"#pl_next", kPlaylistNext, QT_TRANSLATE_NOOP("SkinImport", "Next")},
      {"#pl_eject", kPlaylistEject, QT_TRANSLATE_NOOP("SkinImport", "Open")},
  };
  // CornerButton cuts the normal picture from the corner art at the spot the button covers:
  // Previous at 131, 216 in the window comes from 132, 94 in pledit.bmp. A button without held art
  // uses that same piece for it.
  for (const auto& b : buttons) Button(b.stem, pl, b.sprite, b.sprite.place, b.label);
}

// The box is the background's; the two text colours and the selection's
// side by side.
void PlaylistConverter::Rows() {
  const ControlRow& row = *FindControl("#pl_rows");
  // The background is as large as the window, so one rectangle serves as both source and place.
  const Area box = kPlaylistRows;
  SetPart(PartNameOf(row, 0), kBackground, box.Rect(), box.x, box.y);
  // One pixel per colour; their order, normal, current, selected, is what tells them apart.
  CDIB32 colours;
  colours.CreateSurface(3, 1);
  colours.SetPixel(0, 0, skin_.playlistColours.normal);
  colours.SetPixel(1, 0, skin_.playlistColours.current);
  colours.SetPixel(2, 0, skin_.playlistColours.selected);
  KeepVisible(colours);
  SetPart(PartNameOf(row, 1), kParts, Sheet().Add(colours), 0, 0);
}

// In text.bmp's font, in the bottom-right corner's boxes.
void PlaylistConverter::Times() {
  // The widths are characters times 5 pixels: 55 for eleven such as "13:20/45:10", and 25 for five
  // such as " 3:20".
  TextBox("#pl_times", skin_.text, kBackground, kPlaylistTimesPlace, 11 * 5,
          QT_TRANSLATE_NOOP("SkinImport", "lengths"));
  TextBox("#pl_time", skin_.text, kBackground, kPlaylistTimePlace, 5 * 5, QT_TRANSLATE_NOOP("SkinImport", "time"));
}

}  // namespace

void ConvertClassicPlaylist(const ClassicSkin& skin, ImportedPlayer& player, std::vector<std::string>& notes) {
  if (skin.playlistEditor.IsEmpty()) return;
  // The bottom-right corner reaches to 276 x 110, which takes in the frame's other pieces as well.
  // The held pictures of Add and List lie lower, down to 167, and are left to Button, which drops
  // a button whose art is lacking.
  if (!Fits(skin.playlistEditor, kPlaylistBottomRight) || !Fits(skin.playlistEditor, kPlaylistBottomTile)) {
    notes.push_back(Note(QT_TRANSLATE_NOOP("SkinImport", "pledit.bmp is too small for the playlist editor's frame: no "
                                                         "playlist editor"),
                         {}));
    return;
  }
  ImportedLayout layout{kPlaylistLayoutName, {}};
  PlaylistConverter converter(skin, layout.description, notes);
  converter.Window();
  converter.Buttons();
  converter.Rows();
  converter.Times();
  CDIB32 frame = PaintFrame(skin);
  // Must come before the frame is moved away below. The empty list means that the whole window
  // counts as inside.
  CDIB32 shape = converter.Shape(frame, {}, kShape);
  player.pictures.emplace_back(kBackground, std::move(frame));
  // The sheet is composed once the buttons, colours and font are in it; a part added later would
  // be missing from the picture.
  player.pictures.emplace_back(kParts, converter.Parts());
  if (!shape.IsEmpty()) player.pictures.emplace_back(kShape, std::move(shape));
  player.layouts.push_back(std::move(layout));
  player.description.playlistLayout = kPlaylistLayoutName;
}
