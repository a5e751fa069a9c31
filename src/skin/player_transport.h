// CPlayerTransport: the player's media and what plays: it owns the media
// facade, runs its transport commands and tells the transport state
// machine (CTransportMachine) how they went, hands the redraw between the
// frame loop and the media timer, and knows the media length. The skin's
// controls read and set the player through it (IControlHost).
//
// Commands: 0 done, -1 the media call failed. A Play with nothing open
// changes nothing; a failed Open leaves nothing open. Pause and Resume act
// only on what plays or is paused.
// UI thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/settings/settings.h"
#include "kit/base/rect.h"
#include "kit/graph/stream_status.h"
#include "skin/control_host.h"
#include "skin/transport_machine.h"

class CMedia;
class IPlayerWindow;
class CWindow;
class IAppServices;

class CPlayerTransport : public IControlHost {
 public:
  // settings: the volume, fit and aspect to start with.
  CPlayerTransport(IAppServices* app, const PlayerSettings& settings);
  ~CPlayerTransport() override;

  // Makes the media facade, with the movie shown over movie.
  void Start(const RECT& movie);
  CMedia* GetMedia() { return media_.get(); }
  // The player window's commands, which the controls send (null: none).
  void SetCommands(ICommandTarget* commands) { commands_ = commands; }
  // The player window, whose playlist numbers the title (null: none).
  void SetPlayerWindow(const IPlayerWindow* window) { window_ = window; }
  // The position the frame feeds its controls.
  void SetFramePosition(int ms) { framePosition_ = ms; }

  int Play();
  int Stop();
  int Pause();
  int Resume();
  int Open(const char* path);
  void SetMute(bool mute);
  bool HasVideo();
  // What the stream from the network that is open says; null for a file.
  const StreamStatus* GetStreamStatus();

  // What plays, for the keys and the media controls.
  PlaybackState GetPlayback();
  bool IsFileOpened() const { return machine_.Flags().fileOpened; }
  bool IsActive() const { return machine_.Flags().active; }
  bool IsPaused() const { return machine_.Flags().paused; }
  bool IsMuted() const { return machine_.Flags().muted; }
  // The media length in ms as the player knows it: read at Play, and
  // followed while it plays (FollowLength); 0 with nothing open.
  int GetLength() const override { return mediaLength_; }
  // A stream may learn or correct its length while it plays (a damaged
  // header, an estimate from the first frames): true when it changed.
  bool FollowLength();
  // The volume in 1/100 dB; while muted, the one that comes back.
  int GetVolume() const override;

  // Where the movie shows and how it fits there, applied to what shows.
  void SetMovieArea(const RECT& area, bool fit, bool keepAspect);
  void ApplyMovieOptions(bool fit, bool keepAspect);

  // IControlHost.
  TransportFlags GetTransport() const override { return machine_.Flags(); }
  ICommandTarget& GetCommands() override;
  void Seek(int ms) override;
  void SetVolume(int volume) override;
  int GetPosition() const override { return framePosition_; }
  std::string GetTitleText() const override;
  std::vector<float> GetSoundSamples(int count) const override {
    return soundSamples_ ? soundSamples_(count) : std::vector<float>();
  }
  // Where the samples of what plays come from: a tap on the sound, which
  // the audio graph does not offer yet (empty: none).
  using SoundSamples = std::function<std::vector<float>(int count)>;
  void SetSoundSamples(SoundSamples source) { soundSamples_ = std::move(source); }

 private:
  void HandRedrawToTheLoop();  // after the media timer stopped repainting
  void ShowNothingOpened();    // after a failed Open
  CWindow* MainWindow() const;

  IAppServices* app_;
  const PlayerSettings& settings_;
  std::unique_ptr<CMedia> media_;
  CTransportMachine machine_;
  ICommandTarget* commands_ = nullptr;
  const IPlayerWindow* window_ = nullptr;
  int mediaLength_ = 0;
  int framePosition_ = 0;
  std::string openedPath_;
  // What the opened file's tags call it, else its name; read when a title
  // display first asks.
  mutable std::string openedName_;
  SoundSamples soundSamples_;
};
