// CPreviewCache: the players' previews kept on disk between runs, in
// $XDG_CACHE_HOME/bramble/previews/ (~/.cache/bramble/previews/): one PNG
// per player source, named after a hash of its path and holding, besides
// the picture, the identity it was made from (ui/gallery/preview_identity.h)
// and the player's author. A preview is found only under the identity it
// was stored with; an entry that cannot be decoded, or was made from
// other files, is not found, and the next store replaces it. Entries are
// written whole (a new file renamed into place), so a reader never sees
// half of one, not even in another copy of the program.
// Any thread: the cache keeps nothing in memory.
#pragma once

#include <QImage>
#include <optional>
#include <string>

struct CachedPreview {
  QImage picture;
  std::string author;
};

class CPreviewCache {
 public:
  // folder: where the entries live; empty: a cache that keeps nothing.
  explicit CPreviewCache(std::string folder) : folder_(std::move(folder)) {}
  // The user's cache folder; empty when neither XDG_CACHE_HOME nor HOME
  // is an absolute path.
  static std::string UserFolder();

  std::optional<CachedPreview> Load(const std::string& source, const std::string& identity) const;
  // False when the entry could not be written (the cache then goes on
  // without it).
  bool Store(const std::string& source, const std::string& identity, const CachedPreview& preview) const;

  // The entry's file (tests damage it).
  std::string EntryFile(const std::string& source) const;

 private:
  std::string folder_;
};
