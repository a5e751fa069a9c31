// bramble-skin render: the player assembled headless, one frame drawn in
// window mode and written as a BMP. The player runs in a temporary program
// folder (its "player/preview" is a copy of PLAYERDIR, "player/preview.dat"
// a link to the archive beside it), so the settings and the players of a
// real installation are neither read nor written: a vxa image made at load
// lands in the copy, not in the author's folder. In a chosen state
// (--state, --at, --press) the player's preview is drawn instead, without
// the corner picture.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "kit/app/headless_app.h"
#include "kit/file/file.h"
#include "kit/surface/bmp_decoder.h"
#include "skin/player.h"
#include "skin/skin_preview.h"
#include "skin_commands.h"

namespace {

class TemporaryFolder {
 public:
  TemporaryFolder() {
    path_ = std::filesystem::temp_directory_path() / ("bramble-skin-render-" + std::to_string(getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_ / "player");
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string Absolute(const std::string& name) {
  return name.empty() ? name : std::filesystem::absolute(name).lexically_normal().string();
}

std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// The archive beside a player folder, "NAME.dat" in any letter case, as
// the file layer looks for it; empty when there is none.
std::filesystem::path ArchiveBeside(const std::filesystem::path& playerDir) {
  const std::string wanted = LowerAscii(playerDir.filename().string() + ".dat");
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(playerDir.parent_path(), error))
    if (LowerAscii(entry.path().filename().string()) == wanted && entry.is_regular_file(error)) return entry.path();
  return {};
}

// Makes "player/preview" of the temporary folder stand for playerDir: a
// copy of the folder (an empty folder when only its archive exists) and a
// link to the archive beside it. False with a message on failure.
bool CopyPlayer(const std::string& playerDir, const std::filesystem::path& programFolder) {
  std::filesystem::path source(Absolute(playerDir));
  if (source.filename().empty()) source = source.parent_path();  // written with a trailing '/'
  const std::filesystem::path preview = programFolder / "player" / "preview";
  std::error_code error;
  if (std::filesystem::is_directory(source, error))
    std::filesystem::copy(source, preview, std::filesystem::copy_options::recursive, error);
  else
    std::filesystem::create_directory(preview, error);
  const std::filesystem::path archive = ArchiveBeside(source);
  if (!error && !archive.empty()) std::filesystem::create_symlink(archive, preview.string() + ".dat", error);
  if (error) std::fprintf(stderr, "bramble-skin: %s\n", error.message().c_str());
  return !error;
}

// The pixels written opaque, so viewers show what the screen would; those
// outside the window (outside(x, y)) black, as the layout rules say.
template <class Outside>
int WriteOpaque(const CDIB32& frame, Outside outside, const std::string& outFile) {
  std::vector<std::uint32_t> opaque(frame.GetPtr(), frame.GetPtr() + frame.GetWidth() * frame.GetHeight());
  for (int y = 0; y < frame.GetHeight(); ++y)
    for (int x = 0; x < frame.GetWidth(); ++x) {
      std::uint32_t& pixel = opaque[static_cast<std::size_t>(y) * frame.GetWidth() + x];
      pixel = outside(x, y) ? 0xFF000000u : pixel | 0xFF000000u;
    }
  const std::vector<std::uint8_t> bmp = EncodeBmp32(frame.GetWidth(), frame.GetHeight(), opaque.data());
  if (CFile::Write(outFile, bmp.data(), bmp.size()) != 0) {
    std::fprintf(stderr, "bramble-skin: cannot write %s\n", outFile.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int RenderPlayer(const std::string& playerDir, const std::string& outFile, const std::string& skinImage,
                 bool withMouse, int mouseX, int mouseY) {
  const std::string out = Absolute(outFile);
  const std::string image = Absolute(skinImage);
  TemporaryFolder folder;
  if (!CopyPlayer(playerDir, folder.Path())) return 1;
  CFile::SetBaseDirectory(folder.Path().string() + "/");
  // A broken PLAYERDIR must fail, not fall back to a user's "preview".
  setenv("XDG_DATA_HOME", (folder.Path() / "data").c_str(), 1);
  CHeadlessApp app;
  CPlayer player(&app, nullptr);
  player.SetPlayerFolder("preview");
  player.SetSkinImage(image);
  if (!player.Init()) {
    std::fprintf(stderr, "bramble-skin: the player cannot be assembled (bramble-skin check tells why)\n");
    return 1;
  }
  app.GetMouse().SetGuardTime(0);
  app.GetMouse().OnMove(withMouse ? mouseX : -1, withMouse ? mouseY : -1);
  CDIB32 frame;
  frame.CreateSurface(player.Skin().GetWindowRect().right, player.Skin().GetWindowRect().bottom);
  // The buttons show the state of a frame on the next one: draw twice.
  for (int i = 0; i < 2; ++i) {
    app.GetMouse().Poll();
    frame.Clear();
    player.Update(&frame);
  }
  const CDIB32& shape = player.Skin().GetMainPlane();
  return WriteOpaque(frame, [&shape](int x, int y) { return (shape.GetPixel(x, y) & 0xFFFFFFu) == 0; }, out);
}

int RenderPlayerInState(const std::string& playerDir, const std::string& outFile, const PreviewState& state) {
  const SkinPreview preview = RenderSkinPreview(Absolute(playerDir), state);
  if (!preview.problem.empty()) {
    std::fprintf(stderr, "bramble-skin: %s\n", preview.problem.c_str());
    return 1;
  }
  const CDIB32& picture = preview.picture;
  return WriteOpaque(picture, [&picture](int x, int y) { return (picture.GetPixel(x, y) >> 24) == 0; }, Absolute(outFile));
}
