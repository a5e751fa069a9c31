// Making vxa images from a pair of bitmaps of one picture, drawn over
// black ("_b.bmp") and over white ("_w.bmp"): the automatic conversion that
// runs at every skin load for vxa images that do not exist yet, and the
// menu tool's steps with its dialogs behind an interface.
// UI thread only (the message box may be a real dialog).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/surface/dib32.h"

namespace vxa_conversion {

// Shows a message (caption, text). The shell installs the kit's message
// box; until then messages go to the error log. Null restores that.
using MessageBox = std::function<void(const std::string& caption, const std::string& text)>;
void SetMessageBox(MessageBox show);
void ShowMessage(const std::string& caption, const std::string& text);
// The message about a pair of different sizes, in the user's language.
void ShowSizeMismatch(const MessageBox& show);

// The menu tool's picture: black's colour with alpha (b - w - 1) mod 256.
// -1 (out left alone) when the sizes differ or out cannot be created.
int ComposeMenuPicture(const CDIB32& black, const CDIB32& white, CDIB32& out);

// Makes vxaName from base + "_b.bmp" and base + "_w.bmp", base being the
// name without its extension. The file is written beside itself and
// renamed into place, never through a link: a name held by anything but a
// regular file is left alone. 0 = written; -1 = nothing written (a bitmap
// missing, sizes differ (with a message), a pixel brighter over black
// (a warning in the log), the name held by something else, or the write
// failed).
int MakeVxaFromPair(const std::string& vxaName);

// The skin loader's pass over its image list: every name that is not
// empty, is not a plain file with content yet (an empty one counts as
// missing) and ends in exactly ".vxa" is made from its pair; a failure is
// logged and the next name follows.
void MakeMissingVxaImages(const std::vector<std::string>& imageList);

// What the menu tool needs from the player window: its dialogs.
class IMenuToolDialogs {
 public:
  virtual ~IMenuToolDialogs() = default;
  virtual void Message(const std::string& caption, const std::string& text) = 0;
  // False when cancelled; name gets the chosen file.
  virtual bool ChooseBitmap(const std::string& filterDescription, const std::string& pattern, std::string& name) = 0;
  virtual bool ChooseVxaToSave(const std::string& filterDescription, const std::string& pattern,
                               const std::string& defaultExtension, std::string& name) = 0;
};

// The menu tool from its first message to its last: 0 when a file was
// written, -1 when the user cancelled or the write failed.
int RunMenuTool(IMenuToolDialogs& dialogs);

}  // namespace vxa_conversion
