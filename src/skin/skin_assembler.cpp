#include "skin/skin_assembler.h"

#include "kit/base/error_log.h"
#include "kit/file/file.h"
#include "kit/text/translated_text.h"
#include "skin/reading_order.h"

namespace {

const RECT kZeroRect{};

// Play, Stop, Pause and Exit show the image the player picks each frame;
// Mute and Open act on the press, as the sliders do.
constexpr int kTransportButton = kButtonOwnerImage;
constexpr int kPressButton = kButtonTwoState | kButtonPixelExact | kButtonActsOnPress;

}  // namespace

POINT CSkinAssembler::FixPosition(int x, int y, const RECT& r) const {
  return ::FixPosition(x, y, r.Width(), r.Height(), windowRect_);
}

int CSkinAssembler::Assemble(const SkinDescription& skin, const std::string& skinImagePath) {
  CDIB32 plane;
  if (plane.CreateSurface(skin.windowRect.right, skin.windowRect.bottom) != 0) {
    CErrorLog::Out("the window %dx%d cannot have a picture", skin.windowRect.right, skin.windowRect.bottom);
    return -1;
  }
  windowRect_ = skin.windowRect;
  partTable_ = skin.partTable;
  controlRects_.clear();
  const POINT moviePos = FixPosition(skin.movieRect.left, skin.movieRect.top, kZeroRect);
  movieRect_ = {moviePos.x, moviePos.y, moviePos.x + skin.movieRect.right, moviePos.y + skin.movieRect.bottom};
  controlRects_.push_back(movieRect_);
  MakePlaneLoader(skin.imageList);
  const PartRecord& bg = partTable_[FindPart("#main_window")];
  LoadSkinImage(skinImagePath);
  PaintMainPlane(skin, bg, std::move(plane));
  boundsRect_ = UnionRect(bg.srcRect, CornerRect());
  controls_.buttons.clear();
  controls_.sliders.clear();
  controls_.described.clear();
  BuildButtons();
  BuildSliders();
  BuildTimeDisplay();
  DescribeMovieAndTime();
  SortInReadingOrder(controls_.described);
  PlaceBackground(bg);
  return 0;
}

// Pictures load on first use, through the file layer, which finds names
// made on other systems (folders and letter case) as it reads them: a skin
// naming many pictures costs nothing for those it never draws.
void CSkinAssembler::MakePlaneLoader(const std::vector<std::string>& imageList) {
  std::vector<SLOAD_CACHE> list(imageList.size() + 1);
  for (std::size_t i = 0; i < imageList.size(); ++i) list[i] = {imageList[i].c_str(), 0};
  auto loader = std::make_shared<CPlaneLoaderBase<CDIB32>>();
  loader->Set(list.data());
  planeLoader_ = loader;
}

void CSkinAssembler::LoadSkinImage(const std::string& path) {
  skinImage_.Release();
  if (path.empty() || skinImage_.Load(CFile::MakeFullName(path)) != 0) skinImage_.Release();
}

RECT CSkinAssembler::CornerRect() const {
  const int w = skinImage_.GetWidth();
  const int h = skinImage_.GetHeight();
  const int W = windowRect_.right;
  const int H = windowRect_.bottom;
  return {W - windowRect_.left - w, H - h - windowRect_.top, W, H};
}

