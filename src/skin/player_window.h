// IPlayerWindow: what the player needs of its window object (popup menu,
// commands, dialogs, drops and the playlist with its window). The ui
// subsystem implements it; the application hands the player a factory,
// so the skin system builds and tests without the widgets.
// UI thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "skin/playlist_row.h"

class CPlayer;
class CWindow;
class ICommandTarget;

class IPlayerWindow {
 public:
  virtual ~IPlayerWindow() = default;

  virtual int Init() = 0;            // menus, drops; hooks into the main window
  virtual void UpdateMenu() = 0;     // after a mode change or an opened file
  // The playlist window: receives the private messages WM_PLAYLIST_*.
  virtual CWindow* GetPlaylistWindow() = 0;
  // The first start, once: the command line's files become the playlist
  // and the first plays; without any, the playlist kept in keptFolder
  // (beside the settings) comes back.
  virtual void StartSession(const std::string& keptFolder, const std::vector<std::string>& fileNames) = 0;
  // The program ends (or its settings are saved for another reason): the
  // playlist is kept.
  virtual void KeepSession() = 0;
  // True while the playlist window is visible and the screen point lies on it.
  virtual bool IsPlaylistWindowAt(int screenX, int screenY) const = 0;
  // After each frame of the player: whatever changed has happened by now.
  virtual void OnFrameDrawn() = 0;
  // The commands the skin's controls send and whose rules they show.
  virtual ICommandTarget& GetCommandTarget() = 0;
  // The playlist's current entry, counted from 1; 0 for an empty playlist.
  virtual int GetCurrentEntryNumber() const = 0;
  // The playlist's entries from first on, count at most, how many it holds
  // and their known lengths added up (none, the default: no playlist).
  virtual std::vector<PlaylistRow> GetPlaylistRows(int /*first*/, int /*count*/) const { return {}; }
  virtual int GetPlaylistSize() const { return 0; }
  virtual int GetPlaylistLengthMs() const { return 0; }
  // The entry at index (from 0) becomes current and plays.
  virtual void PlayPlaylistEntry(int /*index*/) {}
  // The entry at index (from 0) leaves the playlist.
  virtual void RemovePlaylistEntry(int /*index*/) {}
  // Gapless playback: the file that follows the current one at the end of
  // a track, by the playlist's rule ("" none, the default: no playlist);
  // and the playlist moved on to it, when it began to play without a gap.
  virtual std::string FollowingEntry(bool /*repeatList*/) { return {}; }
  virtual void OnEntryFollowed(bool /*repeatList*/) {}
};

using PlayerWindowFactory = std::function<std::unique_ptr<IPlayerWindow>(CPlayer*)>;
