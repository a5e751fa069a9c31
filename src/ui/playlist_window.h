// CPlaylistWindow: the playlist's own window, titled "Playlist": resizable,
// hidden until asked for, a list of the entries in two columns ("Title":
// "Artist - Title", the file name until more is known; "Length",
// right-aligned) with the playing entry marked, the totals under it, a
// menu bar "File" ("Open", "Save") and "Edit" ("Find...", "Remove missing
// files", "Sort"), and a context menu over the rows ("Play", "Remove
// from list", the same editing commands). Texts in the user's language.
// It is a CWindow too: the playlist's messages WM_PLAYLIST_* and its
// commands run through its hook chain, whose one hook is CPlaylistDlgProc.
//
// In the list: Shift and Ctrl extend the selection, Ctrl+A selects all,
// Space plays the selected entry, Enter or a double-click the focused
// one, Delete removes the selected entries; rows are dragged to a new
// place, and files dropped go where they are dropped. Ctrl+F or typing
// opens the search field, which moves to the first entry whose title or
// file name holds the text (Enter plays it, Esc closes it). Esc and
// closing only hide the window. Under the list a transient line shows a
// notice for a few seconds.
//
// The window's contents (the list, its lines and menus) are made the first
// time they are needed: when it is shown, a notice or a search comes, or a
// getter asks for them. Until then the rows' selection is kept as numbers,
// so a player whose list stays hidden loads none of the widgets' styles,
// icons and image readers.
// UI thread only.
#pragma once

#include <QDialog>
#include <memory>
#include <utility>
#include <vector>

#include "kit/window/window.h"
#include "ui/playlist_view.h"

class CPlaylist;
class CPlaylistDlgProc;
class CPlaylistModel;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;
class QTreeView;

class CPlaylistWindow : public QDialog, public CWindow, public IPlaylistView {
  Q_OBJECT

 public:
  // owner: the main window's widget; may be null. As the dialog's parent it
  // makes the list a window transient for the player's, which the window
  // manager keeps above it and groups with it. The player window holds
  // the list and deletes it before the owner goes.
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

  // IPlaylistView over the list.
  void Refresh() override;
  std::vector<int> GetSelectedRows() const override;
  void SelectRows(const std::vector<int>& rows) override;
  int GetFocusedRow() const override;

  // After each frame of the player: the mark on the entry that plays (-1:
  // none), and the texts and totals when what is known changed.
  void OnFrame(int playingRow);
  // The rows the list shows, first and last; {-1, -1} while the window
  // is hidden or the list empty.
  std::pair<int, int> GetShownRows() const;
  // Shows text on the transient line, which empties itself again.
  void ShowNotice(const std::string& text);
  // The search field, with text in it.
  void StartSearch(const QString& text);

  CPlaylistDlgProc& GetDlgProc() { return *dlgProc_; }
  // The contents, made when first asked for.
  CPlaylistModel* GetModel() { return Contents().model_; }
  QTreeView* GetListView() { return Contents().list_; }
  QLabel* GetNoticeLine() { return Contents().notice_; }
  QLabel* GetTotalsLine() { return Contents().totals_; }
  QLineEdit* GetSearchField() { return Contents().search_; }
  QMenu* GetContextMenu() { return Contents().contextMenu_; }
  QMenu* GetFileMenu() { return Contents().fileMenu_; }
  QMenu* GetEditMenu() { return Contents().editMenu_; }
  bool HasContents() const { return model_ != nullptr; }

 protected:
  void ApplyCursor(bool shown) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // This window with its contents made.
  CPlaylistWindow& Contents();
  void CreateList();
  void CreateLines();
  void CreateMenus();
  void AddEditCommands(QMenu* menu);
  void SetInitialSize();
  QAction* AddCommand(QMenu* menu, const QString& text, int id);
  void UpdateTotals();
  void FindFirstMatch(const QString& text);
  bool OnListKey(const QKeyEvent& key);
  bool OnSearchKey(const QKeyEvent& key);
  bool OnListRightButton(QPoint viewportPos);
  int RowAt(int viewportY) const;
  int DropRowAt(QPoint viewportPos) const;
  bool OnListDrop(QEvent* event);

  CPlaylist* playlist_;
  std::unique_ptr<CPlaylistDlgProc> dlgProc_;
  CPlaylistModel* model_ = nullptr;
  QTreeView* list_ = nullptr;
  QMenu* contextMenu_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QMenu* editMenu_ = nullptr;
  QLineEdit* search_ = nullptr;
  QLabel* totals_ = nullptr;
  QLabel* notice_ = nullptr;
  QTimer* noticeTimer_ = nullptr;
  std::vector<int> hiddenSelection_;  // the selected rows before the contents are made
  int playingRow_ = -1;
  unsigned shownRevision_ = 0;      // of the entries, when the totals were counted
  unsigned shownInfoRevision_ = 0;  // of what is known, when the texts were shown
};
