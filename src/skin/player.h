// CPlayer: the player model. It reads the settings and the current
// player's layout, has the skin assembled into pictures and live controls
// (CSkinAssembler), owns the media facade and the player window, offers
// the playback commands, and draws itself once per frame (Update).
//
// The transport state (active, paused, file opened) changes only through
// the commands. The skin's controls read it through their control table
// rules (IControlHost), so the transport buttons follow one state machine:
//   nothing opened: Play, Stop, Pause disabled, play slider locked
//   opened: Play enabled        playing: Stop and Pause enabled, slider free
//   paused: Play enabled, Pause disabled       stopped: back to "opened".
// UI thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/settings/settings.h"
#include "kit/app/app_services.h"
#include "kit/base/mediator.h"
#include "kit/surface/dib32.h"
#include "skin/playback_state.h"
#include "skin/player_catalogue.h"
#include "skin/player_catalogue_cache.h"
#include "skin/player_window.h"
#include "skin/skin_access.h"
#include "skin/skin_assembler.h"
#include "skin/skin_description.h"

class CMedia;

class CPlayer : public mediator<IAppServices>, public IControlHost {
 public:
  CPlayer(IAppServices* app, PlayerWindowFactory makeWindow);
  ~CPlayer() override;  // saves the settings
  // Writes the settings now, with the window's position (in window mode)
  // and the volume as they are; the end of the program does it too.
  void SaveSettings();
  CPlayer(const CPlayer&) = delete;
  CPlayer& operator=(const CPlayer&) = delete;

  // Lifecycle. Init loads the saved player, or when it cannot be loaded
  // "default" or the first player that loads (saying so once); false
  // only when no player loads.
  bool Init();
  int RunFirstStart();
  void SetCommandLine(std::vector<std::string> fileNames) { commandLine_ = std::move(fileNames); }
  int Update(CDIB32* target);  // 1 when target is null
  bool ApplyLayout();
  // The layout of the chosen player folder, read and assembled: 0, or -1
  // when it could not be read or assembled (the player stays as it was).
  int LoadSkin();
  int DrawBackground(CDIB32* target);

  // Commands: 0 done, -1 the media call failed. A Play that fails (nothing
  // is open) changes nothing. A failed Open leaves nothing open.
  int Play();
  int Stop();
  int Pause();
  int Resume();
  int Open(const char* path);
  void SetMute(bool mute);
  int Quit();
  void Exit();
  int SetMode(int mode);
  bool* GetOption(int id);  // command::kOptionLoop to kOptionRepeat, else null
  void ApplyMovieOptions();
  bool HasVideo();

  void SetSkinImage(const std::string& path) { settings_.skinImagePath = path; }
  void SetPlayerFolder(const std::string& name) { settings_.playerFolder = name; }
  const std::string& GetPlayerName() const { return skin_.playerName; }
  std::vector<PlayerInfo>& GetPlayerInfoList();
  std::vector<std::string>& GetPlayerFolders();
  // The current layout into the skin description: 0, -1 or 2. A failed
  // read leaves the previous description (and what is drawn) untouched.
  int ReadPlayerLayout();

  // What the application, the player window and the listeners read.
  CMedia* GetMedia() { return media_.get(); }
  const PartTable& GetPartTable() const { return assembler_.GetPartTable(); }
  const PlayerSettings& GetSettings() const { return settings_; }
  const std::string& GetPlayerPath() const { return playerPath_; }
  int GetDisplayMode() const { return displayMode_; }
  // The window's picture and shape: the background and the corner picture.
  const CDIB32& GetMainPlane() const { return assembler_.GetMainPlane(); }
  const RECT& GetWindowRect() const { return skin_.windowRect; }  // (0, 0, W, H)
  const RECT& GetMovieRect() const { return assembler_.GetMovieRect(); }
  const std::vector<RECT>& GetControlRects() const { return assembler_.GetControlRects(); }
  const RECT& GetBoundsRect() const { return assembler_.GetBoundsRect(); }
  // The controls of the current skin, in creation (and drawing) order.
  const std::vector<smart_ptr<CGUIButton>>& GetButtons() const { return Controls().buttons; }
  const std::vector<smart_ptr<CGUISlider>>& GetSliders() const { return Controls().sliders; }
  const smart_ptr<CPlayerDigit>& GetTimeDisplay() const { return Controls().timeDisplay; }
  // The controls as the keyboard and assistive technology reach them.
  CSkinAccess& GetAccess() { return access_; }
  bool IsActive() const { return active_; }  // a track was started and not stopped
  bool IsPaused() const { return paused_; }
  bool IsFileOpened() const { return fileOpened_; }
  bool IsMuted() const { return muted_; }
  // The transport beyond the buttons (keys, media keys, media controls).
  PlaybackState GetPlayback();
  // IControlHost: what the skin's controls read and set.
  TransportFlags GetTransport() const override;
  ICommandTarget& GetCommands() override;
  void Seek(int ms) override;
  // The volume in 1/100 dB; while muted, the one that comes back.
  int GetVolume() const;
  void SetVolume(int volume) override;

 private:
  void KeepWindowPosition();
  bool LoadFallbackPlayer();
  static int ReadLayoutInto(const std::string& playerPath, SkinDescription& description);
  void SetMovieGeometry(int x, int y, int w, int h, bool keepAspect);
  SkinControls& Controls() { return assembler_.Controls(); }
  const SkinControls& Controls() const { return assembler_.Controls(); }

  void DrawFrame(CDIB32* target);
  void DrawControls(CDIB32* target, int position);
  void FeedControls(int position);  // the sliders and the time display
  void DrawMouseCursor(CDIB32* target, bool& cursorShown);
  bool HandleMovieClick();
  void HandleEndOfTrack(int position);
  void ShowMediaLength(int length);  // the media length, the play slider's max, the time display
  void HandRedrawToTheLoop();        // after the media timer stopped repainting
  void ShowNothingOpened();          // after a failed Open
  static int ImageOffsetOf(const CGUIButton& button, CGUIPlayerButtonLister& listener);

  IAppServices* App() const { return GetMediator(); }
  CWindow* MainWindow() const { return App() ? App()->GetMainWindow() : nullptr; }

  PlayerWindowFactory makeWindow_;
  std::unique_ptr<IPlayerWindow> playerWindow_;
  std::unique_ptr<CMedia> media_;
  PlayerSettings settings_;  // skinImagePath, playerFolder, position, options
  std::string playerPath_;
  SkinDescription skin_;
  CSkinAssembler assembler_;
  CPlayerCatalogue catalogue_;
  CSkinAccess access_{assembler_.Controls()};
  std::vector<PlayerInfo> playerInfoList_;
  std::vector<std::string> playerFolderList_;
  int displayMode_ = 0;
  bool paused_ = false;
  bool active_ = false;
  bool fileOpened_ = false;
  bool muted_ = false;
  int mediaLength_ = 0;
  bool firstStart_ = true;
  bool settingsFound_ = false;  // the settings file existed at start
  std::vector<std::string> commandLine_;  // file names
};
