#include "platform/quit_signals.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QTimer>

namespace vk::platform {
namespace {

// A stop request ends the running loop with code 0 instead of killing the
// process. If the request were lost, the backstop ends the loop with 1.
int RunLoopAndRaise(int sig) {
  QuitOnSignals quit;
  QTimer::singleShot(0, [sig] { raise(sig); });
  QTimer backstop;
  backstop.setSingleShot(true);
  QObject::connect(&backstop, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  backstop.start(60000);
  return QCoreApplication::exec();
}

TEST(QuitOnSignals, StopRequestsEndTheLoopCleanly) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) EXPECT_EQ(RunLoopAndRaise(sig), 0) << sig;
}

TEST(QuitOnSignals, HandlersAreRemovedWithTheObject) {
  struct sigaction before = {};
  sigaction(SIGTERM, nullptr, &before);
  {
    QuitOnSignals quit;
    struct sigaction during = {};
    sigaction(SIGTERM, nullptr, &during);
    EXPECT_NE(during.sa_handler, before.sa_handler);
  }
  struct sigaction after = {};
  sigaction(SIGTERM, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace
}  // namespace vk::platform
