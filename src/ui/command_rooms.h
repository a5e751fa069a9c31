// CommandRooms: the objects whose state the player window's commands
// change, as the command table's rules and handlers reach them. Each
// command's handler calls the one room that owns what it changes.
#pragma once

class CDisplayModes;
class CFileCommands;
class CPlayerChoice;
class CPlayerWnd;
class CPlaylist;
class CPlaylistSession;
class CSoundChoice;
class CTransport;
class IPlayerControl;

struct CommandRooms {
  IPlayerControl& player;  // the player: transport state, options, display mode
  CTransport& transport;   // playing, the playlist's steps, jumps, the volume
  CPlaylist& playlist;
  CPlaylistSession& session;  // what is opened, the recent files, the kept playlist
  CDisplayModes& modes;   // window, desktop, full screen, minimized
  CFileCommands& files;   // the file dialogs: open, save, add, corner picture
  CPlayerChoice& players;  // the player menu
  CPlayerWnd& window;     // the menu, the dialogs and tools, the playlist window
  CSoundChoice& sound;    // ReplayGain, the output, the equalizer
};
