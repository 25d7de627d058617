// The program: the application object, the main window shown maximized and
// the message loop until the window closes.
#include <QApplication>
#include <QScreen>
#include <csignal>

#include "main/vorkelan_form.h"
#include "platform/instance_lock.h"
#include "platform/message_box.h"
#include "platform/on_screen.h"
#include "platform/qt_texts.h"
#include "platform/quit_signals.h"
#include "platform/tab_stops.h"
#include "platform/ui_font.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vorkelan2025"));
  vk::platform::UseJapaneseUiFont(app);
  vk::platform::UseJapaneseQtTexts(app);
  vk::platform::KeepTabStopsInSight(app);
  vk::platform::KeepWindowsOnScreen(app);
  // Installed before the window asks anything, so a copy stopped while its
  // start-up question is open also ends cleanly.
  vk::platform::QuitOnSignals quitOnSignals;
  // A write past the file size limit fails (EFBIG) and the save or print
  // says so, instead of the program ending on the spot with the house
  // unsaved.
  std::signal(SIGXFSZ, SIG_IGN);

  vk::platform::QtUserInterface ui;
  vk::platform::InstanceLock lock(vk::platform::RuntimeFolder(), "Vorkelan2025");
  TvorkelanForm form(ui, lock, QApplication::arguments());
  if (!form.Started()) return 0;
  form.UseStartupDialogs();
  ui.SetParent(&form);
  ui.repaint = [&form] { form.InvalidateSheet(); };
  // Fill the screen also where no window manager maximizes windows.
  if (const QScreen* screen = form.screen()) form.setGeometry(screen->availableGeometry());
  form.showMaximized();
  return app.exec();
}
