// CPlaylistWindow: the playlist's own window, titled "Playlist": resizable,
// hidden until asked for, a one-column list view "File name" filling it, a
// menu bar "File" with "Open" and "Save", and a context menu "Play" /
// "Remove from list" over the rows (texts in the user's language). It is a CWindow too: the playlist's
// messages WM_PLAYLIST_* and its commands run through its hook chain, whose
// one hook is CPlaylistDlgProc.
//
// Keys in the list: Space plays the selected entry, Delete removes the
// selected entries. Double-click plays; Esc and closing only hide it.
// Under the list a transient line shows a notice for a few seconds.
// UI thread only.
#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>

#include "kit/window/window.h"
#include "ui/playlist_view.h"

class CPlaylist;
class CPlaylistDlgProc;
class QLabel;
class QMenu;
class QTimer;
class QTreeWidget;

class CPlaylistWindow : public QDialog, public CWindow, public IPlaylistView {
  Q_OBJECT

 public:
  // owner: the main window's widget, which the list stays above; may be
  // null. The list is not its child: it lives as long as the playlist.
  CPlaylistWindow(CPlaylist* playlist, CWindow* mainWindow, QWidget* owner);
  ~CPlaylistWindow() override;

  // CWindow's platform part.
  void ShowWindow(int command) override;
  bool IsMinimized() const override;
  bool IsVisible() const override;
  bool IsForeground() const override;
  RECT GetScreenRect() const override;
  POINT GetCursorScreenPos() const override;
  POINT GetScreenSize() const override;

  // IPlaylistView over the list widget.
  void AppendItem(const std::string& text) override;
  void DeleteItem(int index) override;
  void DeleteAllItems() override;
  int GetItemCount() const override;
  int GetFirstSelected() const override;
  void AutoSizeColumn() override;

  // Shows text on the transient line, which empties itself again.
  void ShowNotice(const std::string& text);

  QTreeWidget* GetListWidget() const { return list_; }
  QLabel* GetNoticeLine() const { return notice_; }
  QMenu* GetContextMenu() const { return contextMenu_; }
  QMenu* GetFileMenu() const { return fileMenu_; }

 protected:
  void ApplyCursor(bool shown) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateList();
  void CreateMenus();
  void SetInitialSize();
  QAction* AddCommand(QMenu* menu, const QString& text, int id);
  bool OnListKey(int key);
  bool OnListRightButton(QPoint viewportPos);
  int RowAt(int viewportY) const;
  bool OnListDrop(QEvent* event);

  void KeepAboveOwner();

  QPointer<QWidget> owner_;
  std::unique_ptr<CPlaylistDlgProc> dlgProc_;
  QTreeWidget* list_ = nullptr;
  QMenu* contextMenu_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QLabel* notice_ = nullptr;
  QTimer* noticeTimer_ = nullptr;
};
