/*
 * Reads and writes list files as plain text. Reading checks the extension, loads the whole file,
 * then filters each line and resolves it to an existing path before passing it to the callback.
 * Writing stores the entries as they stand, without making them relative to the list.
 */
#include "ui/playlist_file.h"

#include "kit/file/file.h"
#include "kit/file/line_reader.h"
#include "kit/file/path.h"

namespace playlist_file {

namespace {

// The empty test must come first, since line[0] is read next.
bool IsSkippedLine(const std::string& line) {
  return line.empty() || line[0] == '#' || line.compare(0, 2, "//") == 0;
}

// A single leading '\' means the root of the program's drive; here there
// is one root.
std::string RootSingleBackslash(std::string line) {
  // "\a.avi" becomes "/a.avi", while a line starting with two backslashes stays unchanged. Later
  // backslashes are not touched.
  if (!line.empty() && line[0] == '\\' && (line.size() == 1 || line[1] != '\\')) line[0] = '/';
  return line;
}

}  // namespace

bool IsListFileName(const std::string& path) {
  const std::string_view extension = path::Extension(path);
  return extension == "m3u" || extension == "pls";
}

std::string ResolveEntry(const std::string& line, const std::string& listPath) {
  if (CFile::Exists(line)) return line;
  const std::string_view folder = path::Folder(listPath);
  // A bare list name has no folder to join, and going on would wrongly look for "/" plus the line
  // at the root.
  if (folder.empty() && path::FileName(listPath) == listPath) return {};
  std::string joined(folder);
  joined += '/';
  joined += line;
  if (CFile::Exists(joined)) return joined;
  return {};
}

int Read(const std::string& path, const std::function<void(const std::string&)>& add) {
  if (!IsListFileName(path)) return kNotAList;
  CFile file;
  if (file.Read(path) != 0) return kUnreadable;
  CLineReader reader(file.GetMemory(), file.GetSize(), kMaxLine + 2);
  // Left in place, the mark would hide a "#" at the start of the first line.
  reader.SkipUtf8ByteOrderMark();
  std::string line;
  for (;;) {
    const CLineReader::Result result = reader.ReadLine(line);
    if (result == CLineReader::kEnd) return kRead;
    // Entries already handed to add stay with the caller.
    if (result == CLineReader::kTooLong) return kLineTooLong;
    if (IsSkippedLine(line)) continue;
    const std::string entry = ResolveEntry(RootSingleBackslash(line), path);
    if (!entry.empty()) add(entry);
  }
}

int Write(const std::string& path, const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& entry : entries) {
    text += entry;
    text += "\r\n";
  }
  return CFile::Write(path, text.data(), text.size()) == 0 ? 0 : -1;
}

}  // namespace playlist_file
