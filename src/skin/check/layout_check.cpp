#include "skin/check/layout_check.h"

#include <algorithm>
#include <limits>

#include "kit/base/error_log.h"
#include "kit/file/file.h"
#include "kit/file/line_reader.h"
#include "kit/surface/picture_size.h"
#include "kit/text/translated_text.h"
#include "skin/check/check_facts.h"
#include "skin/check/nearest_key.h"
#include "skin/layout_line.h"
#include "skin/layout_reader.h"

namespace {

// Callers wrap the literal in QT_TRANSLATE_NOOP so that the translation tools find it, as they
// cannot see through this function. The arguments fill %1, %2 and so on in order.
std::string Text(const char* text, std::initializer_list<std::string> arguments = {}) {
  return FillArguments(Translate("SkinCheck", text), arguments);
}

bool EndsToken(char c) { return c == ' ' || c == '\t' || c == '\r' || c == ','; }

// The text from the start up to the first blank or comma.
std::string Token(std::string_view text) {
  // Empty when the text is empty or starts with a separator, which the callers take to mean that
  // nothing is glued on.
  std::size_t end = 0;
  while (end < text.size() && !EndsToken(text[end])) ++end;
  return std::string(text.substr(0, end));
}

struct NumberKey {
  const char* key;
  int count;
};
// No count may exceed the size of the array n in LineChecker::Check, which receives the numbers.
constexpr NumberKey kNumberKeys[] = {{"#window", 2}, {"#movie", 4}, {"#dummyskin", 2}};

// One pass over the lines, mirroring the layout reader, that goes on past
// the first error so an author sees every problem at once.
class LineChecker {
 public:
  LineChecker(const std::string& playerPath, std::vector<LayoutProblem>& problems, CheckFacts& facts)
      : playerPath_(playerPath), problems_(problems), facts_(facts) {}

  void Check(int line, std::string_view text);

 private:
  // Stamps the problem with line_, so Check sets that before anything else.
  void Add(Severity severity, std::string text) { problems_.push_back({severity, line_, std::move(text)}); }
  bool Key(LayoutLine& line, const char* key);
  bool Numbers(LayoutLine& line, const char* key, int count, int* values);
  void Part(int index, LayoutLine& line);
  void Shape(LayoutLine& line);
  void OtherLayout(LayoutLine& line, const char* key);
  void CheckWindowSize(int width, int height);
  void NoKey(std::string_view text);

