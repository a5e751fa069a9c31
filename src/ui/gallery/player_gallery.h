// CPlayerGallery: the window "Players": a preview of every installed
// player and classic skin, with its name and author, the player shown
// framed. It opens at once and fills in as the previews arrive from the
// worker (ui/gallery/preview_worker.h); an unchanged player shows at once
// the next time.
//
// A click chooses the player, a double-click or Enter chooses it and
// closes the window; the arrows, Home and End move among the players,
// Space chooses the one there. Choosing asks the player window
// (IGalleryHost): a player that cannot be loaded is not taken, and the
// line under the list says so. Classic skin files dropped on the window
// are installed as a drop on the player installs them, and the first of
// them is selected. Tab moves between the list and the Close button; Esc
// and closing only hide the window. Whenever the window becomes active it
// frames the player shown, also when another way chose it meanwhile.
// UI thread only.
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "ui/gallery/preview_cache.h"

class CGalleryModel;
class CPreviewWorker;
class IGalleryHost;
class QLabel;
class QListView;
class QModelIndex;

class CPlayerGallery : public QDialog {
  Q_OBJECT

 public:
  // owner: the player's window, for which the gallery is transient (may
  // be null); cache: where the previews are kept between runs.
  CPlayerGallery(IGalleryHost& host, QWidget* owner, CPreviewCache cache);
  ~CPlayerGallery() override;

  // Shows the window with the players as they are installed now.
  void Open();

  QListView* GetList() const { return list_; }
  CGalleryModel* GetModel() const { return model_; }
  QLabel* GetNoticeLine() const { return notice_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateList();
  void CreateLayout();
  void Refresh();
  void Select(const std::string& folder);
  void Choose(const QModelIndex& index, bool thenClose);

  IGalleryHost& host_;
  CGalleryModel* model_ = nullptr;
  QListView* list_ = nullptr;
  QLabel* notice_ = nullptr;
  std::unique_ptr<CPreviewWorker> worker_;
};
