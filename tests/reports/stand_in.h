// Stand-in reports for the page model, the preview and printing: a report
// of a given number of pages whose page k shows "<name>-<k>", and a clock
// the tests set.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "model/text.h"
#include "reports/page_model.h"
#include "reports/report_set.h"

namespace vk::reports::test {

// Counts the pages a stand-in laid out, over all its calls.
struct LayoutCount {
  int started = 0;
};

// A report of `pages` pages (one group each); page k carries the title
// "<name>-<k>" at (20, 10) mm.
inline ReportPageFunc StandIn(std::string name, int pages, LayoutCount* count = nullptr) {
  return [name, pages, count](ReportPages& p) {
    for (int k = 1; k <= pages; ++k) {
      platform::Canvas& c = p.StartPage();
      if (count) ++count->started;
      p.SelectFont(platform::kGothic, 5, 2.5, 800);
      TextOutMm(c, p.scale(), 20, 10, U16FromUtf8(name + "-" + std::to_string(k)));
      if (p.FinishPage(k < pages)) return p.Result();
    }
    return p.Result();
  };
}

// Every tab a stand-in named by its tab number with `pages[tab]` pages.
inline ReportSet StandInSet(const std::vector<int>& pages) {
  ReportSet set;
  for (int k = 0; k < ReportCount; ++k)
    set[static_cast<std::size_t>(k)] = StandIn(std::string("T").append(std::to_string(k)),
                                               k < static_cast<int>(pages.size()) ? pages[k] : 1);
  return set;
}

// Sets the header clock for the life of the object.
class FixedClock {
 public:
  explicit FixedClock(ReportTime t) {
    SetReportClock([t] { return t; });
  }
  ~FixedClock() { SetReportClock({}); }
  FixedClock(const FixedClock&) = delete;
  FixedClock& operator=(const FixedClock&) = delete;
};

// Output of a poppler tool run on a PDF ("" when it could not run).
inline QString RunTool(const QString& tool, const QStringList& args) {
  QProcess p;
  p.start(tool, args);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Pages of a PDF as pdfinfo counts them; -1 when it cannot tell.
inline int PdfPages(const QString& pdf) {
  const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
  for (const QString& line : info.split(QLatin1Char('\n')))
    if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
  return -1;
}

// The text of each page of a PDF as pdftotext reads it.
inline QStringList PdfPageTexts(const QString& pdf) {
  QStringList pages =
      RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
          .split(QLatin1Char('\f'));
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  for (QString& p : pages) p = p.simplified();
  return pages;
}

// The Title a PDF carries, as pdfinfo reads it.
inline QString PdfTitle(const QString& pdf) {
  const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
  for (const QString& line : info.split(QLatin1Char('\n')))
    if (line.startsWith(QStringLiteral("Title:"))) return line.mid(6).trimmed();
  return {};
}

}  // namespace vk::reports::test