  const std::string& playerPath_;
  std::vector<LayoutProblem>& problems_;
  CheckFacts& facts_;
  int line_ = 0;
};

// A key matches without a word boundary: say what it is read as when
// something other than a blank or comma follows it.
bool LineChecker::Key(LayoutLine& line, const char* key) {
  if (!line.MatchKey(key)) return false;
  // Noted before the rest of the line is read, so that a key with broken numbers is not reported
  // as missing too.
  facts_.keysWritten.insert(key);
  // For "#windows 275,116" the rest is "s 275,116", so "s" is reported as glued on. It is only a
  // warning: the key counts and its line is read on.
  const std::string glued = Token(line.Rest());
  if (!glued.empty())
    Add(Severity::kWarning, Text(QT_TRANSLATE_NOOP("SkinCheck", "%1%2 is read as %1 followed by \"%2\""),
                                 {key, glued}));
  return true;
}

// Reads count numbers into values, which must have room for them. On false the entries from the
// failed one on are not to be used, so callers drop the line.
bool LineChecker::Numbers(LayoutLine& line, const char* key, int count, int* values) {
  for (int i = 0; i < count; ++i) {
    // Kept so that the text the number took up can be cut out afterwards, for the warning below.
    const std::string_view before = line.Rest();
    if (!line.ReadNumber(values[i])) {
      Add(Severity::kError,
          Text(QT_TRANSLATE_NOOP("SkinCheck", "%1 needs %2 numbers: number %3 is missing or not a number"),
               {key, std::to_string(count), std::to_string(i + 1)}));
      return false;
    }
    const std::string_view after = line.Rest();
    const std::string glued = Token(after);
    // In "275px,116" the "px" makes the reading of the second number fail, which gives an error,
    // so a warning here would tell the same thing twice. Only text after the last number needs its
    // own.
    if (glued.empty() || i + 1 < count) continue;  // an earlier one fails the next number
    // Both views end where the line ends, so the difference of their lengths is what was read.
    // With "116px" as the last number, before less after leaves "116", and the warning shows
    // "116px" read as 116.
    std::string written(before.substr(0, before.size() - after.size()));
    // Drops the separators that stood before the number.
    written.erase(0, written.find_first_not_of(" \t\r,"));
    Add(Severity::kWarning,
        Text(QT_TRANSLATE_NOOP("SkinCheck", "\"%1\" reads as %2: the text after the number is ignored"),
             {written + glued, std::to_string(values[i])}));
  }
  return true;
}

void LineChecker::CheckWindowSize(int width, int height) {
  // A side exactly at the limit passes.
  if (width <= kLargestPictureSide && height <= kLargestPictureSide) return;
  Add(Severity::kError,
      Text(QT_TRANSLATE_NOOP("SkinCheck", "the window is %1x%2, larger than %3 pixels on a side: the player "
                                          "refuses the layout"),
           {std::to_string(width), std::to_string(height), std::to_string(kLargestPictureSide)}));
}

// The index serves PartNames(), facts_.parts and facts_.partLine alike, so the three must keep the
// same order. The six numbers are the source x, y, width and height, then the place x and y.
void LineChecker::Part(int index, LayoutLine& line) {
  const char* name = PartNames()[index];
  std::string fileName;
  int n[6];
  if (!line.ReadFileName(fileName)) {
    Add(Severity::kError, Text(QT_TRANSLATE_NOOP("SkinCheck", "%1 needs a file name followed by a comma"), {name}));
    return;
  }
  // Nothing is recorded until all six numbers are read, so a broken repeat leaves an earlier good
  // definition in force.
  if (!Numbers(line, name, 6, n)) return;
  // Line numbers start at 1, so 0 means the part has not been given yet.
  if (facts_.partLine[index] != 0)
    Add(Severity::kNote, Text(QT_TRANSLATE_NOOP("SkinCheck", "%1 is given again: this line replaces line %2"),
                              {name, std::to_string(facts_.partLine[index])}));
  PartRecord& record = facts_.parts[index];
  record.fileName = fileName;
  // Must be spelt exactly as the key put into facts_.pictures below, because CheckPictures looks
  // up the picture's size by it.
  record.imagePath = playerPath_ + "/" + fileName;
  record.srcX = n[0];
  record.srcY = n[1];
  record.width = n[2];
  record.height = n[3];
  record.x = n[4];
  record.y = n[5];
  record.defined = true;
  facts_.partLine[index] = line_;
  // An entry already there stays, so a picture shared by several parts is reported once, at the
  // first line that names it. The picture of a replaced definition stays listed and is checked
  // too.
  facts_.pictures.emplace(record.imagePath, PictureUse{line_, fileName});
}

void LineChecker::Shape(LayoutLine& line) {
  std::string fileName;
  int n[2];
  if (!line.ReadFileName(fileName)) {
    Add(Severity::kError, Text(QT_TRANSLATE_NOOP("SkinCheck", "%1 needs a file name followed by a comma"), {"#shape"}));
    return;
  }
  // The two numbers are read only to check them. The picture is listed for CheckPictures only when
  // both are there.
  if (Numbers(line, "#shape", 2, n)) facts_.pictures.emplace(playerPath_ + "/" + fileName, PictureUse{line_, fileName});
}

// Another window's or form's layout, a file of the player's folder.
void LineChecker::OtherLayout(LayoutLine& line, const char* key) {
  // The other layout is only loaded to see whether that works; its lines are not checked here.
  const std::string fileName = line.ReadWord();
  CFile file;
  if (fileName.empty())
    Add(Severity::kWarning, Text(QT_TRANSLATE_NOOP("SkinCheck", "%1 names no layout: the line is ignored"), {key}));
  else if (ReadLayoutBytes(playerPath_, file, fileName) != 0)
    Add(Severity::kWarning, Text(QT_TRANSLATE_NOOP("SkinCheck", "%1 cannot be read: the player goes without it"),
                                 {fileName}));
}

void LineChecker::NoKey(std::string_view text) {
  // A word that lacks only the "#" still gets a hint: "window" is one edit away from "#window".
  const std::string word = Token(text);
  const std::string nearest = NearestKey(word);
  if (!word.empty() && word[0] == '#')
    Add(Severity::kWarning,
        nearest.empty() ? Text(QT_TRANSLATE_NOOP("SkinCheck", "%1: unknown key, the line is ignored"), {word})
                        : Text(QT_TRANSLATE_NOOP("SkinCheck", "%1: did you mean %2?"), {word, nearest}));
  else
    Add(Severity::kWarning,
        nearest.empty() ? Text(QT_TRANSLATE_NOOP("SkinCheck", "the line starts with no key and is ignored"))
                        : Text(QT_TRANSLATE_NOOP("SkinCheck", "the line starts with no key and is ignored: did "
                                                              "you mean %1?"),
                               {nearest}));
}

// Handles one line: the first key that matches decides how the rest is read, and the line is then
// done. Keys match without a word boundary, so where one key begins another the order of the tries
// decides which is read, and reordering them changes the result.
void LineChecker::Check(int number, std::string_view text) {
  line_ = number;
  const std::size_t start = text.find_first_not_of(" \t");
  // A line of blanks alone gives npos and passes silently, as does indented text without "#". Only
  // an indented "#" looks like a key that was meant to work.
  if (start != 0) {
    if (start != std::string_view::npos && text[start] == '#')
      Add(Severity::kWarning,
          Text(QT_TRANSLATE_NOOP("SkinCheck", "the line is indented: a key must start at the first byte, so the "
                                              "line is ignored")));
    return;
  }
  LayoutLine line(text);
  for (int i = 0; i < kPartCount; ++i)
    if (Key(line, PartNames()[i])) return Part(i, line);
  int n[4];
  for (const NumberKey& key : kNumberKeys) {
    if (!Key(line, key.key)) continue;
    // The view compares the characters; comparing the bare pointers would not. The numbers of the
    // other keys are only checked, not kept.
    if (Numbers(line, key.key, key.count, n) && key.key == std::string_view("#window")) {
      CheckWindowSize(n[0], n[1]);
      // Set even when the size was refused just above, so the places of the parts are still
      // checked against it. A later "#window" replaces an earlier one.
      facts_.window = {0, 0, n[0], n[1]};
    }
    return;
  }
  if (Key(line, "#shape")) return Shape(line);
  for (const char* key : {"#equalizer", "#playlist", "#shaded"})
    if (Key(line, key)) return OtherLayout(line, key);
  // What follows is free text, so only text glued to the key is reported.
  if (Key(line, "#name") || Key(line, "#author")) return;
  NoKey(text);
}

// LF alone is fine; say so once, and where the line ends start to differ.
class LineEnds {
 public:
  void See(CLineReader::LineEnd end, int line, std::vector<LayoutProblem>& problems) {
    // A last line without an end says nothing about the form used.
    if (end == CLineReader::kNoLineEnd) return;
    if (first_ == CLineReader::kNoLineEnd) first_ = end;
    if (end != first_ && !mixed_) {
      mixed_ = true;
      problems.push_back({Severity::kNote, line,
                          Text(QT_TRANSLATE_NOOP("SkinCheck", "the line ends are mixed: this line ends with %1, "
                                                              "the first with %2"),
                               {end == CLineReader::kLf ? "LF" : "CR LF", first_ == CLineReader::kLf ? "LF" : "CR LF"})});
    }
  }
  void Finish(std::vector<LayoutProblem>& problems) const {
    // An empty layout, or one line without an end, leaves first_ unset and gets no note.
    if (first_ == CLineReader::kLf && !mixed_)
      problems.push_back({Severity::kNote, 0,
                          Text(QT_TRANSLATE_NOOP("SkinCheck", "the lines end with LF alone: Bramble reads them, "
                                                              "CR LF is the classic form"))});
  }

