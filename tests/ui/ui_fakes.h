// Test doubles for the player window's surroundings besides the
// application (the kit's CHeadlessApp): a recorder of the main window's
// commands, the player (over the real transport state machine) and the
// dialogs, each recording what was asked of it.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/app/app_services.h"
#include "kit/window/commands.h"
#include "kit/window/win_hook.h"
#include "kit/sound/equalizer.h"
#include "skin/transport_machine.h"
#include "ui/player_control.h"
#include "ui/user_dialogs.h"

// Records every WM_COMMAND that reaches the main window.
class CommandRecorder : public CWinHook {
 public:
  // The command id is in the low word of wParam; the high word is dropped, so menu and accelerator
  // commands record alike. Other messages leave no trace.
  LRESULT WndProc(HWND, UINT message, WPARAM wParam, LPARAM) override {
    if (message == WM_COMMAND) commands.push_back(LOWORD(wParam));
    return 0;
  }
  std::vector<int> commands;
};

// The player as the window sees it (IPlayerControl): every call goes to a
// log ("Stop", "Play", "Open:path", ...), and the transport is the
// player's own state machine (CTransportMachine), as if each media call
// succeeded (an Open fails when the test says so).
class RecordingPlayer : public IPlayerControl {
 public:
  explicit RecordingPlayer(IAppServices* app) : app_(app) {}

  int Play() override {
    machine.Play(true);
    return Log("Play");
  }
  int Stop() override {
    machine.Stop();
    return Log("Stop");
  }
  int Pause() override {
    machine.Pause();
    return Log("Pause");
  }
  int Resume() override {
    machine.Resume();
    return Log("Resume");
  }
  int Open(const std::string& path) override {
    Log("Open:" + path);
    machine.Open(!openFails);
    if (openFails) return -1;
    playback.path = path;
    return 0;
  }
  void Exit() override { Log("Exit"); }
  void Quit() override { Log("Quit"); }
  void SetMode(int mode) override {
    displayMode = mode;
    Log("SetMode:" + std::to_string(mode));
  }
  int GetDisplayMode() const override { return displayMode; }
  bool ApplyLayout() override {
    Log("ApplyLayout");
    return !layoutFails;
  }
  bool* GetOption(int id) override {
    if (id == command::kShade) return &shaded;
    if (id < command::kOptionLoop || id > command::kOptionResume) return nullptr;
    return &options[id - command::kOptionLoop];
  }
  void ApplyMovieOptions() override { Log("ApplyMovieOptions"); }
  std::vector<std::string> GetPlayerNames() override { return names; }
  std::vector<std::string> GetPlayerFolders() override { return folders; }
  void SetSkinImage(const std::string& path) override { Log("SetSkinImage:" + path); }
  void SetPlayerFolder(const std::string& folder) override {
    playerFolder = folder;
    Log("SetPlayerFolder:" + folder);
  }
  std::string GetPlayerFolder() const override { return playerFolder; }
  // Installs a skin as the file name it has; "" for one named "broken.wsz".
  std::string InstallPlayer(const std::string& file) override {
    Log("InstallPlayer:" + file);
    const std::string name = file.substr(file.rfind('/') + 1);
    return name == "broken.wsz" ? "" : name;
  }
  std::string GetPlayerName() const override { return playerName; }
  bool HasVideo() override { return video; }
  IAppServices* GetApp() const override { return app_; }
  PlaybackState GetPlayback() override {
    PlaybackState state = playback;
    static_cast<TransportFlags&>(state) = machine.Flags();
    return state;
  }
  void Seek(int ms) override {
    Log("Seek:" + std::to_string(ms));
    playback.position = ms;
    ++playback.seekCount;
  }
  int GetVolume() override { return volume; }
  void SetVolume(int value) override {
    Log("SetVolume:" + std::to_string(value));
    volume = value;
  }
  void SetMute(bool mute) override {
    Log(mute ? "Mute" : "Unmute");
    machine.SetMuted(mute);
  }
  SoundOptions GetSoundOptions() const override { return sound; }
  void SetSoundOptions(const SoundOptions& options) override { sound = options; }
  CEqualizer& GetEqualizer() override { return equalizer; }
  std::vector<AudioOutput> ListAudioOutputs() override { return outputs; }
  const StreamStatus* GetStreamStatus() override { return stream ? &*stream : nullptr; }

