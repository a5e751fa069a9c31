// CPlayer: the player model. It reads the settings and the current
// player's layout, assembles the skin into pictures and live controls,
// owns the media facade and the player window, offers the playback
// commands, and draws itself once per frame (Update).
//
// The transport state (active, paused, fileOpened) changes only through
// the commands; they also set the listeners' disabled, toggled and locked
// flags, so the transport buttons follow one state machine:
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
#include "kit/base/smart_ptr.h"
#include "kit/gui/gui_button.h"
#include "kit/surface/dib32.h"
#include "kit/surface/plane_loader.h"
#include "skin/button_listeners.h"
#include "skin/gui_slider.h"
#include "skin/player_catalogue.h"
#include "skin/player_digit.h"
#include "skin/player_window.h"
#include "skin/skin_description.h"
#include "skin/slider_listeners.h"
#include "skin/volume_mapping.h"

class CMedia;

class CPlayer : public mediator<IAppServices> {
 public:
  CPlayer(IAppServices* app, PlayerWindowFactory makeWindow);
  ~CPlayer() override;  // saves the settings
  CPlayer(const CPlayer&) = delete;
  CPlayer& operator=(const CPlayer&) = delete;

  // Lifecycle.
  bool Init();
  int RunFirstStart();
  void SetCommandLine(std::string commandLine) { commandLine_ = std::move(commandLine); }
  int Update(CDIB32* target);  // 1 when target is null
  bool ApplyLayout();
  int LoadSkin();  // 0 loaded and assembled, -1 the layout could not be read
  int DrawBackground(CDIB32* target);

  // Commands: 0 done, -1 the media call failed.
  int Play();
  int Stop();
  int Pause();
  int Resume();
  int Open(const char* path);
  void SetMute(bool mute);
  int Quit();
  void Exit();
  int RequestOpen();
  int SetMode(int mode);
  bool* GetOption(int id);  // command::kOptionLoop to kOptionRepeat, else null
  void ApplyMovieOptions();
  bool HasVideo();

  void SetSkinImage(const std::string& path) { settings.skinImagePath = path; }
  void SetPlayerFolder(const std::string& name) { settings.playerFolder = name; }
  const std::string& GetPlayerName() const { return skin_.playerName; }
  std::vector<PlayerInfo>& GetPlayerInfoList();
  std::vector<std::string>& GetPlayerFolders();
  // The current layout into the skin description: 0, -1 or 2. A failed
  // read leaves the previous description (and what is drawn) untouched.
  int ReadPlayerLayout();
  CMedia* GetMedia() { return media_.get(); }
  IPlayerWindow* GetPlayerWindow() { return playerWindow_.get(); }
  const SkinDescription& GetSkin() const { return skin_; }
  const PartTable& GetPartTable() const { return partTable; }

  // Fields other parts of the program read.
  CDIB32 mainPlane;          // background and corner picture; the window's shape
  RECT windowRect;           // (0, 0, W, H)
  RECT movieRect;            // in window coordinates once assembled
  std::vector<RECT> controlRects;  // where a window drag may not start
  RECT boundsRect;           // where the skin's pointer replaces the system cursor
  int displayMode = 0;
  bool paused = false;
  bool active = false;
  bool fileOpened = false;
  bool muted = false;
  int mediaLength = 0;
  PlayerSettings settings;   // skinImagePath, playerFolder, position, options
  std::string playerPath;
  std::string layoutPath;

  // The controls of the current skin, in creation (and drawing) order.
  std::vector<smart_ptr<CGUIButton>> buttons;
  std::vector<smart_ptr<CGUISlider>> sliders;
  smart_ptr<CPlayerDigit> timeDisplay;

 private:
  void BuildPaths();
  void AssembleSkin();
  POINT FixPosition(int x, int y, const RECT& r) const;
  void MakePlaneLoader();
  void LoadSkinImage();
  RECT CornerRect() const;
  void PaintMainPlane(const PartRecord& bg);
  void BuildButtons();
  template <class Listener>
  void BuildButton(smart_ptr<CGUIButton>& slot, smart_ptr<Listener>& listener, const char* basePart, int type,
                   bool toggled, bool disabled);
  void BuildSliders();
  template <class Listener>
  void BuildSlider(smart_ptr<CGUISlider>& slot, smart_ptr<Listener>& listener, const char* part);
  void BuildTimeDisplay();
  void SetMovieGeometry(int x, int y, int w, int h, bool keepAspect);

  void DrawControls(CDIB32* target, int position);
  void DrawMouseCursor(CDIB32* target, bool& cursorShown);
  bool HandleMovieClick();
  void HandleEndOfTrack(int position);
  void ShowMediaLength(int length);  // mediaLength, the play slider's max, the time display
  static int ImageOffsetOf(const CGUIButton& button, CGUINormalButtonListener& listener, bool disabled);

  IAppServices* App() const { return GetMediator(); }
  CWindow* MainWindow() const { return App() ? App()->GetMainWindow() : nullptr; }

  PlayerWindowFactory makeWindow_;
  std::unique_ptr<IPlayerWindow> playerWindow_;
  std::unique_ptr<CMedia> media_;
  SkinDescription skin_;
  PartTable partTable;  // the controls point into it; only its contents change
  std::vector<PlayerInfo> playerInfoList;
  std::vector<std::string> playerFolderList;
  CDIB32 skinImage;
  RECT skinImageRect;
  POINT skinImagePos;
  POINT backgroundPos;
  CDIB32* backgroundPlane = nullptr;
  PartRecord background;
  RECT backgroundSrc;
  smart_ptr<CPlaneLoaderBasePre> planeLoader;
  std::vector<std::string> loaderNames;
  std::vector<SLOAD_CACHE> loaderList;

  smart_ptr<CGUIButton> playButton, stopButton, muteButton, openButton, exitButton, pauseButton;
  smart_ptr<CPlayButtonEventListener> playListener;
  smart_ptr<CStopButtonEventListener> stopListener;
  smart_ptr<CMuteButtonEventListener> muteListener;
  smart_ptr<CPauseButtonEventListener> pauseListener;
  smart_ptr<COpenButtonEventListener> openListener;
  smart_ptr<CExitButtonEventListener> exitListener;
  smart_ptr<CGUISlider> volumeSlider, playSlider;
  smart_ptr<CPlaySliderEventListener> playSliderListener;
  smart_ptr<CVolumeSliderEventListener> volumeSliderListener;

  bool assembled = false;
  bool firstStart = true;
  std::string commandLine_;
  VolumeToSlider volumeCache;
};
