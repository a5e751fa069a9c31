// CDIB32: the kit's 32-bit surface. Pixels are 0xAARRGGBB little-endian
// (bytes blue, green, red, alpha), rows top-down, pitch width * 4 bytes.
// A surface loaded from a vxa file has alpha: the automatic blit then
// blends it pixel by pixel; every other surface is drawn with its colour
// key (pixels equal to the key are skipped).
//
// Every blit clips the source rectangle to the source and the destination
// to the target, and does nothing when the result is empty.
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
  void Release();  // back to 0 x 0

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

  // Loads a picture: a name whose extension is "vxa" after lower-casing
  // goes to the vxa reader, any other name to the picture loader (BMP).
  // The colour key becomes the colour of pixel (0, 0). 0 = loaded.
  int Load(const std::string& fileName);

  // Blits from src into this surface at (x, y); srcRect null = whole src.
  void BltFast(const CDIB32& src, int x, int y, const RECT* srcRect = nullptr);   // plain copy
  void BltKeyed(const CDIB32& src, int x, int y, const RECT* srcRect = nullptr);  // skips src's key
  void BltAlpha(const CDIB32& src, int x, int y, const RECT* srcRect = nullptr);  // per-pixel alpha
  void Blt(const CDIB32& src, int x, int y, const RECT* srcRect = nullptr);       // alpha or keyed
  // Scales the source rectangle into dstRect (nearest neighbour), plain copy.
  void BltStretch(const CDIB32& src, const RECT& dstRect, const RECT* srcRect = nullptr);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
  std::uint32_t colorKey_ = 0;
  bool hasAlpha_ = false;
};
