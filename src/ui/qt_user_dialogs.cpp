/*
 * Runs modal dialogs and turns their results into plain strings, indexes and flags. The file
 * choosers share ConfigureFileDialog, which must finish before the dialog is run; open and save go
 * through RunFileDialog, while the folder chooser adjusts the configured dialog further. Filters
 * are converted to Qt's text by ToQtFilter, and that same text later identifies the filter the
 * user picks, so that its suffix can be applied. The dialogs live on the stack, and exec() blocks
 * the caller until the user is done.
 */
#include "ui/qt_user_dialogs.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QStringList>
#include <algorithm>

#include "kit/app/ui_font.h"
#include "kit/text/translated_text.h"
#include "ui/equalizer_dialog.h"
#include "ui/version_dialog.h"

namespace {

// The dialogs' "Type" column in the user's language: Qt's own name of a
// folder has no translation in some languages (Japanese among them), so
// the program gives it; files keep the names the desktop's type database
// gives them.
class CFileTypeNames : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override {
    if (info.isDir()) return QCoreApplication::translate("FileDialogs", "Folder");
    return QFileIconProvider::type(info);
  }
};

// The dialog does not take ownership of its icon provider, so one static instance outlives the
// dialogs that use it.
QAbstractFileIconProvider* FileTypeNames() {
  static CFileTypeNames names;
  return &names;
}

QStringList ToQtFilters(const std::vector<FileFilter>& filters) {
  QStringList list;
  for (const FileFilter& filter : filters) list << ToQtFilter(filter);
  return list;
}

// Runs a configured dialog; the chosen files, empty when cancelled.
QStringList RunFileDialog(QWidget* owner, const FileDialogOptions& options, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(owner);
  ConfigureFileDialog(dialog, options, mode);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles();
}

}  // namespace

