// The checks of the pictures a layout names and of the parts drawn from
// them.
#include <cstdint>

#include "formats/vxa_codec.h"
#include "kit/file/file.h"
#include "kit/file/path.h"
#include "kit/image/picture_reader.h"
#include "kit/surface/bmp_decoder.h"
#include "kit/surface/picture_size.h"
#include "kit/text/translated_text.h"
#include "skin/check/check_facts.h"

namespace {

std::string Text(const char* text, std::initializer_list<std::string> arguments = {}) {
  return FillArguments(Translate("SkinCheck", text), arguments);
}

// The member known tells a real size from the zeros of a failure, so that no rectangle is measured
// against a picture that did not load.
struct PictureSize {
  bool known = false;
  int width = 0;
  int height = 0;
};

// Changes ASCII letters only, whatever the locale: "png" becomes "PNG".
std::string UpperAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// Letter case does not matter: "KNOB.VXA" counts as well.
bool IsVxa(const std::string& path) { return path::ToLowerAscii(path::Extension(path)) == "vxa"; }

// The size of a BMP, or of a vxa, as the player would load it; a reason
// in `problem` when it would load nothing.
PictureSize SizeOf(const std::uint8_t* data, std::size_t size, bool vxaName, const std::string& name,
                   std::string& problem) {
  // The name, not the content, picks the decoder: a BMP named ".vxa" is decoded as a vxa and
  // reported when that fails.
  if (vxaName) {
    vxa::Image image;
    if (vxa::Decode(data, size, image) == vxa::kOk) return {true, image.width, image.height};
    problem = Text(QT_TRANSLATE_NOOP("SkinCheck", "%1 is no readable vxa picture: its parts draw nothing"), {name});
    return {};
  }
  BmpImage image;
  if (DecodeBmp(data, size, image)) return {true, image.width, image.height};
  // Asked only after the decoder has failed, to word the reason. "bmp" here therefore means a BMP
  // which DecodeBmp turned down.
  const std::string format = PictureFormat(data, size);
  if (format == "bmp")
    problem = Text(QT_TRANSLATE_NOOP("SkinCheck", "%1 is a BMP the player cannot read (compressed BMPs are not "
                                                  "read): its parts draw nothing"),
                   {name});
  else if (!format.empty())
    problem = Text(QT_TRANSLATE_NOOP("SkinCheck", "%1 is a %2 picture: the player reads BMP and vxa pictures only"),
                   {name, UpperAscii(format)});
  else
    problem = Text(QT_TRANSLATE_NOOP("SkinCheck", "%1 is no picture: the player reads BMP and vxa pictures only"),
                   {name});
  return {};
}

// A vxa the player makes at load from its _b.bmp and _w.bmp pair has the
// pair's size.
PictureSize PairSize(const std::string& vxaPath) {
  CFile file;
  BmpImage image;
  // For "knob.vxa" this is "knob_b.bmp", whose size is taken for the pair's.
  const std::string black = std::string(path::StripExtension(vxaPath)) + "_b.bmp";
  if (file.Read(black, kLargestPictureFile) != 0 || !DecodeBmp(file.GetMemory(), file.GetSize(), image)) return {};
  return {true, image.width, image.height};
}

PictureSize CheckPicture(const std::string& path, const std::string& name, int line,
                         std::vector<LayoutProblem>& problems) {
  CFile file;
  // 0 is success and 1 a file that does not exist; other results share the "cannot be read" text.
  const int read = file.Read(path, kLargestPictureFile);
  if (read != 0) {
    // Comes before the warning, since a vxa without a file of its own is fine when its pair gives
    // a size.
    if (IsVxa(path)) {
      const PictureSize pair = PairSize(path);
      if (pair.known) return pair;
    }
    problems.push_back({Severity::kWarning, line,
                        read == 1 ? Text(QT_TRANSLATE_NOOP("SkinCheck", "%1 does not exist: its parts draw nothing"),
                                         {name})
                                  : Text(QT_TRANSLATE_NOOP("SkinCheck", "%1 cannot be read: its parts draw nothing"),
                                         {name})});
    return {};
  }
  std::string problem;
  const PictureSize size = SizeOf(file.GetMemory(), file.GetSize(), IsVxa(path), name, problem);
  // An empty problem means the picture loaded. On failure size is unknown, and this one warning
  // stands for all parts of the picture.
  if (!problem.empty()) problems.push_back({Severity::kWarning, line, problem});
  return size;
}

// Glyphs a time part's strip must hold: 0-9, the colon and the separator.
int GlyphsOf(int part) {
  // The three parts of the time must follow each other in the part table, starting with
  // "#playtime1"; any other part has a single glyph.
  const int first = FindPart("#playtime1");
  return part >= first && part < first + 3 ? 12 : 1;
}

void CheckRectangle(int part, const PartRecord& record, int line, const PictureSize& size,
                    std::vector<LayoutProblem>& problems) {
  const std::string rectangle = std::to_string(record.srcX) + ", " + std::to_string(record.srcY) + ", " +
                                std::to_string(record.width) + ", " + std::to_string(record.height);
  // Must come before the comparison below, which a negative width could pass: x 10 and width -5
  // would end at 5, inside the picture.
  if (record.width <= 0 || record.height <= 0) {
    problems.push_back({Severity::kWarning, line,
                        Text(QT_TRANSLATE_NOOP("SkinCheck", "%1: the source rectangle %2 is empty: the part draws "
                                                            "nothing"),
                             {PartNames()[part], rectangle})});
    return;
  }
  // Computed in 64 bits, as the numbers stand as written in the layout and 12 times a width of
  // 300000000 is beyond an int. A time part with x 0 and width 9 ends at 108, so its picture must
  // be at least 108 wide.
  const std::int64_t right = std::int64_t{record.srcX} + std::int64_t{record.width} * GlyphsOf(part);
  const std::int64_t bottom = std::int64_t{record.srcY} + record.height;
  // The right and bottom edges are exclusive, so a rectangle that ends exactly at the picture's
  // edge fits.
  if (record.srcX >= 0 && record.srcY >= 0 && right <= size.width && bottom <= size.height) return;
  const std::string picture = record.fileName + " (" + std::to_string(size.width) + " x " +
                              std::to_string(size.height) + ")";
  problems.push_back(
      {Severity::kWarning, line,
       GlyphsOf(part) > 1
           ? Text(QT_TRANSLATE_NOOP("SkinCheck", "%1: the 12 glyphs from %2 do not fit in %3; glyphs outside it "
                                                 "draw nothing"),
                  {PartNames()[part], rectangle, picture})
           : Text(QT_TRANSLATE_NOOP("SkinCheck", "%1: the source rectangle %2 is not inside %3; only what lies "
                                                 "inside is drawn"),
                  {PartNames()[part], rectangle, picture})});
}

}  // namespace

// Goes through the pictures first, each loaded once however many parts share it, then measures the
// parts against the sizes found.
void CheckPictures(const CheckFacts& facts, std::vector<LayoutProblem>& problems) {
  std::map<std::string, PictureSize> sizes;
  for (const auto& [path, use] : facts.pictures) sizes[path] = CheckPicture(path, use.name, use.line, problems);
  for (int i = 0; i < kPartCount; ++i) {
    // Holds the part's last valid definition, and partLine the line of that one, so replaced
    // rectangles are not checked.
    const PartRecord& record = facts.parts[i];
    if (!record.defined) continue;
    // The path is there for each defined part, because LineChecker::Part records the part and its
    // picture together.
    const PictureSize& size = sizes[record.imagePath];
    if (size.known) CheckRectangle(i, record, facts.partLine[i], size, problems);
  }
}
