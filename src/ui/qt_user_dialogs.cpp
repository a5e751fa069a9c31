#include "ui/qt_user_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include "kit/app/ui_font.h"
#include "ui/equalizer_dialog.h"
#include "ui/version_dialog.h"

namespace {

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
  dialog.setAcceptMode(mode);
  if (mode == QFileDialog::AcceptSave)
    dialog.setFileMode(QFileDialog::AnyFile);
  else
    dialog.setFileMode(options.multipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  const QStringList filters = ToQtFilters(options.filters);
  dialog.setNameFilters(filters);
  if (options.selectedFilter >= 0 && options.selectedFilter < filters.size())
    dialog.selectNameFilter(filters[options.selectedFilter]);
  if (!options.startFolder.empty()) dialog.setDirectory(QString::fromStdString(options.startFolder));
  if (!options.defaultSuffix.empty()) dialog.setDefaultSuffix(QString::fromStdString(options.defaultSuffix));
  dialog.setWindowModality(Qt::ApplicationModal);
}

QString ToQtFilter(const FileFilter& filter) {
  QString patterns = QString::fromStdString(filter.patterns);
  patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
  return QString::fromStdString(filter.description) + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

CQtUserDialogs::CQtUserDialogs(QWidget* owner) : owner_(owner) {}

bool CQtUserDialogs::ChooseOpenFile(const FileDialogOptions& options, std::string& path) {
  FileDialogOptions single = options;
  single.multipleSelection = false;
  const QStringList files = RunFileDialog(owner_, single, QFileDialog::AcceptOpen);
  if (files.isEmpty()) return false;
  path = files.front().toStdString();
  return true;
}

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
