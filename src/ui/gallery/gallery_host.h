// IGalleryHost: what the player gallery asks of the player window: the
// installed players, the one shown, choosing one and installing classic
// skin files. The player window answers as its player menu and a drop on
// the player do (ui/player_choice.h), so the gallery follows their rules.
// UI thread only.
#pragma once

#include <string>
#include <vector>

struct GalleryPlayer {
  std::string folder;  // as the catalogue lists it: what the settings remember
  std::string name;    // the menu's text for it
};

class IGalleryHost {
 public:
  virtual ~IGalleryHost() = default;

  // Every installed player, in the player menu's order.
  virtual std::vector<GalleryPlayer> GetPlayers() = 0;
  virtual std::string GetCurrentFolder() = 0;
  // True when the player shows it now; one that cannot be loaded is not
  // taken and the one shown stays.
  virtual bool ChoosePlayer(const std::string& folder) = 0;
  // The classic skin files among files installed as players; the folders
  // of those installed, in order.
  virtual std::vector<std::string> InstallSkins(const std::vector<std::string>& files) = 0;
};
