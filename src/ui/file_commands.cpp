#include "ui/file_commands.h"

#include "kit/file/file.h"
#include "ui/dialog_filters.h"
#include "ui/menu_bracket.h"
#include "ui/player_control.h"
#include "ui/playlist.h"
#include "ui/playlist_file.h"
#include "ui/transport.h"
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
                             CTransport& transport, IAppServices* app, int& bracketDepth)
    : dialogs_(dialogs), player_(player), playlist_(playlist), transport_(transport), app_(app),
      bracketDepth_(bracketDepth) {}

// The list shows exactly the new entries.
void CFileCommands::ShowOnlyNewEntries() {
  playlist_.NotifyListWindow(WM_PLAYLIST_CLEAR);
  playlist_.NotifyListWindow(WM_PLAYLIST_SHOW_NEW);
}

int CFileCommands::OpenFile() {
  if (dialogOpen_) return 0;
  std::string path;
  {
    CFlagScope open(dialogOpen_);
    CMenuBracket bracket(app_, bracketDepth_);
    if (!dialogs_.ChooseOpenFile(MediaDialog(), path)) return 0;
  }
  playlist_.Clear();
  const int result = playlist_.ReadListFile(path);
  if (result == playlist_file::kRead) {
    playlist_.PlayEntry(0);
  } else if (result == playlist_file::kNotAList) {
    playlist_.AddToPlaylist(path);
    transport_.OpenFile(path, true);
  }
  ShowOnlyNewEntries();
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
    options.defaultSuffix = "txt";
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
  playlist_.Clear();
  if (paths.size() == 1) {
    if (playlist_.ReadListFile(paths.front()) == playlist_file::kNotAList)
      playlist_.AddToPlaylist(paths.front());
  } else {
    for (const std::string& path : paths)
      if (playlist_.ReadListFile(path) != playlist_file::kRead) playlist_.AddToPlaylist(path);
  }
  ShowOnlyNewEntries();
  playlist_.PlayEntry(0);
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
