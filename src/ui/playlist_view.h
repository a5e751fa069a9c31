// IPlaylistView: the playlist window's list as the playlist's message
// handling sees it: rows that show the playlist's entries, and which of
// them are selected and focused. The widget implements it over Qt; tests
// use a plain fake.
#pragma once

#include <vector>

class IPlaylistView {
 public:
  virtual ~IPlaylistView() = default;

  // The entries changed: the rows show them anew.
  virtual void Refresh() = 0;
  // The selected rows, ascending.
  virtual std::vector<int> GetSelectedRows() const = 0;
  virtual void SelectRows(const std::vector<int>& rows) = 0;
  // The row with the keyboard focus; -1 when none.
  virtual int GetFocusedRow() const = 0;
};
