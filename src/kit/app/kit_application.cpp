#include "kit/app/kit_application.h"

#include <QApplication>

CKitApplication::CKitApplication(char* programName) : argv_{programName, nullptr} {
  application_ = std::make_unique<QApplication>(argc_, argv_);
}

CKitApplication::~CKitApplication() = default;
