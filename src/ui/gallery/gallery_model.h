// CGalleryModel: the player gallery's list, one row per installed player
// in the player menu's order: its name and author, its preview (a picture
// still to come, the player's picture, or a tile saying it cannot be
// loaded, with the reason as the tool tip) and whether it is the player
// shown. Rows keep their pictures when the list is set again, so an
// unchanged player shows at once; answers of the preview worker fill them
// in as they arrive.
//
// Roles: the display text is the name, kAuthorRole the author; the
// accessible text says the name, the author and the state for screen
// readers; kFolderRole the folder, kCurrentRole whether it is the player
// shown, kLoadedRole whether its tile is no longer waiting.
// UI thread only.
#pragma once

#include <QAbstractListModel>
#include <QPixmap>
#include <QSize>
#include <string>
#include <vector>

#include "ui/gallery/gallery_host.h"
#include "ui/gallery/preview_worker.h"

class CGalleryModel : public QAbstractListModel {
  Q_OBJECT

 public:
  enum Role { kFolderRole = Qt::UserRole, kAuthorRole, kCurrentRole, kLoadedRole };
  enum class Tile { kWaiting, kPicture, kBroken };

  // tileSize: the box a preview is shown in, and the size of the tiles
  // that stand in for one.
  explicit CGalleryModel(QSize tileSize, QObject* parent = nullptr);

  // The players, keeping what is known of those already listed.
  void SetPlayers(const std::vector<GalleryPlayer>& players, const std::string& currentFolder);
  void SetCurrent(const std::string& folder);
  // A preview arrived.
  void Answer(const PreviewAnswer& answer);

  // What the worker is asked for: every row, with what its picture was
  // made from.
  std::vector<PreviewJob> Jobs() const;
  int RowOf(const std::string& folder) const;  // -1 when not listed
  Tile TileOf(int row) const { return rows_[static_cast<std::size_t>(row)].tile; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  struct Row {
    GalleryPlayer player;
    std::string author;
    std::string identity;
    Tile tile = Tile::kWaiting;
    QPixmap picture;
    std::string problem;
  };
  QPixmap TileFor(const Row& row) const;
  QString AccessibleText(const Row& row) const;

  QSize tileSize_;
  QPixmap waiting_;
  QPixmap broken_;
  std::vector<Row> rows_;
  std::string current_;
};
