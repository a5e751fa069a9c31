// Back ends that record what the media facade asks of them.
#pragma once

#include <string>
#include <vector>

#include "media/movie_base.h"

// Shared between a test and a fake back end: the test sets the open result, position and length to
// be reported, and reads the calls in the order they came. A lastVolume of 12345 means that no
// volume has been set.
struct BackEndLog {
  std::vector<std::string> calls;
  int lastVolume = 12345;
  int openResult = 0;
  int position = 0;
  int length = 0;
};

// Works for sound and movie bases alike. Actions pass through Note, which records the call and
// returns the given result, while queries and SetLoop leave no trace in the log.
template <class Base>
class RecordingBackEnd : public Base {
 public:
  explicit RecordingBackEnd(BackEndLog& log) : log_(log) {}
  int Open(const char*) override { return Note("Open", log_.openResult); }
  int Close() override { return Note("Close", 0); }
  int Play() override { return Note("Play", -1); }  // failures are not reported
  int Resume() override { return Note("Resume", -1); }
  int Stop() override { return Note("Stop", -1); }
  int Pause() override { return Note("Pause", -1); }
  bool IsPlaying() override { return false; }
  int SetLoop(bool) override { return 0; }
  int GetCurrentPos() override { return log_.position; }
  int SetCurrentPos(int ms) override { return Note("Seek " + std::to_string(ms), -1); }
  int GetLength() override { return log_.length; }
  int SetVolume(int v) override {
    log_.lastVolume = v;
    return Note("Volume " + std::to_string(v), -1);
  }
  int GetVolume() override { return log_.lastVolume; }

 protected:
  int Note(const std::string& call, int result) {
    log_.calls.push_back(call);
    return result;
  }
  // Held by reference, so the log must outlive the back end; it can still be read after the back
  // end is gone.
  BackEndLog& log_;
};

using FakeSound = RecordingBackEnd<CSoundBase>;

class FakeMovie : public RecordingBackEnd<CMovieBase> {
 public:
  FakeMovie(BackEndLog& log, bool video) : RecordingBackEnd(log), video_(video) {}
  void SetPos(int x, int y) override { Note("SetPos " + std::to_string(x) + "," + std::to_string(y), 0); }
  // The three flags are handed out by reference, so a caller changes the public fields directly
  // and nothing is logged. Tests look at the fields instead.
  bool& ShowFlag() override { return show; }
  CPlane* GetPlane() override { return nullptr; }
  CDIB32* GetDIB() override { return nullptr; }
  void SetSize(int w, int h, bool fit) override {
    Note("SetSize " + std::to_string(w) + "x" + std::to_string(h) + (fit ? " fit" : ""), 0);
  }
  bool& KeepAspectFlag() override { return keepAspect; }
  bool& CenterFlag() override { return center; }
  bool HasAudio() override { return true; }
  bool HasVideo() override { return video_; }

  bool show = false;
  bool keepAspect = false;
  bool center = false;

 private:
  bool video_;
};
