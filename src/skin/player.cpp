// CPlayer's lifecycle, skin loading and catalogue.
#include "skin/player.h"

#include "kit/base/error_log.h"
#include "kit/base/user_notice.h"
#include "kit/surface/vxa_conversion.h"
#include "kit/text/translated_text.h"
#include "kit/window/commands.h"
#include "kit/window/window.h"
#include "media/media.h"
#include "skin/check/layout_check.h"
#include "skin/layout_reader.h"

CPlayer::CPlayer(IAppServices* app, PlayerWindowFactory makeWindow)
    : makeWindow_(std::move(makeWindow)), assembler_(this, app ? &app->GetMouse() : nullptr) {
  SetMediator(app);
  settingsFound_ = LoadSettings(settings_);
}

CPlayer::~CPlayer() {
  if (CWindow* window = MainWindow()) window->SetAccessibleControls(nullptr);
  SaveSettings();
}

// What the user changed besides the settings' own commands: where the
// window stands and the volume.
void CPlayer::SaveSettings() {
  KeepWindowPosition();
  if (media_) settings_.volume = media_->GetUnmutedVolume();
  ::SaveSettings(settings_);
}

// Only a shown window in window mode has a place of its own to keep.
void CPlayer::KeepWindowPosition() {
  CWindow* window = MainWindow();
  if (displayMode_ != 0 || !window || !window->IsVisible() || window->IsMinimized()) return;
  const RECT frame = window->GetScreenRect();
  settings_.positionX = frame.left;
  settings_.positionY = frame.top;
}


bool CPlayer::Init() {
  if (LoadSkin() != 0 && !LoadFallbackPlayer()) return false;
  access_.SetWindow(MainWindow());
  if (CWindow* window = MainWindow()) window->SetAccessibleControls(&access_);
  if (makeWindow_) playerWindow_ = makeWindow_(this);
  if (playerWindow_) playerWindow_->Init();
  media_ = std::make_unique<CMedia>(App());
  const RECT& movie = GetMovieRect();
  media_->movieX = movie.left;
  media_->movieY = movie.top;
  if (movie.Width() > 0) media_->movieW = movie.Width();
  if (movie.Height() > 0) media_->movieH = movie.Height();
  media_->fit = settings_.fitMovie;
  media_->keepAspect = settings_.keepAspect;
  media_->SetVolume(settings_.volume);
  if (App()) App()->SetDisplayMode(displayMode_);
  if (App() && settingsFound_ && displayMode_ == 0) App()->PlaceWindow({settings_.positionX, settings_.positionY});
  // The menu was made for window mode; a start in another mode must not
  // wait for the first opened file to gray and enable the right items.
  if (playerWindow_) playerWindow_->UpdateMenu();
  if (CWindow* window = MainWindow()) window->ShowCursorState(false);
  return true;
}

int CPlayer::RunFirstStart() {
  if (!firstStart_) return 0;
  firstStart_ = false;
  if (!commandLine_.empty() && playerWindow_) playerWindow_->LoadCommandLine(commandLine_);
  return 0;
}

bool CPlayer::ApplyLayout() {
  if (LoadSkin() != 0) return false;
  if (App() && App()->SetDisplayMode(displayMode_) != 0) return false;
  if (displayMode_ == 0) {
    const RECT& movie = GetMovieRect();
    SetMovieGeometry(movie.left, movie.top, movie.Width(), movie.Height(), settings_.keepAspect);
  } else {
    // The display's size after the switch: the whole screen in desktop
    // mode, the mode's own size in full screen, which is the picture the
    // screen shows scaled up.
    const POINT display = App() ? App()->GetDisplaySize() : POINT{};
    SetMovieGeometry(0, 0, display.x, display.y, true);
  }
  if (media_) media_->ApplyMovieSettings();
  return true;
}

void CPlayer::SetMovieGeometry(int x, int y, int w, int h, bool keepAspect) {
  if (!media_) return;
  media_->movieX = x;
  media_->movieY = y;
  if (w > 0) media_->movieW = w;
  if (h > 0) media_->movieH = h;
  media_->fit = settings_.fitMovie;
  media_->keepAspect = keepAspect;
}

