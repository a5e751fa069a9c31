/*
 * Keeps each preview as one PNG whose text fields carry the identity and the author. Store writes
 * the identity that Load compares, so a stale entry counts as missing until a store overwrites it
 * under the same name.
 */
#include "ui/gallery/preview_cache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSaveFile>

#include "kit/file/user_folders.h"

namespace {

// Load and Store must use the same keys: under a new name, entries already on disk would no longer
// match.
constexpr const char* kIdentityKey = "Identity";
constexpr const char* kAuthorKey = "Author";

}  // namespace

std::string CPreviewCache::UserFolder() {
  const std::string cache = UserBaseFolder("XDG_CACHE_HOME", ".cache");
  return cache.empty() ? cache : cache + "/bramble/previews";
}

std::string CPreviewCache::EntryFile(const std::string& source) const {
  // The hash gives 40 hex digits whatever the path's length or slashes.
  const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(source), QCryptographicHash::Sha1);
  return folder_ + "/" + hash.toHex().toStdString() + ".png";
}

std::optional<CachedPreview> CPreviewCache::Load(const std::string& source, const std::string& identity) const {
  if (folder_.empty()) return std::nullopt;
  // Decoded whole: the reader's texts before the pixels lose their line ends.
  QImage picture(QString::fromStdString(EntryFile(source)), "png");
  if (picture.isNull() || picture.text(kIdentityKey).toStdString() != identity) return std::nullopt;
  const std::string author = picture.text(kAuthorKey).toStdString();
  return CachedPreview{std::move(picture), author};
}

bool CPreviewCache::Store(const std::string& source, const std::string& identity, const CachedPreview& preview) const {
  if (folder_.empty() || preview.picture.isNull() || !QDir().mkpath(QString::fromStdString(folder_))) return false;
  // Setting the texts detaches this copy, so the caller's picture stays without them.
  QImage picture = preview.picture;
  picture.setText(kIdentityKey, QString::fromStdString(identity));
  picture.setText(kAuthorKey, QString::fromStdString(preview.author));
  QSaveFile file(QString::fromStdString(EntryFile(source)));
  // If saving fails, commit is not reached and the former entry remains.
  return file.open(QIODevice::WriteOnly) && picture.save(&file, "png") && file.commit();
}