 private:
  CLineReader::LineEnd first_ = CLineReader::kNoLineEnd;
  bool mixed_ = false;
};

// A key whose line is broken has its error there already.
void CheckRequired(const CheckFacts& facts, std::vector<LayoutProblem>& problems) {
  for (const char* key : {"#window", "#movie", "#main_window"})
    if (!facts.keysWritten.count(key))
      problems.push_back({Severity::kError, 0,
                          Text(QT_TRANSLATE_NOOP("SkinCheck", "%1 is missing: the player refuses a layout without it"),
                               {key})});
}

}  // namespace

std::vector<LayoutProblem> CheckLayoutText(const std::uint8_t* data, std::size_t size, const std::string& playerPath) {
  std::vector<LayoutProblem> problems;
  CheckFacts facts;
  // Holds references to problems and facts, so both are declared before it.
  LineChecker checker(playerPath, problems, facts);
  LineEnds ends;
  // A byte order mark left in would stand before the first key, and that line would match none.
  const std::size_t skip = ByteOrderMarkLength(data, size);
  CLineReader reader(data + skip, size - skip, 256);
  std::string text;
  for (CLineReader::Result read; (read = reader.ReadLine(text)) != CLineReader::kEnd;) {
    const int number = reader.GetLineNumber();
    // Comes before the line is judged, so that skipped and over-long lines count for the line ends
    // as well.
    ends.See(reader.GetLineEnd(), number, problems);
    if (read == CLineReader::kTooLong)
      problems.push_back({Severity::kError, number,
                          Text(QT_TRANSLATE_NOOP("SkinCheck", "the line is longer than 254 bytes: the player stops "
                                                              "reading here"))});
    else if (!LayoutLine(text).IsSkipped())
      checker.Check(number, text);
  }
  // These need the complete facts: a later line can replace a part, and only the last definition
  // is drawn.
  CheckPictures(facts, problems);
  CheckControls(facts, problems);
  CheckPlaces(facts, problems);
  std::stable_sort(problems.begin(), problems.end(), [](const LayoutProblem& a, const LayoutProblem& b) {
    constexpr int kLast = std::numeric_limits<int>::max();
    return (a.line == 0 ? kLast : a.line) < (b.line == 0 ? kLast : b.line);
  });
  CheckRequired(facts, problems);
  ends.Finish(problems);
  return problems;
}

