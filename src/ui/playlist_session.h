// CPlaylistSession: the playlist a user lives in, across runs and from
// every way in.
//   Kept: the entries, the current entry, its position and the selection
//     go to the kept playlist beside the settings (ui/playlist/
//     kept_playlist.h) a second after they change and whenever the
//     program ends; a start without files restores them, stopped at the
//     current entry, which then plays from its position ("Resume playback
//     at start" plays on at once).
//   Names in: the command line, drops, the second start, the open dialogs
//     and the desktop's media controls all hand their names here, files
//     and streams' URLs (other names are said and left out: ui/
//     location_intake.h); a folder among them is read on a worker (the
//     window keeps drawing),
//     and what each adds is said when it is nothing (a list naming no
//     file, a folder without playable files) or cut short.
//   Recent files: every name opened goes to the front of the recent
//     files, kept beside the settings too.
//   Both files are written on a thread of their own (kit/file/
//   background_writer.h): opening a file or a stream never waits for the
//   disk.
// UI thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kit/file/background_writer.h"
#include "kit/interval_timer/interval_timer.h"
#include "ui/playlist/kept_playlist.h"
#include "ui/playlist/name_expansion.h"
#include "ui/playlist/recent_files.h"

class CExpansionWorker;
class CPlaylist;
class CTransport;
class CUserNotices;
class CWindow;
class IPlayerControl;
class IPlaylistView;

struct PlaybackState;

// Whether the player has this playlist entry open (the media names it by
// its full path).
bool IsOpenedEntry(const PlaybackState& playback, const std::string& entry);

class CPlaylistSession {
 public:
  static constexpr int kKeepAfterMs = 1000;

  // mainWindow (may be null: names are then read at once) receives the
  // worker's results.
  CPlaylistSession(CPlaylist& playlist, IPlayerControl& player, CTransport& transport, CUserNotices& notices,
                   CWindow* mainWindow);
  ~CPlaylistSession();

  // The list whose selection is kept (may be null).
  void SetView(IPlaylistView* view) { view_ = view; }
  // The kept files live in keptFolder; restore brings the kept playlist
  // back (a start without files).
  void Start(const std::string& keptFolder, bool restore);
  // Writes the kept playlist now (on the writer's thread).
  void Keep();
  // Returns once the kept files asked for are written (at the end).
  void WaitForWrites() { writer_.Flush(); }

  // The names become the playlist (replace) or go before the entry at
  // index at (at the end when at is outside the list); with play, the
  // first entry they add plays.
  void Open(const std::vector<std::string>& names, bool replace, bool play, int at = -1);
  // Whether names are still being read (a folder on the worker).
  bool IsReading() const;
  void OpenRecent(int index);
  void ClearRecent();
  const CRecentFiles& GetRecent() const { return recent_; }

  // After each frame: a kept position is taken up once its entry plays,
  // and a change of what is kept is written a second later.
  void OnFrame();

 private:
  struct Snapshot {
    unsigned revision = 0;
    unsigned infoRevision = 0;
    int current = 0;
    std::vector<int> selection;
    bool playing = false;
    bool operator==(const Snapshot&) const = default;
  };

  void Restore();
  void Take(Expansion&& expansion, bool replace, bool play, int at);
  void SayWhatCameOf(const Expansion& expansion);
  Snapshot TakeSnapshot();
  int PositionToKeep();
  std::string KeptPath() const { return keptFolder_ + kKeptPlaylistName; }
  std::string RecentPath() const { return keptFolder_ + kRecentFilesName; }

  CPlaylist& playlist_;
  IPlayerControl& player_;
  CTransport& transport_;
  CUserNotices& notices_;
  IPlaylistView* view_ = nullptr;
  std::unique_ptr<CExpansionWorker> worker_;
  std::string keptFolder_;  // empty until Start: nothing is kept
  CRecentFiles recent_;
  CBackgroundWriter writer_;
  CAppIntervalTimer keepTimer_;
  Snapshot kept_;
  // The position the current entry plays from once it starts; -1: none.
  std::string resumePath_;
  int resumeMs_ = -1;
};