// The saved player cannot be loaded: "default", then the first player of
// the catalogue that loads, takes its place, and the user hears of it
// once; the settings then name the player shown. When none loads, they
// keep the saved name.
bool CPlayer::LoadFallbackPlayer() {
  const std::string saved = settings_.playerFolder;
  std::vector<std::string> candidates{"default"};
  for (const std::string& folder : GetPlayerFolders())
    if (folder != "default") candidates.push_back(folder);
  for (const std::string& folder : candidates) {
    if (folder == saved) continue;
    settings_.playerFolder = folder;
    if (LoadSkin() != 0) continue;
    CErrorLog::Out("the player %s cannot be loaded: %s is shown instead", saved.c_str(), folder.c_str());
    if (App())
      App()->ShowMessage("Bramble", FillArguments(Translate("Player", "The player \"%1\" cannot be loaded, so "
                                                                      "\"%2\" is shown instead."),
                                                  {user_notice::ShortName(saved), user_notice::ShortName(folder)}));
    return true;
  }
  settings_.playerFolder = saved;
  return false;
}

// Read and assembled before anything of the player changes: a player that
// cannot be loaded leaves the current one as it was.
int CPlayer::LoadSkin() {
  const std::string path = ResolvePlayerPath(settings_.playerFolder);
  SkinDescription fresh = skin_;
  if (ReadLayoutInto(path, fresh) != 0) return -1;
  // Missing vxa images are made from their "_b.bmp" / "_w.bmp" pairs; the
  // file layer finds the names as the loader will.
  vxa_conversion::MakeMissingVxaImages(fresh.imageList);
  if (assembler_.Assemble(fresh, settings_.skinImagePath) != 0) return -1;
  playerPath_ = path;
  skin_ = std::move(fresh);
  access_.ControlsChanged();
  return 0;
}

int CPlayer::DrawBackground(CDIB32* target) {
  assembler_.DrawBackground(target);
  return 0;
}

int CPlayer::ReadLayoutInto(const std::string& playerPath, SkinDescription& description) {
  const LayoutReadResult read = ReadLayoutFile(playerPath, description);
  LogLayoutProblems(playerPath);  // why it failed, or what it may draw wrong
  if (read.result != 0) return read.result;
  // Without a window, a movie rectangle and a background the skin has
  // nothing to draw; such a layout is rejected.
  const bool complete = description.windowDefined && description.movieDefined &&
                        description.partTable[FindPart("#main_window")].defined;
  return complete ? 0 : -1;
}

int CPlayer::ReadPlayerLayout() {
  // Read into a fresh description: the controls keep drawing from the old
  // one until the new layout has been read to the end.
  SkinDescription fresh = skin_;
  const int result = ReadLayoutInto(playerPath_, fresh);
  if (result == 0) skin_ = std::move(fresh);
  return result;
}

std::vector<PlayerInfo>& CPlayer::GetPlayerInfoList() {
  catalogue_.Scan(PlayerRoots(), playerInfoList_, playerFolderList_);
  return playerInfoList_;
}

std::vector<std::string>& CPlayer::GetPlayerFolders() {
  catalogue_.Scan(PlayerRoots(), playerInfoList_, playerFolderList_);
  return playerFolderList_;
}

bool* CPlayer::GetOption(int id) {
  switch (id) {
    case command::kOptionLoop: return &settings_.repeatTrack;
    case command::kOptionResize: return &settings_.fitMovie;
    case command::kOptionAspect: return &settings_.keepAspect;
    case command::kOptionRepeat: return &settings_.repeatPlaylist;
    default: return nullptr;
  }
}

void CPlayer::ApplyMovieOptions() {
  if (!media_) return;
  media_->fit = settings_.fitMovie;
  media_->keepAspect = settings_.keepAspect;
  media_->ApplyMovieSettings();
}

bool CPlayer::HasVideo() { return media_ && media_->HasVideo(); }

int CPlayer::SetMode(int mode) {
  KeepWindowPosition();  // the window's place before it leaves window mode
  displayMode_ = mode;
  return 0;
}
