// Loading pictures through the file layer: the extension decides the
// reader, the colour key comes from the top-left pixel, vxa surfaces have
// alpha, and the plane loader turns unloadable images into empty planes.
#include <gtest/gtest.h>

#include "formats/vxa_codec.h"
#include "kit/file/file.h"
#include "kit/surface/dib32.h"
#include "kit/surface/plane_loader.h"
#include "support/bmp_fixture.h"
#include "support/temp_folder.h"

namespace {

// The fixtures produce byte vectors, while TempFolder takes file contents as strings; embedded
// zero bytes survive because the string is built from a range.
std::string AsText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Gives every test its own folder and the same two 2 x 1 pictures in memory. Nothing is on disk
// until a test puts it there, under the name it wants to try.
class Dib32Load : public ::testing::Test {
 protected:
  void SetUp() override {
    CFile::SetBaseDirectory(folder_.Path());
    // The first pixel is the top-left one, so its value is also the colour key to expect. The
    // second has alpha 0x80, to show that translucency survives the round trip.
    const std::vector<std::uint32_t> pixels = {0xFF0000FFu, 0x80112233u};
    vxaFile_ = AsText(vxa::Encode(2, 1, pixels.data(), true));
    bmpFile_ = AsText(bmp_fixture::Make(2, 1, 24, {0x00ABCDEFu, 0x00010203u}));
  }
  TempFolder folder_;
  std::string vxaFile_, bmpFile_;
};

TEST_F(Dib32Load, ExtensionDecidesTheReader) {
  folder_.Put("parts.VXA", vxaFile_);
  folder_.Put("vxa_in_disguise.bmp", vxaFile_);
  folder_.Put("picture.bmp", bmpFile_);
  folder_.Put("picture", bmpFile_);
  folder_.Put("dir.vxa/picture.bmp", bmpFile_);
  CDIB32 surface;
  ASSERT_EQ(surface.Load("parts.VXA"), 0);
  EXPECT_TRUE(surface.HasAlpha());
  EXPECT_EQ(surface.GetPixel(1, 0), 0x80112233u);
  EXPECT_EQ(surface.GetColorKey(), 0xFF0000FFu);
  // The surface still holds parts.VXA at this point; the failed load must also drop that picture,
  // which the next check shows.
  EXPECT_NE(surface.Load("vxa_in_disguise.bmp"), 0) << "a vxa file named .bmp goes to the BMP loader";
  EXPECT_TRUE(surface.IsEmpty());
  ASSERT_EQ(surface.Load("picture"), 0);
  ASSERT_EQ(surface.Load("dir.vxa/picture.bmp"), 0) << "the folder's dot is not an extension";
  ASSERT_EQ(surface.Load(folder_.Path() + "picture.bmp"), 0);
  EXPECT_FALSE(surface.HasAlpha());
  EXPECT_EQ(surface.GetPixel(0, 0), 0x00ABCDEFu);
  EXPECT_EQ(surface.GetColorKey(), 0x00ABCDEFu);
  // An empty name and a missing vxa file have their own codes, -1 and 1; for a missing bitmap the
  // test asks just for a nonzero result.
  EXPECT_EQ(surface.Load(""), -1);
  EXPECT_EQ(surface.Load("missing.vxa"), 1);
  EXPECT_NE(surface.Load("missing.bmp"), 0);
}

TEST_F(Dib32Load, BmpAlphaBytesAreZeroAfterLoading) {
  folder_.Put("alpha.bmp", AsText(bmp_fixture::Make(2, 1, 32, {0xFF000000u, 0x80FFFFFFu})));
  CDIB32 surface;
  ASSERT_EQ(surface.Load("alpha.bmp"), 0);
  EXPECT_EQ(surface.GetPixel(0, 0), 0u);  // black: left out of the window shape
  EXPECT_EQ(surface.GetPixel(1, 0), 0x00FFFFFFu);
}

TEST_F(Dib32Load, VxaReadResultCodes) {
  std::string lying = vxaFile_;
  // For 2 x 1 pixels this size is 2 x 1 x 4 = 8, so 12 contradicts the dimensions in the same
  // header.
  lying[16] = 12;  // rawSize no longer width x height x 4
  std::string noSize = vxaFile_;
  noSize[4] = 0;  // width 0
  folder_.Put("lying.vxa", lying);
  folder_.Put("nosize.vxa", noSize);
  folder_.Put("short.vxa", vxaFile_.substr(0, vxaFile_.size() - 1));
  // Losing the last byte gives 3 for this file of sixteen equal pixels, but 1 for the two-pixel
  // short.vxa.
  const std::vector<std::uint32_t> zeros(16, 0);
  const std::string packed = AsText(vxa::Encode(4, 4, zeros.data(), true));
  folder_.Put("shortpacked.vxa", packed.substr(0, packed.size() - 1));
  CDIB32 surface;
  EXPECT_EQ(surface.Load("lying.vxa"), 1);
  EXPECT_EQ(surface.Load("nosize.vxa"), 2);
  EXPECT_EQ(surface.Load("short.vxa"), 1);
  EXPECT_EQ(surface.Load("shortpacked.vxa"), 3);
  EXPECT_TRUE(surface.IsEmpty());
}

TEST_F(Dib32Load, SaveVxaWritesWholeSurfacesOnly) {
  CDIB32 surface;
  surface.CreateSurface(3, 2);
  surface.SetPixel(2, 1, 0x12345678u);
  // The rectangle covers one pixel of the 3 x 2 surface, so the save is refused before a file
  // appears.
  const RECT part{0, 0, 1, 1};
  EXPECT_EQ(surface.SaveVxa("part.vxa", &part, true), 1);
  EXPECT_FALSE(CFile::Exists("part.vxa"));
  EXPECT_EQ(surface.SaveVxa("missing-folder/x.vxa", nullptr, true), 1);
  folder_.Put("out.vxa", std::string(5000, 'x'));  // an existing file is truncated
  ASSERT_EQ(surface.SaveVxa("out.vxa", nullptr, true), 0);
  CDIB32 back;
  ASSERT_EQ(back.Load("out.vxa"), 0);
  EXPECT_EQ(back.GetWidth(), 3);
  EXPECT_EQ(back.GetPixel(2, 1), 0x12345678u);
  // The raw pixels take 3 x 2 x 4 = 24 bytes, so a total below 48 also proves that none of the
  // 5000 old bytes trail behind.
  EXPECT_LT(folder_.Get("out.vxa").size(), 24u + 24u);
}

TEST_F(Dib32Load, PlaneLoaderLoadsOnFirstUseAndEmptyPlanesDrawNothing) {
  folder_.Put("a.bmp", bmpFile_);
  // The entry with a null name ends the list and is not counted, while gone.bmp counts although no
  // such file exists yet.
  const SLOAD_CACHE list[] = {{"a.bmp", 0}, {"gone.bmp", 0}, {nullptr, 0}};
  CPlaneLoaderBase<CDIB32> loader;
  loader.Set(list);
  EXPECT_EQ(loader.GetCount(), 2);
  folder_.Put("gone.bmp", "");  // present now, but not a picture
  CDIB32* a = loader.GetPlane(0);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetWidth(), 2);
  // A second request returns the same object, so callers may hold on to the pointer between calls.
  EXPECT_EQ(loader.GetPlane(0), a);
  CDIB32* gone = loader.GetPlane(1);
  ASSERT_NE(gone, nullptr);
  EXPECT_TRUE(gone->IsEmpty());
  // An index outside 0 to 1 gives null, unlike a listed image that fails to load, which gives an
  // empty plane that can still be drawn.
  EXPECT_EQ(loader.GetPlane(2), nullptr);
  EXPECT_EQ(loader.GetPlane(-1), nullptr);
  CDIB32 target;
  target.CreateSurface(4, 4);
  target.Clear(0x00777777u);
  target.Blt(*gone, 0, 0);
  EXPECT_EQ(target.GetPixel(0, 0), 0x00777777u);
}

}  // namespace
