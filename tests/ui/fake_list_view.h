// A list view in plain C++: items and a selection.
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ui/playlist_view.h"

// Rows sit in a vector and selected indices in an ordered set, both public, so a test can arrange
// a selection and read the outcome directly.
class FakeListView : public IPlaylistView {
 public:
  void AppendItem(const std::string& text) override { items.push_back(text); }
  void DeleteItem(int index) override {
    items.erase(items.begin() + index);
    std::set<int> shifted;
    // Indices above the deleted row move down by one: deleting row 1 with {0, 1, 3} selected
    // leaves {0, 2}.
    for (int s : selected)
      if (s != index) shifted.insert(s > index ? s - 1 : s);
    selected = shifted;
  }
  void DeleteAllItems() override {
    items.clear();
    selected.clear();
  }
  int GetItemCount() const override { return static_cast<int>(items.size()); }
  int GetFirstSelected() const override { return selected.empty() ? -1 : *selected.begin(); }
  void AutoSizeColumn() override { ++autoSizes; }

  std::vector<std::string> items;
  std::set<int> selected;
  int autoSizes = 0;
};
