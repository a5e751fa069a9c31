// The lines of a profile file and their edits (see ini_document.h).
#include "kit/profile/ini_document.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "kit/file/regular_file.h"
#include "kit/profile/ini_line.h"

namespace {

// 0 read, or missing (content empty); -1 unreadable, no plain file, or
// larger than a profile may be (also one that grows past it meanwhile).
int ReadPlainFile(const std::string& fullName, std::string& content) {
  const int fd = OpenRegularFile(fullName);
  // A name whose folder part is not a folder (ENOTDIR) counts as missing too, and missing is no
  // error.
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? 0 : -1;
  struct stat info;
  // Tested before the first read, so a file already too large costs no memory.
  int result = fstat(fd, &info) == 0 && static_cast<std::uint64_t>(info.st_size) <= kLargestProfileSize ? 0 : -1;
  char buffer[4096];
  while (result == 0) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    // A read that a signal interrupted before any byte arrived is repeated; 0 bytes mean the end
    // of the file.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) result = -1;
    if (got <= 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
    if (content.size() > kLargestProfileSize) result = -1;
  }
  close(fd);
  return result;
}

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

int CIniDocument::Load(const std::string& fullName) {
  lines_.clear();
  std::string content;
  const int result = ReadPlainFile(fullName, content);
  std::size_t start = 0;
  // Splits at LF and drops one CR before it. A final LF adds no empty line, since start then
  // equals the content's size; a last line without LF still counts.
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string line = content.substr(start, end - start);
    if (line.ends_with('\r')) line.pop_back();
    lines_.push_back(std::move(line));
    start = end + 1;
  }
  return result;
}

std::string CIniDocument::Serialize() const {
  std::string text;
  for (const std::string& line : lines_) text += line + "\r\n";
  return text;
}

// The first matching header wins; a later section of the same name is not searched.
std::size_t CIniDocument::FindSection(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const IniLine line = ParseIniLine(lines_[i]);
    if (line.kind == IniLine::kSection && SameIniName(line.name, section)) return i;
  }
  return npos;
}

std::size_t CIniDocument::SectionEnd(std::size_t header) const {
  std::size_t i = header + 1;
  while (i < lines_.size() && ParseIniLine(lines_[i]).kind != IniLine::kSection) ++i;
  return i;
}

// header must be a found index: npos + 1 wraps to 0, which would search the lines before the first
// section. Callers test for npos first.
std::size_t CIniDocument::FindKey(std::size_t header, std::string_view key) const {
  const std::size_t end = SectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i) {
    const IniLine line = ParseIniLine(lines_[i]);
    if (line.kind == IniLine::kKey && SameIniName(line.name, key)) return i;
  }
  return npos;
}

std::optional<std::string> CIniDocument::Find(std::string_view section, std::string_view key) const {
  const std::size_t header = FindSection(section);
  if (header == npos) return std::nullopt;
  const std::size_t index = FindKey(header, key);
  if (index == npos) return std::nullopt;
  // The parsed value is only a view, so the caller gets a string of its own that outlives later
  // edits.
  return std::string(ParseIniLine(lines_[index]).value);
}

std::vector<std::pair<std::string, std::string>> CIniDocument::Entries(std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> entries;
  const std::size_t header = FindSection(section);
  if (header == npos) return entries;
  for (std::size_t i = header + 1, end = SectionEnd(header); i < end; ++i) {
    const IniLine line = ParseIniLine(lines_[i]);
    // A key written twice is listed twice here, while Find returns its first line.
    if (line.kind == IniLine::kKey) entries.emplace_back(line.name, line.value);
  }
  return entries;
}

void CIniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  std::size_t header = FindSection(section);
  if (header == npos) {
    std::string line(1, '[');
    line.append(section).append(1, ']');
    lines_.push_back(std::move(line));
    // The new header is the last line, so FindKey finds nothing below it and the key lands
    // directly after it.
    header = lines_.size() - 1;
  }
  const std::size_t index = FindKey(header, key);
  if (index != npos) {
    // The key keeps its spelling; a line whose value stays is left as
    // written, blanks and all, so hand-edited lines survive a save.
    const IniLine line = ParseIniLine(lines_[index]);
    // The new text is complete before the assignment replaces the line, as line.name is a view and
    // no copy.
    if (line.value != value) lines_[index] = std::string(line.name) + "=" + std::string(value);
    return;
  }
  // After the section's last entry, so that blank lines before the next
  // section stay where they are.
  std::size_t insertAt = SectionEnd(header);
  while (insertAt > header + 1 && IsBlank(lines_[insertAt - 1])) --insertAt;
  // With "[a]", "x=1", "", "[b]" the section ends at 3 and the blank line moves insertAt back to
  // 2: the key follows "x=1". In an empty section it stops right below the header.
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt),
                std::string(key) + "=" + std::string(value));
}

void CIniDocument::RemoveKey(std::string_view section, std::string_view key) {
  const std::size_t header = FindSection(section);
  if (header == npos) return;
  const std::size_t index = FindKey(header, key);
  if (index != npos) lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(index));
}

void CIniDocument::RemoveSection(std::string_view section) {
  const std::size_t header = FindSection(section);
  if (header == npos) return;
  // SectionEnd is exclusive: the next header stays, but comments and blank lines before it go with
  // the section.
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header),
               lines_.begin() + static_cast<std::ptrdiff_t>(SectionEnd(header)));
}
