#include "skin/skin_session.h"

#include "kit/app/app_services.h"
#include "kit/base/error_log.h"
#include "kit/base/user_notice.h"
#include "kit/surface/vxa_conversion.h"
#include "kit/text/translated_text.h"
#include "skin/check/layout_check.h"
#include "skin/layout_reader.h"

CSkinSession::CSkinSession(IAppServices* app, PlayerSettings& settings, IControlHost* host)
    : app_(app), settings_(settings), assembler_(host, app ? &app->GetMouse() : nullptr) {}

// When none loads, the settings keep the saved name; otherwise they name
// the player shown.
bool CSkinSession::LoadFallbackPlayer() {
  const std::string saved = settings_.playerFolder;
  std::vector<std::string> candidates{"default"};
  for (const std::string& folder : GetPlayerFolders())
    if (folder != "default") candidates.push_back(folder);
  for (const std::string& folder : candidates) {
    if (folder == saved) continue;
    settings_.playerFolder = folder;
    if (LoadSkin() != 0) continue;
    CErrorLog::Out("the player %s cannot be loaded: %s is shown instead", saved.c_str(), folder.c_str());
    if (app_)
      app_->ShowMessage("Bramble", FillArguments(Translate("Player", "The player \"%1\" cannot be loaded, so "
                                                                     "\"%2\" is shown instead."),
                                                 {user_notice::ShortName(saved), user_notice::ShortName(folder)}));
    return true;
  }
  settings_.playerFolder = saved;
  return false;
}

// Read and assembled before anything of the player changes.
int CSkinSession::LoadSkin() {
  const std::string path = ResolvePlayerPath(settings_.playerFolder);
  SkinDescription fresh = skin_;
  if (ReadLayoutInto(path, fresh) != 0) return -1;
  if (settings_.shaded && !fresh.shadedLayout.empty()) ReadShadedForm(path, fresh);
  // Missing vxa images are made from their "_b.bmp" / "_w.bmp" pairs; the
  // file layer finds the names as the loader will.
  vxa_conversion::MakeMissingVxaImages(fresh.imageList);
  if (assembler_.Assemble(fresh, settings_.skinImagePath) != 0) return -1;
  playerPath_ = path;
  skin_ = std::move(fresh);
  access_.ControlsChanged();
  return 0;
}

int CSkinSession::ReadLayoutInto(const std::string& playerPath, SkinDescription& description) {
  const LayoutReadResult read = ReadLayoutFile(playerPath, description);
  LogLayoutProblems(playerPath);  // why it failed, or what it may draw wrong
  if (read.result != 0) return read.result;
  // Without a window, a movie rectangle and a background the skin has
  // nothing to draw; such a layout is rejected.
  const bool complete = description.windowDefined && description.movieDefined &&
                        description.partTable[FindPart("#main_window")].defined;
  return complete ? 0 : -1;
}

// The shaded form takes the main layout's place, naming the same player
// and other windows; one that cannot be read leaves the main layout.
void CSkinSession::ReadShadedForm(const std::string& playerPath, SkinDescription& description) {
  SkinDescription shaded = description;
  const LayoutReadResult read = ReadLayoutFile(playerPath, shaded, description.shadedLayout);
  if (read.result != 0 || !shaded.windowDefined || !shaded.partTable[FindPart("#main_window")].defined) {
    CErrorLog::Out("the shaded form %s cannot be read: the player is shown whole", description.shadedLayout.c_str());
    return;
  }
  shaded.playerName = description.playerName;
  shaded.equalizerLayout = description.equalizerLayout;
  shaded.playlistLayout = description.playlistLayout;
  shaded.shadedLayout = description.shadedLayout;
  description = std::move(shaded);
}

// Read into a fresh description: the controls keep drawing from the old
// one until the new layout has been read to the end.
int CSkinSession::ReadPlayerLayout() {
  SkinDescription fresh = skin_;
  const int result = ReadLayoutInto(playerPath_, fresh);
  if (result == 0) skin_ = std::move(fresh);
  return result;
}

std::vector<PlayerInfo>& CSkinSession::GetPlayerInfoList() {
  catalogue_.Scan(PlayerRoots(), playerInfoList_, playerFolderList_);
  return playerInfoList_;
}

std::vector<std::string>& CSkinSession::GetPlayerFolders() {
  catalogue_.Scan(PlayerRoots(), playerInfoList_, playerFolderList_);
  return playerFolderList_;
}
