// The menu tool "Make VXA image...": choose a bitmap drawn over black, then
// one drawn over white, and save their vxa picture. Its texts are in the
// user's language (translation context VxaConversion).
#include "kit/base/error_log.h"
#include "kit/surface/vxa_conversion.h"
#include "kit/text/translated_text.h"

namespace vxa_conversion {
namespace {

std::string Text(const char* english) { return Translate("VxaConversion", english); }

// Asks until a bitmap loads; false when the user cancels.
bool ChooseAndLoad(IMenuToolDialogs& dialogs, const std::string& description, CDIB32& picture) {
  for (;;) {
    std::string name;
    if (!dialogs.ChooseBitmap(description, "*.bmp", name)) {
      dialogs.Message(Text(QT_TRANSLATE_NOOP("VxaConversion", "Cancelled")),
                      Text(QT_TRANSLATE_NOOP("VxaConversion", "The conversion was cancelled.")));
      return false;
    }
    if (picture.Load(name) == 0) return true;
  }
}

}  // namespace

int RunMenuTool(IMenuToolDialogs& dialogs) {
  CDIB32 black, white, out;
  for (;;) {
    dialogs.Message(Text(QT_TRANSLATE_NOOP("VxaConversion", "Choose pictures")),
                    Text(QT_TRANSLATE_NOOP("VxaConversion", "Choose the picture drawn over black first, "
                                                            "then the one drawn over white.")));
    if (!ChooseAndLoad(dialogs, Text(QT_TRANSLATE_NOOP("VxaConversion", "Bitmap drawn over black")), black))
      return -1;
    if (!ChooseAndLoad(dialogs, Text(QT_TRANSLATE_NOOP("VxaConversion", "Bitmap drawn over white")), white))
      return -1;
    if (ComposeMenuPicture(black, white, out) == 0) break;
    ShowSizeMismatch([&dialogs](const std::string& caption, const std::string& text) {
      dialogs.Message(caption, text);
    });
  }
  std::string name;
  if (!dialogs.ChooseVxaToSave(Text(QT_TRANSLATE_NOOP("VxaConversion", "VXA images")), "*.vxa", "vxa", name))
    return -1;
  if (out.SaveVxa(name, nullptr, true) != 0) {
    CErrorLog::Out("vxa: cannot write %s", name.c_str());
    return -1;
  }
  dialogs.Message(Text(QT_TRANSLATE_NOOP("VxaConversion", "Done")),
                  Text(QT_TRANSLATE_NOOP("VxaConversion", "The VXA image was saved.")));
  return 0;
}

}  // namespace vxa_conversion
