// CPlayer's skin assembly: the skin description becomes the window's
// picture, the background, the buttons, the sliders and the time display.
// On a second assembly the existing controls stay (with their flags,
// values and drag state) and are rebound to the new images and positions.
#include "kit/base/error_log.h"
#include "kit/file/file.h"
#include "skin/player.h"

namespace {
const RECT kZeroRect{};
}

// Turns a layout position into window coordinates. With a window 300 wide and r 20 wide, x = -1
// gives 300 + 1 - 1 - 20 = 280, flush with the right edge. Zero and positive values pass
// unchanged. Callers that pass kZeroRect get the edge position without a size subtracted.
POINT CPlayer::FixPosition(int x, int y, const RECT& r) const {
  // Negative coordinates count from the right or bottom edge of the window.
  if (x < 0) x = windowRect.right + 1 + x - r.Width();
  if (y < 0) y = windowRect.bottom + 1 + y - r.Height();
  return {x, y};
}

void CPlayer::MakePlaneLoader() {
  loaderNames.clear();
  // Image names come from files made on other systems: resolve their
  // folders and letter case now, so loading finds them.
  for (const std::string& path : skin_.imageList) loaderNames.push_back(CFile::MakeFullName(path));
  // Set receives a pointer without a count, so one zeroed entry stays behind the last name.
  loaderList.assign(loaderNames.size() + 1, SLOAD_CACHE{});
  // The entries point into the strings of loaderNames, which must therefore be complete before
  // this loop and stay unchanged while the list is in use. The order of imageList is kept, so a
  // part's imageNumber still selects its image.
  for (std::size_t i = 0; i < loaderNames.size(); ++i) loaderList[i] = {loaderNames[i].c_str(), 0};
  auto loader = std::make_shared<CPlaneLoaderBase<CDIB32>>();
  loader->Set(loaderList.data());
  planeLoader = loader;
}

void CPlayer::LoadSkinImage() {
  skinImage.Release();
  // An empty path skips the load, and a failed load is released again; either way the assembly
  // goes on without a corner picture.
  if (settings.skinImagePath.empty() || skinImage.Load(CFile::MakeFullName(settings.skinImagePath)) != 0)
    skinImage.Release();
}

// The picture's place in the bottom right corner: a 40 by 30 picture in a 300 by 200 window gives
// (260, 170, 300, 200).
RECT CPlayer::CornerRect() const {
  const int w = skinImage.GetWidth();
  const int h = skinImage.GetHeight();
  const int W = windowRect.right;
  const int H = windowRect.bottom;
  return {W - windowRect.left - w, H - h - windowRect.top, W, H};
}

void CPlayer::PaintMainPlane(const PartRecord& bg) {
  mainPlane.Release();
  mainPlane.CreateSurface(windowRect.right, windowRect.bottom);
  mainPlane.SetColorKey(0);
  const POINT bgPos = FixPosition(bg.x, bg.y, bg.srcRect);
  // With -1, FixPosition puts the rectangle flush with the right and bottom edges, the same corner
  // CornerRect describes.
  const POINT cornerPos = FixPosition(-1, -1, CornerRect());
  // The background goes first, so that the corner picture lies over it. Without a plane for the
  // image this step is skipped.
  if (CDIB32* bgPlane = planeLoader->GetPlane(bg.imageNumber)) mainPlane.BltFast(*bgPlane, bgPos.x, bgPos.y, &bg.srcRect);
  if (!skinImage.IsEmpty()) mainPlane.BltKeyed(skinImage, cornerPos.x, cornerPos.y);
  CErrorLog::Out("x:%d,y:%d", mainPlane.GetWidth(), mainPlane.GetHeight());
}

// The order of the steps matters: the plane loader must exist before anything is painted or built,
// and the corner picture must be loaded before CornerRect measures it.
void CPlayer::AssembleSkin() {
  controlRects.clear();
  const POINT moviePos = FixPosition(skin_.movieRect.left, skin_.movieRect.top, kZeroRect);
  // The layout's right and bottom act as width and height here: (10, 20, 320, 240) becomes (10,
  // 20, 330, 260).
  movieRect = {moviePos.x, moviePos.y, moviePos.x + skin_.movieRect.right, moviePos.y + skin_.movieRect.bottom};
  controlRects.push_back(movieRect);
  MakePlaneLoader();
  const PartRecord& bg = partTable[FindPart("#main_window")];
  LoadSkinImage();
  PaintMainPlane(bg);
  boundsRect = UnionRect(bg.srcRect, CornerRect());
  // This empties only the lists; the slot members still hold the controls, which the build calls
  // reuse and list again.
  buttons.clear();
  sliders.clear();
  BuildButtons();
  BuildSliders();
  BuildTimeDisplay();
  // Positions are worked out once here, so DrawBackground has only to copy pictures.
  skinImageRect = CornerRect();
  skinImagePos = FixPosition(-1, -1, skinImageRect);
  background = bg;
  backgroundPlane = planeLoader->GetPlane(background.imageNumber);
  backgroundSrc = background.srcRect;
  backgroundPos = FixPosition(background.x, background.y, backgroundSrc);
}

