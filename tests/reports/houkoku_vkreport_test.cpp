// vkreport prints on the summary sheet of a two-storey house the scores
// that `vkcalc results` computes for it, cut as the score pages cut them.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "model/datafile.h"
#include "model/document.h"
#include "model/text.h"
#include "reports/stand_in.h"
#include "support/sample_houses.h"
#include "support/vkcalc_run.h"

namespace vk::reports {
namespace {

// Formats one double with a printf-style format through a 64-byte buffer, so longer output is cut
// to 63 characters.
std::string Printf(const char* fmt, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, v);
  return buf;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

TEST(SummaryThroughVkreport, PrintsTheScoresVkcalcHolds) {
  auto d = NewDocument();
  vk::test::BuildTwoStoreyHouse(*d);
  QTemporaryDir dir;
  const QString house = dir.filePath(QStringLiteral("two.tyc"));
  SilentUserInterface ui;
  // The house is saved to a file because vkreport reads it from disk, while VkcalcResults below
  // takes the same document, so both see identical data.
  ASSERT_TRUE(SaveDataFileToPath(*d, house.toStdString(), ui, false));
  static const char* const kVerdicts[] = {"倒壊しない", "一応倒壊しない", "倒壊する可能性がある",
                                          "倒壊する可能性が高い"};
  // Picks the verdict by score band: 1.5 and above, 1.0 up to 1.5, 0.7 up to 1.0, then below 0.7;
  // for example 1.2 gives kVerdicts[1].
  auto verdict = [](double v) {
    return std::string(v >= 1.5   ? kVerdicts[0]
                       : v >= 1.0 ? kVerdicts[1]
                       : v >= 0.7 ? kVerdicts[2]
                                  : kVerdicts[3]);
  };

  for (int plan : {0, 1}) {
    const nlohmann::json r = vk::test::VkcalcResults(*d, plan);
    ASSERT_FALSE(r.is_null());
    const QString pdf = dir.filePath(QStringLiteral("p%1.pdf").arg(plan));
    QProcess p;
    p.start(QStringLiteral(VKREPORT_PATH),
            {house, QStringLiteral("--plan"), QString::number(plan), QStringLiteral("--tabs"),
             QStringLiteral("0"), QStringLiteral("--pdf"), pdf});
    // Allows up to 120 seconds for vkreport; with `--tabs 0` its output is expected to be a single
    // summary page.
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QStringList pages = test::PdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString& page = pages[0];
    EXPECT_TRUE(page.contains(plan == 0 ? QStringLiteral("現況") : QStringLiteral("改修案１")));

    const nlohmann::json& worst = r["HyoutenWorst"];
    int shown = 0;
    for (int s = 0; s < 2; ++s) {
      for (const char* dir : {"X", "Y"}) {
        // HyoutenWorst names, for each direction and storey, the case whose score the sheet
        // prints; that index selects the score from HyoutenX or HyoutenY.
        const int v = worst[dir][s].get<int>();
        const double score = r[std::string("Hyouten") + dir][s][v].get<double>();
        ASSERT_GT(score, 0.0);
        // Subtracting just under 0.0005 makes %5.3f truncate rather than round: 1.2349 becomes
        // 1.2344…, printed "1.234", not "1.235".
        const std::string cut = Printf("%5.3f", score - 0.0004999999999);
        EXPECT_TRUE(page.contains(Q(cut + " " + verdict(score))))
            << "plan " << plan << " storey " << s << " " << dir << ": " << cut << "\n"
            << page.toStdString();
        ++shown;
      }
    }
    // Two storeys times the two directions give four scores.
    EXPECT_EQ(shown, 4);
    // The overall score is cut to two places the same way: 1.239 minus 0.004999… prints "1.23".
    const double overall = r["Hyouten"][worst["Overall"].get<int>()].get<double>();
    // The overall score is "%5.2f": a leading blank the PDF's text drops.
    const std::string cut = Printf("%.2f", overall - 0.004999999999);
    EXPECT_TRUE(page.contains(Q("評点＝ " + cut + " " + verdict(overall)))) << cut << "\n"
                                                                            << page.toStdString();
  }
}

// A FIFO is refused at once with the program's message, never waited on.
TEST(SummaryThroughVkreport, AFifoIsRefusedAtOnce) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath(QStringLiteral("pipe.tyc"));
  // Mode 0600 lets only the test's own user open the FIFO.
  ASSERT_EQ(::mkfifo(fifo.toStdString().c_str(), 0600), 0);
  QProcess p;
  p.start(QStringLiteral(VKREPORT_PATH),
          {fifo, QStringLiteral("--pdf"), dir.filePath(QStringLiteral("out.pdf"))});
  // Opening a FIFO for reading blocks until a writer appears, so a hang here would show as this
  // ten-second wait failing.
  ASSERT_TRUE(p.waitForFinished(10000));
  EXPECT_EQ(p.exitCode(), 1);
  // (Qt may put a line of its own first.)
  const std::string err = p.readAllStandardError().toStdString();
  // The expected text is the program's prefix followed by FileMessageText for this path with
  // EINVAL.
  EXPECT_TRUE(err.ends_with("vkreport: 読み込みエラー: " +
                            FileMessageText("読み込み出来ないファイルです。", fifo.toStdString(),
                                            EINVAL) +
                            "\n"))
      << err;
}

}  // namespace
}  // namespace vk::reports
