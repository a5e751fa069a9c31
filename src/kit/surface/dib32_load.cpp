// CDIB32: loading pictures through the file layer and saving vxa files.
#include "formats/vxa_codec.h"
#include "kit/file/file.h"
#include "kit/file/path.h"
#include "kit/surface/bmp_decoder.h"
#include "kit/surface/dib32.h"
#include "kit/surface/picture_size.h"

namespace {

bool IsVxaName(const std::string& fileName) { return path::ToLowerAscii(path::Extension(fileName)) == "vxa"; }

}  // namespace

int CDIB32::Load(const std::string& fileName) {
  Release();
  if (fileName.empty()) return -1;
  if (IsVxaName(fileName)) return LoadVxa(fileName);
  CFile file;
  BmpImage image;
  if (file.Read(fileName) != 0 || !DecodeBmp(file.GetMemory(), file.GetSize(), image)) return 1;
  // The kit's picture loader gives alpha 0 everywhere: colour keys and the
  // window shape compare whole pixels.
  for (std::uint32_t& pixel : image.pixels) pixel &= 0x00FFFFFFu;
  Adopt(image.width, image.height, std::move(image.pixels));
  SetColorKeyAt(0, 0);
  return 0;
}

int CDIB32::LoadVxa(const std::string& fileName) {
  Release();
  CFile file;
  if (file.Read(fileName) != 0) return vxa::kUnreadable;
  vxa::Header header;
  if (vxa::ReadHeader(file.GetMemory(), file.GetSize(), header) &&
      (header.width > kLargestPictureSide || header.height > kLargestPictureSide))
    return vxa::kNoSurface;
  vxa::Image image;
  const int result = vxa::Decode(file.GetMemory(), file.GetSize(), image);
  if (result != vxa::kOk) return result;
  Adopt(image.width, image.height, std::move(image.pixels));
  hasAlpha_ = true;
  SetColorKeyAt(0, 0);
  return 0;
}

int CDIB32::SaveVxa(const std::string& fileName, const RECT* subRect, bool compress) const {
  if (subRect != nullptr || IsEmpty()) return 1;
  // rawSize is a 32-bit field: larger surfaces have no vxa form.
  if (static_cast<std::uint64_t>(width_) * height_ * 4 > UINT32_MAX) return 1;
  const std::vector<std::uint8_t> file = vxa::Encode(width_, height_, pixels_.data(), compress);
  return CFile::Write(fileName, file.data(), file.size());
}
