// CSkinAssembler: the skin assembly. A skin description goes in; out come
// the window's picture (background, or the skin's shape picture, and the
// corner picture, whose black pixels the window's shape leaves out), the background as each frame draws it,
// the buttons, sliders and time display, and the rectangles that steer the
// mouse: the movie rectangle, where a drag may not start, and where the
// skin's pointer replaces the system cursor.
//
// The controls are the control table's (skin/control_table.h), built in
// its order. The first assembly creates every control whose first part the
// skin defines. Later ones keep the controls that exist (their values,
// drag and held states survive), rebind them to the new images and
// positions, and create those whose parts a skin defines for the first
// time.
// UI thread only.
#pragma once

#include <string>
#include <vector>

#include "kit/base/rect.h"
#include "kit/base/smart_ptr.h"
#include "kit/surface/dib32.h"
#include "kit/surface/plane_loader.h"
#include "skin/part_record.h"
#include "skin/skin_controls.h"
#include "skin/skin_description.h"

class CMouseEx;
class IControlHost;

class CSkinAssembler {
 public:
  // host: the player the controls' rules read and their values go to;
  // mouse: the application's, which the controls share (null: the controls
  // have none).
  CSkinAssembler(IControlHost* host, CMouseEx* mouse) : host_(host), mouse_(mouse) {}

  // 0, or -1 with nothing changed when the window can have no picture (a
  // side that is not positive, or no memory for it).
  int Assemble(const SkinDescription& skin, const std::string& skinImagePath);
  // The background, then the corner picture without its colour key.
  void DrawBackground(CDIB32* target) const;

  const CDIB32& GetMainPlane() const { return mainPlane_; }
  const RECT& GetMovieRect() const { return movieRect_; }  // in window coordinates
  const std::vector<RECT>& GetControlRects() const { return controlRects_; }
  const RECT& GetBoundsRect() const { return boundsRect_; }
  // The parts as the controls read them (the time parts' positions fixed up).
  const PartTable& GetPartTable() const { return partTable_; }
  CPlaneLoaderBasePre* GetPlaneLoader() const { return planeLoader_.get(); }
  SkinControls& Controls() { return controls_; }
  const SkinControls& Controls() const { return controls_; }

 private:
  // Negative coordinates count from the right or bottom edge of the window.
  POINT FixPosition(int x, int y, const RECT& r) const;
  void MakePlaneLoader(const std::vector<std::string>& imageList);
  void LoadSkinImage(const std::string& path);
  RECT CornerRect() const;
  void PaintMainPlane(const SkinDescription& skin, const PartRecord& bg, CDIB32 plane);
  void PlaceBackground(const PartRecord& bg);
  void BuildControls();
  // One control of its row's kind; nothing when its first part is missing.
  template <class Listener>
  void BuildButton(const ControlRow& row);
  template <class Listener>
  void BuildSlider(const ControlRow& row);
  void BuildTimeDisplay(const ControlRow& row);
  void DescribeMovieAndTime();

  IControlHost* host_;
  CMouseEx* mouse_;
  RECT windowRect_;
  PartTable partTable_;  // the controls point into it; only its contents change
  smart_ptr<CPlaneLoaderBasePre> planeLoader_;
  CDIB32 mainPlane_;
  CDIB32 skinImage_;
  RECT movieRect_;
  RECT boundsRect_;
  std::vector<RECT> controlRects_;
  CDIB32* backgroundPlane_ = nullptr;  // owned by the plane loader
  RECT backgroundSrc_;
  POINT backgroundPos_;
  POINT skinImagePos_;
  SkinControls controls_;
};
