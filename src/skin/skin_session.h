// CSkinSession: the skin the player shows: the catalogue of players, the
// chosen player's layout read and assembled (CSkinAssembler) into its
// pictures, controls and rectangles, the fallback when the saved player
// cannot be loaded, and the controls as the keyboard and assistive
// technology reach them. A player that cannot be loaded leaves the one
// shown as it was.
// UI thread only.
#pragma once

#include <string>
#include <vector>

#include "app/settings/settings.h"
#include "kit/surface/dib32.h"
#include "skin/player_catalogue.h"
#include "skin/player_catalogue_cache.h"
#include "skin/skin_access.h"
#include "skin/skin_assembler.h"
#include "skin/skin_description.h"
#include "skin/skin_picture.h"

class IAppServices;
class IControlHost;

class CSkinSession {
 public:
  // settings: the corner picture and the player folder, which the fallback
  // changes; host: what the controls' rules read and their values go to.
  CSkinSession(IAppServices* app, PlayerSettings& settings, IControlHost* host);

  // The layout of the chosen player folder, read and assembled: 0, or -1
  // when it could not be read or assembled (the player stays as it was).
  int LoadSkin();
  // After a failed first load: "default", then the first player of the
  // catalogue that loads, takes the saved one's place, and the user hears
  // of it once; false when none loads.
  bool LoadFallbackPlayer();
  // The current layout into the skin description: 0, -1 or 2. A failed
  // read leaves the previous description (and what is drawn) untouched.
  int ReadPlayerLayout();
  // The player's rules for a layout it takes: playerPath's layout read into
  // description, which then has a window, a movie rectangle and a
  // background (-1 without them); problems go to the log. Any thread.
  static int ReadLayoutInto(const std::string& playerPath, SkinDescription& description);
  std::vector<PlayerInfo>& GetPlayerInfoList();
  std::vector<std::string>& GetPlayerFolders();

  const std::string& GetPlayerName() const { return skin_.playerName; }
  const std::string& GetPlayerPath() const { return playerPath_; }
  // The layout as read (the other windows' layouts it names among it).
  const SkinDescription& GetDescription() const { return skin_; }
  // The skin's picture of this frame (skin/skin_picture.h).
  void DrawPicture(CDIB32* target) { DrawSkinPicture(assembler_, target); }
  // The window's picture and shape: the background and the corner picture.
  const CDIB32& GetMainPlane() const { return assembler_.GetMainPlane(); }
  const RECT& GetWindowRect() const { return skin_.windowRect; }  // (0, 0, W, H)
  const RECT& GetMovieRect() const { return assembler_.GetMovieRect(); }
  const std::vector<RECT>& GetControlRects() const { return assembler_.GetControlRects(); }
  const RECT& GetBoundsRect() const { return assembler_.GetBoundsRect(); }
  const PartTable& GetPartTable() const { return assembler_.GetPartTable(); }
  CPlaneLoaderBasePre* GetPlaneLoader() const { return assembler_.GetPlaneLoader(); }
  // The controls of the current skin, in creation (and drawing) order.
  const std::vector<smart_ptr<CGUIButton>>& GetButtons() const { return assembler_.Controls().buttons; }
  const std::vector<smart_ptr<CGUISlider>>& GetSliders() const { return assembler_.Controls().sliders; }
  const smart_ptr<CPlayerDigit>& GetTimeDisplay() const { return assembler_.Controls().timeDisplay; }
  // The controls as the keyboard and assistive technology reach them.
  CSkinAccess& GetAccess() { return access_; }
  const CSkinAssembler& GetAssembler() const { return assembler_; }

 private:
  // settings.shaded: the layout's "#shaded" form in its place.
  static void ReadShadedForm(const std::string& playerPath, SkinDescription& description);

  IAppServices* app_;
  PlayerSettings& settings_;
  std::string playerPath_;
  SkinDescription skin_;
  CSkinAssembler assembler_;
  CPlayerCatalogue catalogue_;
  CSkinAccess access_{assembler_.Controls()};
  std::vector<PlayerInfo> playerInfoList_;
  std::vector<std::string> playerFolderList_;
};
