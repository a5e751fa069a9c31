// bramble-vxa: vxa pictures for skin authors.
//   make BLACK.bmp WHITE.bmp OUT.vxa   alpha from a pair, as the menu tool does
//   encode IN OUT.vxa [--raw]          any picture the player loads, packed unless --raw
//   decode IN.vxa OUT.bmp              a 32-bit BMP that keeps the alpha
//   info IN.vxa                        the header as one JSON object
// Exit 0 on success; otherwise one line on standard error and exit 1.
// --help prints the usage on standard output.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "formats/vxa_codec.h"
#include "kit/file/file.h"
#include "kit/file/path.h"
#include "kit/surface/bmp_decoder.h"
#include "kit/surface/vxa_conversion.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "bramble-vxa: %s\n", message.c_str());
  return 1;
}

constexpr const char* kUsage =
    "usage: bramble-vxa make BLACK.bmp WHITE.bmp OUT.vxa | encode IN OUT.vxa [--raw] | "
    "decode IN.vxa OUT.bmp | info IN.vxa";

int Usage() { return Fail(kUsage); }

// Drawn over black, a picture is nowhere brighter than drawn over white;
// a pair that is mostly the other way round was given in the wrong order.
bool LooksSwapped(const CDIB32& black, const CDIB32& white) {
  long brighterOverBlack = 0, brighterOverWhite = 0;
  for (int y = 0; y < black.GetHeight(); ++y)
    for (int x = 0; x < black.GetWidth(); ++x) {
      const int b = black.GetPixel(x, y) & 0xFF, w = white.GetPixel(x, y) & 0xFF;
      brighterOverBlack += b > w;
      brighterOverWhite += w > b;
    }
  return brighterOverBlack > brighterOverWhite;
}

bool ReadFile(const std::string& name, std::vector<std::uint8_t>& bytes) {
  CFile file;
  if (file.Read(name) != 0) return false;
  bytes.assign(file.GetMemory(), file.GetMemory() + file.GetSize());
  return true;
}

int WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  return CFile::Write(name, bytes.data(), bytes.size()) == 0 ? 0 : Fail("cannot write " + name);
}

int Make(const std::string& blackName, const std::string& whiteName, const std::string& outName) {
  CDIB32 black, white, out;
  if (black.Load(blackName) != 0) return Fail("cannot load " + blackName);
  if (white.Load(whiteName) != 0) return Fail("cannot load " + whiteName);
  if (vxa_conversion::ComposeMenuPicture(black, white, out) != 0) return Fail("the two pictures differ in size");
  if (LooksSwapped(black, white))
    std::fprintf(stderr, "bramble-vxa: warning: %s is brighter than %s: black and white look swapped (the "
                         "picture over black comes first)\n", blackName.c_str(), whiteName.c_str());
  return out.SaveVxa(outName, nullptr, true) == 0 ? 0 : Fail("cannot write " + outName);
}

// The picture with its own alpha, or alpha 255 where it has none.
bool LoadWithAlpha(const std::string& name, int& width, int& height, std::vector<std::uint32_t>& pixels) {
  std::vector<std::uint8_t> bytes;
  if (!ReadFile(name, bytes)) return false;
  if (path::ToLowerAscii(path::Extension(name)) == "vxa") {
    vxa::Image image;
    if (vxa::Decode(bytes.data(), bytes.size(), image) != vxa::kOk) return false;
    width = image.width, height = image.height, pixels = std::move(image.pixels);
    return true;
  }
  BmpImage image;
  if (!DecodeBmp(bytes.data(), bytes.size(), image)) return false;
  if (!image.hasAlpha)
    for (std::uint32_t& pixel : image.pixels) pixel |= 0xFF000000u;
  width = image.width, height = image.height, pixels = std::move(image.pixels);
  return true;
}

int Encode(const std::string& inName, const std::string& outName, bool compress) {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  if (!LoadWithAlpha(inName, width, height, pixels)) return Fail("cannot load " + inName);
  return WriteFile(outName, vxa::Encode(width, height, pixels.data(), compress));
}

int Decode(const std::string& inName, const std::string& outName) {
  std::vector<std::uint8_t> bytes;
  vxa::Image image;
  if (!ReadFile(inName, bytes)) return Fail("cannot read " + inName);
  if (const int result = vxa::Decode(bytes.data(), bytes.size(), image); result != vxa::kOk)
    return Fail(inName + " is not a readable vxa file (code " + std::to_string(result) + ")");
  return WriteFile(outName, EncodeBmp32(image.width, image.height, image.pixels.data()));
}

int Info(const std::string& inName) {
  std::vector<std::uint8_t> bytes;
  vxa::Header header;
  if (!ReadFile(inName, bytes)) return Fail("cannot read " + inName);
  if (!vxa::HasMagic(bytes.data(), bytes.size())) return Fail(inName + " is no vxa file: it does not start with \"vxa\"");
  if (!vxa::ReadHeader(bytes.data(), bytes.size(), header)) return Fail(inName + " is shorter than a vxa header");
  std::printf("{\"width\":%d,\"height\":%d,\"compressed\":%d,\"rawSize\":%u,\"dataSize\":%u}\n", header.width,
              header.height, header.compressed != 0 ? 1 : 0, header.rawSize, header.dataSize);
  return 0;
}

std::string CurrentFolder() {
  std::vector<char> buffer(4096);
  return getcwd(buffer.data(), buffer.size()) ? std::string(buffer.data()) : std::string("/");
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::printf("%s\n", kUsage);
    return 0;
  }
  CFile::SetBaseDirectory(CurrentFolder());  // a tool's relative names mean the current folder
  if (args.size() == 4 && args[0] == "make") return Make(args[1], args[2], args[3]);
  if (args.size() == 3 && args[0] == "encode") return Encode(args[1], args[2], true);
  if (args.size() == 4 && args[0] == "encode" && args[3] == "--raw") return Encode(args[1], args[2], false);
  if (args.size() == 3 && args[0] == "decode") return Decode(args[1], args[2]);
  if (args.size() == 2 && args[0] == "info") return Info(args[1]);
  return Usage();
}
