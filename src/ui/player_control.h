// IPlayerControl: the player's operations that the player window calls,
// in one narrow interface. CPlayerControl forwards them to CPlayer; tests
// put a recording double in its place, so the window's commands run
// without a skin or media.
#pragma once

#include <string>
#include <vector>

#include "kit/graph/audio_outputs.h"
#include "kit/graph/stream_status.h"
#include "kit/sound/sound_options.h"
#include "skin/playback_state.h"

class CEqualizer;
class CPlayer;
class CSkinWindows;
class IAccessibleControls;
class IAppServices;


class IPlayerControl {
 public:
  virtual ~IPlayerControl() = default;

  virtual int Play() = 0;
  virtual int Stop() = 0;
  virtual int Pause() = 0;
  virtual int Resume() = 0;
  virtual int Open(const std::string& path) = 0;  // 0 = opened
  virtual void Exit() = 0;  // stop, then close the application
  virtual void Quit() = 0;  // end the frame loop (the Exit button)
  virtual void SetMode(int mode) = 0;
  virtual int GetDisplayMode() const = 0;
  virtual bool ApplyLayout() = 0;       // true = done
  virtual bool* GetOption(int id) = 0;  // command::kOptionLoop to kOptionResume, kShade; else null
  virtual void ApplyMovieOptions() = 0;
  virtual std::vector<std::string> GetPlayerNames() = 0;
  virtual std::vector<std::string> GetPlayerFolders() = 0;
  virtual void SetSkinImage(const std::string& path) = 0;
  virtual void SetPlayerFolder(const std::string& folder) = 0;
  virtual std::string GetPlayerFolder() const = 0;
  // Installs a classic skin file as a player; the folder name the player
  // menu knows it by, empty when it cannot be installed.
  virtual std::string InstallPlayer(const std::string& file) = 0;
  virtual std::string GetPlayerName() const = 0;
  virtual bool HasVideo() = 0;
  virtual IAppServices* GetApp() const = 0;

  // The transport beyond the buttons: keys, media keys, media controls.
  virtual PlaybackState GetPlayback() = 0;
  virtual void Seek(int ms) = 0;
  // The volume in 1/100 dB (0 full, -10000 silence); while muted, the one
  // that comes back with the sound.
  virtual int GetVolume() = 0;
  virtual void SetVolume(int volume) = 0;
  virtual void SetMute(bool mute) = 0;  // as the Mute button does, which shows it
  // The skin's controls as the keyboard reaches them; null: none.
  virtual IAccessibleControls* GetControls() { return nullptr; }
  // The player's skinned windows beside the main one; null: none.
  virtual CSkinWindows* GetSkinWindows() { return nullptr; }
  // The sound for every file (ReplayGain, output; kept in the settings) and
  // the equalizer's model.
  virtual SoundOptions GetSoundOptions() const = 0;
  virtual void SetSoundOptions(const SoundOptions& options) = 0;
  virtual CEqualizer& GetEqualizer() = 0;
  // The outputs the desktop offers now (kit/graph/audio_outputs.h).
  virtual std::vector<AudioOutput> ListAudioOutputs() = 0;
  // What the stream from the network that is open says, and how far it
  // came; null for a file or nothing open.
  virtual const StreamStatus* GetStreamStatus() { return nullptr; }
};
