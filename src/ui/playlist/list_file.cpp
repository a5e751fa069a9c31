#include "ui/playlist/list_file.h"

#include <optional>

#include "kit/file/file.h"
#include "kit/file/file_uri.h"
#include "kit/file/line_reader.h"
#include "kit/file/path.h"
#include "ui/playlist/m3u_text.h"
#include "ui/playlist/media_extensions.h"
#include "ui/playlist/pls_text.h"

namespace list_file {

namespace {

std::string Extension(const std::string& path) { return path::ToLowerAscii(path::Extension(path)); }

// A single leading '\' means the root of the program's drive; here there
// is one root.
std::string RootSingleBackslash(std::string line) {
  if (!line.empty() && line[0] == '\\' && (line.size() == 1 || line[1] != '\\')) line[0] = '/';
  return line;
}

// The lines up to the end, or up to a line that is too long (false).
bool ReadLines(const CFile& file, std::vector<std::string>& lines) {
  CLineReader reader(file.GetMemory(), file.GetSize(), kMaxLine + 2);
  reader.SkipUtf8ByteOrderMark();
  std::string line;
  for (;;) {
    const CLineReader::Result result = reader.ReadLine(line);
    if (result == CLineReader::kEnd) return true;
    if (result == CLineReader::kTooLong) return false;
    lines.push_back(line);
  }
}

}  // namespace

std::string ResolveEntry(const std::string& line, const std::string& listPath) {
  if (const std::optional<std::string> path = file_uri::ToPath(line))
    return CFile::Exists(*path) ? *path : std::string();
  const std::string rooted = RootSingleBackslash(line);
  if (CFile::Exists(rooted)) return rooted;
  const std::string_view folder = path::Folder(listPath);
  if (folder.empty() && path::FileName(listPath) == listPath) return {};
  std::string joined(folder);
  joined += '/';
  joined += rooted;
  if (CFile::Exists(joined)) return joined;
  return {};
}

int Read(const std::string& path, const std::function<void(const ListFileEntry&)>& add) {
  if (!media_extensions::IsListFileName(path)) return kNotAList;
  CFile file;
  if (file.Read(path) != 0) return kUnreadable;
  std::vector<std::string> lines;
  const bool whole = ReadLines(file, lines);
  const std::vector<ListFileEntry> entries = Extension(path) == "pls" ? pls_text::Parse(lines) : m3u_text::Parse(lines);
  for (ListFileEntry entry : entries) {
    entry.path = ResolveEntry(entry.path, path);
    if (!entry.path.empty()) add(entry);
  }
  return whole ? kRead : kLineTooLong;
}

int Write(const std::string& path, const std::vector<ListFileEntry>& entries) {
  const std::string extension = Extension(path);
  const std::string text = extension == "pls" ? pls_text::Format(entries) : m3u_text::Format(entries, extension == "m3u8");
  return CFile::WriteAtomically(path, text.data(), text.size()) == 0 ? 0 : -1;
}

}  // namespace list_file
