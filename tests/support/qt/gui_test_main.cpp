// GUI tests need an application object; without a display they run on the
// offscreen platform (also when CTest lists them at build time).
#include <QApplication>

#include <gtest/gtest.h>

#include "platform/qt_texts.h"
#include "platform/tab_stops.h"
#include "platform/ui_font.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vk::platform::UseJapaneseUiFont(app);
  vk::platform::UseJapaneseQtTexts(app);
  vk::platform::KeepTabStopsInSight(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
