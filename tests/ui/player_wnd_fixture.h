// A player window over fake surroundings: the headless application with
// its main window, a recording player and scripted dialogs.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTreeView>
#include <memory>

#include "kit/app/headless_app.h"
#include "kit/file/file.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"
#include "ui/player_wnd.h"
#include "ui/playlist_model.h"
#include "ui/playlist_window.h"
#include "ui/popup_menu.h"
#include "ui_fakes.h"

class PlayerWndTest : public testing::Test {
 protected:
  void SetUp() override {
      CFile::SetBaseDirectory(temp_.Path());
    app_.SetDisplaySize({320, 240});
    main_.SetScreenRect({0, 0, 320, 240});
    main_.SetCursorScreenPos({40, 30});
    main_.SetScreenSize({1024, 768});
    auto player = std::make_unique<RecordingPlayer>(&app_);
    auto dialogs = std::make_unique<ScriptedDialogs>();
    player_ = player.get();
    dialogs_ = dialogs.get();
    ConfigurePlayer(*player_);
    wnd_ = std::make_unique<CPlayerWnd>(std::move(player), std::move(dialogs));
    ASSERT_EQ(wnd_->Init(), 0);
    main_.AddHook(&recorder_);
  }
  void TearDown() override {
    wnd_.reset();
    main_.RemoveHook(&recorder_);
  }
  virtual void ConfigurePlayer(RecordingPlayer&) {}

  int Command(int id) { return wnd_->OnCommand(id); }
  CPopupMenu& Menu() { return *wnd_->GetMenu(); }
  CPlaylistWindow& ListWindow() { return *wnd_->GetPlaylistDialog(); }
  // The paths of the rows, as the list shows them.
  std::vector<std::string> ListItems() {
    std::vector<std::string> items;
    const QAbstractItemModel* model = ListWindow().GetListView()->model();
    for (int row = 0; row < model->rowCount(); ++row)
      items.push_back(model->index(row, 0).data(CPlaylistModel::kPathRole).toString().toStdString());
    return items;
  }
  // What a row shows in a column.
  std::string ItemText(int row, int column = 0) {
    return ListWindow().GetListView()->model()->index(row, column).data().toString().toStdString();
  }
  // The playlist window's transient line, while it shows.
  std::string NoticeLine() {
    const QLabel* line = ListWindow().GetNoticeLine();
    return line->isVisibleTo(&ListWindow()) ? line->text().toStdString() : std::string();
  }

  TempFolder temp_;
  // No session bus: notices go to the playlist window's line.
  ScopedEnvironment noBus_{"DBUS_SESSION_BUS_ADDRESS", std::nullopt};
  ScopedEnvironment noRuntime_{"XDG_RUNTIME_DIR", std::nullopt};
  CHeadlessApp app_;
  CHeadlessWindow& main_ = app_.Window();
  CommandRecorder recorder_;
  RecordingPlayer* player_ = nullptr;
  ScriptedDialogs* dialogs_ = nullptr;
  std::unique_ptr<CPlayerWnd> wnd_;
};
