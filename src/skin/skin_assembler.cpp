/*
 * Turns a skin description into the window's picture, the controls and the rectangles that steer
 * the mouse. Assemble fixes the order of the steps: the window rectangle and the part table come
 * first because FixPosition and the part lookups read them, then the plane loader, the painted
 * picture and the controls. The listeners hold the address of partTable_, so a new skin replaces
 * its contents in place, and the builders hand each control they list the new loader and position.
 * DrawBackground later draws each frame from what PlaceBackground stored.
 */
#include "skin/skin_assembler.h"

#include <algorithm>

#include "kit/base/error_log.h"
#include "kit/file/file.h"
#include "skin/button_listeners.h"
#include "skin/equalizer_curve_listener.h"
#include "skin/playlist_rows_listener.h"
#include "skin/picture_listeners.h"
#include "skin/reading_order.h"
#include "skin/slider_listeners.h"
#include "skin/visualiser_listener.h"

namespace {

// Given to FixPosition where a position is taken without subtracting a picture's size.
const RECT kZeroRect{};

// The rows in building order. Each kind draws in its group, whatever the
// numbers: the buttons, then the sliders, then the time display.
std::vector<const ControlRow*> BuildingOrder() {
  // The pointers lead into kControlTable itself, as BuildButton and BuildSlider use a row's
  // address as the key under which its control is found again.
  std::vector<const ControlRow*> rows;
  for (const ControlRow& row : kControlTable)
    if (row.order != 0) rows.push_back(&row);
  // Stable, so rows with the same order number keep their sequence in the table.
  std::stable_sort(rows.begin(), rows.end(), [](const ControlRow* a, const ControlRow* b) { return a->order < b->order; });
  return rows;
}

}  // namespace

// Reads windowRect_, so it gives the new skin's positions only once Assemble has stored that
// rectangle.
POINT CSkinAssembler::FixPosition(int x, int y, const RECT& r) const {
  return ::FixPosition(x, y, r.Width(), r.Height(), windowRect_);
}

int CSkinAssembler::Assemble(const SkinDescription& skin, const std::string& skinImagePath) {
  // Made before any member changes, so that the failing return leaves the earlier assembly as it
  // was.
  CDIB32 plane;
  if (plane.CreateSurface(skin.windowRect.right, skin.windowRect.bottom) != 0) {
    CErrorLog::Out("the window %dx%d cannot have a picture", skin.windowRect.right, skin.windowRect.bottom);
    return -1;
  }
  windowRect_ = skin.windowRect;
  // A copy, because BuildTimeDisplay rewrites positions in it while the description keeps those
  // that were read.
  partTable_ = skin.partTable;
  controlRects_.clear();
  const POINT moviePos = FixPosition(skin.movieRect.left, skin.movieRect.top, kZeroRect);
  // The description's right and bottom hold a width and a height here: 10, 20, 320, 240 becomes
  // (10, 20, 330, 260).
  movieRect_ = {moviePos.x, moviePos.y, moviePos.x + skin.movieRect.right, moviePos.y + skin.movieRect.bottom};
  controlRects_.push_back(movieRect_);
  MakePlaneLoader(skin.imageList);
  const PartRecord& bg = partTable_[FindPart("#main_window")];
  // Must come before PaintMainPlane and CornerRect, which place the corner picture by its size.
  LoadSkinImage(skinImagePath);
  PaintMainPlane(skin, bg, std::move(plane));
  boundsRect_ = UnionRect(bg.srcRect, CornerRect());
  // Only the current skin's lists are emptied. builtButtons and builtSliders stay, so the builders
  // find the controls made for earlier skins.
  controls_.buttons.clear();
  controls_.sliders.clear();
  controls_.described.clear();
  BuildControls();
  // Needs BuildControls to have run: it reads the time parts' fixed positions and the time display
  // made there. Sorting waits until everything is listed.
  DescribeMovieAndTime();
  SortInReadingOrder(controls_.described);
  PlaceBackground(bg);
  return 0;
}

// Pictures load on first use, through the file layer, which finds names
// made on other systems (folders and letter case) as it reads them: a skin
// naming many pictures costs nothing for those it never draws.
void CSkinAssembler::MakePlaneLoader(const std::vector<std::string>& imageList) {
  // One entry more than there are names: it keeps its default value behind the last one, as Set is
  // given a pointer and no count.
  std::vector<SLOAD_CACHE> list(imageList.size() + 1);
  for (std::size_t i = 0; i < imageList.size(); ++i) list[i] = {imageList[i].c_str(), 0};
  auto loader = std::make_shared<CPlaneLoaderBase<CDIB32>>();
  loader->Set(list.data());
  // backgroundPlane_ belongs to the loader replaced here, so PlaceBackground must run before the
  // next DrawBackground.
  planeLoader_ = loader;
}

// A missing corner picture is no error: without a path, or when loading fails, the image is left
// empty and the drawing steps pass over it.
void CSkinAssembler::LoadSkinImage(const std::string& path) {
  skinImage_.Release();
  if (path.empty() || skinImage_.Load(CFile::MakeFullName(path)) != 0) skinImage_.Release();
}

