/*
 * Shows the playlist in a Qt dialog and turns menu choices into WM_COMMAND messages for its hook.
 * The widgets are built by Contents on first need; before that, selection and playing row are held
 * in plain members and handed over when the list is made. OnFrame and Refresh bring rows and
 * totals up to date, with the revisions noted by UpdateTotals telling OnFrame whether anything
 * changed.
 */
#include "ui/playlist_window.h"

#include <QAction>
#include <QCursor>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "kit/app/ui_font.h"
#include "kit/base/clock_text.h"
#include "kit/window/commands.h"
#include "ui/playlist.h"
#include "ui/playlist_dlg_proc.h"
#include "ui/playlist_model.h"

namespace {

constexpr int kNoticeMs = 10000;
// The window's first size, in dialog units (a quarter of the font's average
// character width across, an eighth of its height down).
constexpr int kWidthUnits = 210;
constexpr int kHeightUnits = 151;

}  // namespace

CPlaylistWindow::CPlaylistWindow(CPlaylist* playlist, CWindow* mainWindow, QWidget* owner)
    : QDialog(owner), playlist_(playlist), dlgProc_(std::make_unique<CPlaylistDlgProc>(playlist, this, mainWindow)) {
  setWindowTitle(tr("Playlist"));
  setFont(UiFont());
  setModal(false);
  SetInitialSize();
  AddHook(dlgProc_.get());
}

// The hook is owned by a member that is destroyed after this body, so it leaves the chain first.
CPlaylistWindow::~CPlaylistWindow() { RemoveHook(dlgProc_.get()); }

// The order matters: CreateLines puts list_ into the layout, and CreateMenus needs that layout for
// the menu bar. CreateList sets model_ at its start, so HasContents is true from then on.
CPlaylistWindow& CPlaylistWindow::Contents() {
  if (HasContents()) return *this;
  setSizeGripEnabled(true);
  CreateList();
  CreateLines();
  CreateMenus();
  model_->SetPlayingRow(playingRow_);
  // model_ exists by now, so SelectRows acts on the list and does not touch the vector it is
  // reading. The vector is emptied afterwards, or GetSelectedRows would go on adding these rows to
  // the real selection.
  SelectRows(hiddenSelection_);
  hiddenSelection_.clear();
  return *this;
}

void CPlaylistWindow::CreateList() {
  model_ = new CPlaylistModel(*playlist_, this);
  list_ = new QTreeView(this);
  list_->setModel(model_);
  list_->setAccessibleName(tr("Playlist entries"));
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setDragDropMode(QAbstractItemView::DragDrop);
  list_->setDefaultDropAction(Qt::MoveAction);
  list_->setDropIndicatorShown(true);
  list_->setContextMenuPolicy(Qt::PreventContextMenu);
  QHeaderView* header = list_->header();
  header->setStretchLastSection(false);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The title takes whatever width the fixed length column leaves.
  header->setSectionResizeMode(CPlaylistModel::kTitleColumn, QHeaderView::Stretch);
  header->setSectionResizeMode(CPlaylistModel::kLengthColumn, QHeaderView::Fixed);
  // As wide as the longest length a list shows, without measuring every row.
  header->resizeSection(CPlaylistModel::kLengthColumn,
                        list_->fontMetrics().horizontalAdvance(QStringLiteral("000:00:00")) + 12);
  list_->installEventFilter(this);
  list_->viewport()->installEventFilter(this);
}

void CPlaylistWindow::CreateLines() {
  search_ = new QLineEdit(this);
  search_->setPlaceholderText(tr("Find in the playlist"));
  search_->setAccessibleName(tr("Find in the playlist"));
  search_->setClearButtonEnabled(true);
  search_->hide();
  search_->installEventFilter(this);
  // textEdited comes from the user's typing, not from setText, which is why StartSearch calls
  // FindFirstMatch itself.
  connect(search_, &QLineEdit::textEdited, this, &CPlaylistWindow::FindFirstMatch);
  totals_ = new QLabel(this);
  totals_->setContentsMargins(4, 2, 4, 2);
  notice_ = new QLabel(this);
  notice_->setWordWrap(true);
  notice_->setContentsMargins(4, 2, 4, 2);
  notice_->hide();
  noticeTimer_ = new QTimer(this);
  noticeTimer_->setSingleShot(true);
  connect(noticeTimer_, &QTimer::timeout, notice_, &QLabel::hide);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(search_);
  layout->addWidget(list_);
  layout->addWidget(totals_);
  layout->addWidget(notice_);
  UpdateTotals();
}

