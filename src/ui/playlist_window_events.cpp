// The list view's own events: keys, the right button, double-click and
// dropped files. They are taken before the list widget sees them, so a
// right click never changes the selection.
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QUrl>

#include "kit/window/commands.h"
#include "ui/playlist_dlg_proc.h"
#include "ui/playlist_window.h"

bool CPlaylistWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress)
    return OnListKey(static_cast<QKeyEvent*>(event)->key());
  if (watched != list_->viewport()) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::RightButton) return false;
      OnListRightButton(mouse->position().toPoint());
      return true;
    }
    case QEvent::MouseButtonDblClick:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) dlgProc_->OnDoubleClick();
      return false;
    case QEvent::ContextMenu:
      return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return OnListDrop(event);
    default:
      return false;
  }
}

bool CPlaylistWindow::OnListKey(int key) {
  if (key == Qt::Key_Space) {
    SendMessage(WM_COMMAND, command::kPlay);
    return true;
  }
  if (key == Qt::Key_Delete) {
    SendMessage(WM_COMMAND, command::kRemoveFromList);
    return true;
  }
  return false;
}

// The row under a point of the viewport, counted from the rows' top edges
// alone; -1 below the last row.
int CPlaylistWindow::RowAt(int viewportY) const {
  const int x = std::max(0, list_->header()->sectionViewportPosition(0));
  const QModelIndex index = list_->indexAt(QPoint(x, viewportY));
  return index.isValid() ? index.row() : -1;
}

// Over a row: the row becomes the current one (the selection's anchor)
// without being selected, and the context menu opens; "再生" then plays
// the selected entry.
bool CPlaylistWindow::OnListRightButton(QPoint viewportPos) {
  const int row = RowAt(viewportPos.y());
  if (row < 0) return false;
  const QModelIndex index = list_->model()->index(row, 0);
  list_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  contextMenu_->popup(list_->viewport()->mapToGlobal(viewportPos));
  return true;
}

bool CPlaylistWindow::OnListDrop(QEvent* event) {
  auto* drop = static_cast<QDropEvent*>(event);
  if (!drop->mimeData()->hasUrls()) return false;
  if (event->type() != QEvent::Drop) {
    drop->acceptProposedAction();
    return true;
  }
  DropFiles files;
  for (const QUrl& url : drop->mimeData()->urls())
    if (url.isLocalFile()) files.names.push_back(url.toLocalFile().toStdString());
  drop->acceptProposedAction();
  if (!files.names.empty()) dlgProc_->OnDrop(files);
  return true;
}
