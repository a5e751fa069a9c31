/*
 * Keeps two skinned windows arranged around the main window and remembers their places in the
 * settings. No list of docked windows is stored: FollowMain finds them by comparing screen
 * rectangles with lastMain_, the main window's rectangle before the change. A move of the main
 * window leads to FollowMain, a move of a skinned window to Snap, which makes edges meet exactly
 * so that the next FollowMain sees them as docked. Moves made here go through MoveQuietly, so they
 * start no further snapping.
 */
#include "skin/skin_windows.h"

#include <cstdlib>
#include <optional>
#include <vector>

#include "kit/app/app_services.h"
#include "kit/window/main_window.h"
#include "skin/skin_description.h"

namespace {

// The ends are exclusive: 0 to 10 and 10 to 20 do not overlap, so windows that meet only at a
// corner are not docked.
bool Overlap(int aStart, int aEnd, int bStart, int bEnd) { return aStart < bEnd && bStart < aEnd; }

// The move that keeps window (touching before) touching now, if it does.
std::optional<POINT> FollowingMove(const RECT& window, const RECT& before, const RECT& now) {
  const bool sideBySide = Overlap(window.top, window.bottom, before.top, before.bottom);
  const bool stacked = Overlap(window.left, window.right, before.left, before.right);
  // The touched edge decides the move. If a main window 200 high shrinks to 20 in place, a window
  // under it moves up by 180, while one at its right side stays.
  if (stacked && window.top == before.bottom) return POINT{now.left - before.left, now.bottom - before.bottom};
  if (stacked && window.bottom == before.top) return POINT{now.left - before.left, now.top - before.top};
  if (sideBySide && window.left == before.right) return POINT{now.right - before.right, now.top - before.top};
  if (sideBySide && window.right == before.left) return POINT{now.left - before.left, now.top - before.top};
  return std::nullopt;
}

bool Touches(const RECT& window, const RECT& other) { return FollowingMove(window, other, other).has_value(); }

// The nearest of the lines that put a stretch of size at an edge of
// [start, end): beside it or flush with it, as a distance from at.
int Nearest(int at, int size, int start, int end, int best) {
  // best carries the nearest distance so far, and a tie keeps it. For a stretch of 100 at 207 and
  // an edge range of 0 to 300, the lines are -100, 300, 0 and 200; the last wins with -7.
  for (const int line : {start - size, end, start, end - size})
    if (std::abs(line - at) < std::abs(best)) best = line - at;
  return best;
}

}  // namespace

CSkinWindows::CSkinWindows(IAppServices* app, IControlHost* host, PlayerSettings& settings)
    : app_(app), settings_(settings) {
  windows_[kEqualizer] = std::make_unique<CSkinWindow>(app, host, "Bramble Equalizer");
  windows_[kPlaylist] = std::make_unique<CSkinWindow>(app, host, "Bramble Playlist");
  if (CWindow* main = app ? app->GetMainWindow() : nullptr) main->AddHook(this);
}

CSkinWindows::~CSkinWindows() {
  if (CWindow* main = app_ ? app_->GetMainWindow() : nullptr) main->RemoveHook(this);
  // hooked_ is set only where a window existed, so the pointer needs no test here.
  for (int i = 0; i < kWindowCount; ++i)
    if (hooked_[i]) windows_[i]->GetWindow()->RemoveHook(this);
}

WindowPlace& CSkinWindows::PlaceOf(Which which) {
  return which == kPlaylist ? settings_.playlistWindow : settings_.equalizerWindow;
}

RECT CSkinWindows::MainRect() const {
  CWindow* main = app_ ? app_->GetMainWindow() : nullptr;
  return main ? main->GetScreenRect() : RECT{};
}

void CSkinWindows::Load(const std::string& playerPath, const SkinDescription& main) {
  windows_[kEqualizer]->Load(playerPath, main.equalizerLayout);
  windows_[kPlaylist]->Load(playerPath, main.playlistLayout);
  for (int i = 0; i < kWindowCount; ++i) {
    // A window comes into being with its first layout, perhaps players later, so each load looks
    // for one not yet hooked.
    CMainWindow* window = windows_[i]->GetWindow();
    if (window && !hooked_[i]) window->AddHook(this);
    hooked_[i] = hooked_[i] || window;
  }
  // Taken before anything is shown, so that following starts from where the main window is now.
  lastMain_ = MainRect();
  if (loadedOnce_) return;
  loadedOnce_ = true;
  for (int i = 0; i < kWindowCount; ++i)
    if (PlaceOf(static_cast<Which>(i)).shown) Show(static_cast<Which>(i), true);
}

