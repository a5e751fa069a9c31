#include "ui/gallery/preview_identity.h"

#include "kit/file/file.h"
#include "kit/file/file_stamp.h"
#include "skin/classic/classic_import.h"
#include "skin/classic/classic_players.h"
#include "skin/layout_reader.h"

namespace {

// Raised whenever the previews' drawing changes beyond the program's
// build, such as their size or their transparency.
constexpr int kPreviewVersion = 1;

std::string StampLine(const std::string& fullName) {
  const FileStamp stamp = FileStamp::Of(fullName);
  if (!stamp.exists) return fullName + " none\n";
  return fullName + " " + std::to_string(stamp.size) + " " + std::to_string(stamp.modified) + "\n";
}

// The layout, the archive beside the folder and every picture the layout
// names (a missing one counts too: it may appear).
std::string PlayerFolderStamps(const std::string& folder) {
  std::string text = StampLine(CFile::MakeFullName(folder + "/layout.txt")) + StampLine(CFile::MakeFullName(folder + ".dat"));
  SkinDescription description;
  if (ReadLayoutFile(folder, description).result != 0) return text;
  for (const std::string& image : description.imageList) text += StampLine(CFile::MakeFullName(image));
  return text;
}

}  // namespace

std::string PreviewIdentity(const std::string& source) {
  std::string text = "preview " + std::to_string(kPreviewVersion) + "\nprogram " + StampLine(CFile::ExecutablePath());
  // A classic skin's player is made from the file alone, by an importer
  // whose version its mark holds.
  if (IsClassicSkinFile(source)) return text + ImportMarkOf(source);
  return text + "player " + source + "\n" + PlayerFolderStamps(source);
}
