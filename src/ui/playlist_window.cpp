/*
 * Builds the playlist window from Qt widgets and serves as both the message target and the view of
 * its handler. Menu actions become WM_COMMAND messages, which the handler receives through the
 * hook chain; it then calls back through the view methods to change the rows. The constructor
 * creates the list and its layout before the menus, and attaches the handler last. A notice line
 * below the list is shown on demand and hidden by a timer.
 */
#include "ui/playlist_window.h"

#include <QAction>
#include <QCursor>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

#include "kit/file/path.h"
#include "kit/window/commands.h"
#include "ui/playlist_dlg_proc.h"
#include "kit/app/ui_font.h"

namespace {

// Holds only until AutoSizeColumn fits the column to its rows.
constexpr int kInitialColumnWidth = 200;
constexpr int kNoticeMs = 10000;
// The window's first size, in dialog units (a quarter of the font's average
// character width across, an eighth of its height down).
constexpr int kWidthUnits = 210;
constexpr int kHeightUnits = 151;

}  // namespace

// The handler gets this as its view before the list widget exists. That works because its
// constructor only stores the pointer.
CPlaylistWindow::CPlaylistWindow(CPlaylist* playlist, CWindow* mainWindow, QWidget* owner)
    : QDialog(owner), dlgProc_(std::make_unique<CPlaylistDlgProc>(playlist, this, mainWindow)) {
  setWindowTitle(tr("Playlist"));
  setFont(UiFont());
  setSizeGripEnabled(true);
  setModal(false);
  CreateList();
  CreateMenus();
  SetInitialSize();
  AddHook(dlgProc_.get());
}

// The hook leaves the chain here because dlgProc_ is destroyed right after this body, while the
// CWindow base still exists.
CPlaylistWindow::~CPlaylistWindow() { RemoveHook(dlgProc_.get()); }

void CPlaylistWindow::CreateList() {
  list_ = new QTreeWidget(this);
  list_->setColumnCount(1);
  list_->setHeaderLabels({tr("File name")});
  list_->setAccessibleName(tr("Playlist entries"));
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // A stretched last section would follow the window's width instead of the contents, and long
  // names would get no horizontal scroll bar.
  list_->header()->setStretchLastSection(false);
  list_->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  list_->setColumnWidth(0, kInitialColumnWidth);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Right clicks then arrive as mouse presses, which the event filter handles, and are not passed
  // on to the parent as context menu requests.
  list_->setContextMenuPolicy(Qt::PreventContextMenu);
  list_->setAcceptDrops(true);
  list_->viewport()->setAcceptDrops(true);
  // Both filters are needed: key presses go to the list itself, mouse and drag events to its
  // viewport.
  list_->installEventFilter(this);
  list_->viewport()->installEventFilter(this);
  notice_ = new QLabel(this);
  notice_->setWordWrap(true);
  notice_->setContentsMargins(4, 2, 4, 2);
  notice_->hide();
  noticeTimer_ = new QTimer(this);
  noticeTimer_->setSingleShot(true);
  connect(noticeTimer_, &QTimer::timeout, notice_, &QLabel::hide);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list_);
  layout->addWidget(notice_);
}

void CPlaylistWindow::ShowNotice(const std::string& text) {
  notice_->setText(QString::fromStdString(text));
  notice_->show();
  // Starting a running timer restarts it, so a second notice after six seconds still gets its full
  // ten.
  noticeTimer_->start(kNoticeMs);
}

// The id is stored as the action's data and also captured for the message that a click sends.
QAction* CPlaylistWindow::AddCommand(QMenu* menu, const QString& text, int id) {
  QAction* action = menu->addAction(text);
  action->setData(id);
  connect(action, &QAction::triggered, this, [this, id] { SendMessage(WM_COMMAND, id); });
  return action;
}

