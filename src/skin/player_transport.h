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
  // The equalizer's model the controls set (null: none).
  void SetEqualizer(CEqualizer* equalizer) { equalizer_ = equalizer; }
  // The player window, whose playlist numbers the title and the playlist
  // editor shows and plays from (null: none).
  void SetPlayerWindow(IPlayerWindow* window) { window_ = window; }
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
  double GetBalance() const override;
  void SetBalance(double balance) override;
  tags::AudioFormat GetAudioFormat() const override;
  CEqualizer* GetEqualizer() override { return equalizer_; }
  // Mixed to mono from the media's tap on what it sends to the output.
  std::vector<float> GetSoundSamples(int count) const override;
  std::vector<PlaylistRow> GetPlaylistRows(int first, int count) const override;
  int GetPlaylistSize() const override;
  int GetPlaylistCurrent() const override;
  int GetPlaylistLengthMs() const override;
  void PlayPlaylistEntry(int index) override;
  void RemovePlaylistEntry(int index) override;

 private:
  void HandRedrawToTheLoop();  // after the media timer stopped repainting
  void ShowNothingOpened();    // after a failed Open
  // What the file that plays says about itself, read when a control first
  // asks and again when another file plays.
  const tags::TrackInfo& PlayingInfo() const;
  CWindow* MainWindow() const;

  IAppServices* app_;
  const PlayerSettings& settings_;
  std::unique_ptr<CMedia> media_;
  CTransportMachine machine_;
  ICommandTarget* commands_ = nullptr;
  IPlayerWindow* window_ = nullptr;
  CEqualizer* equalizer_ = nullptr;
  int mediaLength_ = 0;
  int framePosition_ = 0;
  mutable std::string infoPath_;  // whose PlayingInfo is read
  mutable tags::TrackInfo info_;
};
