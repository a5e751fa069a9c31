// The menu tool "VXA形式を作成": choose a bitmap drawn over black, then one
// drawn over white, and save their vxa picture.
#include "kit/base/error_log.h"
#include "kit/surface/vxa_conversion.h"

namespace vxa_conversion {
namespace {

const char kCancelCaption[] = "エラー";
const char kCancelText[] = "処理はキャンセルされました";

// Asks until a bitmap loads; false when the user cancels.
bool ChooseAndLoad(IMenuToolDialogs& dialogs, const std::string& description, CDIB32& picture) {
  for (;;) {
    std::string name;
    if (!dialogs.ChooseBitmap(description, "*.bmp", name)) {
      dialogs.Message(kCancelCaption, kCancelText);
      return false;
    }
    if (picture.Load(name) == 0) return true;
  }
}

}  // namespace

int RunMenuTool(IMenuToolDialogs& dialogs) {
  CDIB32 black, white, out;
  for (;;) {
    dialogs.Message("画像選択", "黒画像→白画像の順番で選んでください");
    if (!ChooseAndLoad(dialogs, "ビットマップ(黒画像)", black)) return -1;
    if (!ChooseAndLoad(dialogs, "ビットマップ(白画像)", white)) return -1;
    if (ComposeMenuPicture(black, white, out) == 0) break;
    dialogs.Message("エラー！", "２つの画像サイズが異なります");
  }
  std::string name;
  if (!dialogs.ChooseVxaToSave("VXAファイル", "*.vxa", "vxa", name)) return -1;
  if (out.SaveVxa(name, nullptr, true) != 0) {
    CErrorLog::Out("vxa: cannot write %s", name.c_str());
    return -1;
  }
  dialogs.Message("正常終了", "処理が終わりました");
  return 0;
}

}  // namespace vxa_conversion
