// The application's style for a while: a test that looks at the program
// under another style than its own, as on other desktops.
#pragma once

#include <QApplication>
#include <QString>
#include <QStyle>
#include <QStyleFactory>

namespace vk::test {

// Sets the style named `name` ("Fusion", "Windows") and puts the one
// before back when it goes.
class AppStyle {
 public:
  explicit AppStyle(const char* name) : before_(QApplication::style()->name()) {
    QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(name)));
  }
  ~AppStyle() { QApplication::setStyle(QStyleFactory::create(before_)); }
  AppStyle(const AppStyle&) = delete;
  AppStyle& operator=(const AppStyle&) = delete;

  // Whether the style set is the one asked for.
  static bool Is(const char* name) {
    return QApplication::style()->name().compare(QString::fromLatin1(name), Qt::CaseInsensitive) == 0;
  }

 private:
  QString before_;
};

}  // namespace vk::test
