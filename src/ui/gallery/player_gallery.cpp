/*
 * Shows the installed players as a grid of previews and turns clicks, keys and dropped files into
 * calls on the host. Refresh hands the host's players to the model, then sends the model's jobs to
 * the worker, whose answers go back into the same model for the list to draw. The host decides
 * which player is current, so the window reads it again after a choice and on activation. Refresh
 * has to come before Select, because a row can be found just among the players the model holds.
 */
#include "ui/gallery/player_gallery.h"

#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QVBoxLayout>

#include "kit/app/ui_font.h"
#include "skin/classic/classic_players.h"
#include "skin/player_catalogue.h"
#include "ui/gallery/gallery_delegate.h"
#include "ui/gallery/gallery_host.h"
#include "ui/gallery/gallery_model.h"
#include "ui/gallery/preview_worker.h"

namespace {

// A preview is shown in a box of this size (a classic skin's 275 x 116 at
// its own size), larger ones scaled down to fit; room below for two lines.
const QSize kPreviewBox(280, 210);
// The preview box plus 16 pixels across and 52 down (296 - 280, 262 - 210). The list's grid and
// the delegate both take this size, so cells and drawing agree.
const QSize kTile(296, 262);
constexpr int kColumns = 3;
constexpr int kRows = 2;

// The classic skin files among the dropped ones.
std::vector<std::string> DroppedSkins(const QMimeData* data) {
  std::vector<std::string> files;
  // Web addresses and other files are passed over, so a mixed drop yields just its skins, in the
  // order dropped.
  for (const QUrl& url : data->urls())
    if (url.isLocalFile() && IsClassicSkinFile(url.toLocalFile().toStdString()))
      files.push_back(url.toLocalFile().toStdString());
  return files;
}

}  // namespace

CPlayerGallery::CPlayerGallery(IGalleryHost& host, QWidget* owner, CPreviewCache cache)
    : QDialog(owner), host_(host), model_(new CGalleryModel(kPreviewBox, this)) {
  setWindowTitle(tr("Players"));
  setFont(UiFont());
  setSizeGripEnabled(true);
  setModal(false);
  setAcceptDrops(true);
  CreateList();
  CreateLayout();
  // The lambda holds the model's pointer, not the dialog's. The model is also the receiver, so
  // answers run on its thread.
  worker_ = std::make_unique<CPreviewWorker>(
      model_, [model = model_](const PreviewAnswer& answer) { model->Answer(answer); }, std::move(cache));
}

// Defined here because unique_ptr needs the whole CPreviewWorker to delete it. Members go before
// QObject deletes its children, so the worker's thread has ended by the time the model is deleted.
CPlayerGallery::~CPlayerGallery() = default;

void CPlayerGallery::CreateList() {
  list_ = new QListView(this);
  list_->setAccessibleName(tr("Installed players"));
  list_->setViewMode(QListView::IconMode);
  list_->setMovement(QListView::Static);
  list_->setResizeMode(QListView::Adjust);
  list_->setFlow(QListView::LeftToRight);
  list_->setWrapping(true);
  list_->setUniformItemSizes(true);
  list_->setGridSize(kTile);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setDragEnabled(false);
  list_->setAcceptDrops(false);  // drops go to the window
  // The viewport is the widget under the mouse; if it took drops, they would not travel up to the
  // window.
  list_->viewport()->setAcceptDrops(false);
  list_->setModel(model_);
  list_->setItemDelegate(new CGalleryDelegate(kTile, kPreviewBox, list_));
  // The filter sees a key before the list does, so that Enter and Space can choose a player.
  list_->installEventFilter(this);
  connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) { Choose(index, false); });
  connect(list_, &QListView::doubleClicked, this, [this](const QModelIndex& index) { Choose(index, true); });
}

// The list, the notice line under it, the Close button; room for two rows
// of three tiles.
void CPlayerGallery::CreateLayout() {
  notice_ = new QLabel(this);
  notice_->setWordWrap(true);
  notice_->hide();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addWidget(notice_);
  layout->addWidget(buttons);
  const QMargins margins = layout->contentsMargins();
  // The list's two edges, a vertical scroll bar and 8 pixels to spare. Without them three tiles (3
  // x 296 = 888 pixels) would not fit beside the scroll bar, and the third would wrap.
  const int frame = 2 * list_->frameWidth() + list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
  resize(kColumns * kTile.width() + frame + margins.left() + margins.right(),
         kRows * kTile.height() + frame + 3 * layout->spacing() + buttons->sizeHint().height() + margins.top() +
             margins.bottom());
}