void CSkinWindows::Show(Which which, bool shown) {
  CSkinWindow& window = *windows_[which];
  const bool first = shown && !window.IsShown();
  window.Show(shown);
  // Read back from the window, since without a layout it stays hidden and the settings must say
  // so.
  PlaceOf(which).shown = window.IsShown();
  // Only the step from hidden to shown places a window; showing it again leaves it where it is.
  if (!first || !window.IsShown()) return;
  const WindowPlace& place = PlaceOf(which);
  MoveQuietly(window, place.placed ? POINT{place.x, place.y} : BelowTheStack(window));
}

// Under the main window and those shown in a column below it.
POINT CSkinWindows::BelowTheStack(const CSkinWindow& placed) const {
  const RECT main = MainRect();
  int bottom = main.bottom;
  // Repeated because array order need not be stack order. With the main window's bottom at 200,
  // the playlist at 200 to 400 and the equalizer at 400 to 600, the first pass reaches 400 and the
  // second 600.
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& window : windows_) {
      const RECT r = window->GetScreenRect();
      // The window being placed is already shown by now and must not count as part of the column.
      if (window.get() == &placed || !window->IsShown() || r.left != main.left || r.top != bottom) continue;
      bottom = r.bottom;
      grew = true;
    }
  }
  return {main.left, bottom};
}

void CSkinWindows::MoveQuietly(CSkinWindow& window, POINT topLeft) {
  moving_ = true;
  window.MoveTo(topLeft);
  moving_ = false;
}

void CSkinWindows::Draw() {
  // WndProc listens for moves only; this also catches a change of size, before the windows are
  // drawn.
  FollowMain();
  for (const auto& window : windows_) window->Draw();
}

void CSkinWindows::KeepPlaces() {
  for (int i = 0; i < kWindowCount; ++i) {
    WindowPlace& place = PlaceOf(static_cast<Which>(i));
    place.shown = windows_[i]->IsShown();
    // A hidden window keeps the position stored earlier.
    if (!place.shown) continue;
    const RECT rect = windows_[i]->GetScreenRect();
    place = {true, true, rect.left, rect.top};
  }
}

// Windows docked to the main window move as its edge does; those docked
// to them move with them.
void CSkinWindows::FollowMain() {
  const RECT now = MainRect();
  const RECT before = lastMain_;
  if (now == before) return;
  // Stored before any window moves, so a nested call finds nothing changed.
  lastMain_ = now;
  if (IsRectEmpty(before)) return;
  std::array<std::optional<POINT>, kWindowCount> moves;
  std::array<RECT, kWindowCount> rects;
  for (int i = 0; i < kWindowCount; ++i) {
    // All rectangles are taken before the first move, so docking is judged on the old arrangement.
    rects[i] = windows_[i]->GetScreenRect();
    if (windows_[i]->IsShown()) moves[i] = FollowingMove(rects[i], before, now);
  }
  // Passes a move along chains of touching windows. A move once set is not replaced, so the passes
  // come to an end.
  for (bool more = true; more;) {
    more = false;
    for (int i = 0; i < kWindowCount; ++i)
      for (int j = 0; j < kWindowCount && !moves[i] && windows_[i]->IsShown(); ++j)
        if (moves[j] && Touches(rects[i], rects[j])) moves[i] = moves[j], more = true;
  }
  for (int i = 0; i < kWindowCount; ++i)
    if (moves[i]) MoveQuietly(*windows_[i], {rects[i].left + moves[i]->x, rects[i].top + moves[i]->y});
}

void CSkinWindows::Snap(CSkinWindow& moved) {
  const RECT r = moved.GetScreenRect();
  std::vector<RECT> others{MainRect()};
  for (const auto& window : windows_)
    if (window.get() != &moved && window->IsShown()) others.push_back(window->GetScreenRect());
  // One more than kSnap means no edge is near. The axes are independent: a 300 by 100 window at
  // 307, 4 beside a main window of 300 by 200 at 0, 0 goes to 300, 0.
  int dx = kSnap + 1, dy = kSnap + 1;
  for (const RECT& o : others) {
    if (Overlap(r.top, r.bottom, o.top - kSnap, o.bottom + kSnap)) dx = Nearest(r.left, r.Width(), o.left, o.right, dx);
    if (Overlap(r.left, r.right, o.left - kSnap, o.right + kSnap)) dy = Nearest(r.top, r.Height(), o.top, o.bottom, dy);
  }
  const POINT snapped{r.left + (std::abs(dx) <= kSnap ? dx : 0), r.top + (std::abs(dy) <= kSnap ? dy : 0)};
  if (snapped.x != r.left || snapped.y != r.top) MoveQuietly(moved, snapped);
}

LRESULT CSkinWindows::WndProc(HWND hwnd, UINT message, WPARAM, LPARAM) {
  if (message != WM_MOVE || moving_) return 0;
  if (app_ && hwnd == app_->GetMainWindow()) {
    FollowMain();
    return 0;
  }
  for (const auto& window : windows_)
    if (hwnd == window->GetWindow() && window->IsShown()) Snap(*window);
  return 0;
}