void CPlaylistWindow::ShowNotice(const std::string& text) {
  // notice_ and its timer are null until the contents are made.
  Contents();
  notice_->setText(QString::fromStdString(text));
  notice_->show();
  // Starting a running timer begins its time anew, so a second notice gets its full time too.
  noticeTimer_->start(kNoticeMs);
}

// A click only sends the id as WM_COMMAND; the hook chain carries the command out.
QAction* CPlaylistWindow::AddCommand(QMenu* menu, const QString& text, int id) {
  QAction* action = menu->addAction(text);
  action->setData(id);
  connect(action, &QAction::triggered, this, [this, id] { SendMessage(WM_COMMAND, id); });
  return action;
}

void CPlaylistWindow::AddEditCommands(QMenu* menu) {
  AddCommand(menu, tr("Remove missing files"), command::kRemoveMissing);
  QMenu* sort = menu->addMenu(tr("Sort"));
  AddCommand(sort, tr("By title"), command::kSortByTitle);
  AddCommand(sort, tr("By artist"), command::kSortByArtist);
  AddCommand(sort, tr("By file name"), command::kSortByFileName);
  AddCommand(sort, tr("By length"), command::kSortByLength);
  sort->addSeparator();
  AddCommand(sort, tr("Reverse order"), command::kReverseOrder);
}

void CPlaylistWindow::CreateMenus() {
  contextMenu_ = new QMenu(this);
  AddCommand(contextMenu_, tr("Play"), command::kPlay);
  AddCommand(contextMenu_, tr("Remove from list"), command::kRemoveFromList);
  contextMenu_->addSeparator();
  AddEditCommands(contextMenu_);
  auto* menuBar = new QMenuBar(this);
  fileMenu_ = menuBar->addMenu(tr("File"));
  AddCommand(fileMenu_, tr("Open"), command::kOpen);
  AddCommand(fileMenu_, tr("Save"), command::kSavePlaylist);
  editMenu_ = menuBar->addMenu(tr("Edit"));
  QAction* find = editMenu_->addAction(tr("Find..."));
  find->setShortcut(QKeySequence::Find);
  // Opens the field directly, without a command id. The empty text leaves an earlier search in
  // place.
  connect(find, &QAction::triggered, this, [this] { StartSearch({}); });
  AddEditCommands(editMenu_);
  layout()->setMenuBar(menuBar);
}

