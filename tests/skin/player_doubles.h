// Stand-ins for what the player reaches outside the skin system besides
// the application (the kit's CHeadlessApp): a hook that records the
// messages of a window, a player window with a playlist window, and a
// recording media back end that CMedia is made to choose.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kit/window/headless_window.h"
#include "media/media.h"
#include "media/movie_base.h"
#include "kit/window/commands.h"
#include "skin/command_target.h"
#include "skin/player_window.h"

// Records every message that reaches the window's chain.
class RecordingHook : public CWinHook {
 public:
  LRESULT WndProc(HWND, UINT message, WPARAM wParam, LPARAM) override {
    messages.emplace_back(message, wParam);
    if (onMessage) onMessage(message, wParam);
    return 0;
  }
  std::vector<std::pair<UINT, WPARAM>> messages;
  std::function<void(UINT, WPARAM)> onMessage;
};

// The player window's commands as the skin's controls reach them: what is
// sent is recorded; every command is enabled but Next and Previous (as
// with an empty playlist), and none checked, unless the test says
// otherwise.
class RecordingCommands : public ICommandTarget {
 public:
  void Send(int id) override { sent.push_back(id); }
  bool IsEnabled(int id) override { return !disabled.count(id); }
  bool IsChecked(int id) override { return checked.count(id) != 0; }

  std::vector<int> sent;
  std::set<int> disabled{command::kNextEntry, command::kPreviousEntry};
  std::set<int> checked;
};

class FakePlayerWindow : public IPlayerWindow {
 public:
  FakePlayerWindow() { playlist.AddHook(&playlistHook); }
  int Init() override { return 0; }
  void UpdateMenu() override {
    ++menuUpdates;
    if (onMenuUpdate) onMenuUpdate();
  }
  CWindow* GetPlaylistWindow() override { return &playlist; }
  void StartSession(const std::string& keptFolder, const std::vector<std::string>& fileNames) override {
    sessionFolders.push_back(keptFolder);
    commandLines.push_back(fileNames);
  }
  void KeepSession() override { ++sessionsKept; }
  bool IsPlaylistWindowAt(int, int) const override { return overPlaylist; }
  void OnFrameDrawn() override { ++framesDrawn; }
  std::string FollowingEntry(bool repeatList) override { return repeatList && following.empty() ? first : following; }
  void OnEntryFollowed(bool) override { ++entriesFollowed; }
  ICommandTarget& GetCommandTarget() override { return commands; }
  int GetCurrentEntryNumber() const override { return entryNumber; }
  std::vector<PlaylistRow> GetPlaylistRows(int first, int count) const override {
    const int from = std::clamp(first, 0, GetPlaylistSize());
    return {rows.begin() + from, rows.begin() + std::min(from + count, GetPlaylistSize())};
  }
  int GetPlaylistSize() const override { return static_cast<int>(rows.size()); }
  int GetPlaylistLengthMs() const override {
    int total = 0;
    for (const PlaylistRow& row : rows) total += std::max(row.lengthMs, 0);
    return total;
  }
  void PlayPlaylistEntry(int index) override { entriesPlayed.push_back(index); }
  void RemovePlaylistEntry(int index) override {
    if (index >= 0 && index < GetPlaylistSize()) rows.erase(rows.begin() + index);
  }
  int entryNumber = 0;
  std::vector<PlaylistRow> rows;  // the playlist
  std::vector<int> entriesPlayed;

  CHeadlessWindow playlist;
  std::string following;  // the playlist's next entry
  std::string first;      // its first, which follows the last when the list repeats
  int entriesFollowed = 0;
  RecordingHook playlistHook;
  RecordingCommands commands;
  int menuUpdates = 0;
  int framesDrawn = 0;
  std::function<void()> onMenuUpdate;
  std::vector<std::vector<std::string>> commandLines;
  std::vector<std::string> sessionFolders;
  int sessionsKept = 0;
  bool overPlaylist = false;
};

// A back end that plays nothing and remembers what it was asked; the test
// moves its position by hand.
class RecordingSound : public CMovieBase {
 public:
  struct State {
    std::vector<std::string> calls;
    int position = 0;
    int length = 0;
    int volume = 0;
    bool video = false;
    int openResult = 0;
    int playResult = 0;
    int stopResult = 0;
    bool noBackEnd = false;  // the chooser finds none for the next file
    std::string begun;       // a file that followed without a gap, until taken
    std::optional<AudioTap> tap;  // what it "plays", for a visualiser
    double balance = 0;
    std::optional<StreamStatus> stream;  // what a station says of itself
  };
  explicit RecordingSound(std::shared_ptr<State> state) : s(std::move(state)) {}

  int Open(const char* path) override { return Log("Open " + std::string(path), s->openResult); }
  int Close() override { return Log("Close"); }
  int Play() override { return Log("Play", s->playResult); }
  int Resume() override { return Log("Resume"); }
  int Stop() override { return Log("Stop", s->stopResult); }
  int Pause() override { return Log("Pause"); }
  bool IsPlaying() override { return false; }
  int SetLoop(bool) override { return 0; }
  int GetCurrentPos() override { return s->position; }
  int SetCurrentPos(int ms) override {
    s->position = ms;
    return Log("Seek " + std::to_string(ms));
  }
  int GetLength() override { return s->length; }
  int SetVolume(int volume) override {
    s->volume = volume;
    return Log("Volume " + std::to_string(volume));
  }
  int GetVolume() override { return s->volume; }

  void SetPos(int, int) override {}
  bool& ShowFlag() override { return flag_; }
  CPlane* GetPlane() override { return nullptr; }
  CDIB32* GetDIB() override { return nullptr; }
  void SetSize(int, int, bool) override {}
  bool& KeepAspectFlag() override { return flag_; }
  bool& CenterFlag() override { return flag_; }
  bool HasAudio() override { return true; }
  bool HasVideo() override { return s->video; }
  int SetNextFile(const char* path) override { return Log("Next " + std::string(path)); }
  bool TakeTrackChange(std::string& path) override {
    path = std::exchange(s->begun, {});
    return !path.empty();
  }
  bool ReadAudioTap(AudioTap& tap) override {
    if (s->tap) tap = *s->tap;
    return s->tap.has_value();
  }
  void SetBalance(double balance) override { s->balance = balance; }
  const StreamStatus* GetStreamStatus() override { return s->stream ? &*s->stream : nullptr; }

 private:
  int Log(std::string call, int result = 0) {
    s->calls.push_back(std::move(call));
    return result;
  }
  std::shared_ptr<State> s;
  bool flag_ = false;
};

// Makes every CMedia of the test choose a recording back end; restores the
// normal choice when it goes away.
class RecordingMedia {
 public:
  RecordingMedia() : state(std::make_shared<RecordingSound::State>()) {
    auto shared = state;
    CMedia::SetBackEndChooser(
        [shared](const std::string&, const std::string&) -> std::unique_ptr<CSoundBase> {
          if (shared->noBackEnd) return nullptr;
          return std::make_unique<RecordingSound>(shared);
        });
  }
  ~RecordingMedia() { CMedia::SetBackEndChooser({}); }
  std::shared_ptr<RecordingSound::State> state;
};
