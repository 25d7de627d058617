/*
 * Replaces the application's font families with a list of Japanese gothic faces, keeping the size
 * and other attributes of QApplication::font().
 */
#include "platform/ui_font.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

namespace vk::platform {

void UseJapaneseUiFont(QApplication& app) {
  QFont font = QApplication::font();
  font.setFamilies(QStringList{QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic"),
                               QStringLiteral("Noto Sans CJK JP"),
                               QStringLiteral("VL Gothic")});
  app.setFont(font);
}

}  // namespace vk::platform