void CPlaylistWindow::SetInitialSize() {
  const QFontMetrics metrics(font());
  const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // The average character width, rounded: an alphabet 364 pixels wide gives 364 / 26 = 14, then
  // (14 + 1) / 2 = 7. With a font height of 15, the window becomes 210 * 7 / 4 = 367 by 151 * 15 /
  // 8 = 283. Multiplying before dividing keeps the precision.
  const int baseX = (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
  const int baseY = metrics.height();
  resize(kWidthUnits * baseX / 4, kHeightUnits * baseY / 8);
}

void CPlaylistWindow::UpdateTotals() {
  long long total = 0;
  // An unknown length is negative and counts as 0, so the total covers the known lengths only. The
  // sum is a long long because many int lengths together can exceed an int.
  for (int i = 0; i < playlist_->Count(); ++i) total += std::max(playlist_->LengthMs(i), 0);
  QString text = tr("%n entries", nullptr, playlist_->Count());
  if (total > 0) text += QStringLiteral(", ") + QString::fromStdString(ClockText(total));
  totals_->setText(text);
  // Noted here so that OnFrame counts again only after a change.
  shownRevision_ = playlist_->Revision();
  shownInfoRevision_ = playlist_->Info().Revision();
}

void CPlaylistWindow::OnFrame(int playingRow) {
  // Stored even without contents, so Contents can mark the right row when it makes the list.
  playingRow_ = playingRow;
  if (!HasContents()) return;
  model_->SetPlayingRow(playingRow);
  // Has to come before UpdateTotals, which records the new info revision; after it, this test
  // would find no difference and the rows would keep their old texts.
  if (shownInfoRevision_ != playlist_->Info().Revision()) model_->RefreshTexts();
  if (shownRevision_ != playlist_->Revision() || shownInfoRevision_ != playlist_->Info().Revision()) UpdateTotals();
}

std::pair<int, int> CPlaylistWindow::GetShownRows() const {
  if (!isVisible() || playlist_->IsEmpty()) return {-1, -1};
  const QModelIndex top = list_->indexAt(QPoint(1, 1));
  const QModelIndex bottom = list_->indexAt(QPoint(1, list_->viewport()->height() - 2));
  if (!top.isValid()) return {-1, -1};
  // No row at the bottom edge means the entries end above it, so the last one is shown: three
  // entries in a tall window give {0, 2}.
  return {top.row(), bottom.isValid() ? bottom.row() : playlist_->Count() - 1};
}

// The search field.

void CPlaylistWindow::StartSearch(const QString& text) {
  Contents();
  search_->show();
  search_->setFocus();
  if (!text.isEmpty()) {
    search_->setText(text);
    FindFirstMatch(text);
  }
}

void CPlaylistWindow::FindFirstMatch(const QString& text) {
  // Every title contains the empty text, so clearing the field would otherwise jump to the first
  // row.
  if (text.isEmpty()) return;
  for (int row = 0; row < playlist_->Count(); ++row) {
    const QModelIndex index = model_->index(row, CPlaylistModel::kTitleColumn);
    const QString title = QString::fromStdString(playlist_->DisplayTitle(row));
    const QString path = index.data(Qt::ToolTipRole).toString();
    // Only the part after the last slash is searched: "live" does not find "/music/live/a.mp3" by
    // its path, but "a.mp3" does. The title is tried as well, and case is ignored in both.
    if (!title.contains(text, Qt::CaseInsensitive) && !path.section('/', -1).contains(text, Qt::CaseInsensitive))
      continue;
    list_->setCurrentIndex(index);
    list_->scrollTo(index);
    return;
  }
}

// CWindow's platform part.

void CPlaylistWindow::ShowWindow(int command) {
  // Hiding needs no widgets, so it does not cause them to be made.
  if (command != SW_HIDE) Contents();
  switch (command) {
    case SW_HIDE:
      hide();
      break;
    case SW_SHOWNA:
      // Set before show(), which reads it. It stays on the widget, so the default case turns it
      // off again before activating the window.
      setAttribute(Qt::WA_ShowWithoutActivating, true);
      show();
      break;
    case SW_MINIMIZE:
      showMinimized();
      break;
    default:
      setAttribute(Qt::WA_ShowWithoutActivating, false);
      showNormal();
      raise();
      activateWindow();
      break;
  }
}

bool CPlaylistWindow::IsMinimized() const { return isMinimized(); }
bool CPlaylistWindow::IsVisible() const { return isVisible(); }
bool CPlaylistWindow::IsForeground() const { return isActiveWindow(); }

RECT CPlaylistWindow::GetScreenRect() const {
  const QRect frame = frameGeometry();
  // The right and bottom edges lie just past the frame. QRect::right() would be one less: left 100
  // and width 300 give 400 here, but 399 there.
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

void CPlaylistWindow::Refresh() {
  // The entries changed, so the row numbers held may now stand for other entries.
  hiddenSelection_.clear();
  if (!HasContents()) return;
  model_->Refresh();
  UpdateTotals();
}

std::vector<int> CPlaylistWindow::GetSelectedRows() const {
  // Before the contents are made the rows come from this vector; afterwards it is empty and the
  // list supplies them.
  std::vector<int> rows = hiddenSelection_;
  if (HasContents())
    for (const QModelIndex& index : list_->selectionModel()->selectedRows()) rows.push_back(index.row());
  // Qt promises no order for selectedRows, while callers expect ascending rows. Sorting also
  // brings duplicates together for unique to drop.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

void CPlaylistWindow::SelectRows(const std::vector<int>& rows) {
  // Without a list the numbers are only held, and those outside the playlist are dropped so they
  // cannot reach the list later.
  if (!HasContents()) {
    hiddenSelection_.clear();
    for (const int row : rows)
      if (row >= 0 && row < playlist_->Count()) hiddenSelection_.push_back(row);
    return;
  }
  QItemSelection selection;
  for (const int row : rows)
    selection.select(model_->index(row, 0), model_->index(row, model_->columnCount() - 1));
  list_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  // Moves the keyboard focus to the first row given; NoUpdate keeps this from altering the
  // selection just made. With no rows, the selection is cleared and the focus stays where it was.
  if (!rows.empty()) list_->selectionModel()->setCurrentIndex(model_->index(rows.front(), 0), QItemSelectionModel::NoUpdate);
}

int CPlaylistWindow::GetFocusedRow() const {
  // Before the list exists, the first held row stands in for the focused one.
  if (!HasContents()) return hiddenSelection_.empty() ? -1 : hiddenSelection_.front();
  const QModelIndex current = list_->currentIndex();
  return current.isValid() ? current.row() : -1;
}
