// The shell with a fixture player: a 240x120 picture with a cut-out hole
// in the middle and one control in its top-left corner. It lets the end-to-
// end tests drive the real window, loop and single-instance guard without
// a skin. BRAMBLE_FIXTURE_MODE picks the display mode it starts in.
#include <cstdlib>

#include "app/bramble_main.h"
#include "kit/app/app_services.h"
#include "kit/surface/dib32.h"

namespace {

class FixturePlayer : public IAppPlayer {
 public:
  explicit FixturePlayer(IAppServices* app) : app_(app) {
    mainPlane_.CreateSurface(240, 120);
    mainPlane_.Clear(0xFF2050A0);
    mainPlane_.FillRect({100, 40, 140, 80}, 0);   // the hole
    mainPlane_.FillRect({10, 10, 50, 50}, 0xFFC03030);  // the control
    mainPlane_.SetColorKey(0);
    if (const char* mode = std::getenv("BRAMBLE_FIXTURE_MODE")) displayMode_ = std::atoi(mode);
  }

  bool Init() override {
    app_->SetDisplayMode(displayMode_);
    return true;
  }
  int RunFirstStart() override { return 0; }
  void SetCommandLine(const std::vector<std::string>&) override {}
  void SaveSettings() override {}
  int Update(CDIB32* target) override {
    if (!target) return 1;
    if (displayMode_ == 0) target->BltFast(mainPlane_, 0, 0);
    else target->Clear(0xFF208040);
    return 0;
  }
  const CDIB32& MainPlane() override { return mainPlane_; }
  RECT WindowRect() override { return {0, 0, 240, 120}; }
  const std::vector<RECT>* ControlRects() override { return &controls_; }
  int GetDisplayMode() override { return displayMode_; }

 private:
  IAppServices* app_;
  CDIB32 mainPlane_;
  std::vector<RECT> controls_{{10, 10, 50, 50}, {100, 40, 140, 80}};
  int displayMode_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  return BrambleMain(argc, argv, [](IAppServices* app) { return std::make_unique<FixturePlayer>(app); });
}
