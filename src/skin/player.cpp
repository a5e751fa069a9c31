// CPlayer: the facade's lifecycle and the operations that join its concerns.
#include "skin/player.h"

#include "app/settings/settings.h"
#include "kit/file/path.h"
#include "kit/window/commands.h"
#include "kit/window/window.h"

CPlayer::CPlayer(IAppServices* app, PlayerWindowFactory makeWindow)
    : makeWindow_(std::move(makeWindow)),
      transport_(app, settings_.Values()),
      skin_(app, settings_.Values(), &transport_),
      frame_(app, skin_, transport_, settings_.Values()),
      sound_(settings_.Values(), transport_),
      windows_(app, &transport_, settings_.Values()) {
  SetMediator(app);
  transport_.SetEqualizer(&sound_.GetEqualizer());
}

CPlayer::~CPlayer() {
  if (CWindow* window = MainWindow()) window->SetAccessibleControls(nullptr);
  SaveSettings();
}

// What the user changed besides the settings' own commands: where the
// window stands and the volume.
void CPlayer::SaveSettings() {
  settings_.KeepWindowPosition(MainWindow(), displayMode_);
  windows_.KeepPlaces();
  settings_.Save(transport_.GetVolume(), transport_.GetBalance());
  if (playerWindow_) playerWindow_->KeepSession();
}

bool CPlayer::Init() {
  if (skin_.LoadSkin() != 0 && !skin_.LoadFallbackPlayer()) return false;
  IAppServices* app = GetMediator();
  skin_.GetAccess().SetWindow(MainWindow());
  if (CWindow* window = MainWindow()) window->SetAccessibleControls(&skin_.GetAccess());
  if (makeWindow_) playerWindow_ = makeWindow_(this);
  if (playerWindow_) {
    transport_.SetCommands(&playerWindow_->GetCommandTarget());
    transport_.SetPlayerWindow(playerWindow_.get());
    frame_.SetWindow(playerWindow_.get());
    playerWindow_->Init();
  }
  transport_.Start(skin_.GetMovieRect());
  sound_.Apply();
  const PlayerSettings& settings = settings_.Values();
  if (app) app->SetDisplayMode(displayMode_);
  if (app && settings_.WasFound() && displayMode_ == 0) app->PlaceWindow({settings.positionX, settings.positionY});
  LoadWindows();
  // The menu was made for window mode; a start in another mode must not
  // wait for the first opened file to gray and enable the right items.
  if (playerWindow_) playerWindow_->UpdateMenu();
  if (CWindow* window = MainWindow()) window->ShowCursorState(false);
  return true;
}

int CPlayer::RunFirstStart() {
  if (!firstStart_) return 0;
  firstStart_ = false;
  if (playerWindow_) playerWindow_->StartSession(std::string(path::Folder(SettingsFilePath())), commandLine_);
  return 0;
}

int CPlayer::Update(CDIB32* target) {
  if (!target) return 1;
  frame_.Draw(target, displayMode_);
  windows_.Draw();
  if (playerWindow_) playerWindow_->OnFrameDrawn();
  return 0;
}

// In window mode the movie shows over the skin's rectangle; in the other
// modes over the display after the switch: the whole screen in desktop
// mode, the mode's own size in full screen, which is the picture the
// screen shows scaled up, always with its aspect kept.
bool CPlayer::ApplyLayout() {
  IAppServices* app = GetMediator();
  if (skin_.LoadSkin() != 0) return false;
  LoadWindows();
  if (app && app->SetDisplayMode(displayMode_) != 0) return false;
  const PlayerSettings& settings = settings_.Values();
  const POINT display = app ? app->GetDisplaySize() : POINT{};
  if (displayMode_ == 0)
    transport_.SetMovieArea(skin_.GetMovieRect(), settings.fitMovie, settings.keepAspect);
  else
    transport_.SetMovieArea({0, 0, display.x, display.y}, settings.fitMovie, true);
  return true;
}

// The controls show the new length at once.
int CPlayer::Play() {
  const int r = transport_.Play();
  if (r == 0) frame_.FeedControls();
  return r;
}

int CPlayer::Open(const char* path) {
  if (!path || !transport_.GetMedia()) return -1;
  const int r = transport_.Open(path);
  if (r == 0) sound_.GetEqualizer().ApplyPresetOf(path);
  frame_.FeedControls();
  if (playerWindow_) playerWindow_->UpdateMenu();
  // Audio has nothing to show full screen: back to the window.
  if (r == 0 && !transport_.HasVideo() && displayMode_ != 0 && MainWindow())
    MainWindow()->SendMessage(WM_COMMAND, command::kWindowMode, 0);
  return r;
}

int CPlayer::Quit() {
  if (GetMediator()) GetMediator()->EndFrameLoop();
  return 0;
}

void CPlayer::Exit() {
  Stop();
  if (GetMediator()) GetMediator()->CloseApplication();
}

int CPlayer::SetMode(int mode) {
  settings_.KeepWindowPosition(MainWindow(), displayMode_);  // its place before it leaves window mode
  displayMode_ = mode;
  return 0;
}

void CPlayer::ApplyMovieOptions() {
  transport_.ApplyMovieOptions(settings_.Values().fitMovie, settings_.Values().keepAspect);
}
