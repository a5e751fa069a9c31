// IUserDialogs: the file dialogs, message boxes and the version dialog of
// the player window, behind one interface so the commands run in tests
// with scripted answers. CQtUserDialogs shows the real ones.
// UI thread only.
#pragma once

#include <string>
#include <vector>

class CEqualizer;

// One line of a dialog's file-type list: a description and its patterns
// separated by ';' ("*.m3u;*.pls").
struct FileFilter {
  std::string description;
  std::string patterns;
  bool operator==(const FileFilter&) const = default;
};

struct FileDialogOptions {
  std::vector<FileFilter> filters;
  int selectedFilter = 0;     // index into filters
  std::string startFolder;    // empty: the dialog's own choice
  std::string defaultSuffix;  // added to a name typed without one (save)
  // The suffix a bare name gets follows the chosen filter (its first
  // pattern's), defaultSuffix for a filter of every file (save).
  bool suffixFromFilter = false;
  bool multipleSelection = false;
};

class IUserDialogs {
 public:
  virtual ~IUserDialogs() = default;

  // An existing file; false when cancelled.
  virtual bool ChooseOpenFile(const FileDialogOptions& options, std::string& path) = 0;
  // One or more existing files, full paths in the dialog's order.
  virtual bool ChooseOpenFiles(const FileDialogOptions& options, std::vector<std::string>& paths) = 0;
  // A file to write; asks before overwriting one that exists.
  virtual bool ChooseSaveFile(const FileDialogOptions& options, std::string& path) = 0;
  // An existing folder; false when cancelled.
  virtual bool ChooseFolder(const FileDialogOptions& options, std::string& path) = 0;
  // One line: the address of a stream or a playlist (trimmed); false when
  // cancelled or left empty.
  virtual bool AskLocation(std::string& location) = 0;
  // A modal message box in front of everything, with an OK button.
  virtual void ShowMessage(const std::string& caption, const std::string& text) = 0;
  // The version dialog, modal; returns when Esc or closing ends it.
  virtual void RunVersionDialog() = 0;
  // The equalizer's dialog, modal; what it sets takes effect at once.
  virtual void RunEqualizerDialog(CEqualizer& equalizer) = 0;
  // A menu of items at the pointer (an empty item: a separator); the
  // index of the one chosen, -1 for none.
  virtual int ChooseFromMenu(const std::vector<std::string>& items) = 0;
};
