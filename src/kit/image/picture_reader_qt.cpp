// Picture reading over QImageReader.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <vector>

#include "kit/image/picture_reader.h"

namespace {

// Wraps the caller's bytes without copying them, so data must outlive the returned array and any
// buffer reading from it.
QByteArray View(const std::uint8_t* data, std::size_t size) {
  return QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

bool Read(const std::uint8_t* data, std::size_t size, CDIB32& surface, bool keepAlpha) {
  // Emptied first, so that each early return leaves no old picture behind.
  surface.Release();
  QByteArray bytes = View(data, size);
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QSize announced = reader.size();
  // The size is checked before decoding, to avoid allocating a huge picture. Some formats announce
  // none, so the decoded image is checked again below.
  if (announced.isValid() && (announced.width() > kLargestPictureSide || announced.height() > kLargestPictureSide))
    return false;
  QImage image = reader.read();
  if (image.isNull() || image.width() > kLargestPictureSide || image.height() > kLargestPictureSide) return false;
  // Premultiplied colours are the colours over black.
  const QImage flat = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int width = flat.width();
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * flat.height());
  for (int y = 0; y < flat.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(flat.constScanLine(y));
    std::uint32_t* out = pixels.data() + static_cast<std::size_t>(y) * width;
    // Half-transparent red, 0x80FF0000, is 0x80800000 once premultiplied; it is stored like that
    // with keepAlpha and as 0x00800000 without.
    for (int x = 0; x < width; ++x) out[x] = keepAlpha ? row[x] : row[x] & 0xFFFFFFu;
  }
  surface.Adopt(width, flat.height(), std::move(pixels));
  surface.SetHasAlpha(keepAlpha);
  return !surface.IsEmpty();
}

}  // namespace

bool ReadPicture(const std::uint8_t* data, std::size_t size, CDIB32& surface) {
  return Read(data, size, surface, false);
}

bool ReadPictureWithAlpha(const std::uint8_t* data, std::size_t size, CDIB32& surface) {
  return Read(data, size, surface, true);
}

// Only the format is detected; the picture is not decoded, so a known format does not promise that
// ReadPicture succeeds.
std::string PictureFormat(const std::uint8_t* data, std::size_t size) {
  QByteArray bytes = View(data, size);
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  return QImageReader::imageFormat(&buffer).toLower().toStdString();
}
