#include "skin/classic/classic_skin.h"

#include "kit/image/picture_reader.h"
#include "kit/text/translated_text.h"
#include "skin/classic/classic_art.h"

namespace {

using Read = CZipArchive::Read;

// How reading a picture went: the file's answer, or kNotAPicture.
enum class Found { kRead, kNotAPicture, kFileUnread };

// The defaults stand for a picture found under neither extension; file matters only while found is
// kFileUnread.
struct PictureRead {
  Found found = Found::kFileUnread;
  Read file = Read::kNoMember;  // why, when the file was not read
};

PictureRead ReadPictureFile(const ClassicSkinFiles& files, const std::string& stem, CDIB32& picture) {
  std::vector<std::uint8_t> bytes;
  for (const char* extension : {".bmp", ".png"}) {
    const Read read = files.Read(stem + extension, bytes);
    // Only a missing .bmp lets the .png be tried. A .bmp that is there but cannot be unpacked ends
    // the search, so its own failure is what gets reported.
    if (read == Read::kNoMember) continue;
    if (read != Read::kDone) return {Found::kFileUnread, read};
    if (!ReadPicture(bytes.data(), bytes.size(), picture)) return {Found::kNotAPicture, read};
    classic::KeepVisible(picture);
    return {Found::kRead, read};
  }
  return {};
}

// What is wrong with a picture that is there but was not read, as the
// note says it.
const char* WhyUnread(const PictureRead& read) {
  // Tested before the switch because such a file was unpacked: its file is Read::kDone, which
  // would fall to the default and be reported as an unpacking failure.
  if (read.found == Found::kNotAPicture) return QT_TRANSLATE_NOOP("SkinImport", "%1.bmp cannot be read: %2");
  switch (read.file) {
    case Read::kNoMember:
      return QT_TRANSLATE_NOOP("SkinImport", "the skin has no %1.bmp: %2");
    case Read::kTooLarge:
      return QT_TRANSLATE_NOOP("SkinImport", "%1.bmp is larger than 8 MiB, more than a skin's picture: %2");
    case Read::kWrongSize:
      return QT_TRANSLATE_NOOP("SkinImport", "%1.bmp unpacks to another size than the archive says: %2");
    case Read::kNotWhereSaid:
      return QT_TRANSLATE_NOOP("SkinImport", "%1.bmp is not where the archive says it is: %2");
    default:
      return QT_TRANSLATE_NOOP("SkinImport", "%1.bmp cannot be unpacked: %2");
  }
}

// Reads stem.bmp (or .png); a note names what is missing or wrong and
// what that leaves out of the player.
bool ReadOne(const ClassicSkinFiles& files, const std::string& stem, const char* without, CDIB32& picture,
             std::vector<std::string>& notes) {
  const PictureRead read = ReadPictureFile(files, stem, picture);
  if (read.found == Found::kRead) return true;
  // %1 becomes the stem and %2 the loss, so a missing posbar gives "the skin has no posbar.bmp: no
  // position slider". Both texts were only marked for translation and are looked up here.
  notes.push_back(FillArguments(Translate("SkinImport", WhyUnread(read)), {stem, Translate("SkinImport", without)}));
  return false;
}

// The text file called name, empty when the skin has none.
std::string ReadText(const ClassicSkinFiles& files, const char* name, bool* found = nullptr) {
  std::vector<std::uint8_t> bytes;
  // A member that is read but holds no bytes still counts as found, which the returned text alone
  // could not show.
  const bool read = files.Read(name, bytes) == Read::kDone;
  if (found) *found = read;
  return std::string(bytes.begin(), bytes.end());
}

void ReadPictures(const ClassicSkinFiles& files, ClassicSkin& skin, std::vector<std::string>& notes) {
  ReadOne(files, "titlebar", QT_TRANSLATE_NOOP("SkinImport", "no title bar and no Exit button"), skin.titleBar, notes);
  ReadOne(files, "cbuttons", QT_TRANSLATE_NOOP("SkinImport", "no Play, Pause, Stop or Open button"),
          skin.controlButtons, notes);
  ReadOne(files, "posbar", QT_TRANSLATE_NOOP("SkinImport", "no position slider"), skin.positionBar, notes);
  ReadOne(files, "volume", QT_TRANSLATE_NOOP("SkinImport", "no volume slider"), skin.volume, notes);
  // Must follow the volume picture, which it copies. If that was not read either, balance stays
  // empty too, and the volume's note is the only one.
  if (ReadPictureFile(files, "balance", skin.balance).found != Found::kRead) skin.balance = skin.volume;
  // The flag records which picture numbers holds, as only nums_ex has a minus sign. A note appears
  // only when numbers fails as well.
  skin.numbersExtended = ReadPictureFile(files, "nums_ex", skin.numbers).found == Found::kRead;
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
  // Nothing else is read without the main picture, so a failed load adds exactly one note.
  if (!ReadOne(files, "main", QT_TRANSLATE_NOOP("SkinImport", "nothing to import"), skin.main, notes)) return false;
  ReadPictures(files, skin, notes);
  std::vector<std::uint8_t> pointer;
  if (files.Read("normal.cur", pointer) == Read::kDone) ReadPictureWithAlpha(pointer.data(), pointer.size(), skin.pointer);
  skin.region = ReadText(files, "region.txt", &skin.hasRegion);
  skin.hints = SkinHints::Read(ReadText(files, "skin.hints"));
  skin.playlistColours = ReadPlaylistColours(ReadText(files, "pledit.txt"));
  skin.visColours = ReadVisColours(ReadText(files, "viscolor.txt"));
  return true;
}
