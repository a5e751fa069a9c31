/*
 * Loads the pictures of a skin into a ClassicSkin, noting each one that is missing or unreadable.
 * Only the main picture is required; the others fail softly, and the converter leaves out what
 * depends on them.
 */
#include "skin/classic/classic_skin.h"

#include "kit/image/picture_reader.h"
#include "kit/text/translated_text.h"
#include "skin/classic/classic_art.h"

namespace {

// Missing and unreadable are kept apart because they lead to different notes.
enum class Found { kNone, kUnreadable, kRead };

Found ReadPictureFile(const ClassicSkinFiles& files, const std::string& stem, CDIB32& picture) {
  std::vector<std::uint8_t> bytes;
  for (const char* extension : {".bmp", ".png"}) {
    if (!files.Read(stem + extension, bytes)) continue;
    // A .bmp that is present but cannot be decoded ends the search; the .png is tried only when no
    // .bmp could be read from the skin.
    if (!ReadPicture(bytes.data(), bytes.size(), picture)) return Found::kUnreadable;
    // Done while the picture holds nothing but the skin's art. Later the importer adds pixels of
    // exactly the key colour, which must not be shifted.
    classic::KeepVisible(picture);
    return Found::kRead;
  }
  return Found::kNone;
}

// Reads stem.bmp (or .png); a note names what is missing and what that
// leaves out of the player.
bool ReadOne(const ClassicSkinFiles& files, const std::string& stem, const char* without, CDIB32& picture,
             std::vector<std::string>& notes) {
  const Found found = ReadPictureFile(files, stem, picture);
  if (found == Found::kRead) return true;
  const char* text = found == Found::kNone ? QT_TRANSLATE_NOOP("SkinImport", "the skin has no %1.bmp: %2")
                                           : QT_TRANSLATE_NOOP("SkinImport", "%1.bmp cannot be read: %2");
  notes.push_back(FillArguments(Translate("SkinImport", text), {stem, Translate("SkinImport", without)}));
  return false;
}

}  // namespace

bool LoadClassicSkin(const ClassicSkinFiles& files, ClassicSkin& skin, std::vector<std::string>& notes) {
  if (!ReadOne(files, "main", QT_TRANSLATE_NOOP("SkinImport", "nothing to import"), skin.main, notes)) return false;
  // The results from here on are ignored: an empty picture is enough to make the converter skip
  // its pieces.
  ReadOne(files, "titlebar", QT_TRANSLATE_NOOP("SkinImport", "no title bar and no Exit button"), skin.titleBar, notes);
  ReadOne(files, "cbuttons", QT_TRANSLATE_NOOP("SkinImport", "no Play, Pause, Stop or Open button"),
          skin.controlButtons, notes);
  ReadOne(files, "posbar", QT_TRANSLATE_NOOP("SkinImport", "no position slider"), skin.positionBar, notes);
  ReadOne(files, "volume", QT_TRANSLATE_NOOP("SkinImport", "no volume slider"), skin.volume, notes);
  // A failed nums_ex gets no note, since numbers takes its place; only when that fails too is the
  // time display reported as left out.
  if (ReadPictureFile(files, "nums_ex", skin.numbers) != Found::kRead)
    ReadOne(files, "numbers", QT_TRANSLATE_NOOP("SkinImport", "no time display"), skin.numbers, notes);
  std::vector<std::uint8_t> bytes;
  // hasRegion separates a skin without region.txt, which stays rectangular without comment, from
  // one whose text turns out unusable, which gets a note.
  skin.hasRegion = files.Read("region.txt", bytes);
  skin.region.assign(bytes.begin(), bytes.end());
  return true;
}