void CSkinAssembler::PaintMainPlane(const SkinDescription& skin, const PartRecord& bg, CDIB32 plane) {
  mainPlane_ = std::move(plane);
  mainPlane_.SetColorKey(0);
  const POINT cornerPos = FixPosition(-1, -1, CornerRect());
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

template <class Listener>
void CSkinAssembler::BuildButton(smart_ptr<CGUIButton>& slot, smart_ptr<Listener>& listener, const ButtonSpec& description) {
  const int base = FindPart(description.basePart);
  const PartRecord& r = partTable_[base];
  if (!r.defined) return;  // an earlier skin's button stays, unlisted
  const POINT pos = FixPosition(r.x, r.y, kZeroRect);  // buttons subtract no width
  if (slot) {
    listener->SetPlaneLoader(planeLoader_, 0);
  } else {
    slot = std::make_shared<CGUIButton>();
    listener = std::make_shared<Listener>();
    listener->SetMediator(owner_);
    listener->SetType(description.type);
    listener->SetPartTable(&partTable_, base);
    listener->SetPlaneLoader(planeLoader_, 0);
    listener->SetToggled(description.toggled);
    listener->disabled = description.disabled;
    slot->SetEvent(listener);
  }
  if (mouse_) slot->SetMouse(NotOwned(mouse_));
  slot->SetXY(pos.x, pos.y);
  controls_.buttons.push_back(slot);
  const RECT rect{pos.x, pos.y, pos.x + r.width, pos.y + r.height};
  controlRects_.push_back(rect);
  controls_.described.push_back(MakeButtonAccess(description.name, *slot, rect, *listener));
}

void CSkinAssembler::BuildButtons() {
  SkinControls& c = controls_;
  BuildButton(c.playButton, c.playListener,
              {.basePart = "#btn_play1", .type = kTransportButton, .toggled = false, .disabled = true,
               .name = QT_TRANSLATE_NOOP("PlayerControls", "Play")});
  BuildButton(c.stopButton, c.stopListener,
              {.basePart = "#btn_stop1", .type = kTransportButton, .toggled = true, .disabled = true,
               .name = QT_TRANSLATE_NOOP("PlayerControls", "Stop")});
  BuildButton(c.muteButton, c.muteListener,
              {.basePart = "#btn_mute1", .type = kPressButton, .toggled = false, .disabled = false,
               .name = QT_TRANSLATE_NOOP("PlayerControls", "Mute")});
  BuildButton(c.pauseButton, c.pauseListener,
              {.basePart = "#btn_pause1", .type = kTransportButton, .toggled = true, .disabled = true,
               .name = QT_TRANSLATE_NOOP("PlayerControls", "Pause")});
  BuildButton(c.openButton, c.openListener,
              {.basePart = "#btn_open1", .type = kPressButton, .toggled = false, .disabled = false,
               .name = QT_TRANSLATE_NOOP("PlayerControls", "Open")});
  BuildButton(c.exitButton, c.exitListener,
              {.basePart = "#btn_exit1", .type = kTransportButton, .toggled = false, .disabled = false,
               .name = QT_TRANSLATE_NOOP("PlayerControls", "Exit")});
}

template <class Listener>
void CSkinAssembler::BuildSlider(smart_ptr<CGUISlider>& slot, smart_ptr<Listener>& listener, const SliderSpec& description) {
  const int k = FindPart(description.part);
  const PartRecord& r = partTable_[k];
  if (!r.defined) return;
  // Missing box parts read as all zero.
  const PartRecord& b1 = partTable_[k + 1];
  const PartRecord& b2 = partTable_[k + 2];
  const PartRecord& b3 = partTable_[k + 3];
  const PartRecord& b4 = partTable_[k + 4];
  const POINT pos = FixPosition(r.x, r.y, kZeroRect);
  if (slot) {
    listener->SetPlaneLoader(planeLoader_);
  } else {
    slot = std::make_shared<CGUISlider>();
    listener = std::make_shared<Listener>();
    listener->SetMediator(owner_);
    listener->SetPartTable(&partTable_, k);
    listener->SetPlaneLoader(planeLoader_);
    listener->SetType(kPressButton);
    slot->SetEvent(listener);
  }
  if (mouse_) slot->SetMouse(NotOwned(mouse_));
  slot->SetXY(pos.x, pos.y);
  const POINT thumbOffset = FixPosition(b1.x, b1.y, kZeroRect);
  slot->thumbOffsetX = thumbOffset.x;
  slot->thumbOffsetY = thumbOffset.y;
  slot->trackLength = b2.x;
  controls_.sliders.push_back(slot);
  const RECT rect{pos.x - b3.x, pos.y - b3.y, pos.x + r.width + b4.x, pos.y + r.height + b4.y};
  controlRects_.push_back(rect);
  controls_.described.push_back(MakeSliderAccess(description.name, *slot, rect, description.unitsPerValue, description.step));
}

void CSkinAssembler::BuildSliders() {
  SkinControls& c = controls_;
  const bool playSliderIsNew = !c.playSlider;
  // The position in seconds, 5 s a key; the volume in percent, 5 % a key.
  BuildSlider(c.playSlider, c.playSliderListener,
              {.part = "#play_slider", .name = QT_TRANSLATE_NOOP("PlayerControls", "Position"), .unitsPerValue = 1000,
               .step = 5});
  if (playSliderIsNew && c.playSliderListener) c.playSliderListener->locked = true;
  BuildSlider(c.volumeSlider, c.volumeSliderListener,
              {.part = "#volume_slider", .name = QT_TRANSLATE_NOOP("PlayerControls", "Volume"), .unitsPerValue = 10,
               .step = 5});
  if (c.volumeSlider) c.volumeSlider->max = 1000;
}

void CSkinAssembler::BuildTimeDisplay() {
  const int d = FindPart("#playtime1");
  for (int i = d; i < d + 3; ++i) {
    PartRecord& record = partTable_[i];
    if (!record.defined) continue;
    const POINT pos = FixPosition(record.x, record.y, record.srcRect);  // a glyph's width is subtracted
    record.x = pos.x;
    record.y = pos.y;
  }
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
    const int count = i == d + 2 ? 1 : 5;
    cells = UnionRect(cells, {record.x, record.y, record.x + count * record.width, record.y + record.height});
  }
  if (!IsRectEmpty(cells)) controls_.described.push_back(MakeTimeAccess(*controls_.timeDisplay, cells));
}
