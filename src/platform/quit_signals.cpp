/*
 * Turns SIGTERM, SIGINT and SIGHUP into a quit of Qt's message loop. The handler writes one byte
 * into one end of a non-blocking socket pair, and a QSocketNotifier on the other end wakes the
 * loop, which drains the bytes and exits. The pair and the previous handlers are file-wide state
 * shared by the handler and the one QuitOnSignals object.
 */
#include "platform/quit_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cerrno>

namespace vk::platform {

namespace {

// The handler may only write to a descriptor; the notifier picks the byte up
// in the message loop.
int g_signalPipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
struct sigaction g_previous[std::size(kSignals)];

void OnSignalHandler(int) {
  // errno is put back so the interrupted code never sees the write's errno; a failed write is
  // ignored.
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] ssize_t n = write(g_signalPipe[0], &byte, 1);
  errno = saved;
}

}  // namespace

QuitOnSignals::QuitOnSignals(QObject* parent) : QObject(parent) {
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signalPipe) != 0) {
    g_signalPipe[0] = g_signalPipe[1] = -1;
    // No handler is installed then, and the -1 makes the destructor do nothing.
    return;
  }
  notifier_ = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &QuitOnSignals::OnSignal);

  struct sigaction sa = {};
  sa.sa_handler = OnSignalHandler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kSignals); ++i)
    sigaction(kSignals[i], &sa, &g_previous[i]);
}

QuitOnSignals::~QuitOnSignals() {
  if (g_signalPipe[0] < 0) return;
  for (std::size_t i = 0; i < std::size(kSignals); ++i)
    sigaction(kSignals[i], &g_previous[i], nullptr);
  delete notifier_;
  close(g_signalPipe[0]);
  close(g_signalPipe[1]);
  g_signalPipe[0] = g_signalPipe[1] = -1;
}

void QuitOnSignals::OnSignal() {
  char buf[16];
  // Every pending byte is read, so several signals in a row give one wake-up and one exit.
  while (read(g_signalPipe[1], buf, sizeof buf) > 0) {
  }
  // Leaves every running loop, a modal box's included.
  QCoreApplication::exit(0);
}

}  // namespace vk::platform
