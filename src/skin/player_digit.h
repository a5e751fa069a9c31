// CPlayerDigit: the play-time display. "#playtime1" shows the position and
// "#playtime2" the length as mm:ss, each from a horizontal strip of glyphs
// (0-9, then the colon as glyph 10); "#playtime3" draws glyph 11 of its
// strip as a separator. Hours are dropped: 61:05 shows as 01:05.
#pragma once

#include "kit/base/smart_ptr.h"
#include "kit/gui/gui_parts.h"
#include "kit/surface/plane_loader.h"
#include "skin/part_record.h"

class CPlayerDigit : public IGUIParts {
 public:
  int Draw(CDIB32* target) override;
  void Reset() override {}
  virtual void SetPartTable(PartTable* table, int basePart);
  virtual void SetPlaneLoader(smart_ptr<CPlaneLoaderBasePre> loader) { planeLoader_ = std::move(loader); }
  virtual CDIB32* GetPlane(int i);
  virtual PartRecord GetPart(int i);

  int position = 0;  // ms
  int length = 0;    // ms

 private:
  void DrawTime(CDIB32* target, const PartRecord& record, int ms);
  void DrawGlyph(CDIB32* target, CDIB32& plane, const PartRecord& record, int glyph, int cell);

  PartTable* partTable_ = nullptr;
  int basePart_ = 0;
  smart_ptr<CPlaneLoaderBasePre> planeLoader_;
};
