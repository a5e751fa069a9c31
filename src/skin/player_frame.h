// CPlayerFrame: one frame of the player. In window mode it feeds the time
// display and the sliders from what plays and draws the background and the
// controls; in every mode it keeps the system cursor right and draws the
// skin's pointer, lets a click on the movie pause or resume it, and
// handles the end of a track: the file that follows joined without a gap
// where the media can, else stopped and rewound, then played again or the
// playlist asked for the next entry.
// UI thread only.
#pragma once

#include "app/settings/settings.h"

class CDIB32;
class CPlayerTransport;
class CSkinSession;
class CWindow;
class IAppServices;
class IPlayerWindow;

class CPlayerFrame {
 public:
  CPlayerFrame(IAppServices* app, CSkinSession& skin, CPlayerTransport& transport, const PlayerSettings& settings);

  // The window that shows the playlist (null: none).
  void SetWindow(IPlayerWindow* window) { window_ = window; }
  // One frame into target in the display mode.
  void Draw(CDIB32* target, int displayMode);
  // The sliders and the time display from what plays now.
  void FeedControls();

 private:
  void FeedControls(int position);
  void DrawControls(CDIB32* target, int position);
  void DrawMouseCursor(CDIB32* target, int displayMode, bool& cursorShown);
  bool HandleMovieClick(int displayMode);
  void FollowGaplessTrack();
  void HandleEndOfTrack(int position);
  CWindow* MainWindow() const;

  IAppServices* app_;
  CSkinSession& skin_;
  CPlayerTransport& transport_;
  const PlayerSettings& settings_;
  IPlayerWindow* window_ = nullptr;
};
