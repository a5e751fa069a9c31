// CDIB32: the kit's 32-bit surface. Pixels are 0xAARRGGBB little-endian
// (bytes blue, green, red, alpha), rows top-down, pitch width * 4 bytes.
// A surface loaded from a vxa file has alpha: the automatic blit then
// blends it pixel by pixel; every other surface is drawn with its colour
// key (pixels equal to the key are skipped).
//
// Every blit clips the source rectangle to the source and the destination
// to the target, and does nothing when the result is empty. The colour key
// is compared with the whole 32-bit pixel. The alpha blend computes each
// colour channel as src * A / 256 + dst * (255 - A) / 256 (each term
// truncated), takes the source pixel whole when A = 255 and leaves the
// destination when A = 0; otherwise the destination keeps its alpha byte.
//
// Not thread-safe; a surface belongs to one thread at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/base/rect.h"

class CDIB32 {
 public:
  // Creates width x height pixels, all 0. 0 = done; -1 for a size <= 0
  // or one too large to allocate (the surface is then empty).
  int CreateSurface(int width, int height);
  void Release();  // back to 0 x 0, without alpha
  // Takes over width x height decoded pixels (rows top-down); an empty or
  // mismatched set leaves the surface empty. Alpha flag and key unchanged.
  void Adopt(int width, int height, std::vector<std::uint32_t>&& pixels);

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  bool IsEmpty() const { return width_ <= 0 || height_ <= 0; }
  std::uint32_t* GetPtr() { return pixels_.data(); }
  const std::uint32_t* GetPtr() const { return pixels_.data(); }
  int GetPitch() const { return width_ * 4; }  // bytes
  std::uint32_t GetPixel(int x, int y) const;  // 0 outside
  void SetPixel(int x, int y, std::uint32_t colour);

  bool HasAlpha() const { return hasAlpha_; }
  void SetHasAlpha(bool hasAlpha) { hasAlpha_ = hasAlpha; }
  std::uint32_t GetColorKey() const { return colorKey_; }
  void SetColorKey(std::uint32_t colour) { colorKey_ = colour; }
  void SetColorKeyAt(int x, int y) { colorKey_ = GetPixel(x, y); }

  void Clear(std::uint32_t colour = 0);
  void FillRect(const RECT& rect, std::uint32_t colour);

  // Loads a picture through the file layer: a name whose extension is
  // "vxa" after lower-casing goes to the vxa reader (the surface then has
  // alpha), any other name to the BMP loader (alpha bytes 0). The surface
  // is emptied first; the colour key becomes the colour of pixel (0, 0).
  // 0 = loaded; -1 for an empty name; otherwise the reader's code (vxa: 1
  // unreadable, 2 no surface, 3 cannot unpack; BMP: 1). A picture larger
  // than kLargestPictureSide on a side is not loaded (vxa: 2; BMP: 1).
  int Load(const std::string& fileName);
  // The vxa reader alone, whatever the name.
  int LoadVxa(const std::string& fileName);
  // Writes the whole surface as vxa (packed when asked for and the packed
  // form is small enough). 0 done; 1 a sub-rectangle was asked for, the
  // surface is empty or too large for the format's 32-bit sizes, or the
  // file cannot be created; 2 the write failed; 3 closing failed.
  int SaveVxa(const std::string& fileName, const RECT* subRect = nullptr, bool compress = true) const;

  // Blits from src into this surface at (x, y); srcRect null = whole src.
  void BltFast(const CDIB32& src, int x, int y, const RECT* srcRect = nullptr);   // plain copy
  void BltKeyed(const CDIB32& src, int x, int y, const RECT* srcRect = nullptr);  // skips src's key
  void BltAlpha(const CDIB32& src, int x, int y, const RECT* srcRect = nullptr);  // per-pixel alpha
  void Blt(const CDIB32& src, int x, int y, const RECT* srcRect = nullptr);       // alpha or keyed
  // Scales the source rectangle into dstRect (nearest neighbour), plain copy.
  void BltStretch(const CDIB32& src, const RECT& dstRect, const RECT* srcRect = nullptr);

  // The keyboard focus ring: a dotted line one pixel wide on the border of
  // rect (the part inside the surface), every other pixel inverted, so it
  // shows on any colour and leaves every other pixel as it was.
  void DrawFocusRect(const RECT& rect);

 private:
  std::uint32_t* RowOf(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const std::uint32_t* RowOf(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
  std::uint32_t colorKey_ = 0;
  bool hasAlpha_ = false;
};
