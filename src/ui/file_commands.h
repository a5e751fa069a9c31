// CFileCommands: the commands that ask for files: open a file or playlist
// (the popup menu's "開く..." and the Open button), a folder or an address
// (a stream's, a playlist's: "Open location..."), save the
// playlist and add files to it (the playlist window's "保存" and "開く"),
// and change the corner picture. What is opened goes through the playlist
// session (CPlaylistSession), as every other way in does; a list is saved
// in the format of the name's extension, a bare name getting the chosen
// filter's (".m3u" by default). Each dialog runs inside the menu bracket; the three
// playlist dialogs keep dialogOpen set while they run, since commands
// still arrive meanwhile and must not open a second one. A cancelled
// dialog changes nothing.
// UI thread only.
#pragma once

#include <functional>

class CPlaylist;
class CPlaylistSession;
class IAppServices;
class IPlayerControl;
class IUserDialogs;

class CFileCommands {
 public:
  // bracketDepth: the menu brackets open at once, shared with the window.
  CFileCommands(IUserDialogs& dialogs, IPlayerControl& player, CPlaylist& playlist, CPlaylistSession& session,
                IAppServices* app, int& bracketDepth);

  // 1 done; 0 cancelled, or ignored while a dialog is open.
  int OpenFile();
  int OpenFolder();
  // A stream's or a playlist's address typed into a one-line dialog.
  int OpenLocation();
  int SavePlaylist();
  int AddFilesToPlaylist();
  int ChangeSkinImage();

  bool IsDialogOpen() const { return dialogOpen_; }

 private:
  bool Ask(const std::function<bool()>& dialog);

  IUserDialogs& dialogs_;
  IPlayerControl& player_;
  CPlaylist& playlist_;
  CPlaylistSession& session_;
  IAppServices* app_;
  int& bracketDepth_;
  bool dialogOpen_ = false;
};