// The corner picture's place at the bottom right: in a 300 x 200 window a 40 x 30 picture gives
// (260, 170, 300, 200).
RECT CSkinAssembler::CornerRect() const {
  const int w = skinImage_.GetWidth();
  const int h = skinImage_.GetHeight();
  const int W = windowRect_.right;
  const int H = windowRect_.bottom;
  return {W - windowRect_.left - w, H - h - windowRect_.top, W, H};
}

void CSkinAssembler::PaintMainPlane(const SkinDescription& skin, const PartRecord& bg, CDIB32 plane) {
  mainPlane_ = std::move(plane);
  // Black is the colour key, so whatever is black in the finished picture lies outside the
  // window's shape.
  mainPlane_.SetColorKey(0);
  const POINT cornerPos = FixPosition(-1, -1, CornerRect());
  // Image number 0 is valid, hence the test against 0 and not for non-zero. A shape picture that
  // yields no plane does not bring the background in its place.
  if (skin.shapeImage >= 0) {
    if (CDIB32* shape = planeLoader_->GetPlane(skin.shapeImage))
      mainPlane_.BltFast(*shape, skin.shapePlace.x, skin.shapePlace.y);
  } else if (CDIB32* bgPlane = planeLoader_->GetPlane(bg.imageNumber)) {
    const POINT bgPos = FixPosition(bg.x, bg.y, bg.srcRect);
    mainPlane_.BltFast(*bgPlane, bgPos.x, bgPos.y, &bg.srcRect);
  }
  if (!skinImage_.IsEmpty()) mainPlane_.BltKeyed(skinImage_, cornerPos.x, cornerPos.y);
  CErrorLog::Out("x:%d,y:%d", mainPlane_.GetWidth(), mainPlane_.GetHeight());
}

// Runs for skins with a shape picture too: that picture only goes into mainPlane_, while the
// frames still draw the background. A null plane is kept and skipped by DrawBackground.
void CSkinAssembler::PlaceBackground(const PartRecord& bg) {
  skinImagePos_ = FixPosition(-1, -1, CornerRect());
  backgroundPlane_ = planeLoader_->GetPlane(bg.imageNumber);
  backgroundSrc_ = bg.srcRect;
  backgroundPos_ = FixPosition(bg.x, bg.y, backgroundSrc_);
}

void CSkinAssembler::DrawBackground(CDIB32* target) const {
  if (!target) return;
  if (backgroundPlane_) target->BltFast(*backgroundPlane_, backgroundPos_.x, backgroundPos_.y, &backgroundSrc_);
  if (!skinImage_.IsEmpty()) target->BltKeyed(skinImage_, skinImagePos_.x, skinImagePos_.y);
}

void CSkinAssembler::BuildControls() {
  // Sorted on the first call and kept for later assemblies.
  static const std::vector<const ControlRow*> rows = BuildingOrder();
  for (const ControlRow* row : rows) {
    // The row's kind picks the listener class. Texts, bars, the visualiser, the equalizer curve
    // and the playlist rows are buttons too, so they are listed and drawn among them.
    switch (row->kind) {
      case ControlKind::kButton: BuildButton<CCommandButtonListener>(*row); break;
      case ControlKind::kToggle: BuildButton<CToggleButtonListener>(*row); break;
      case ControlKind::kReleaseButton: BuildButton<CReleaseButtonListener>(*row); break;
      case ControlKind::kPlayStateMark: BuildButton<CPlayStateMarkListener>(*row); break;
      case ControlKind::kBars: BuildButton<CBarsListener>(*row); break;
      case ControlKind::kIndicator: BuildButton<CIndicatorListener>(*row); break;
      case ControlKind::kClockDigits: BuildButton<CClockDigitsListener>(*row); break;
      case ControlKind::kText: BuildButton<CTextListener>(*row); break;
      case ControlKind::kVisualiser: BuildButton<CVisualiserListener>(*row); break;
      case ControlKind::kPositionSlider: BuildSlider<CPlaySliderEventListener>(*row); break;
      case ControlKind::kVolumeSlider: BuildSlider<CVolumeSliderEventListener>(*row); break;
      case ControlKind::kBalanceSlider: BuildSlider<CBalanceSliderListener>(*row); break;
      case ControlKind::kBandSlider: BuildSlider<CBandSliderListener>(*row); break;
      case ControlKind::kEqualizerCurve: BuildButton<CEqualizerCurveListener>(*row); break;
      case ControlKind::kPlaylistRows: BuildButton<CPlaylistRowsListener>(*row); break;
      case ControlKind::kTimeDisplay: BuildTimeDisplay(*row); break;
      case ControlKind::kBackground:
      case ControlKind::kPointer: break;  // the assembly and the player draw them
    }
  }
}

