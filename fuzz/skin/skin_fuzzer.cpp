// Fuzzes the whole skin load: a fuzzed layout.txt plus fuzzed images in a
// player folder, loaded and assembled by the player (LoadSkin) and drawn
// frame after frame while the mouse moves and clicks. Nothing may crash.
//
// Input: the layout text, then the images that the layout names, in order
// of their first use, each one introduced by kImageMark. Images the input
// does not supply are missing from the folder; one more piece after them
// is the corner picture, and the last one moves the mouse: three bytes a
// frame (x, y within the window or just outside, buttons).
#include <cstdint>
#include <string_view>

#include "kit/app/headless_app.h"
#include "kit/file/file.h"
#include "kit/surface/dib32.h"
#include "skin/layout_reader.h"
#include "skin/player.h"
#include "support/fuzz_support.h"

namespace {

constexpr std::string_view kImageMark = "\n--image--\n";
// Windows beyond this many pixels are left out: the player would allocate
// their picture, and the fuzzer's memory limit is no finding about the
// code under test.
constexpr std::int64_t kMaxWindowPixels = 1024 * 1024;
// Enough frames for a press, a drag and a release on every control.
constexpr std::size_t kMaxFrames = 32;

// Writes what it can; a name the file system refuses is simply missing.
void TryPutFile(const std::string& path, std::string_view bytes) {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Only names that stay inside the player folder are written.
bool StaysInside(const std::string& fileName) {
  return fileName.find("..") == std::string::npos && fileName.find('\0') == std::string::npos;
}

std::string_view NextPiece(std::string_view& rest) {
  const std::size_t mark = rest.find(kImageMark);
  const std::string_view piece = rest.substr(0, mark);
  rest = mark == std::string_view::npos ? std::string_view() : rest.substr(mark + kImageMark.size());
  return piece;
}

// One frame per three bytes: the mouse moves and its buttons change, then
// the player draws.
void MoveMouseAndDraw(CHeadlessApp& app, CPlayer& player, CDIB32& frame, std::string_view moves) {
  const int w = player.Skin().GetWindowRect().right + 2;
  const int h = player.Skin().GetWindowRect().bottom + 2;
  CMouseEx& mouse = app.GetMouse();
  for (std::size_t i = 0; i + 3 <= moves.size() && i < 3 * kMaxFrames; i += 3) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(moves[i + k]); };
    mouse.OnMove(w > 0 ? byte(0) % w - 1 : -1, h > 0 ? byte(1) % h - 1 : -1);
    mouse.OnButton(CMouseEx::kLeft, (byte(2) & 1) != 0);
    mouse.OnButton(CMouseEx::kRight, (byte(2) & 2) != 0);
    mouse.Poll();
    FUZZ_CHECK(player.Update(&frame) == 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const std::string_view layout = NextPiece(rest);
  const std::string playerPath = ScratchFolder() + "player/fuzzed";
  std::error_code ignored;
  std::filesystem::remove_all(playerPath, ignored);

  // The same read the player does, to learn the window and the image names.
  SkinDescription preview;
  ReadLayoutText(reinterpret_cast<const std::uint8_t*>(layout.data()), layout.size(), playerPath, preview);
  if (static_cast<std::int64_t>(preview.windowRect.right) * preview.windowRect.bottom > kMaxWindowPixels) return -1;
  for (const std::string& image : preview.imageList) {
    if (rest.empty()) break;
    const std::string_view bytes = NextPiece(rest);
    if (image.compare(0, playerPath.size() + 1, playerPath + "/") == 0 && StaysInside(image.substr(playerPath.size())))
      TryPutFile(image, bytes);
  }
  TryPutFile(playerPath + "/layout.txt", layout);
  const std::string corner = ScratchFolder() + "skin/corner.bmp";
  std::filesystem::remove(corner, ignored);
  if (!rest.empty()) TryPutFile(corner, NextPiece(rest));
  const std::string_view moves = NextPiece(rest);

  CFile::SetBaseDirectory(ScratchFolder());
  std::filesystem::remove(ScratchFolder() + kSettingFileName, ignored);
  CHeadlessApp app;
  app.Window().SetCursorScreenPos({0, 0});
  app.GetMouse().SetGuardTime(0);
  CPlayer player(&app, nullptr);
  player.SetPlayerFolder("fuzzed");
  player.SetSkinImage(std::filesystem::exists(corner) ? corner : "");
  // Init loads the skin (LoadSkin) and builds the rest of the player.
  if (!player.Init()) return 0;
  CDIB32 frame;
  frame.CreateSurface(player.Skin().GetWindowRect().right, player.Skin().GetWindowRect().bottom);
  FUZZ_CHECK(player.Update(&frame) == 0);
  MoveMouseAndDraw(app, player, frame, moves);
  return 0;
}