// Creates the button on the first assembly and later only hands its listener the new images.
// toggled and disabled are thus starting values: a skin change during playback does not reset the
// transport state. The listener keeps pointing at partTable, whose contents may have changed.
template <class Listener>
void CPlayer::BuildButton(smart_ptr<CGUIButton>& slot, smart_ptr<Listener>& listener, const char* basePart, int type,
                          bool toggled, bool disabled) {
  const int base = FindPart(basePart);
  const PartRecord& r = partTable[base];
  if (!r.defined) return;  // an earlier skin's button stays, unlisted
  const POINT pos = FixPosition(r.x, r.y, kZeroRect);  // buttons subtract no width
  if (assembled && slot) {
    listener->SetPlaneLoader(planeLoader, 0);
  } else {
    slot = std::make_shared<CGUIButton>();
    listener = std::make_shared<Listener>();
    listener->SetMediator(this);
    listener->SetType(type);
    listener->SetPartTable(&partTable, base, 4);
    listener->SetPlaneLoader(planeLoader, 0);
    listener->SetToggled(toggled);
    listener->disabled = disabled;
    slot->SetEvent(listener);
  }
  if (App()) slot->SetMouse(NotOwned(&App()->GetMouse()));
  slot->SetXY(pos.x, pos.y);
  buttons.push_back(slot);
  controlRects.push_back({pos.x, pos.y, pos.x + r.width, pos.y + r.height});
}

// Play, Stop and Pause start disabled because no file is open yet. The call order is also the
// order of the buttons list.
void CPlayer::BuildButtons() {
  BuildButton(playButton, playListener, "#btn_play1", 64, false, true);
  BuildButton(stopButton, stopListener, "#btn_stop1", 64, true, true);
  BuildButton(muteButton, muteListener, "#btn_mute1", 14, false, false);
  BuildButton(pauseButton, pauseListener, "#btn_pause1", 64, true, true);
  BuildButton(openButton, openListener, "#btn_open1", 14, false, false);
  BuildButton(exitButton, exitListener, "#btn_exit1", 64, false, false);
}

// Reads five neighbouring records: the slider at k and its four boxes. Box 1 gives the thumb
// offset, the x of box 2 the track length, and boxes 3 and 4 widen the control's rectangle.
template <class Listener>
void CPlayer::BuildSlider(smart_ptr<CGUISlider>& slot, smart_ptr<Listener>& listener, const char* part) {
  const int k = FindPart(part);
  const PartRecord& r = partTable[k];
  if (!r.defined) return;
  // Missing box parts read as all zero.
  const PartRecord& b1 = partTable[k + 1];
  const PartRecord& b2 = partTable[k + 2];
  const PartRecord& b3 = partTable[k + 3];
  const PartRecord& b4 = partTable[k + 4];
  const POINT pos = FixPosition(r.x, r.y, kZeroRect);
  if (assembled && slot) {
    listener->SetPlaneLoader(planeLoader);
  } else {
    slot = std::make_shared<CGUISlider>();
    listener = std::make_shared<Listener>();
    listener->SetMediator(this);
    listener->SetPartTable(&partTable, k, 5);
    listener->SetPlaneLoader(planeLoader);
    listener->SetType(14);
    slot->SetEvent(listener);
  }
  if (App()) slot->SetMouse(NotOwned(&App()->GetMouse()));
  slot->SetXY(pos.x, pos.y);
  const POINT thumbOffset = FixPosition(b1.x, b1.y, kZeroRect);
  slot->thumbOffsetX = thumbOffset.x;
  slot->thumbOffsetY = thumbOffset.y;
  slot->trackLength = b2.x;
  sliders.push_back(slot);
  // Box 3 extends the rectangle to the left and top, box 4 to the right and bottom. A slider of 80
  // by 10 at (50, 100) with boxes (2, 3) and (4, 5) gives (48, 97, 134, 115).
  controlRects.push_back({pos.x - b3.x, pos.y - b3.y, pos.x + r.width + b4.x, pos.y + r.height + b4.y});
}

void CPlayer::BuildSliders() {
  // Must be read before BuildSlider fills the slot. Only a new slider is locked, so changing the
  // skin while a track plays leaves it free.
  const bool playSliderIsNew = !playSlider;
  BuildSlider(playSlider, playSliderListener, "#play_slider");
  if (playSliderIsNew && playSliderListener) playSliderListener->locked = true;
  BuildSlider(volumeSlider, volumeSliderListener, "#volume_slider");
  if (volumeSlider) volumeSlider->max = 1000;
}

// Resolves the positions in the table itself, so afterwards the records hold window coordinates
// instead of distances from an edge.
void CPlayer::BuildTimeDisplay() {
  const int d = FindPart("#playtime1");
  for (int i = d; i < d + 3; ++i) {
    PartRecord& record = partTable[i];
    if (!record.defined) continue;
    const POINT pos = FixPosition(record.x, record.y, record.srcRect);  // a glyph's width is subtracted
    record.x = pos.x;
    record.y = pos.y;
  }
  if (!assembled || !timeDisplay) {
    timeDisplay = std::make_shared<CPlayerDigit>();
    timeDisplay->SetPartTable(&partTable, d, 1);
  }
  timeDisplay->SetPlaneLoader(planeLoader);
}

// Relies on the planes and positions AssembleSkin left behind. A null target draws nothing and
// still returns 0.
int CPlayer::DrawBackground(CDIB32* target) {
  if (!target) return 0;
  if (backgroundPlane) target->BltFast(*backgroundPlane, backgroundPos.x, backgroundPos.y, &backgroundSrc);
  if (!skinImage.IsEmpty()) target->BltKeyed(skinImage, skinImagePos.x, skinImagePos.y);
  return 0;
}
