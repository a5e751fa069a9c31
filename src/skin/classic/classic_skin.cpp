#include "skin/classic/classic_skin.h"

#include "kit/image/picture_reader.h"
#include "kit/text/translated_text.h"
#include "skin/classic/classic_art.h"

namespace {

enum class Found { kNone, kUnreadable, kRead };

Found ReadPictureFile(const ClassicSkinFiles& files, const std::string& stem, CDIB32& picture) {
  std::vector<std::uint8_t> bytes;
  for (const char* extension : {".bmp", ".png"}) {
    if (!files.Read(stem + extension, bytes)) continue;
    if (!ReadPicture(bytes.data(), bytes.size(), picture)) return Found::kUnreadable;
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

// The text file called name, empty when the skin has none.
std::string ReadText(const ClassicSkinFiles& files, const char* name, bool* found = nullptr) {
  std::vector<std::uint8_t> bytes;
  const bool read = files.Read(name, bytes);
  if (found) *found = read;
  return std::string(bytes.begin(), bytes.end());
}

void ReadPictures(const ClassicSkinFiles& files, ClassicSkin& skin, std::vector<std::string>& notes) {
  ReadOne(files, "titlebar", QT_TRANSLATE_NOOP("SkinImport", "no title bar and no Exit button"), skin.titleBar, notes);
  ReadOne(files, "cbuttons", QT_TRANSLATE_NOOP("SkinImport", "no Play, Pause, Stop or Open button"),
          skin.controlButtons, notes);
  ReadOne(files, "posbar", QT_TRANSLATE_NOOP("SkinImport", "no position slider"), skin.positionBar, notes);
  ReadOne(files, "volume", QT_TRANSLATE_NOOP("SkinImport", "no volume slider"), skin.volume, notes);
  if (ReadPictureFile(files, "balance", skin.balance) != Found::kRead) skin.balance = skin.volume;
  skin.numbersExtended = ReadPictureFile(files, "nums_ex", skin.numbers) == Found::kRead;
  if (!skin.numbersExtended)
    ReadOne(files, "numbers", QT_TRANSLATE_NOOP("SkinImport", "no time display"), skin.numbers, notes);
  ReadOne(files, "shufrep", QT_TRANSLATE_NOOP("SkinImport", "no shuffle, repeat, equalizer or playlist button"),
          skin.shuffleRepeat, notes);
  ReadOne(files, "monoster", QT_TRANSLATE_NOOP("SkinImport", "no mono and stereo marks"), skin.monoStereo, notes);
  ReadOne(files, "playpaus", QT_TRANSLATE_NOOP("SkinImport", "no play, pause and stop marks"), skin.playStatus,
          notes);
  ReadOne(files, "text", QT_TRANSLATE_NOOP("SkinImport", "no song title and no bit rate"), skin.text, notes);
  ReadOne(files, "pledit", QT_TRANSLATE_NOOP("SkinImport", "no playlist editor"), skin.playlistEditor, notes);
  ReadOne(files, "eqmain", QT_TRANSLATE_NOOP("SkinImport", "no equalizer"), skin.equalizer, notes);
}

}  // namespace

bool LoadClassicSkin(const ClassicSkinFiles& files, ClassicSkin& skin, std::vector<std::string>& notes) {
  if (!ReadOne(files, "main", QT_TRANSLATE_NOOP("SkinImport", "nothing to import"), skin.main, notes)) return false;
  ReadPictures(files, skin, notes);
  std::vector<std::uint8_t> pointer;
  if (files.Read("normal.cur", pointer)) ReadPictureWithAlpha(pointer.data(), pointer.size(), skin.pointer);
  skin.region = ReadText(files, "region.txt", &skin.hasRegion);
  skin.hints = SkinHints::Read(ReadText(files, "skin.hints"));
  skin.playlistColours = ReadPlaylistColours(ReadText(files, "pledit.txt"));
  skin.visColours = ReadVisColours(ReadText(files, "viscolor.txt"));
  return true;
}
