// CMedia: the one object through which the player plays a file. It chooses
// the back end for each file, owns it, forwards the transport commands,
// keeps the volume and the mute state, remembers the last good position
// and length, hands the movie rectangle and options to movie back ends and
// runs the redraw timer while media plays. UI thread only.
//
// Back-end choice: whenever the graph service is usable every file goes to
// a CMovie; otherwise by the lower-cased extension: "avi" -> CMovie,
// "mid" -> CMIDIOutput, "mp3" and "wav" -> CStreamSound, anything else none.
// A URL (http:, https:) goes to a CMovie with the graph, else to none.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kit/app/app_services.h"
#include "kit/base/mediator.h"
#include "kit/graph/stream_status.h"
#include "kit/sound/sound_base.h"
#include "kit/sound/audio_tap.h"
#include "kit/sound/sound_options.h"

class CMediaTimer;
class CMovieBase;

class CMedia : public mediator<IAppServices> {
 public:
  // Test seam: when set, this replaces the probe and the extension rule.
  // It gets the caller's path and the lower-cased extension and returns the
  // back end (or null for none). A CMovieBase it returns still gets the
  // movie settings. Process-wide; pass an empty function to restore the
  // normal choice.
  using BackEndChooser =
      std::function<std::unique_ptr<CSoundBase>(const std::string& path, const std::string& extension)>;
  static void SetBackEndChooser(BackEndChooser chooser);

  explicit CMedia(IAppServices* app);  // app may be null: no frames drawn
  ~CMedia() override;
  CMedia(const CMedia&) = delete;
  CMedia& operator=(const CMedia&) = delete;

  int Open(const char* path);  // 0 opened, -1 no back end, else the back end's result
  int Close();
  int Play();
  int Stop();
  int Pause();
  int Resume();
  int Seek(int ms);
  int GetCurrentPos();
  int GetLength();
  int SetVolume(int volume);
  int GetVolume() const { return volume_; }
  // The volume that plays when not muted (while muted GetVolume is silence).
  int GetUnmutedVolume() const { return muted_ ? savedVolume_ : volume_; }
  void SetMute(bool on);
  bool IsMuted() const { return muted_; }
  bool HasVideo();
  void ApplyMovieSettings();

  // What the user chose about the sound, for this file and every next one.
  void SetSoundOptions(const SoundOptions& options);
  const SoundOptions& GetSoundOptions() const { return soundOptions_; }
  // The latest frames that played, for a visualiser (kit/sound/audio_tap.h);
  // false when the back end cannot tell. Once a frame is often enough.
  bool ReadAudioTap(AudioTap& tap);
  // The balance, -1 (left only) to 1 (right only), 0 the centre; for this
  // file and every next one. Movies play at the centre.
  void SetBalance(double balance);
  double GetBalance() const { return balance_; }

  // Gapless: the file to follow the open one at its last sample ("" none).
  // 0 when it will; -1 when the open file's end is the usual end of a
  // track (a movie, a file the back end cannot join). The back end is asked
  // only when the path differs from the last one given for this file.
  int PrepareNext(const std::string& path);
  // True once each time the prepared file began to sound: from then on the
  // path, the length and the position are its, and it counts as a jump.
  bool TakeTrackChange();

  // What a stream from the network says and how far it came; null for a
  // file. A stream plays only through the graph: without it a URL has no
  // back end.
  const StreamStatus* GetStreamStatus();

  CSoundBase* GetBackEnd() const { return backEnd_.get(); }
  CMediaTimer* GetMediaTimer() const { return mediaTimer_.get(); }
  const std::string& GetPath() const { return path_; }
  // How many jumps (Seek) were asked for so far: a position that changed
  // against the clock, which desktop controls are told about.
  int GetSeekCount() const { return seekCount_; }

  // The lower-cased text after the last '.' of the file-name part.
  static std::string ExtensionOf(const std::string& path);

  // Public settings, written by the player before ApplyMovieSettings.
  int movieX = 0;
  int movieY = 0;
  int movieW = 640;
  int movieH = 480;
  bool fit = false;
  bool keepAspect = false;

 private:
  void ChooseBackEnd(const std::string& extension);
  static std::unique_ptr<CSoundBase> ChooseByProbeAndExtension(const std::string& path, const std::string& extension);
  void ApplyMovieSettingsTo(CMovieBase& movie);

  std::unique_ptr<CMediaTimer> mediaTimer_;
  std::unique_ptr<CSoundBase> backEnd_;
  std::string path_;
  int volume_ = 0;
  int savedVolume_ = 0;
  int lengthCache_ = 0;
  int positionCache_ = 0;
  bool muted_ = false;
  int seekCount_ = 0;
  SoundOptions soundOptions_;
  double balance_ = 0;
  std::string nextPath_;  // what PrepareNext last gave the back end
  int nextResult_ = -1;
  bool nextAsked_ = false;
};
