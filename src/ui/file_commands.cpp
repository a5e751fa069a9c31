#include "ui/file_commands.h"

#include "kit/file/file.h"
#include "ui/dialog_filters.h"
#include "ui/menu_bracket.h"
#include "ui/player_control.h"
#include "ui/playlist.h"
#include "ui/playlist_session.h"
#include "ui/user_dialogs.h"

namespace {

// Sets a flag for as long as it lives.
class CFlagScope {
 public:
  explicit CFlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~CFlagScope() { flag_ = false; }

 private:
  bool& flag_;
};

FileDialogOptions MediaDialog() {
  FileDialogOptions options;
  options.filters = dialog_filters::Media();
  return options;
}

}  // namespace

CFileCommands::CFileCommands(IUserDialogs& dialogs, IPlayerControl& player, CPlaylist& playlist,
                             CPlaylistSession& session, IAppServices* app, int& bracketDepth)
    : dialogs_(dialogs), player_(player), playlist_(playlist), session_(session), app_(app),
      bracketDepth_(bracketDepth) {}

int CFileCommands::OpenFile() {
  if (dialogOpen_) return 0;
  std::string path;
  {
    CFlagScope open(dialogOpen_);
    CMenuBracket bracket(app_, bracketDepth_);
    if (!dialogs_.ChooseOpenFile(MediaDialog(), path)) return 0;
  }
  session_.Open({path}, true, true);
  return 1;
}

int CFileCommands::OpenFolder() {
  if (dialogOpen_) return 0;
  std::string path;
  {
    CFlagScope open(dialogOpen_);
    CMenuBracket bracket(app_, bracketDepth_);
    if (!dialogs_.ChooseFolder({}, path)) return 0;
  }
  session_.Open({path}, true, true);
  return 1;
}

int CFileCommands::SavePlaylist() {
  if (dialogOpen_) return 0;
  std::string path;
  {
    CFlagScope open(dialogOpen_);
    CMenuBracket bracket(app_, bracketDepth_);
    FileDialogOptions options;
    options.filters = dialog_filters::Playlist();
    options.defaultSuffix = "m3u";
    options.suffixFromFilter = true;
    if (!dialogs_.ChooseSaveFile(options, path)) return 0;
  }
  playlist_.Save(path);
  return 1;
}

int CFileCommands::AddFilesToPlaylist() {
  if (dialogOpen_) return 0;
  std::vector<std::string> paths;
  {
    CFlagScope open(dialogOpen_);
    CMenuBracket bracket(app_, bracketDepth_);
    FileDialogOptions options = MediaDialog();
    options.multipleSelection = true;
    options.selectedFilter = dialog_filters::kPlaylistFilterIndex;
    if (!dialogs_.ChooseOpenFiles(options, paths) || paths.empty()) return 0;
  }
  session_.Open(paths, true, true);
  return 1;
}

int CFileCommands::ChangeSkinImage() {
  std::string path;
  {
    CMenuBracket bracket(app_, bracketDepth_);
    FileDialogOptions options;
    options.filters = dialog_filters::SkinImage();
    options.startFolder = CFile::GetBaseDirectory() + "skin";
    if (!dialogs_.ChooseOpenFile(options, path)) return 0;
  }
  player_.SetSkinImage(path);
  player_.ApplyLayout();
  return 1;
}
