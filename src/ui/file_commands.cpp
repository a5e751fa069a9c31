/*
 * Collects the user's choice first and acts on it once the dialog has closed. Opening, saving and
 * adding run their dialogs through Ask, which holds the menu bracket and the dialogOpen_ flag;
 * when it returns false the command returns 0 before anything is changed. ChangeSkinImage opens a
 * bracket of its own and neither checks nor sets dialogOpen_.
 */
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
  // The destructor clears the flag instead of restoring its earlier value, so two scopes on one
  // flag must not nest.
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

// Runs one of the playlist dialogs inside the menu bracket, with dialogOpen_
// set meanwhile; false when another is open or the user cancelled.
bool CFileCommands::Ask(const std::function<bool()>& dialog) {
  // Has to come before the scope: a second scope would clear the flag on its way out while the
  // first dialog is still running.
  if (dialogOpen_) return false;
  CFlagScope open(dialogOpen_);
  // Declared after the flag scope, so the bracket ends first and the flag is still set while it
  // does.
  CMenuBracket bracket(app_, bracketDepth_);
  return dialog();
}

int CFileCommands::OpenFile() {
  std::string path;
  if (!Ask([&] { return dialogs_.ChooseOpenFile(MediaDialog(), path); })) return 0;
  session_.Open({path}, true, true);
  return 1;
}

int CFileCommands::OpenFolder() {
  std::string path;
  if (!Ask([&] { return dialogs_.ChooseFolder({}, path); })) return 0;
  session_.Open({path}, true, true);
  return 1;
}

int CFileCommands::OpenLocation() {
  std::string location;
  if (!Ask([&] { return dialogs_.AskLocation(location); })) return 0;
  session_.Open({location}, true, true);
  return 1;
}

int CFileCommands::SavePlaylist() {
  std::string path;
  const bool chosen = Ask([&] {
    FileDialogOptions options;
    options.filters = dialog_filters::Playlist();
    options.defaultSuffix = "m3u";
    options.suffixFromFilter = true;
    return dialogs_.ChooseSaveFile(options, path);
  });
  if (!chosen) return 0;
  playlist_.Save(path);
  return 1;
}

int CFileCommands::AddFilesToPlaylist() {
  std::vector<std::string> paths;
  const bool chosen = Ask([&] {
    FileDialogOptions options = MediaDialog();
    options.multipleSelection = true;
    options.selectedFilter = dialog_filters::kPlaylistFilterIndex;
    // Accepting with nothing selected counts as a cancel, so the session is not handed an empty
    // list.
    return dialogs_.ChooseOpenFiles(options, paths) && !paths.empty();
  });
  if (!chosen) return 0;
  session_.Open(paths, true, true);
  return 1;
}

int CFileCommands::ChangeSkinImage() {
  std::string path;
  {
    // The inner block ends the bracket before the player takes the picture and is laid out again;
    // a cancel ends it through the same destructor.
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