std::vector<LayoutProblem> CheckLayoutFile(const std::string& playerPath) {
  CFile file;
  const int read = ReadLayoutBytes(playerPath, file);
  // 6 is the result for a file over the size limit, which gets its own text; the shift by 20 turns
  // bytes into whole MiB.
  if (read == 6)
    return {{Severity::kError, 0,
             Text(QT_TRANSLATE_NOOP("SkinCheck", "layout.txt is larger than %1 MiB: the player does not read it"),
                  {std::to_string(kLargestLayoutSize >> 20)})}};
  if (read != 0)
    return {{Severity::kError, 0, Text(QT_TRANSLATE_NOOP("SkinCheck", "there is no readable layout.txt"))}};
  // The bytes belong to file, which lives until the call is over.
  return CheckLayoutText(file.GetMemory(), file.GetSize(), playerPath);
}

// Warnings and notes do not count, and an empty list gives false.
bool HasError(const std::vector<LayoutProblem>& problems) {
  return std::any_of(problems.begin(), problems.end(),
                     [](const LayoutProblem& p) { return p.severity == Severity::kError; });
}

std::string FormatProblem(const LayoutProblem& problem, const std::string& file) {
  // The words are only marked for translation here; Translate looks them up below.
  const char* severity = problem.severity == Severity::kError     ? QT_TRANSLATE_NOOP("SkinCheck", "error")
                         : problem.severity == Severity::kWarning ? QT_TRANSLATE_NOOP("SkinCheck", "warning")
                                                                  : QT_TRANSLATE_NOOP("SkinCheck", "note");
  const std::string place = problem.line > 0 ? file + ":" + std::to_string(problem.line) : file;
  return place + ": " + Translate("SkinCheck", severity) + ": " + problem.text;
}

void LogLayoutProblems(const std::string& playerPath) {
  if (!CErrorLog::IsEnabled()) return;
  // The text goes through "%s" because it can hold file names from the layout, whose percent signs
  // would otherwise be taken as a format.
  for (const LayoutProblem& problem : CheckLayoutFile(playerPath))
    CErrorLog::Out("%s", FormatProblem(problem, playerPath + "/layout.txt").c_str());
}
