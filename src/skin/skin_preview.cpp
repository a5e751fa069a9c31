#include "skin/skin_preview.h"

#include "kit/file/file.h"
#include "kit/file/path.h"
#include "kit/input/mouse.h"
#include "kit/text/translated_text.h"
#include "skin/check/layout_check.h"
#include "skin/layout_reader.h"
#include "skin/player_catalogue.h"
#include "skin/skin_assembler.h"
#include "skin/skin_picture.h"
#include "skin/skin_session.h"

namespace {

// The checker's errors, one a line, as "layout.txt:LINE: error: TEXT".
std::string LayoutErrors(const std::string& playerPath) {
  std::string text;
  for (const LayoutProblem& problem : CheckLayoutFile(playerPath)) {
    if (problem.severity != Severity::kError) continue;
    if (!text.empty()) text += "\n";
    text += FormatProblem(problem, "layout.txt");
  }
  return text.empty() ? Translate("SkinPreview", "Its layout.txt cannot be read.") : text;
}

// What the window shows of the frame: the pixels of its shape (those of
// the window's picture other than its colour key) are opaque, except
// where magenta lets what lies beneath show; the others are transparent.
void CutToTheWindow(const CDIB32& shape, CDIB32& frame) {
  constexpr std::uint32_t kRgb = 0xFFFFFF, kSeeThrough = 0xFF00FF;
  const std::uint32_t key = shape.GetColorKey() & kRgb;
  std::uint32_t* pixel = frame.GetPtr();
  const std::uint32_t* shaped = shape.GetPtr();
  for (int i = 0; i < frame.GetWidth() * frame.GetHeight(); ++i) {
    const std::uint32_t rgb = pixel[i] & kRgb;
    const bool shown = (shaped[i] & kRgb) != key && rgb != kSeeThrough;
    pixel[i] = shown ? rgb | 0xFF000000u : rgb;
  }
}

std::string AuthorOf(const std::string& playerPath) {
  CFile file;
  if (ReadLayoutBytes(playerPath, file) != 0) return {};
  return path::ToDisplayText(ReadPlayerInfo(file.GetMemory(), file.GetSize(), playerPath).author);
}

}  // namespace

SkinPreview RenderSkinPreview(const std::string& playerPath, const PreviewState& state) {
  SkinPreview preview;
  SkinDescription description;
  if (CSkinSession::ReadLayoutInto(playerPath, description) != 0) {
    preview.problem = LayoutErrors(playerPath);
    return preview;
  }
  CPreviewControlHost host(state);
  CMouseEx mouse;
  mouse.SetGuardTime(0);
  mouse.OnMove(state.mouseOver ? state.mouse.x : -1, state.mouseOver ? state.mouse.y : -1);
  CSkinAssembler skin(&host, &mouse);
  CDIB32& frame = preview.picture;
  if (skin.Assemble(description, "") != 0 ||
      frame.CreateSurface(description.windowRect.right, description.windowRect.bottom) != 0) {
    preview.problem = FillArguments(Translate("SkinPreview", "Its window of %1 x %2 pixels cannot have a picture."),
                                    {std::to_string(description.windowRect.right),
                                     std::to_string(description.windowRect.bottom)});
    frame.Release();
    return preview;
  }
  // A button shows the state of one frame on the next: draw twice, and
  // once before when the mouse goes down over it (a press starts over a
  // button).
  for (int i = state.pressed ? -1 : 0; i < 2; ++i) {
    if (i == 0 && state.pressed) mouse.OnButton(CMouseEx::kLeft, true);
    mouse.Poll();
    frame.Clear();
    FeedSkinControls(skin.Controls(), {host.GetPosition(), host.GetLength(), host.GetVolume()});
    DrawSkinPicture(skin, &frame);
  }
  CutToTheWindow(skin.GetMainPlane(), frame);
  preview.author = AuthorOf(playerPath);
  return preview;
}
