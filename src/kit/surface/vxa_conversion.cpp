#include "kit/surface/vxa_conversion.h"

#include "formats/alpha_pair.h"
#include "formats/vxa_codec.h"
#include "kit/base/error_log.h"
#include "kit/file/file.h"
#include "kit/file/path.h"
#include "kit/text/translated_text.h"

namespace vxa_conversion {
namespace {

MessageBox& CurrentMessageBox() {
  static MessageBox show;
  return show;
}

bool SameSize(const CDIB32& a, const CDIB32& b) {
  return a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight();
}

int Compose(const CDIB32& black, const CDIB32& white, alpha_pair::Rule rule, CDIB32& out) {
  if (!SameSize(black, white)) return -1;
  CDIB32 picture;
  if (picture.CreateSurface(black.GetWidth(), black.GetHeight()) != 0) return -1;
  const std::size_t count = static_cast<std::size_t>(black.GetWidth()) * black.GetHeight();
  if (!alpha_pair::Compose(black.GetPtr(), white.GetPtr(), count, rule, picture.GetPtr())) return -1;
  out = std::move(picture);
  return 0;
}

}  // namespace

void SetMessageBox(MessageBox show) { CurrentMessageBox() = std::move(show); }

void ShowMessage(const std::string& caption, const std::string& text) {
  if (CurrentMessageBox())
    CurrentMessageBox()(caption, text);
  else
    CErrorLog::Out("%s: %s", caption.c_str(), text.c_str());
}

void ShowSizeMismatch(const MessageBox& show) {
  show(Translate("VxaConversion", "Error"), Translate("VxaConversion", "The two pictures differ in size."));
}

int ComposeMenuPicture(const CDIB32& black, const CDIB32& white, CDIB32& out) {
  return Compose(black, white, alpha_pair::Rule::kMenu, out);
}

int MakeVxaFromPair(const std::string& vxaName) {
  const std::string base(path::StripExtension(vxaName));
  CDIB32 black, white;
  if (black.Load(base + "_b.bmp") != 0 || white.Load(base + "_w.bmp") != 0) return -1;
  if (!SameSize(black, white)) {
    ShowSizeMismatch(ShowMessage);
    return -1;
  }
  CDIB32 out;
  if (Compose(black, white, alpha_pair::Rule::kAutomatic, out) != 0) {
    CErrorLog::Out("Warning: %s", "Alpha が 255を越えました\n画像に問題があります");
    return -1;
  }
  // The skin's folder is not ours: the file appears complete or not at
  // all, and a link, pipe or device by its name is left alone. A failed
  // write is reported: the image is still missing.
  const std::vector<std::uint8_t> file = vxa::Encode(out.GetWidth(), out.GetHeight(), out.GetPtr(), true);
  const int written = CFile::WriteAtomicallyWithoutLinks(vxaName, file.data(), file.size());
  if (written == 5) CErrorLog::Out("%s is no regular file that may be written: left alone", vxaName.c_str());
  return written == 0 ? 0 : -1;
}

void MakeMissingVxaImages(const std::vector<std::string>& imageList) {
  for (const std::string& name : imageList) {
    // The name first, so only vxa names cost a look at the disk. An empty
    // file is what a full disk left of an earlier one.
    if (name.empty() || path::Extension(name) != "vxa") continue;
    if (CFile::GetPlainFileSize(name) > 0) continue;
    if (MakeVxaFromPair(name) != 0) CErrorLog::Out("ファイルの変換に失敗 %s", name.c_str());
  }
}

}  // namespace vxa_conversion
