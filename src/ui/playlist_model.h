// CPlaylistModel: the playlist as the list window's view reads it, row by
// row as rows show (a list of 10 000 entries opens at once): "Artist -
// Title" (the file name until something better is known) and the length,
// right-aligned; the entry that plays is marked, and the full path is the
// row's tooltip. Rows carry the playlist's own drags (the selected rows)
// and take dropped files.
// UI thread only.
#pragma once

#include <QAbstractTableModel>

class CPlaylist;

class CPlaylistModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kTitleColumn, kLengthColumn };
  // The entry's path as the playlist holds it.
  static constexpr int kPathRole = Qt::UserRole + 1;
  // What the list's own drags carry: the dragged rows.
  static constexpr const char* kRowsMimeType = "application/x-bramble-playlist-rows";

  CPlaylistModel(CPlaylist& playlist, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  Qt::DropActions supportedDropActions() const override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                       const QModelIndex& parent) const override;

  // The entries changed: every row anew.
  void Refresh();
  // What is known of the files changed: the texts anew.
  void RefreshTexts();
  // The row marked as playing; -1: none.
  void SetPlayingRow(int row);
  int GetPlayingRow() const { return playingRow_; }

 private:
  QVariant Text(int row, int column) const;

  CPlaylist& playlist_;
  int playingRow_ = -1;
};
