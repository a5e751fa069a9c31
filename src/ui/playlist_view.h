// IPlaylistView: the one-column list view of the playlist window as the
// playlist's message handling sees it. The widget implements it over Qt;
// tests use a plain fake.
#pragma once

#include <string>

class IPlaylistView {
 public:
  virtual ~IPlaylistView() = default;

  virtual void AppendItem(const std::string& text) = 0;
  virtual void DeleteItem(int index) = 0;
  virtual void DeleteAllItems() = 0;
  virtual int GetItemCount() const = 0;
  // Index of the first selected item; -1 when nothing is selected.
  virtual int GetFirstSelected() const = 0;
  // Sizes the column to its contents.
  virtual void AutoSizeColumn() = 0;
};
