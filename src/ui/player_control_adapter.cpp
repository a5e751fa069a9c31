/*
 * Carries the window's calls over to the real player and keeps no state of its own. Playback
 * state, seeking and volume go to the player's transport, and the sound options and equalizer to
 * its sound part, while mute goes to the player itself. A few calls do more than forward: Open
 * turns a path into a full one, GetPlayerNames picks the names out of the info list, and
 * installing a skin and listing outputs call free functions.
 */
#include "ui/player_control_adapter.h"

#include "kit/file/file.h"
#include "kit/location/location.h"
#include "skin/classic/classic_players.h"
#include "skin/player.h"

int CPlayerControl::Play() { return player_->Play(); }
int CPlayerControl::Stop() { return player_->Stop(); }
int CPlayerControl::Pause() { return player_->Pause(); }
int CPlayerControl::Resume() { return player_->Resume(); }
// Playlist entries are kept as they were found: relative to the program's
// folder, or Windows-made with '\' and another case. The media back ends
// take real paths, and URLs as they stand.
int CPlayerControl::Open(const std::string& path) {
  // Nothing to open reaches the player as a null pointer, not as an empty string or a completed
  // path.
  if (path.empty()) return player_->Open(nullptr);
  // The full name may be a temporary, so the pointer is good only until this call returns.
  return player_->Open(location::IsUrl(path) ? path.c_str() : CFile::MakeFullName(path).c_str());
}
void CPlayerControl::Exit() { player_->Exit(); }
void CPlayerControl::Quit() { player_->Quit(); }
void CPlayerControl::SetMode(int mode) { player_->SetMode(mode); }
int CPlayerControl::GetDisplayMode() const { return player_->GetDisplayMode(); }
bool CPlayerControl::ApplyLayout() { return player_->ApplyLayout(); }
bool* CPlayerControl::GetOption(int id) { return player_->GetOption(id); }
void CPlayerControl::ApplyMovieOptions() { player_->ApplyMovieOptions(); }

std::vector<std::string> CPlayerControl::GetPlayerNames() {
  std::vector<std::string> names;
  // The list's order is kept, since CPlayerChoice pairs name i with folder i of GetPlayerFolders.
  for (const PlayerInfo& info : player_->GetPlayerInfoList()) names.push_back(info.name);
  return names;
}

std::vector<std::string> CPlayerControl::GetPlayerFolders() { return player_->GetPlayerFolders(); }
void CPlayerControl::SetSkinImage(const std::string& path) { player_->SetSkinImage(path); }
void CPlayerControl::SetPlayerFolder(const std::string& folder) { player_->SetPlayerFolder(folder); }
std::string CPlayerControl::GetPlayerFolder() const { return player_->GetSettings().playerFolder; }
std::string CPlayerControl::InstallPlayer(const std::string& file) {
  // Only installs: showing the new player takes SetPlayerFolder and ApplyLayout afterwards, as
  // CPlayerChoice::Take does.
  return InstallClassicSkin(file, PlayerRootForNewPlayers());
}
std::string CPlayerControl::GetPlayerName() const { return player_->GetPlayerName(); }
bool CPlayerControl::HasVideo() { return player_->HasVideo(); }
IAppServices* CPlayerControl::GetApp() const { return player_->GetMediator(); }

PlaybackState CPlayerControl::GetPlayback() { return player_->Transport().GetPlayback(); }
void CPlayerControl::Seek(int ms) { player_->Transport().Seek(ms); }
int CPlayerControl::GetVolume() { return player_->Transport().GetVolume(); }
void CPlayerControl::SetVolume(int volume) { player_->Transport().SetVolume(volume); }
void CPlayerControl::SetMute(bool mute) { player_->SetMute(mute); }
// The address of the skin's own object, so not null here, unlike the interface's default.
IAccessibleControls* CPlayerControl::GetControls() { return &player_->Skin().GetAccess(); }
SoundOptions CPlayerControl::GetSoundOptions() const { return player_->Sound().GetOptions(); }
void CPlayerControl::SetSoundOptions(const SoundOptions& options) { player_->Sound().SetOptions(options); }
CEqualizer& CPlayerControl::GetEqualizer() { return player_->Sound().GetEqualizer(); }
// The leading :: picks the free function; without it this method would call itself without end.
std::vector<AudioOutput> CPlayerControl::ListAudioOutputs() { return ::ListAudioOutputs(); }
const StreamStatus* CPlayerControl::GetStreamStatus() { return player_->Transport().GetStreamStatus(); }
CSkinWindows* CPlayerControl::GetSkinWindows() { return &player_->Windows(); }
