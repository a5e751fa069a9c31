// A list view in plain C++: how often it was shown anew, a selection and
// a focus.
#pragma once

#include <vector>

#include "ui/playlist_view.h"

class FakeListView : public IPlaylistView {
 public:
  void Refresh() override { ++refreshes; }
  std::vector<int> GetSelectedRows() const override { return selected; }
  void SelectRows(const std::vector<int>& rows) override { selected = rows; }
  int GetFocusedRow() const override { return focused; }

  std::vector<int> selected;
  int focused = -1;
  int refreshes = 0;
};
