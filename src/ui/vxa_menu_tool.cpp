/*
 * Lets the kit's menu tool ask and report through the player window's dialogs. CMenuToolDialogs
 * forwards each request to IUserDialogs, and RunVxaMenuTool creates one for the length of the run
 * and returns the tool's result unchanged.
 */
#include "ui/vxa_menu_tool.h"

#include "kit/surface/vxa_conversion.h"
#include "ui/user_dialogs.h"

namespace {

// The tool's dialogs: one file type each, as the tool names it.
class CMenuToolDialogs : public vxa_conversion::IMenuToolDialogs {
 public:
  explicit CMenuToolDialogs(IUserDialogs& dialogs) : dialogs_(dialogs) {}

  void Message(const std::string& caption, const std::string& text) override {
    dialogs_.ShowMessage(caption, text);
  }

  bool ChooseBitmap(const std::string& filterDescription, const std::string& pattern,
                    std::string& name) override {
    FileDialogOptions options;
    // The single filter matches the default selectedFilter of 0, so no selection has to be set.
    options.filters = {{filterDescription, pattern}};
    return dialogs_.ChooseOpenFile(options, name);
  }

  bool ChooseVxaToSave(const std::string& filterDescription, const std::string& pattern,
                       const std::string& defaultExtension, std::string& name) override {
    FileDialogOptions options;
    options.filters = {{filterDescription, pattern}};
    options.defaultSuffix = defaultExtension;
    return dialogs_.ChooseSaveFile(options, name);
  }

 private:
  // Held by reference: the caller's dialogs must outlive this adapter.
  IUserDialogs& dialogs_;
};

}  // namespace

int RunVxaMenuTool(IUserDialogs& dialogs) {
  CMenuToolDialogs toolDialogs(dialogs);
  return vxa_conversion::RunMenuTool(toolDialogs);
}
