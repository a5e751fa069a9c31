// bramble-skin render: the player assembled headless, one frame drawn in
// window mode and written as a BMP. The player runs in a temporary program
// folder (its "player/preview" points at PLAYERDIR), so the settings of a
// real installation are neither read nor written.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "kit/app/app_services.h"
#include "kit/file/file.h"
#include "kit/surface/bmp_decoder.h"
#include "kit/window/window.h"
#include "skin/player.h"
#include "skin_commands.h"

namespace {

class PreviewWindow : public CWindow {
 public:
  void ShowWindow(int) override {}
  bool IsMinimized() const override { return false; }
  bool IsVisible() const override { return true; }
  bool IsForeground() const override { return true; }
  RECT GetScreenRect() const override { return {}; }
  POINT GetCursorScreenPos() const override { return {-1, -1}; }
  POINT GetScreenSize() const override { return {1920, 1080}; }

 protected:
  void ApplyCursor(bool) override {}
};

class PreviewApp : public IAppServices {
 public:
  int UpdateFrame() override { return 0; }
  int PresentFrame() override { return 0; }
  int SetDisplayMode(int&) override { return 0; }
  CWindow* GetMainWindow() const override { return const_cast<PreviewWindow*>(&window_); }
  POINT GetDisplaySize() const override { return {0, 0}; }
  void CloseApplication() override {}

 private:
  PreviewWindow window_;
};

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

int WriteFrame(const CDIB32& frame, const std::string& outFile) {
  // The frame's alpha bytes mean nothing once drawn: write it opaque, so
  // viewers show what the screen would.
  std::vector<std::uint32_t> opaque(frame.GetPtr(), frame.GetPtr() + frame.GetWidth() * frame.GetHeight());
  for (std::uint32_t& pixel : opaque) pixel |= 0xFF000000u;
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
  std::error_code error;
  std::filesystem::create_directory_symlink(Absolute(playerDir), folder.Path() / "player" / "preview", error);
  if (error) {
    std::fprintf(stderr, "bramble-skin: %s\n", error.message().c_str());
    return 1;
  }
  CFile::SetBaseDirectory(folder.Path().string() + "/");
  PreviewApp app;
  CPlayer player(&app, nullptr);
  player.SetPlayerFolder("preview");
  player.SetSkinImage(image);
  if (!player.Init()) {
    std::fprintf(stderr, "bramble-skin: the player cannot be assembled (bramble-skin check tells why)\n");
    return 1;
  }
  app.mouse.SetGuardTime(0);
  app.mouse.OnMove(withMouse ? mouseX : -1, withMouse ? mouseY : -1);
  CDIB32 frame;
  frame.CreateSurface(player.windowRect.right, player.windowRect.bottom);
  // The buttons show the state of a frame on the next one: draw twice.
  for (int i = 0; i < 2; ++i) {
    app.mouse.Poll();
    frame.Clear();
    player.Update(&frame);
  }
  return WriteFrame(frame, out);
}
