// CPlayer's lifecycle, skin loading and catalogue.
#include "skin/player.h"

#include "kit/file/file.h"
#include "kit/window/commands.h"
#include "kit/surface/vxa_conversion.h"
#include "kit/window/window.h"
#include "media/media.h"
#include "skin/layout_reader.h"

CPlayer::CPlayer(IAppServices* app, PlayerWindowFactory makeWindow) : makeWindow_(std::move(makeWindow)) {
  SetMediator(app);
  LoadSettings(settings);
}

CPlayer::~CPlayer() { SaveSettings(settings); }

void CPlayer::BuildPaths() {
  playerPath = ResolvePlayerPath(settings.playerFolder);
  layoutPath = playerPath + "/layout.txt";
}

bool CPlayer::Init() {
  BuildPaths();
  if (LoadSkin() != 0) return false;
  if (makeWindow_) playerWindow_ = makeWindow_(this);
  if (playerWindow_) playerWindow_->Init();
  media_ = std::make_unique<CMedia>(App());
  media_->movieX = movieRect.left;
  media_->movieY = movieRect.top;
  if (movieRect.Width() > 0) media_->movieW = movieRect.Width();
  if (movieRect.Height() > 0) media_->movieH = movieRect.Height();
  media_->fit = settings.fitMovie;
  media_->keepAspect = settings.keepAspect;
  if (App()) App()->SetDisplayMode(displayMode);
  // The menu was made for window mode; a start in another mode must not
  // wait for the first opened file to gray and enable the right items.
  if (playerWindow_) playerWindow_->UpdateMenu();
  if (CWindow* window = MainWindow()) window->ShowCursorState(false);
  assembled = true;
  return true;
}

int CPlayer::RunFirstStart() {
  if (!firstStart) return 0;
  firstStart = false;
  if (!commandLine_.empty() && playerWindow_) playerWindow_->LoadCommandLine(commandLine_);
  return 0;
}

bool CPlayer::ApplyLayout() {
  BuildPaths();
  if (LoadSkin() != 0) return false;
  if (App() && App()->SetDisplayMode(displayMode) != 0) return false;
  if (displayMode == 0) {
    SetMovieGeometry(movieRect.left, movieRect.top, movieRect.Width(), movieRect.Height(), settings.keepAspect);
  } else {
    const POINT screen = MainWindow() ? MainWindow()->GetScreenSize() : POINT{};
    SetMovieGeometry(0, 0, screen.x, screen.y, true);
  }
  if (media_) media_->ApplyMovieSettings();
  assembled = true;
  return true;
}

void CPlayer::SetMovieGeometry(int x, int y, int w, int h, bool keepAspect) {
  if (!media_) return;
  media_->movieX = x;
  media_->movieY = y;
  if (w > 0) media_->movieW = w;
  if (h > 0) media_->movieH = h;
  media_->fit = settings.fitMovie;
  media_->keepAspect = keepAspect;
}

int CPlayer::LoadSkin() {
  if (ReadPlayerLayout() != 0) return -1;
  // Missing vxa images are made from their "_b.bmp" / "_w.bmp" pairs, at
  // the names the loader will look for.
  std::vector<std::string> resolved;
  for (const std::string& path : skin_.imageList) resolved.push_back(CFile::MakeFullName(path));
  vxa_conversion::MakeMissingVxaImages(resolved);
  AssembleSkin();
  return 0;
}

int CPlayer::ReadPlayerLayout() {
  // Read into a fresh description: the controls keep drawing from the old
  // one until the new layout has been read to the end.
  SkinDescription fresh = skin_;
  const LayoutReadResult read = ReadLayoutFile(playerPath, fresh);
  if (read.result != 0) return read.result;
  // Without a window, a movie rectangle and a background the skin has
  // nothing to draw; such a layout is rejected.
  if (!fresh.windowDefined || !fresh.movieDefined || !fresh.partTable[FindPart("#main_window")].defined) return -1;
  skin_ = std::move(fresh);
  partTable = skin_.partTable;
  windowRect = skin_.windowRect;
  movieRect = skin_.movieRect;
  return 0;
}

std::vector<PlayerInfo>& CPlayer::GetPlayerInfoList() {
  ScanPlayerCatalogue(PlayerRoots(), playerInfoList, playerFolderList);
  return playerInfoList;
}

std::vector<std::string>& CPlayer::GetPlayerFolders() {
  ScanPlayerCatalogue(PlayerRoots(), playerInfoList, playerFolderList);
  return playerFolderList;
}

bool* CPlayer::GetOption(int id) {
  switch (id) {
    case command::kOptionLoop: return &settings.repeatTrack;
    case command::kOptionResize: return &settings.fitMovie;
    case command::kOptionAspect: return &settings.keepAspect;
    case command::kOptionRepeat: return &settings.repeatPlaylist;
    default: return nullptr;
  }
}

void CPlayer::ApplyMovieOptions() {
  if (!media_) return;
  media_->fit = settings.fitMovie;
  media_->keepAspect = settings.keepAspect;
  media_->ApplyMovieSettings();
}

bool CPlayer::HasVideo() { return media_ && media_->HasVideo(); }

int CPlayer::SetMode(int mode) {
  displayMode = mode;
  return 0;
}