void CPlaylistWindow::CreateMenus() {
  contextMenu_ = new QMenu(this);
  AddCommand(contextMenu_, tr("Play"), command::kPlay);
  AddCommand(contextMenu_, tr("Remove from list"), command::kRemoveFromList);
  auto* menuBar = new QMenuBar(this);
  fileMenu_ = menuBar->addMenu(tr("File"));
  AddCommand(fileMenu_, tr("Open"), command::kOpen);
  AddCommand(fileMenu_, tr("Save"), command::kSavePlaylist);
  // Needs the layout that CreateList installed.
  layout()->setMenuBar(menuBar);
}

void CPlaylistWindow::SetInitialSize() {
  const QFontMetrics metrics(font());
  const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // Averages the 52 letters, rounded to the nearest pixel: a width of 364 gives 364 / 26 = 14,
  // then 15 / 2 = 7. With a font height of 16 the window becomes 210 * 7 / 4 = 367 by 151 * 16 / 8
  // = 302. Multiplying before dividing keeps the fraction until the end.
  const int baseX = (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
  const int baseY = metrics.height();
  resize(kWidthUnits * baseX / 4, kHeightUnits * baseY / 8);
}

// CWindow's platform part.

void CPlaylistWindow::ShowWindow(int command) {
  switch (command) {
    case SW_HIDE:
      hide();
      break;
    case SW_SHOWNA:
      // The attribute persists on the widget, so it is set before showing and the default case has
      // to switch it off again.
      setAttribute(Qt::WA_ShowWithoutActivating, true);
      KeepAboveOwner();
      show();
      break;
    case SW_MINIMIZE:
      showMinimized();
      break;
    default:
      setAttribute(Qt::WA_ShowWithoutActivating, false);
      KeepAboveOwner();
      showNormal();
      raise();
      activateWindow();
      break;
  }
}

void CPlaylistWindow::KeepAboveOwner() {
  if (owner_ == nullptr || owner_->windowHandle() == nullptr) return;
  winId();  // creates the native window, so it can name its owner
  if (windowHandle() != nullptr) windowHandle()->setTransientParent(owner_->windowHandle());
}

bool CPlaylistWindow::IsMinimized() const { return isMinimized(); }
bool CPlaylistWindow::IsVisible() const { return isVisible(); }
bool CPlaylistWindow::IsForeground() const { return isActiveWindow(); }

RECT CPlaylistWindow::GetScreenRect() const {
  const QRect frame = frameGeometry();
  // Right and bottom are exclusive. For left 100 and width 300 this gives 400, where
  // QRect::right() would give 399.
  return {frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

POINT CPlaylistWindow::GetCursorScreenPos() const {
  const QPoint pos = QCursor::pos();
  return {pos.x(), pos.y()};
}

POINT CPlaylistWindow::GetScreenSize() const {
  const QScreen* current = screen();
  if (current == nullptr) return {};
  return {current->geometry().width(), current->geometry().height()};
}

void CPlaylistWindow::ApplyCursor(bool shown) {
  if (shown)
    unsetCursor();
  else
    setCursor(Qt::BlankCursor);
}

// IPlaylistView.

void CPlaylistWindow::AppendItem(const std::string& text) {
  auto* item = new QTreeWidgetItem(list_);
  // The row shows display text, which can differ from the path, so paths must be taken from the
  // playlist's entries.
  item->setText(0, QString::fromStdString(path::ToDisplayText(text)));
}

void CPlaylistWindow::DeleteItem(int index) {
  // takeTopLevelItem only detaches the item and passes ownership to the caller, hence the delete.
  // An index out of range is ignored.
  if (index >= 0 && index < list_->topLevelItemCount()) delete list_->takeTopLevelItem(index);
}

void CPlaylistWindow::DeleteAllItems() { list_->clear(); }

int CPlaylistWindow::GetItemCount() const { return list_->topLevelItemCount(); }

int CPlaylistWindow::GetFirstSelected() const {
  int first = -1;
  // The selected rows come in no guaranteed order, so the smallest is searched for: rows 4 and 1
  // give 1.
  for (const QModelIndex& index : list_->selectionModel()->selectedRows()) {
    if (first < 0 || index.row() < first) first = index.row();
  }
  return first;
}

void CPlaylistWindow::AutoSizeColumn() { list_->resizeColumnToContents(0); }
