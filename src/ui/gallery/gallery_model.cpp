/*
 * Holds the gallery's rows and answers the view's queries from them. SetPlayers sets the list,
 * Jobs turns it into preview requests, and Answer files a result under its folder, which serves as
 * the key because row numbers may change in between. A new list is announced by a model reset,
 * changes to single rows by dataChanged.
 */
#include "ui/gallery/gallery_model.h"

#include <QFont>

#include "ui/gallery/gallery_tiles.h"

CGalleryModel::CGalleryModel(QSize tileSize, QObject* parent)
    : QAbstractListModel(parent),
      tileSize_(tileSize),
      waiting_(gallery_tiles::Waiting(tileSize)),
      broken_(gallery_tiles::Broken(tileSize, tr("Cannot be loaded"))) {}

void CGalleryModel::SetPlayers(const std::vector<GalleryPlayer>& players, const std::string& currentFolder) {
  std::vector<Row> rows;
  for (const GalleryPlayer& player : players) {
    // Searches the old rows_, which is why the new list is built aside and moved in afterwards. A
    // known folder keeps its picture, author and identity but takes the new name; an unknown one
    // starts as waiting.
    const int known = RowOf(player.folder);
    Row row = known >= 0 ? rows_[static_cast<std::size_t>(known)] : Row{};
    row.player = player;
    rows.push_back(std::move(row));
  }
  beginResetModel();
  rows_ = std::move(rows);
  current_ = currentFolder;
  endResetModel();
}

void CGalleryModel::SetCurrent(const std::string& folder) {
  // Taken before current_ changes, since the row losing the mark has to be redrawn as well as the
  // one gaining it.
  const int before = RowOf(current_);
  current_ = folder;
  for (const int row : {before, RowOf(folder)})
    if (row >= 0) emit dataChanged(index(row), index(row));
}

void CGalleryModel::Answer(const PreviewAnswer& answer) {
  const int at = RowOf(answer.folder);
  // The player may have left the list since its job was made; the answer is then dropped.
  if (at < 0) return;
  Row& row = rows_[static_cast<std::size_t>(at)];
  row.identity = answer.identity;
  row.author = answer.author;
  row.problem = answer.problem;
  // A null picture is what marks a failure here; problem merely supplies the reason for the tool
  // tip.
  row.tile = answer.picture.isNull() ? Tile::kBroken : Tile::kPicture;
  row.picture = answer.picture.isNull() ? QPixmap() : QPixmap::fromImage(answer.picture);
  emit dataChanged(index(at), index(at));
}

std::vector<PreviewJob> CGalleryModel::Jobs() const {
  std::vector<PreviewJob> jobs;
  // identity is still empty for a row that has had no answer.
  for (const Row& row : rows_) jobs.push_back({row.player.folder, row.identity});
  return jobs;
}

int CGalleryModel::RowOf(const std::string& folder) const {
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].player.folder == folder) return static_cast<int>(i);
  return -1;
}

int CGalleryModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is itself a row, and the rows of a flat list have no children.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QPixmap CGalleryModel::TileFor(const Row& row) const {
  switch (row.tile) {
    case Tile::kPicture: return row.picture;
    case Tile::kBroken: return broken_;
    case Tile::kWaiting: break;
  }
  return waiting_;
}

// Each step wraps the text so far: "Name" becomes "Name, by Author", then "Name, by Author, the
// player shown".
QString CGalleryModel::AccessibleText(const Row& row) const {
  QString text = QString::fromStdString(row.player.name);
  if (!row.author.empty()) text = tr("%1, by %2").arg(text, QString::fromStdString(row.author));
  if (row.tile == Tile::kBroken) text = tr("%1, cannot be loaded").arg(text);
  if (row.player.folder == current_) text = tr("%1, the player shown").arg(text);
  return text;
}

QVariant CGalleryModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Row& row = rows_[static_cast<std::size_t>(index.row())];
  const bool current = row.player.folder == current_;
  switch (role) {
    case Qt::DisplayRole: return QString::fromStdString(row.player.name);
    case kAuthorRole: return QString::fromStdString(row.author);
    case Qt::DecorationRole: return TileFor(row);
    case Qt::ToolTipRole:
      if (row.tile == Tile::kBroken) return tr("It cannot be loaded:\n%1").arg(QString::fromStdString(row.problem));
      return QString::fromStdString(row.player.name);
    case Qt::AccessibleTextRole: return AccessibleText(row);
    case Qt::FontRole: {
      // An invalid QVariant leaves the view's own font in place.
      if (!current) return {};
      QFont bold;
      bold.setBold(true);
      return bold;
    }
    case kFolderRole: return QString::fromStdString(row.player.folder);
    case kCurrentRole: return current;
    case kLoadedRole: return row.tile != Tile::kWaiting;
    default: return {};
  }
}
