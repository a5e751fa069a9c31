// CQtUserDialogs: the real file dialogs, message boxes and version dialog,
// owned by the player's window so they stay in front of it. Their own
// buttons speak the player's language (Qt's translations, kit/text).
#pragma once

#include <QFileDialog>
#include <QString>

#include "ui/user_dialogs.h"

class CQtUserDialogs : public IUserDialogs {
 public:
  explicit CQtUserDialogs(QWidget* owner);

  bool ChooseOpenFile(const FileDialogOptions& options, std::string& path) override;
  bool ChooseOpenFiles(const FileDialogOptions& options, std::vector<std::string>& paths) override;
  bool ChooseSaveFile(const FileDialogOptions& options, std::string& path) override;
  bool ChooseFolder(const FileDialogOptions& options, std::string& path) override;
  bool AskLocation(std::string& location) override;
  void ShowMessage(const std::string& caption, const std::string& text) override;
  void RunVersionDialog() override;
  void RunEqualizerDialog(CEqualizer& equalizer) override;
  int ChooseFromMenu(const std::vector<std::string>& items) override;

 private:
  QWidget* owner_;
};

// Sets a dialog up as the options say: file types and the one chosen at
// first, the first folder, the suffix a bare name gets (fixed, or the
// chosen filter's), one file or many (open), and any name with a question
// before overwriting (save).
void ConfigureFileDialog(QFileDialog& dialog, const FileDialogOptions& options, QFileDialog::AcceptMode mode);

// "Media files (*.avi *.mpg ...)": a filter line in Qt's syntax.
QString ToQtFilter(const FileFilter& filter);
// The extension of a filter's first pattern ("m3u" of "*.m3u;*.m3u8");
// fallback for a pattern of every file.
QString SuffixOf(const FileFilter& filter, const QString& fallback);
