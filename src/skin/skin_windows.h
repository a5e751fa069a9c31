// CSkinWindows: the player's skinned windows beside its main window, as
// the current player's layout names them (the equalizer window and the
// playlist editor): loaded
// with each player, shown and hidden by their commands, drawn on each of
// the main window's frames, and kept across restarts (whether each shows,
// and where).
//
// Docking: a window whose edge touches the main window's, or a docked
// window's, moves with the main window (also when the main window grows
// or shrinks, as its shaded form does); a window moved to within kSnap
// pixels of another's edge, or of the line of its edge, snaps to it. A
// window shown for the first time stands below the main window and the
// windows shown in a column under it.
// UI thread only.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/settings/settings.h"
#include "kit/window/win_hook.h"
#include "skin/skin_window.h"

class IAppServices;
class IControlHost;
struct SkinDescription;

class CSkinWindows : public CWinHook {
 public:
  enum Which { kEqualizer, kPlaylist, kWindowCount };
  static constexpr int kSnap = 10;

  CSkinWindows(IAppServices* app, IControlHost* host, PlayerSettings& settings);
  ~CSkinWindows() override;

  // The windows of the player whose main layout was read from playerPath.
  // The first time, those the settings keep shown are shown.
  void Load(const std::string& playerPath, const SkinDescription& main);
  bool Has(Which which) const { return windows_[which]->HasLayout(); }
  bool IsShown(Which which) const { return windows_[which]->IsShown(); }
  void Show(Which which, bool shown);
  CSkinWindow& Get(Which which) { return *windows_[which]; }

  // One frame of each shown window; docked ones follow the main window.
  void Draw();
  // Whether each shows and where, into the settings.
  void KeepPlaces();

  LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  WindowPlace& PlaceOf(Which which);
  RECT MainRect() const;
  POINT BelowTheStack(const CSkinWindow& placed) const;
  // The main window moved or changed its size since lastMain_.
  void FollowMain();
  void Snap(CSkinWindow& moved);
  void MoveQuietly(CSkinWindow& window, POINT topLeft);

  IAppServices* app_;
  PlayerSettings& settings_;
  std::array<std::unique_ptr<CSkinWindow>, kWindowCount> windows_;
  std::array<bool, kWindowCount> hooked_{};
  RECT lastMain_{};
  bool loadedOnce_ = false;
  bool moving_ = false;  // the windows move themselves: no snapping
};
