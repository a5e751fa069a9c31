/*
 * Turns the player's own lists into text and back. ReadKeptList loads the file, Parse judges the
 * two leading lines, ReadBody takes the value lines and entries, and the caller's check has the
 * last word. These steps report alike: an empty string means fine, anything else is the phrase
 * that goes to the log while SetAside renames the file. KeptListText writes the lines the readers
 * expect, so a change to its layout needs the same change in Parse or ReadBody.
 */
#include "ui/playlist/kept_list_file.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "kit/base/error_log.h"
#include "kit/file/file.h"
#include "kit/file/file_uri.h"
#include "kit/file/line_reader.h"
#include "ui/playlist/m3u_text.h"

namespace {

constexpr std::size_t kLargestFile = 64u << 20;
constexpr std::size_t kLineBuffer = 64u << 10;  // a path of PATH_MAX bytes, written as a URI
constexpr std::string_view kHeader = "#EXTM3U";
constexpr std::string_view kKindPrefix = "#BRAMBLE:";
constexpr std::string_view kValuePrefix = "#BRAMBLE-";

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The end check refuses trailing text and from_chars refuses an empty or overflowing number: "1"
// gives 1, while "1a", "0" and "" give nullopt.
std::optional<int> ParseVersion(std::string_view text) {
  int version = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
  if (error != std::errc() || end != text.data() + text.size() || version < 1) return std::nullopt;
  return version;
}

// Reads the lines after the header into list; empty when they are as
// WriteKeptList writes them, else what is wrong. A last line without its
// line end is a file cut short.
std::string ReadBody(CLineReader& reader, KeptList& list) {
  std::optional<ListFileEntry> info;
  std::string line;
  for (;;) {
    const CLineReader::Result result = reader.ReadLine(line);
    if (result == CLineReader::kEnd) break;
    if (result == CLineReader::kTooLong) return "line " + std::to_string(reader.GetLineNumber()) + " is too long";
    if (reader.GetLineEnd() == CLineReader::kNoLineEnd) return "it ends in the middle of a line";
    // A std::string carries a zero byte, but the same path as a C string would end there and name
    // another file.
    if (line.find('\0') != std::string::npos) return "line " + std::to_string(reader.GetLineNumber()) + " holds a zero byte";
    if (std::optional<ListFileEntry> said = m3u_text::ParseExtInf(line)) {
      // Held until the path line that completes the entry.
      info = std::move(said);
    } else if (StartsWith(line, kValuePrefix) && line.find(':') != std::string::npos) {
      // The first colon ends the name, so a value may hold more of them: "#BRAMBLE-CURRENT:3"
      // gives "CURRENT" and "3". The prefix itself has no colon, so the length below cannot go
      // under zero.
      const std::size_t colon = line.find(':');
      list.values.emplace_back(line.substr(kValuePrefix.size(), colon - kValuePrefix.size()), line.substr(colon + 1));
    } else if (m3u_text::IsPathLine(line) && info) {
      // Undoes WrittenPath, which writes some paths as file: URIs; a line that is no such URI is
      // the path itself.
      info->path = file_uri::ToPath(line).value_or(line);
      list.entries.push_back(std::move(*info));
      // A moved-from optional still counts as set; without the reset, a following path line with
      // no "#EXTINF" of its own would be taken as an entry.
      info.reset();
    } else {
      return "line " + std::to_string(reader.GetLineNumber()) + " is not one it writes";
    }
  }
  return info ? "its last entry has no path" : "";
}

// Empty when the file is a whole list of that kind; else what it is.
std::string Parse(const CFile& file, const KeptListKind& kind, KeptList& list, bool& foreign) {
  CLineReader reader(file.GetMemory(), file.GetSize(), kLineBuffer);
  std::string header;
  std::string kindLine;
  // Stays true until the kind line names this kind, so that the log calls the file not the
  // player's rather than damaged. A version that cannot be read counts as damage, a newer one as
  // foreign again.
  foreign = true;
  if (reader.ReadLine(header) != CLineReader::kLine || header != kHeader) return "it is no M3U list";
  if (reader.ReadLine(kindLine) != CLineReader::kLine || !StartsWith(kindLine, kKindPrefix))
    return "it is not one of the player's own";
  const std::string_view named = std::string_view(kindLine).substr(kKindPrefix.size());
  // Without a blank this is npos: the whole rest is the name and the version text is empty, which
  // fails below as unreadable. "kept-playlist 1" splits into "kept-playlist" and "1".
  const std::size_t blank = named.find(' ');
  if (named.substr(0, blank) != kind.name) return "it holds " + std::string(named.substr(0, blank));
  const std::optional<int> version = ParseVersion(blank == std::string_view::npos ? "" : named.substr(blank + 1));
  foreign = false;
  if (!version) return "its version cannot be read";
  // Older versions go through the same ReadBody, so raising kind.version does not by itself turn
  // old files away.
  if (*version > kind.version) {
    foreign = true;
    return "a newer version of the player wrote it";
  }
  return ReadBody(reader, list);
}

// On POSIX the rename replaces a file set aside earlier, so the latest one is kept. If it fails,
// the file stays where it was and the log says so.
void SetAside(const std::string& path, const std::string& why) {
  const std::string aside = SetAsideName(path);
  if (std::rename(path.c_str(), aside.c_str()) == 0)
    CErrorLog::Out("%s: %s; set aside as %s", path.c_str(), why.c_str(), aside.c_str());
  else
    CErrorLog::Out("%s: %s; it cannot be set aside", path.c_str(), why.c_str());
}

}  // namespace

