/*
 * Turns M3U lines into entries and entries into lines. Parse feeds its lines to one CM3uLines,
 * which holds what an "#EXTINF" line said until a path line takes it; Format puts the header
 * before what FormatEntry gives for each entry. The kept lists use ParseExtInf, IsPathLine and
 * FormatEntry too, so a change to these also affects the files they read back.
 */
#include "ui/playlist/m3u_text.h"

#include "kit/file/file.h"
#include "kit/file/file_uri.h"
#include "kit/file/path.h"
#include "ui/playlist/entry_title.h"

namespace m3u_text {

namespace {

// In lower case, because ParseExtInf lowers the start of the line before comparing.
constexpr std::string_view kExtInf = "#extinf:";

// The first comma that is not inside the quotes of an attribute
// (`#EXTINF:-1 group="a,b",Title`).
std::size_t TitleComma(std::string_view text) {
  // In `-1 group="a,b",Title` the comma at 11 lies inside the quotes and is passed over; the one
  // at 14 is returned.
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (text[i] == ',' && !quoted) return i;
  }
  return std::string_view::npos;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// True for a name such as "#1.mp3", which would be skipped as a comment, for one that a line end
// would split, and for one that is itself a file: URI.
bool ReadsAsAnotherPath(const std::string& path) {
  return !IsPathLine(path) || path.find_first_of("\r\n") != std::string::npos || file_uri::ToPath(path).has_value();
}

}  // namespace

bool IsPathLine(std::string_view line) { return !line.empty() && line[0] != '#' && line.substr(0, 2) != "//"; }

std::optional<ListFileEntry> ParseExtInf(std::string_view line) {
  // substr clamps to the line's length, so a shorter line simply fails to match.
  if (path::ToLowerAscii(line.substr(0, kExtInf.size())) != kExtInf) return std::nullopt;
  const std::string_view rest = line.substr(kExtInf.size());
  const std::size_t comma = TitleComma(rest);
  ListFileEntry info;
  // The duration may be followed by attributes ("-1 tvg-id=...").
  const std::string_view duration = TrimBlanks(rest.substr(0, comma));
  // Without a comma the whole rest is the duration part. "-1 tvg-id=..." is cut at the blank to
  // "-1".
  info.lengthMs = entry_title::ParseListSeconds(duration.substr(0, duration.find(' ')));
  if (comma != std::string_view::npos) info.title = path::ToDisplayText(TrimBlanks(rest.substr(comma + 1)));
  return info;
}

std::optional<ListFileEntry> CM3uLines::Take(const std::string& line) {
  if (std::optional<ListFileEntry> said = ParseExtInf(line)) {
    info_ = std::move(said);
    return std::nullopt;
  }
  // Blank and comment lines leave info_ alone, so it still reaches a path line that follows them.
  if (!IsPathLine(line)) return std::nullopt;
  ListFileEntry entry = info_.value_or(ListFileEntry{});
  entry.path = line;
  // Otherwise the next path without an "#EXTINF" line would inherit this title and length.
  info_.reset();
  return entry;
}

std::vector<ListFileEntry> Parse(const std::vector<std::string>& lines) {
  std::vector<ListFileEntry> entries;
  CM3uLines reader;
  for (const std::string& line : lines)
    if (std::optional<ListFileEntry> entry = reader.Take(line)) entries.push_back(std::move(*entry));
  return entries;
}

std::string WrittenPath(const std::string& path) {
  if (!ReadsAsAnotherPath(path)) return path;
  // The URI is made from the full name, so a relative path that needs this form is written as an
  // absolute one.
  return file_uri::FromPath(CFile::MakeFullName(path));
}

std::string FormatEntry(const ListFileEntry& entry, bool utf8) {
  return "#EXTINF:" + std::to_string(entry_title::ListSeconds(entry)) + "," + entry_title::OneLine(entry.title) + "\r\n" +
         WrittenPath(utf8 ? path::ToDisplayText(entry.path) : entry.path) + "\r\n";
}

std::string Format(const std::vector<ListFileEntry>& entries, bool utf8) {
  std::string text = "#EXTM3U\r\n";
  for (ListFileEntry entry : entries) {
    // Done here and not in FormatEntry, so that a kept list's untitled entry does not come back
    // with its file name as its own title.
    entry.title = entry_title::TitleOrFileName(entry);
    text += FormatEntry(entry, utf8);
  }
  return text;
}

}  // namespace m3u_text
