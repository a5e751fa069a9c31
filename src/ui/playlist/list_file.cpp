/*
 * Reads playlist files into entries and writes them out, the file name deciding the layout. Read
 * loads the file and gives its text to ReadText, with a check built on ResolveEntry. ReadText
 * gathers the lines, has the PLS or M3U parser turn them into entries, and hands on those the
 * check accepts, under the path it returns. Write formats the whole text in memory before the file
 * is replaced.
 */
#include "ui/playlist/list_file.h"

#include <optional>

#include "kit/file/file.h"
#include "kit/file/file_uri.h"
#include "kit/file/line_reader.h"
#include "kit/file/path.h"
#include "kit/location/location.h"
#include "ui/playlist/m3u_text.h"
#include "ui/playlist/media_extensions.h"
#include "ui/playlist/pls_text.h"

namespace list_file {

namespace {

std::string Extension(std::string_view path) { return path::ToLowerAscii(path::Extension(path)); }

// A single leading '\' means the root of the program's drive; here there
// is one root.
std::string RootSingleBackslash(std::string line) {
  // Only the first character changes: "\music\a.mp3" becomes "/music\a.mp3". Two leading
  // backslashes are left alone.
  if (!line.empty() && line[0] == '\\' && (line.size() == 1 || line[1] != '\\')) line[0] = '/';
  return line;
}

// The lines up to the end, or up to a line that is too long (false).
bool ReadLines(std::string_view text, std::vector<std::string>& lines) {
  CLineReader reader(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), kMaxLine + 2);
  reader.SkipUtf8ByteOrderMark();
  std::string line;
  for (;;) {
    const CLineReader::Result result = reader.ReadLine(line);
    if (result == CLineReader::kEnd) return true;
    // The lines already gathered stay in place, so ReadText can still hand on the entries before
    // the long one.
    if (result == CLineReader::kTooLong) return false;
    lines.push_back(line);
  }
}

}  // namespace

std::string ResolveEntry(const std::string& line, const std::string& listPath) {
  const location::Location location = location::Parse(line);
  if (location.isUrl) return location.text;  // a stream: no file to look for
  if (!location.Accepted()) return {};
  // A file: URI stands for one path, so there is no second try in the list's folder.
  if (const std::optional<std::string> path = file_uri::ToPath(line))
    return CFile::Exists(*path) ? *path : std::string();
  const std::string rooted = RootSingleBackslash(line);
  if (CFile::Exists(rooted)) return rooted;
  const std::string_view folder = path::Folder(listPath);
  // A bare list name has no folder to join, and the entry as it stands was just tried. A list in
  // the root, "/list.m3u", differs from its file name and goes on, since an empty folder plus '/'
  // is right there.
  if (folder.empty() && path::FileName(listPath) == listPath) return {};
  std::string joined(folder);
  joined += '/';
  joined += rooted;
  if (CFile::Exists(joined)) return joined;
  return {};
}

std::optional<ListKind> KindOf(std::string_view path) {
  if (!media_extensions::IsListFileName(path)) return std::nullopt;
  const std::string extension = Extension(path);
  // IsListFileName let through just the extensions of Lists(), so what is left here is "m3u". An
  // extension added there would be read as M3U unless it gets a case of its own.
  return extension == "pls" ? ListKind::kPls : extension == "m3u8" ? ListKind::kM3u8 : ListKind::kM3u;
}

int ReadText(std::string_view text, ListKind kind, const EntryCheck& check, const EntrySink& add) {
  std::vector<std::string> lines;
  const bool whole = ReadLines(text, lines);
  const std::vector<ListFileEntry> entries = kind == ListKind::kPls ? pls_text::Parse(lines) : m3u_text::Parse(lines);
  // A copy, because the checked path replaces the listed one; title and length stay as the list
  // gave them.
  for (ListFileEntry entry : entries) {
    if (std::optional<std::string> checked = check(entry.path)) {
      entry.path = std::move(*checked);
      add(entry);
    }
  }
  return whole ? kRead : kLineTooLong;
}

int Read(const std::string& path, const EntrySink& add) {
  const std::optional<ListKind> kind = KindOf(path);
  if (!kind) return kNotAList;
  CFile file;
  if (file.Read(path) != 0) return kUnreadable;
  const std::string_view text(reinterpret_cast<const char*>(file.GetMemory()), file.GetSize());
  const auto exists = [&path](const std::string& line) -> std::optional<std::string> {
    std::string entry = ResolveEntry(line, path);
    if (entry.empty()) return std::nullopt;
    return entry;
  };
  return ReadText(text, *kind, exists, add);
}

int Write(const std::string& path, const std::vector<ListFileEntry>& entries) {
  const std::optional<ListKind> kind = KindOf(path);
  // For a name that is no list's, kind is empty and equals neither value, which gives extended M3U
  // with the paths' bytes as they are.
  const std::string text = kind == ListKind::kPls ? pls_text::Format(entries) : m3u_text::Format(entries, kind == ListKind::kM3u8);
  return CFile::WriteAtomically(path, text.data(), text.size()) == 0 ? 0 : -1;
}

}  // namespace list_file
