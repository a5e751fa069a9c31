/*
 * Answers the view's questions straight from the playlist and keeps no copy of the entries; its
 * only state is the row marked as playing. Since nothing here watches the playlist, its owner must
 * call Refresh when entries change, RefreshTexts when only titles or lengths do, and SetPlayingRow
 * when another entry plays. Those calls emit the signals that make views read data again.
 */
#include "ui/playlist_model.h"

#include <QFont>
#include <QMimeData>

#include "kit/file/path.h"
#include "ui/playlist.h"
#include "ui/playlist/entry_title.h"

namespace {

// Before the title of the entry that plays.
const QString kPlayingMark = QStringLiteral("\u25B6 ");

}  // namespace

CPlaylistModel::CPlaylistModel(CPlaylist& playlist, QObject* parent)
    : QAbstractTableModel(parent), playlist_(playlist) {}

// A valid parent is a cell, and cells of a table have no children, hence 0 here and in
// columnCount.
int CPlaylistModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : playlist_.Count(); }

int CPlaylistModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant CPlaylistModel::Text(int row, int column) const {
  if (column == kLengthColumn) return QString::fromStdString(entry_title::FormatLength(playlist_.LengthMs(row)));
  const QString title = QString::fromStdString(playlist_.DisplayTitle(row));
  return row == playingRow_ ? kPlayingMark + title : title;
}

QVariant CPlaylistModel::data(const QModelIndex& index, int role) const {
  const int row = index.row();
  if (!index.isValid() || row >= playlist_.Count()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return Text(row, index.column());
    case Qt::ToolTipRole:
      // The tooltip shows the path made fit for display, while kPathRole below gives it exactly as
      // the playlist holds it.
      return QString::fromStdString(path::ToDisplayText(playlist_.Entries()[row]));
    case kPathRole:
      return QString::fromStdString(playlist_.Entries()[row]);
    case Qt::TextAlignmentRole:
      return index.column() == kLengthColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case Qt::FontRole: {
      if (row != playingRow_) return {};
      QFont bold;
      bold.setBold(true);
      return bold;
    }
    default:
      return {};
  }
}

QVariant CPlaylistModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::DisplayRole) return section == kTitleColumn ? tr("Title") : tr("Length");
  if (role == Qt::TextAlignmentRole && section == kLengthColumn) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

Qt::ItemFlags CPlaylistModel::flags(const QModelIndex& index) const {
  // Drops are allowed for the invalid index too, which stands for the space outside the rows, so
  // an empty list can take files.
  const Qt::ItemFlags flags = QAbstractTableModel::flags(index) | Qt::ItemIsDropEnabled;
  return index.isValid() ? flags | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren : flags;
}

Qt::DropActions CPlaylistModel::supportedDropActions() const { return Qt::CopyAction | Qt::MoveAction; }

QStringList CPlaylistModel::mimeTypes() const { return {QString::fromLatin1(kRowsMimeType), QStringLiteral("text/uri-list")}; }

QMimeData* CPlaylistModel::mimeData(const QModelIndexList& indexes) const {
  QByteArray rows;
  // A selected row comes with an index for each of its columns, so counting only the title column
  // lists it once. Rows 1 and 3 give "1 3 ", with a space after each number.
  for (const QModelIndex& index : indexes)
    if (index.column() == kTitleColumn) rows += QByteArray::number(index.row()) + ' ';
  auto* data = new QMimeData;
  data->setData(QString::fromLatin1(kRowsMimeType), rows);
  return data;
}

bool CPlaylistModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int, const QModelIndex&) const {
  return data->hasFormat(QString::fromLatin1(kRowsMimeType)) || data->hasUrls();
}

// A full reset makes views forget their selection and scroll state, so a caller that wants the
// selection kept must set it again. The mark is dropped only if its row is past the new end;
// otherwise it stays on the same row number, whatever entry is there now.
void CPlaylistModel::Refresh() {
  beginResetModel();
  if (playingRow_ >= playlist_.Count()) playingRow_ = -1;
  endResetModel();
}

void CPlaylistModel::RefreshTexts() {
  // An empty list has no last row to name, so nothing is emitted. Unlike a reset, this signal
  // leaves the selection alone.
  if (playlist_.Count() > 0) emit dataChanged(index(0, 0), index(playlist_.Count() - 1, 1));
}

void CPlaylistModel::SetPlayingRow(int row) {
  if (row == playingRow_) return;
  const int before = playingRow_;
  // Set before the signals, because views may call data at once and must find the new mark.
  playingRow_ = row;
  // Both rows need drawing, one to lose the mark and one to gain it. Either may be -1, and the old
  // one may lie past the end if the playlist has shrunk.
  for (const int changed : {before, row})
    if (changed >= 0 && changed < playlist_.Count()) emit dataChanged(index(changed, 0), index(changed, 1));
}
