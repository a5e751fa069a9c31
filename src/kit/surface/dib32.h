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
// A surface may defer its drawing to a recorder (SetRecorder): the
// display's back buffer does, to draw only what changed from one frame to
// the next. Every surface has a generation, which changes whenever its
// pixels may have changed; no two states of any surfaces share one.
//
// Not thread-safe; a surface belongs to one thread at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/base/rect.h"
#include "kit/surface/draw_op.h"

class CDIB32 {
 public:
  CDIB32();
  CDIB32(const CDIB32& other);
  CDIB32(CDIB32&& other) noexcept;
  CDIB32& operator=(const CDIB32& other);
  CDIB32& operator=(CDIB32&& other) noexcept;
  ~CDIB32();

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
  // For writing: what a recorder holds is drawn first.
  std::uint32_t* GetPtr();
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

  std::uint64_t Generation() const { return generation_; }
  // While a recorder is set, the blits, fills and clears of this surface
  // go to it instead of the pixels, and a write through GetPtr or SetPixel
  // first has it draw what it holds. The sources of recorded operations
  // tell it when they lose their pixels. Null: draw at once.
  void SetRecorder(IDrawRecorder* recorder) { recorder_ = recorder; }
  // Carries out one operation, limited to clip; a recorder is bypassed.
  void Draw(const DrawOp& op, const RECT& clip);
  // Stops telling a recorder about this surface as a source.
  void ForgetRecorder() const { watcher_ = nullptr; }

  // The keyboard focus ring: a dotted line one pixel wide on the border of
  // rect (the part inside the surface), every other pixel inverted, so it
  // shows on any colour and leaves every other pixel as it was.
  void DrawFocusRect(const RECT& rect);

 private:
  void Perform(const DrawOp& op);
  void Touch();          // a new generation
  void LoseWatcher();    // the pixels are going: the recorder that holds them as a source hears it
  void DrawRows(const DrawOp& op, const RECT& area);
  void StretchRows(const DrawOp& op, const RECT& area);
  void FocusDots(const DrawOp& op, const RECT& area);
  std::uint32_t* RowOf(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const std::uint32_t* RowOf(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
  std::uint32_t colorKey_ = 0;
  bool hasAlpha_ = false;
  std::uint64_t generation_;
  IDrawRecorder* recorder_ = nullptr;          // takes this surface's drawing
  mutable IDrawRecorder* watcher_ = nullptr;   // holds operations drawing from this surface
};
