// The built program itself: it starts under the offscreen platform, marks
// itself as running, stays up, and ends cleanly when asked to stop.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <string>

#include "platform/instance_lock.h"

namespace {

using vk::platform::InstanceLock;

// Whether process `pid` holds a flock on the file with inode `inode`, as the
// kernel lists it ("1: FLOCK  ADVISORY  READ 1234 fe:00:5678 0 EOF").
bool HoldsFlock(qint64 pid, ino_t inode) {
  QFile locks(QStringLiteral("/proc/locks"));
  if (!locks.open(QIODevice::ReadOnly)) return false;
  const QString pidText = QString::number(pid);
  const QString inodeSuffix = QStringLiteral(":") + QString::number(inode);
  for (const QByteArray& line : locks.readAll().split('\n')) {
    const QStringList f = QString::fromLatin1(line).simplified().split(' ');
    if (f.size() >= 6 && f[1] == QStringLiteral("FLOCK") && f[4] == pidText &&
        f[5].endsWith(inodeSuffix))
      return true;
  }
  return false;
}

// Whether process `pid` ignores signal `sig` (the SigIgn mask of its status).
bool Ignores(qint64 pid, int sig) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("SigIgn:")) {
      bool ok = false;
      const qulonglong mask = line.mid(7).trimmed().toULongLong(&ok, 16);
      return ok && (mask >> (sig - 1) & 1) != 0;
    }
  return false;
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The lock folder of this test alone, so a copy the developer is running
    // is not met (and does not make this one ask).
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    program.setProcessEnvironment(env);
    program.setProgram(QStringLiteral(VORKELAN_PATH));
    program.setProcessChannelMode(QProcess::ForwardedChannels);
  }
  void TearDown() override {
    if (program.state() != QProcess::NotRunning) {
      program.kill();
      program.waitForFinished();
    }
  }

  // Waits until the program holds its marker; false if it ended first. The
  // bound only keeps a broken build from hanging the test run.
  bool WaitUntilMarked() {
    const std::string path = dir.path().toStdString() + "/Vorkelan2025.lock";
    for (int i = 0; i < 1200; ++i) {
      if (program.state() == QProcess::NotRunning) return false;
      struct stat st;
      if (stat(path.c_str(), &st) == 0 && HoldsFlock(program.processId(), st.st_ino))
        return true;
      QTest::qWait(50);
    }
    return false;
  }

  QTemporaryDir dir;
  QProcess program;
};

TEST_F(ProgramTest, StartsStaysUpAndStopsCleanly) {
  // Started as a shell starts it, whatever this test process ignores.
  program.setChildProcessModifier([] { std::signal(SIGXFSZ, SIG_DFL); });
  program.start();
  ASSERT_TRUE(program.waitForStarted());
  ASSERT_TRUE(WaitUntilMarked());
  // Running with its window: events are still handled after the mark.
  QTest::qWait(200);
  EXPECT_EQ(program.state(), QProcess::Running);
  InstanceLock probe(dir.path().toStdString(), "Vorkelan2025");
  EXPECT_EQ(probe.TryAcquire(), InstanceLock::State::HeldByAnother);
  // A write past a file size limit fails and is told like a full disk,
  // rather than ending the program with the house unsaved.
  EXPECT_TRUE(Ignores(program.processId(), SIGXFSZ));

  program.terminate();  // SIGTERM
  ASSERT_TRUE(program.waitForFinished(60000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  // The marker went with the process.
  EXPECT_EQ(probe.TryAcquire(), InstanceLock::State::Acquired);
}

TEST_F(ProgramTest, MarkerIsReleasedWhenTheProgramIsKilled) {
  program.setArguments({QStringLiteral("/no/such/house.tyc")});
  program.start();
  ASSERT_TRUE(program.waitForStarted());
  ASSERT_TRUE(WaitUntilMarked());
  program.kill();  // SIGKILL: no chance to clean up
  ASSERT_TRUE(program.waitForFinished(60000));
  EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
  InstanceLock probe(dir.path().toStdString(), "Vorkelan2025");
  EXPECT_EQ(probe.TryAcquire(), InstanceLock::State::Acquired);
}

}  // namespace