void CPlayerGallery::Open() {
  notice_->hide();
  // Also right for a window already open: the list is filled anew, then the current player is
  // brought into view.
  Refresh();
  Select(host_.GetCurrentFolder());
  show();
  raise();
  activateWindow();
  list_->setFocus();
}

void CPlayerGallery::Refresh() {
  model_->SetPlayers(host_.GetPlayers(), host_.GetCurrentFolder());
  // Jobs is asked after SetPlayers so that it covers the new list. The request replaces the
  // waiting one, so repeated calls do not pile up.
  worker_->Request(PlayerRoots(), model_->Jobs());
}

void CPlayerGallery::Select(const std::string& folder) {
  const int row = model_->RowOf(folder);
  // A folder that is not in the list leaves the selection as it was. Selecting moves the list's
  // cursor and does not choose the player.
  if (row < 0) return;
  const QModelIndex index = model_->index(row);
  list_->setCurrentIndex(index);
  list_->scrollTo(index);
}

// A double-click's first click has chosen the player already.
void CPlayerGallery::Choose(const QModelIndex& index, bool thenClose) {
  if (!index.isValid()) return;
  const std::string folder = index.data(CGalleryModel::kFolderRole).toString().toStdString();
  // On a double-click the first click has usually made the player current, so the second goes
  // straight to closing. If the first was refused, the host is asked again and the window stays
  // open with the notice.
  const bool shown = index.data(CGalleryModel::kCurrentRole).toBool() && thenClose;
  if (!shown && !host_.ChoosePlayer(folder)) {
    const QModelIndex current = model_->index(model_->RowOf(host_.GetCurrentFolder()));
    // Both names go into one arg call, so a "%2" inside the first name is not taken for the second
    // place.
    notice_->setText(tr("\"%1\" cannot be loaded, so \"%2\" stays.")
                         .arg(index.data(Qt::DisplayRole).toString(), current.data(Qt::DisplayRole).toString()));
    notice_->show();
    return;
  }
  notice_->hide();
  // The frame follows what the host reports as current, not the folder that was asked for.
  model_->SetCurrent(host_.GetCurrentFolder());
  if (thenClose) accept();
}

bool CPlayerGallery::eventFilter(QObject* watched, QEvent* event) {
  if (watched != list_ || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  // Enter on the keypad carries KeypadModifier, so that one is let through; with Ctrl, Shift or
  // Alt the key stays the list's own. False passes a key on to the list, true ends it here.
  if (key->modifiers() & ~Qt::KeypadModifier) return false;
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: Choose(list_->currentIndex(), true); return true;
    case Qt::Key_Space: Choose(list_->currentIndex(), false); return true;
    default: return false;
  }
}

void CPlayerGallery::dragEnterEvent(QDragEnterEvent* event) {
  // Qt delivers the later drop just to a widget that accepted the drag on entering.
  if (!DroppedSkins(event->mimeData()).empty()) event->acceptProposedAction();
}

void CPlayerGallery::dropEvent(QDropEvent* event) {
  const std::vector<std::string> files = DroppedSkins(event->mimeData());
  if (files.empty()) return;
  event->acceptProposedAction();
  const std::vector<std::string> installed = host_.InstallSkins(files);
  // The new players need rows before the first of them can be selected; when nothing was installed
  // the selection is left alone.
  Refresh();
  if (!installed.empty()) Select(installed.front());
}

void CPlayerGallery::changeEvent(QEvent* event) {
  // ActivationChange also arrives when the window loses activation, hence the second test.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) model_->SetCurrent(host_.GetCurrentFolder());
  QDialog::changeEvent(event);
}

// Nothing is drawn for a window nobody sees.
void CPlayerGallery::hideEvent(QHideEvent* event) {
  // An empty request drops the waiting jobs; the next Open asks for them again through Refresh.
  worker_->Request(PlayerRoots(), {});
  QDialog::hideEvent(event);
}
