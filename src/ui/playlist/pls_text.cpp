/*
 * Reads and writes the text of PLS lists. Parse goes over the lines once, sorting them into
 * entries, which keep the order of their lines, and a map of titles and lengths by entry number.
 * Only then does it join the two, so a TitleN may stand before its FileN. Lines that ParseKeyLine
 * turns down go to the M3U reader. Format is the way back and numbers the entries afresh from 1.
 */
#include "ui/playlist/pls_text.h"

#include <map>
#include <optional>
#include <string_view>

#include "kit/file/path.h"
#include "ui/playlist/entry_title.h"
#include "ui/playlist/m3u_text.h"

namespace pls_text {

namespace {

enum class Key { kFile, kTitle, kLength, kOther };

// One "Key=value" line of the layout; nullopt for any other line.
struct KeyLine {
  Key key = Key::kOther;
  int number = 0;  // of FileN, TitleN, LengthN
  std::string_view value;
};

// "File12" -> 12; nullopt when the rest is no number of an entry.
std::optional<int> EntryNumber(std::string_view name, std::string_view prefix) {
  // One to nine characters must follow the prefix. Nine digits reach at most 999999999, so the sum
  // below cannot overflow an int.
  if (name.size() <= prefix.size() || name.size() > prefix.size() + 9 || name.substr(0, prefix.size()) != prefix)
    return std::nullopt;
  int number = 0;
  for (const char c : name.substr(prefix.size())) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  // Only the name is lowered for matching; the value is cut from the line itself, so a path keeps
  // its letter case.
  const std::string name = path::ToLowerAscii(line.substr(0, equals));
  KeyLine parsed;
  parsed.value = line.substr(equals + 1);
  // Known keys with nothing to keep come back as kOther. Parse then drops them, where nullopt
  // would send them to the M3U reader as a path.
  if (name == "numberofentries" || name == "version") return parsed;
  for (const auto& [prefix, key] : {std::pair{"file", Key::kFile}, {"title", Key::kTitle}, {"length", Key::kLength}}) {
    if (const std::optional<int> number = EntryNumber(name, prefix)) {
      parsed.key = key;
      parsed.number = *number;
      return parsed;
    }
  }
  // An equals sign alone makes no key: "a=b.mp3" ends here and is read as a path line.
  return std::nullopt;
}

bool IsSectionLine(std::string_view line) { return line.size() >= 2 && line.front() == '[' && line.back() == ']'; }

}  // namespace

std::vector<ListFileEntry> Parse(const std::vector<std::string>& lines) {
  std::vector<ListFileEntry> entries;
  std::vector<int> numbers;  // of each entry; -1 for a path line
  std::map<int, ListFileEntry> info;
  m3u_text::CM3uLines pathLines;
  for (const std::string& line : lines) {
    if (IsSectionLine(line)) continue;
    const std::optional<KeyLine> key = ParseKeyLine(line);
    if (!key) {
      if (std::optional<ListFileEntry> entry = pathLines.Take(line)) {
        entries.push_back(std::move(*entry));
        numbers.push_back(-1);
      }
      continue;
    }
    if (key->key == Key::kFile) {
      entries.push_back(ListFileEntry{std::string(key->value)});
      numbers.push_back(key->number);
    } else if (key->key == Key::kTitle) {
      info[key->number].title = path::ToDisplayText(key->value);
    } else if (key->key == Key::kLength) {
      info[key->number].lengthMs = entry_title::ParseListSeconds(key->value);
    }
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto found = info.find(numbers[i]);
    // Path lines carry -1, a number EntryNumber never gives, so they keep what the M3U reader
    // found.
    if (numbers[i] < 0 || found == info.end()) continue;
    if (!found->second.title.empty()) entries[i].title = found->second.title;
    // Copied rather than moved, as two FileN lines with the same number both take this
    // information.
    entries[i].lengthMs = found->second.lengthMs;
  }
  return entries;
}

std::string Format(const std::vector<ListFileEntry>& entries) {
  std::string text = "[playlist]\r\n";
  int number = 0;
  for (const ListFileEntry& entry : entries) {
    // Counted up before use, so the first entry is 1 and number ends as the count written below, 0
    // for an empty list.
    const std::string n = std::to_string(++number);
    text += "File" + n + "=" + m3u_text::WrittenPath(entry.path) + "\r\n";
    text += "Title" + n + "=" + entry_title::OneLine(entry_title::TitleOrFileName(entry)) + "\r\n";
    text += "Length" + n + "=" + std::to_string(entry_title::ListSeconds(entry)) + "\r\n";
  }
  text += "NumberOfEntries=" + std::to_string(number) + "\r\nVersion=2\r\n";
  return text;
}

}  // namespace pls_text
