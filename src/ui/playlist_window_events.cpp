// The list's own events: keys, the right button, double-click, drags and
// dropped files, and the search field's keys. They are taken before the
// list sees them, so a right click never changes the selection.
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTreeView>
#include <QUrl>

#include "kit/window/commands.h"
#include "ui/playlist_dlg_proc.h"
#include "ui/playlist_model.h"
#include "ui/playlist_window.h"

bool CPlaylistWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    if (watched == list_) return OnListKey(*static_cast<QKeyEvent*>(event));
    if (watched == search_) return OnSearchKey(*static_cast<QKeyEvent*>(event));
  }
  if (watched != list_->viewport()) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::RightButton) return false;
      OnListRightButton(mouse->position().toPoint());
      return true;
    }
    case QEvent::MouseButtonDblClick: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const int row = RowAt(mouse->position().toPoint().y());
      if (mouse->button() == Qt::LeftButton && row >= 0) dlgProc_->OnDoubleClick(row);
      return false;
    }
    case QEvent::ContextMenu:
      return true;
    case QEvent::Drop:
      return OnListDrop(event);
    default:
      return false;
  }
}

bool CPlaylistWindow::OnListKey(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Space:
      SendMessage(WM_COMMAND, command::kPlay);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      SendMessage(WM_COMMAND, command::kPlayFocused);
      return true;
    case Qt::Key_Delete:
      SendMessage(WM_COMMAND, command::kRemoveFromList);
      return true;
    default:
      break;
  }
  // Typing a text looks for it.
  const bool plain = (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
  if (plain && !key.text().isEmpty() && key.text().at(0).isPrint()) {
    StartSearch(key.text());
    return true;
  }
  return false;
}

bool CPlaylistWindow::OnSearchKey(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Escape) {
    search_->clear();
    search_->hide();
    list_->setFocus();
    return true;
  }
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
    SendMessage(WM_COMMAND, command::kPlayFocused);
    return true;
  }
  if (key.key() == Qt::Key_Down) {
    list_->setFocus();
    return true;
  }
  return false;
}

// The row under a point of the viewport; -1 below the last row.
int CPlaylistWindow::RowAt(int viewportY) const {
  const int x = std::max(0, list_->header()->sectionViewportPosition(0));
  const QModelIndex index = list_->indexAt(QPoint(x, viewportY));
  return index.isValid() ? index.row() : -1;
}

// Where dropped rows or files go: before the row under the point, or
// after it in its lower half; at the end below the last row.
int CPlaylistWindow::DropRowAt(QPoint viewportPos) const {
  const int row = RowAt(viewportPos.y());
  if (row < 0) return model_->rowCount();
  const QRect rect = list_->visualRect(model_->index(row, 0));
  return viewportPos.y() > rect.center().y() ? row + 1 : row;
}

// Over a row: the row becomes the current one (the selection's anchor)
// without being selected, and the context menu opens; "再生" then plays
// the selected entry.
bool CPlaylistWindow::OnListRightButton(QPoint viewportPos) {
  const int row = RowAt(viewportPos.y());
  if (row < 0) return false;
  list_->selectionModel()->setCurrentIndex(model_->index(row, 0), QItemSelectionModel::NoUpdate);
  contextMenu_->popup(list_->viewport()->mapToGlobal(viewportPos));
  return true;
}

// The list's own rows move; files from elsewhere are added there.
bool CPlaylistWindow::OnListDrop(QEvent* event) {
  auto* drop = static_cast<QDropEvent*>(event);
  const int row = DropRowAt(drop->position().toPoint());
  if (drop->mimeData()->hasFormat(QString::fromLatin1(CPlaylistModel::kRowsMimeType))) {
    dlgProc_->MoveSelectedTo(row);
  } else if (drop->mimeData()->hasUrls()) {
    std::vector<std::string> names;
    for (const QUrl& url : drop->mimeData()->urls())
      names.push_back((url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)).toStdString());
    if (!names.empty()) dlgProc_->OnDrop(names, row);
  } else {
    return false;
  }
  // Copy: the drag's source removes nothing after it.
  drop->setDropAction(Qt::CopyAction);
  drop->accept();
  return true;
}