  // Joins the calls with blanks and empties the log, so each call returns only what came since the
  // one before, or "" for nothing.
  std::string TakeLog() {
    std::string text;
    for (const std::string& call : log) text += (text.empty() ? "" : " ") + call;
    log.clear();
    return text;
  }

  std::vector<std::string> log;
  int displayMode = 0;
  bool options[6] = {};  // loop, resize, aspect, repeat, shuffle, resume
  bool video = false;
  bool openFails = false;
  bool layoutFails = false;
  bool shaded = false;
  std::string playerName = "Basic";
  std::string playerFolder = "basic";
  std::vector<std::string> names{"Basic", "Wide"};
  std::vector<std::string> folders{"basic", "wide"};
  CTransportMachine machine;
  PlaybackState playback;  // what GetPlayback answers besides the machine's flags
  int volume = 0;
  SoundOptions sound;
  CEqualizer equalizer;
  std::vector<AudioOutput> outputs;  // the desktop's, as a test has them
  std::optional<StreamStatus> stream;  // what the open stream says, as a test has it

 private:
  // Returns 0 so that Play, Stop, Pause and Resume can log and report success in one statement.
  int Log(const std::string& call) {
    log.push_back(call);
    return 0;
  }
  IAppServices* app_;
};

// Dialogs answered from a script; each call records its options.
class ScriptedDialogs : public IUserDialogs {
 public:
  bool ChooseOpenFile(const FileDialogOptions& options, std::string& path) override {
    return Answer(options, "open", path);
  }
  bool ChooseOpenFiles(const FileDialogOptions& options, std::vector<std::string>& paths) override {
    asked.push_back({"open-many", options});
    if (onDialog) onDialog();
    if (manyAnswers.empty()) return false;
    paths = manyAnswers.front();
    manyAnswers.pop_front();
    return !paths.empty();
  }
  bool ChooseSaveFile(const FileDialogOptions& options, std::string& path) override {
    return Answer(options, "save", path);
  }
  bool ChooseFolder(const FileDialogOptions& options, std::string& path) override {
    return Answer(options, "folder", path);
  }
  bool AskLocation(std::string& location) override { return Answer({}, "location", location); }
  void ShowMessage(const std::string& caption, const std::string& text) override {
    messages.push_back(caption + "/" + text);
    events.push_back("message:" + caption + "/" + text);
  }
  void RunVersionDialog() override {
    ++versionDialogs;
    if (onDialog) onDialog();
  }
  void RunEqualizerDialog(CEqualizer& equalizer) override {
    equalizerDialogs.push_back(&equalizer);
    if (onDialog) onDialog();
  }
  int ChooseFromMenu(const std::vector<std::string>& items) override {
    menus.push_back(items);
    if (menuAnswers.empty()) return -1;
    const int chosen = menuAnswers.front();
    menuAnswers.pop_front();
    return chosen;
  }

  struct Asked {
    std::string kind;
    FileDialogOptions options;
  };
  std::vector<Asked> asked;
  std::deque<std::string> answers;  // "" = cancel
  std::deque<std::vector<std::string>> manyAnswers;
  std::vector<std::string> messages;
  std::vector<std::string> events;  // messages and dialogs in order
  int versionDialogs = 0;
  std::vector<CEqualizer*> equalizerDialogs;
  std::vector<std::vector<std::string>> menus;  // the items of each menu shown
  std::deque<int> menuAnswers;                  // what is chosen from them; none left: nothing
  // May be left empty. It runs before the answer is looked up, so it can still queue one for the
  // dialog that is open.
  std::function<void()> onDialog;  // runs while a dialog is "open"

 private:
  // Open and save dialogs share one queue, so answers must be scripted in the order in which the
  // dialogs appear.
  bool Answer(const FileDialogOptions& options, const std::string& kind, std::string& path) {
    asked.push_back({kind, options});
    // The first filter's description tells the dialogs apart in events; without filters the entry
    // is just "dialog:".
    events.push_back("dialog:" +
                     (options.filters.empty() ? std::string() : options.filters.front().description));
    if (onDialog) onDialog();
    if (answers.empty()) return false;
    // Written even when the answer is "", so a scripted cancel empties path, while an exhausted
    // script leaves it unchanged.
    path = answers.front();
    answers.pop_front();
    return !path.empty();
  }
};
