// The previews' disk cache and what decides a hit: an entry is found only
// under the identity it was stored with, a damaged one not at all, and
// the identity follows every file a preview is drawn from.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <functional>

#include "gallery_fixture.h"
#include "ui/gallery/preview_cache.h"
#include "ui/gallery/preview_identity.h"

namespace {

namespace fs = std::filesystem;

QImage Picture(QRgb colour) {
  QImage picture(30, 20, QImage::Format_ARGB32);
  picture.fill(colour);
  picture.setPixel(0, 0, qRgba(0, 0, 0, 0));  // a see-through pixel stays one
  return picture;
}

class PreviewCacheTest : public testing::Test {
 protected:
  SkinTestFolder folder_;
  CPreviewCache cache_{folder_.Path("cache/bramble/previews")};
  // A path and an identity beyond Latin-1, as a user's folder may be.
  const std::string source_ = folder_.Path("player/プレイヤー");
  const std::string identity_ = "preview 1\nplayer " + source_ + "\n";
};

TEST_F(PreviewCacheTest, AnEntryIsFoundUnderItsIdentityOnly) {
  EXPECT_FALSE(cache_.Load(source_, identity_));  // nothing stored yet
  ASSERT_TRUE(cache_.Store(source_, identity_, {Picture(qRgb(200, 10, 10)), "Ünsal"}));
  const std::optional<CachedPreview> hit = cache_.Load(source_, identity_);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->picture.convertToFormat(QImage::Format_ARGB32), Picture(qRgb(200, 10, 10)));
  EXPECT_EQ(hit->author, "Ünsal");
  EXPECT_FALSE(cache_.Load(source_, identity_ + "changed\n"));
  EXPECT_FALSE(cache_.Load(folder_.Path("player/other"), identity_));
  // A new store under another identity replaces the entry.
  ASSERT_TRUE(cache_.Store(source_, identity_ + "changed\n", {Picture(qRgb(10, 200, 10)), ""}));
  EXPECT_FALSE(cache_.Load(source_, identity_));
  EXPECT_TRUE(cache_.Load(source_, identity_ + "changed\n"));
}

TEST_F(PreviewCacheTest, ADamagedEntryIsNotFoundAndTheNextStoreMends) {
  ASSERT_TRUE(cache_.Store(source_, identity_, {Picture(qRgb(200, 10, 10)), ""}));
  const std::string entry = cache_.EntryFile(source_);
  const auto size = fs::file_size(entry);
  const std::function<void()> damages[] = {
      [&] { fs::resize_file(entry, size / 2); },  // cut short
      [&] {
        std::fstream file(entry, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(size) - 30);
        file << "garbage garbage garbage garbage";  // the pixels and the end spoiled
      },
      [&] { std::ofstream(entry, std::ios::binary | std::ios::trunc) << "not a picture"; },
  };
  for (const auto& damage : damages) {
    damage();
    EXPECT_FALSE(cache_.Load(source_, identity_));
    ASSERT_TRUE(cache_.Store(source_, identity_, {Picture(qRgb(200, 10, 10)), ""}));
    EXPECT_TRUE(cache_.Load(source_, identity_));
  }
}

TEST_F(PreviewCacheTest, AnUnwritableCacheKeepsNothingAndSaysSo) {
  folder_.Put("cache/bramble/previews", "a file where the folder should be");
  EXPECT_FALSE(cache_.Store(source_, identity_, {Picture(qRgb(200, 10, 10)), ""}));
  EXPECT_FALSE(cache_.Load(source_, identity_));
  EXPECT_FALSE(CPreviewCache("").Store(source_, identity_, {Picture(qRgb(200, 10, 10)), ""}));
}

// Each change to what a preview is drawn from gives another identity; a
// file the layout does not name changes nothing. (A change within the
// same tick of the clock that keeps the size is not seen: each change
// here changes the size.)
TEST_F(PreviewCacheTest, TheIdentityFollowsTheFilesOfThePicture) {
  gallery_fixture::WritePlayers(folder_);
  const std::string player = folder_.Path("player/default");
  const std::string skin = folder_.Path("player/Blue.wsz");
  struct Change {
    const char* what;
    std::string source;
    std::function<void()> make;
    bool changes;
  };
  const Change changes[] = {
      {"a file the layout does not name", player, [&] { folder_.Put("player/default/notes.txt", "x"); }, false},
      {"the layout", player, [&] { folder_.Put("player/default/layout.txt", fixture::Layout("Renamed")); }, true},
      {"a picture", player, [&] { WriteBmp(folder_.Path("player/default/back.bmp"), TestPicture(64, 41, 0x102030)); }, true},
      {"an archive beside it", player, [&] { folder_.Put("player/default.dat", "archive"); }, true},
      {"the classic skin", skin, [&] { classic_fixture::WriteArchive(skin, {.inSubfolder = true}); }, true},
  };
  for (const Change& change : changes) {
    const std::string before = PreviewIdentity(change.source);
    EXPECT_EQ(PreviewIdentity(change.source), before) << change.what;
    change.make();
    EXPECT_EQ(PreviewIdentity(change.source) != before, change.changes) << change.what;
  }
}

}  // namespace
