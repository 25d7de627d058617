// Preloaded (LD_PRELOAD) into a program a test starts, stops it (SIGSTOP,
// the whole process) at one chosen file-system step, as a disk that holds
// the step a long time would: the test, waiting for the stop, then does
// what it tries at that moment (sends a signal, runs another program) and
// lets the program go on with SIGCONT. VK_STOP_AT chooses the step as
// CALL:TEXT, CALL one of
//   open    after a file is made (open with O_CREAT) whose path holds TEXT,
//   fsync   before a file whose path holds TEXT is flushed,
//   rename  before a file whose path holds TEXT is renamed,
// and only the first such step of the process stops it.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

int g_stopped = 0;

void StopAt(const char* call, const char* path) {
  const char* want = getenv("VK_STOP_AT");
  if (!want || !path) return;
  const char* colon = strchr(want, ':');
  if (!colon || strlen(call) != static_cast<size_t>(colon - want) ||
      strncmp(want, call, strlen(call)) != 0 || !strstr(path, colon + 1))
    return;
  if (__atomic_exchange_n(&g_stopped, 1, __ATOMIC_SEQ_CST)) return;
  kill(getpid(), SIGSTOP);
}

template <class F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

int OpenThen(const char* name, const char* path, int flags, mode_t mode) {
  using Open = int (*)(const char*, int, ...);
  const int fd = Next<Open>(name)(path, flags, mode);
  if (fd >= 0 && (flags & O_CREAT)) StopAt("open", path);
  return fd;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list args;
    va_start(args, flags);
    mode = static_cast<mode_t>(va_arg(args, int));
    va_end(args);
  }
  return OpenThen("open", path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list args;
    va_start(args, flags);
    mode = static_cast<mode_t>(va_arg(args, int));
    va_end(args);
  }
  return OpenThen("open64", path, flags, mode);
}

int fsync(int fd) {
  char link[64], path[4096];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(link, path, sizeof path - 1);
  if (n > 0) {
    path[n] = '\0';
    StopAt("fsync", path);
  }
  return Next<int (*)(int)>("fsync")(fd);
}

int rename(const char* from, const char* to) {
  StopAt("rename", from);
  return Next<int (*)(const char*, const char*)>("rename")(from, to);
}

}  // extern "C"
