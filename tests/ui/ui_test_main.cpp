// The desktop program's tests run inside one QApplication on the offscreen
// platform, also when CTest lists them at build time, with the English
// catalogue installed as the program installs it.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/common/language.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  parlavo::ui::InstallTranslations(app, parlavo::ui::kLangEnglish);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
