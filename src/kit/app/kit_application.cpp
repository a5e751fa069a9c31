#include "kit/app/kit_application.h"

#include <QApplication>

#include "kit/app/ui_font.h"
#include "kit/file/file.h"

CKitApplication::CKitApplication(char* programName) : argv_{programName, nullptr} {
  application_ = std::make_unique<QApplication>(argc_, argv_);
  LoadUserLanguage(CFile::ExecutableFolder() + "translations");
}

CKitApplication::~CKitApplication() = default;