void ConfigureFileDialog(QFileDialog& dialog, const FileDialogOptions& options,
                         QFileDialog::AcceptMode mode) {
  dialog.setFont(UiFont());
  dialog.setIconProvider(FileTypeNames());
  dialog.setAcceptMode(mode);
  // Saving ignores multipleSelection: it yields one name, which need not exist yet.
  if (mode == QFileDialog::AcceptSave)
    dialog.setFileMode(QFileDialog::AnyFile);
  else
    dialog.setFileMode(options.multipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  const QStringList filters = ToQtFilters(options.filters);
  dialog.setNameFilters(filters);
  // An index outside the list, such as -1, leaves Qt's own initial filter.
  if (options.selectedFilter >= 0 && options.selectedFilter < filters.size())
    dialog.selectNameFilter(filters[options.selectedFilter]);
  if (!options.startFolder.empty()) dialog.setDirectory(QString::fromStdString(options.startFolder));
  const QString suffix = QString::fromStdString(options.defaultSuffix);
  if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
  if (options.suffixFromFilter) {
    // The filters and the fixed suffix are copied because the lambda also runs during exec(),
    // after this function has returned. The dialog is captured by reference; it is also the
    // connection's context, so the connection ends with it.
    const auto follow = [&dialog, filters = options.filters, suffix](const QString& chosen) {
      for (const FileFilter& filter : filters)
        if (ToQtFilter(filter) == chosen) dialog.setDefaultSuffix(SuffixOf(filter, suffix));
    };
    // filterSelected comes only with a later choice by the user, so the filter chosen above is
    // applied by hand first.
    follow(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
  }
  dialog.setWindowModality(Qt::ApplicationModal);
}

// "*.*" leaves "*" and a pattern that does not start with "*." leaves nothing; both give the
// fallback. "*.tar.gz" gives "tar.gz".
QString SuffixOf(const FileFilter& filter, const QString& fallback) {
  const QString first = QString::fromStdString(filter.patterns).section(QLatin1Char(';'), 0, 0);
  const QString extension = first.startsWith(QStringLiteral("*.")) ? first.mid(2) : QString();
  return extension.isEmpty() || extension.contains(QLatin1Char('*')) ? fallback : extension;
}

// "Playlists" with "*.m3u;*.m3u8" becomes "Playlists (*.m3u *.m3u8)". ConfigureFileDialog compares
// this text with the chosen filter, so both uses must build it the same way.
QString ToQtFilter(const FileFilter& filter) {
  QString patterns = QString::fromStdString(filter.patterns);
  patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
  return QString::fromStdString(filter.description) + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

CQtUserDialogs::CQtUserDialogs(QWidget* owner) : owner_(owner) {}

// Works on a copy so that multiple selection can be turned off whatever the caller set. On cancel,
// path keeps its old value.
bool CQtUserDialogs::ChooseOpenFile(const FileDialogOptions& options, std::string& path) {
  FileDialogOptions single = options;
  single.multipleSelection = false;
  const QStringList files = RunFileDialog(owner_, single, QFileDialog::AcceptOpen);
  if (files.isEmpty()) return false;
  path = files.front().toStdString();
  return true;
}

// paths is emptied even when the user cancels, unlike path in the choosers of a single file.
bool CQtUserDialogs::ChooseOpenFiles(const FileDialogOptions& options, std::vector<std::string>& paths) {
  const QStringList files = RunFileDialog(owner_, options, QFileDialog::AcceptOpen);
  paths.clear();
  for (const QString& file : files) paths.push_back(file.toStdString());
  return !paths.empty();
}

bool CQtUserDialogs::ChooseSaveFile(const FileDialogOptions& options, std::string& path) {
  const QStringList files = RunFileDialog(owner_, options, QFileDialog::AcceptSave);
  if (files.isEmpty()) return false;
  path = files.front().toStdString();
  return true;
}

bool CQtUserDialogs::ChooseFolder(const FileDialogOptions& options, std::string& path) {
  QFileDialog dialog(owner_);
  ConfigureFileDialog(dialog, options, QFileDialog::AcceptOpen);
  // Must follow ConfigureFileDialog, which sets a mode for files and would otherwise replace this
  // one.
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly, true);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  path = dialog.selectedFiles().front().toStdString();
  return true;
}

// An address on the clipboard is offered, as a user copies one from a
// radio directory's page.
bool CQtUserDialogs::AskLocation(std::string& location) {
  QInputDialog dialog(owner_);
  dialog.setFont(UiFont());
  dialog.setWindowTitle(QString::fromStdString(Translate("CLocationDialog", "Open location")));
  dialog.setLabelText(
      QString::fromStdString(Translate("CLocationDialog", "The address of a stream or a playlist (http: or https:):")));
  // Trimmed first, because a leading space or line break would defeat the prefix tests below.
  const QString copied = QGuiApplication::clipboard()->text().trimmed();
  if (copied.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
      copied.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive))
    dialog.setTextValue(copied);
  dialog.resize(480, dialog.sizeHint().height());
  dialog.setWindowModality(Qt::ApplicationModal);
  if (dialog.exec() != QDialog::Accepted) return false;
  // Accepting a blank field counts as no answer, but location has been overwritten with the empty
  // text by then.
  location = dialog.textValue().trimmed().toStdString();
  return !location.empty();
}

void CQtUserDialogs::ShowMessage(const std::string& caption, const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption), QString::fromStdString(text),
                  QMessageBox::Ok, owner_);
  box.setFont(UiFont());
  box.setWindowModality(Qt::ApplicationModal);
  box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  box.exec();
}

void CQtUserDialogs::RunVersionDialog() {
  CVersionDialog dialog(owner_);
  dialog.exec();
}

void CQtUserDialogs::RunEqualizerDialog(CEqualizer& equalizer) {
  CEqualizerDialog dialog(owner_, equalizer);
  dialog.exec();
}

// An empty string becomes a separator but still takes a place in actions, so the result indexes
// items directly: for "A", "", "B", choosing B gives 2. Dismissing the menu gives a null action
// and so -1.
int CQtUserDialogs::ChooseFromMenu(const std::vector<std::string>& items) {
  QMenu menu(owner_);
  menu.setFont(UiFont());
  std::vector<QAction*> actions;
  for (const std::string& item : items)
    actions.push_back(item.empty() ? menu.addSeparator() : menu.addAction(QString::fromStdString(item)));
  QAction* chosen = menu.exec(QCursor::pos());
  const auto found = std::find(actions.begin(), actions.end(), chosen);
  return chosen && found != actions.end() ? static_cast<int>(found - actions.begin()) : -1;
}