// With duplicate names the first one counts. An absent name and an empty value look the same to
// the caller.
std::string KeptList::Value(const std::string& name) const {
  for (const auto& [key, value] : values)
    if (key == name) return value;
  return {};
}

std::string SetAsideName(const std::string& path) { return path + ".unreadable"; }

KeptFileState ReadKeptList(const std::string& path, const KeptListKind& kind, const KeptListCheck& check) {
  std::error_code error;
  // symlink_status looks at a link itself, so a dangling link is not absent: it goes on to the
  // read, which fails. Errors other than "not found" go on as well.
  if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found)
    return KeptFileState::kAbsent;
  CFile file;
  KeptList list;
  bool foreign = false;
  std::string why;
  const int read = file.Read(path, kLargestFile);
  if (read == 6)
    why = "it is larger than any the player writes";
  else if (read != 0)
    why = "it cannot be read";
  else
    why = Parse(file, kind, list, foreign);
  // Runs only on a list that parsed, so the check may rely on complete entries. Its complaint is
  // logged as damage, since foreign is false by then.
  if (why.empty()) why = check(list);
  if (why.empty()) return KeptFileState::kRead;
  SetAside(path, (foreign ? "not the player's " : "damaged ") + std::string(kind.name) + " (" + why + ")");
  return KeptFileState::kSetAside;
}

// Names and values go out unescaped: a colon in a name or a line end in either would not read back
// as it was.
std::string KeptListText(const KeptListKind& kind, const KeptList& list) {
  std::string text = std::string(kHeader) + "\r\n" + std::string(kKindPrefix) + kind.name + " " +
                     std::to_string(kind.version) + "\r\n";
  for (const auto& [name, value] : list.values) text += std::string(kValuePrefix) + name + ":" + value + "\r\n";
  // Passing false keeps the path's bytes instead of turning them into display text, so the same
  // file is found again.
  for (const ListFileEntry& entry : list.entries) text += m3u_text::FormatEntry(entry, false);
  return text;
}

int WriteKeptList(const std::string& path, const KeptListKind& kind, const KeptList& list) {
  const std::string text = KeptListText(kind, list);
  std::error_code ignored;  // a folder that cannot be made fails the write
  // The overload with an error code reports a filesystem error there instead of throwing, so the
  // caller has just the write's result to look at.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  return CFile::WriteAtomically(path, text.data(), text.size());
}
