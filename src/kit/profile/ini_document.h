// CIniDocument: the lines of a profile file, kept as written, with the
// look-ups and edits of the profile functions.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Profile files larger than this are not read: settings take a few lines.
inline constexpr std::size_t kLargestProfileSize = 1u << 20;

class CIniDocument {
 public:
  // 0 read (a missing file reads as empty), -1 the file exists but cannot
  // be read, is no plain file or is larger than kLargestProfileSize (then
  // nothing of it is read).
  int Load(const std::string& fullName);
  std::string Serialize() const;  // every line ended with CR LF

  std::optional<std::string> Find(std::string_view section, std::string_view key) const;
  // Every key of a section with its value, in file order.
  std::vector<std::pair<std::string, std::string>> Entries(std::string_view section) const;
  void Set(std::string_view section, std::string_view key, std::string_view value);
  void RemoveKey(std::string_view section, std::string_view key);
  void RemoveSection(std::string_view section);

 private:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
  std::size_t FindSection(std::string_view section) const;  // index of its header line
  std::size_t SectionEnd(std::size_t header) const;         // the next header, or the end
  std::size_t FindKey(std::size_t header, std::string_view key) const;

  std::vector<std::string> lines_;
};
