/*
 * Refuses a typed player name with a translated reason, or makes a folder name out of a file's
 * stem. FindProblem runs its checks one after another and reports the first that fails; an empty
 * result means the name passed. FromFileName refuses nothing: it replaces characters and cuts the
 * length instead.
 */
#include "skin/classic/player_folder_name.h"

#include "kit/text/translated_text.h"

namespace player_folder_name {

namespace {

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The reason arrives untranslated, merely marked by QT_TRANSLATE_NOOP at the call, and is looked
// up here with the sentence round it.
std::string Refusal(const std::string& typed, const char* why) {
  return FillArguments(Translate("SkinImport", "%1 cannot name a player: %2"),
                       {typed, Translate("SkinImport", why)});
}

// The last part of a path, trailing '/'s left out.
std::string LastPart(std::string path) {
  while (!path.empty() && path.back() == '/') path.pop_back();
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool HasLongPart(const std::string& path) {
  std::size_t start = 0;
  for (std::size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
    if (slash - start > kLongest) return true;
  // The last part has no '/' after it, so the loop leaves it to this line.
  return path.size() - start > kLongest;
}

}  // namespace

std::string FindProblem(const std::string& typed) {
  if (typed.empty()) return Refusal("\"\"", QT_TRANSLATE_NOOP("SkinImport", "it is empty"));
  for (char c : typed)
    if (IsControl(c)) return Refusal(typed, QT_TRANSLATE_NOOP("SkinImport", "it holds a control character"));
  if (typed.find('\\') != std::string::npos)
    return Refusal(typed, QT_TRANSLATE_NOOP("SkinImport", "it holds a '\\', which the player reads as a '/'"));
  if (!NamesAFolderOfItsOwn(typed))
    return Refusal(typed, QT_TRANSLATE_NOOP("SkinImport", "it names no folder of its own"));
  if (HasLongPart(typed)) return Refusal(typed, QT_TRANSLATE_NOOP("SkinImport", "it is longer than 255 bytes"));
  return {};
}

bool NamesAFolderOfItsOwn(const std::string& path) {
  const std::string last = LastPart(path);
  return !last.empty() && last != "." && last != "..";
}

std::string Writable(std::string name) {
  for (char& c : name)
    if (IsControl(c) || c == '\\') c = '_';
  return name;
}

std::string FromFileName(const std::string& stem) {
  std::string name = stem.empty() || stem[0] == '.' ? "_" : "";
  for (char c : Writable(stem)) {
    // A full name still takes continuation bytes, so that a character ending exactly at the limit
    // is kept and one running past it is seen below: 254 letters and a three-byte character grow
    // to 257 bytes, then are cut back to 254.
    if (name.size() >= kLongest && !IsUtf8Continuation(c)) break;
    name += c;
  }
  while (name.size() > kLongest) {  // a character that began before the limit
    while (IsUtf8Continuation(name.back())) name.pop_back();
    name.pop_back();
  }
  return name;
}

}  // namespace player_folder_name