// The listener, its type and its part index are set once, when the button is made. Later skins
// change only the loader, the mouse and the position.
template <class Listener>
void CSkinAssembler::BuildButton(const ControlRow& row) {
  const int base = FirstPartOf(row);
  const PartRecord& r = partTable_[base];
  if (!r.defined) return;  // an earlier skin's button stays, unlisted
  const POINT pos = FixPosition(r.x, r.y, kZeroRect);  // buttons subtract no width
  // A row seen for the first time gets an empty entry here, which the reference lets the block
  // below fill in place.
  smart_ptr<CGUIButton>& slot = controls_.builtButtons[&row];
  if (!slot) {
    slot = std::make_shared<CGUIButton>();
    auto listener = std::make_shared<Listener>();
    listener->SetControl(&row, host_);
    listener->SetType(KindOf(row).buttonType);
    listener->SetPartTable(&partTable_, base);
    slot->SetEvent(listener);
  }
  // The cast holds only while every listener BuildControls names for BuildButton derives from
  // CGUIPlayerButtonLister.
  auto& listener = *static_cast<CGUIPlayerButtonLister*>(slot->GetEvent());
  listener.SetPlaneLoader(planeLoader_, 0);
  if (mouse_) slot->SetMouse(NotOwned(mouse_));
  slot->SetXY(pos.x, pos.y);
  controls_.buttons.push_back(slot);
  const RECT rect{pos.x, pos.y, pos.x + r.width, pos.y + r.height};
  controlRects_.push_back(rect);
  controls_.described.push_back(MakeButtonAccess(row, *slot, rect, listener));
}

// The box parts after the track: missing ones read as all zero.
template <class Listener>
void CSkinAssembler::BuildSlider(const ControlRow& row) {
  const int k = FirstPartOf(row);
  const PartRecord& r = partTable_[k];
  if (!r.defined) return;
  // b1 places the thumb and b2.x is the track's length; b3 widens the mouse area to the left and
  // above, b4 to the right and below.
  const PartRecord& b1 = partTable_[k + 1];
  const PartRecord& b2 = partTable_[k + 2];
  const PartRecord& b3 = partTable_[k + 3];
  const PartRecord& b4 = partTable_[k + 4];
  const POINT pos = FixPosition(r.x, r.y, kZeroRect);
  smart_ptr<CGUISlider>& slot = controls_.builtSliders[&row];
  if (!slot) {
    slot = std::make_shared<CGUISlider>();
    auto listener = std::make_shared<Listener>();
    listener->SetControl(&row, host_);
    listener->SetPartTable(&partTable_, k);
    listener->SetType(KindOf(row).buttonType);
    listener->Follow(*slot, FrameValues{});  // its range before the first frame
    slot->SetEvent(listener);
  }
  static_cast<CGUIPlayerSliderLister*>(slot->GetEvent())->SetPlaneLoader(planeLoader_);
  if (mouse_) slot->SetMouse(NotOwned(mouse_));
  slot->SetXY(pos.x, pos.y);
  const POINT thumbOffset = FixPosition(b1.x, b1.y, kZeroRect);
  slot->thumbOffsetX = thumbOffset.x;
  slot->thumbOffsetY = thumbOffset.y;
  slot->trackLength = b2.x;
  controls_.sliders.push_back(slot);
  // A 200 x 10 track at (50, 100) with b3 at (5, 4) and b4 at (6, 3) gives (45, 96, 256, 113).
  const RECT rect{pos.x - b3.x, pos.y - b3.y, pos.x + r.width + b4.x, pos.y + r.height + b4.y};
  controlRects_.push_back(rect);
  controls_.described.push_back(MakeSliderAccess(row, *slot, rect));
}

// The time parts' positions are fixed up here, a glyph's width subtracted.
void CSkinAssembler::BuildTimeDisplay(const ControlRow& row) {
  const int d = FirstPartOf(row);
  // The results go back into partTable_, where DescribeMovieAndTime reads them as final window
  // coordinates.
  for (int i = d; i < d + KindOf(row).parts; ++i) {
    PartRecord& record = partTable_[i];
    if (!record.defined) continue;
    const POINT pos = FixPosition(record.x, record.y, record.srcRect);
    record.x = pos.x;
    record.y = pos.y;
  }
  // Made even when the skin defines no time part; DescribeMovieAndTime then finds no cells and
  // does not list it.
  if (!controls_.timeDisplay) {
    controls_.timeDisplay = std::make_shared<CPlayerDigit>();
    controls_.timeDisplay->SetPartTable(&partTable_, d);
  }
  controls_.timeDisplay->SetPlaneLoader(planeLoader_);
}

// The movie, when the skin has one, and the time display, over the cells
// its defined records draw (five for a time, one for the separator).
void CSkinAssembler::DescribeMovieAndTime() {
  if (!IsRectEmpty(movieRect_)) controls_.described.push_back(MakeMovieAccess(movieRect_));
  const int d = FindPart("#playtime1");
  RECT cells{};
  for (int i = d; i < d + 3; ++i) {
    const PartRecord& record = partTable_[i];
    if (!record.defined) continue;
    // With x 100 and width 8, a time record covers 100 to 140, the separator 100 to 108.
    const int count = i == d + 2 ? 1 : 5;
    cells = UnionRect(cells, {record.x, record.y, record.x + count * record.width, record.y + record.height});
  }
  if (!IsRectEmpty(cells)) controls_.described.push_back(MakeTimeAccess(*controls_.timeDisplay, cells));
}
