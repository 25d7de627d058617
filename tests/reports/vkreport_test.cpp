// vkreport renders a saved house's reports to a PDF that poppler reads and
// to page images, through the print path of the program.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <string>

#include "model/datafile.h"
#include "model/document.h"
#include "reports/stand_in.h"
#include "support/recording_ui.h"
#include "support/sample_houses.h"

namespace vk::reports {
namespace {

struct ToolRun {
  int code = -1;
  QString out, err;
};

ToolRun VkReport(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(VKREPORT_PATH), args);
  ToolRun r;
  if (!p.waitForFinished(120000)) return r;
  r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

class VkReportTool : public ::testing::Test {
 protected:
  void SetUp() override {
    auto d = NewDocument();
    vk::test::BuildTwoStoreyHouse(*d);
    CopyText(d->settings.TatemonoMei, u"試験住宅");
    house = dir.filePath(QStringLiteral("house.tyc"));
    vk::test::RecordingUi ui;
    ASSERT_TRUE(SaveDataFileToPath(*d, house.toStdString(), ui, false));
  }
  QTemporaryDir dir;
  QString house;
};

TEST_F(VkReportTool, WritesAPdfThatPopplerReads) {
  const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
  const ToolRun r =
      VkReport({house, QStringLiteral("--plan"), QStringLiteral("1"), QStringLiteral("--tabs"),
                QStringLiteral("0,柱引抜力,11"), QStringLiteral("--pdf"), pdf});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  // 柱引抜力 prints a page per storey of the two-storey house.
  EXPECT_TRUE(r.out.contains(QStringLiteral("4 sheets"))) << r.out.toStdString();
  EXPECT_EQ(test::PdfPages(pdf), 4);
  const QStringList pages = test::PdfPageTexts(pdf);
  ASSERT_EQ(pages.size(), 4);
  EXPECT_TRUE(pages[1].contains(QStringLiteral("補強計画 柱Ｎ値（ 1階）"))) << pages[1].toStdString();
  EXPECT_TRUE(pages[2].contains(QStringLiteral("補強計画 柱Ｎ値（ 2階）"))) << pages[2].toStdString();
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(
        pages[i].contains(QStringLiteral("Vorkelan2025 Ver5.0.5 [ 試験住宅 P. %1 ]").arg(i + 1)))
        << pages[i].toStdString();
}

TEST_F(VkReportTool, WritesPreviewAndPrinterImages) {
  const QString png = dir.filePath(QStringLiteral("png"));
  ToolRun r = VkReport(
      {house, QStringLiteral("--tabs"), QStringLiteral("2"), QStringLiteral("--png"), png});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains(QStringLiteral("report\t2\t基礎\t1 pages"))) << r.out.toStdString();
  const QImage preview(png + QStringLiteral("/tab02-001.png"));
  EXPECT_EQ(preview.size(), QSize(2100, 2970));

  r = VkReport({house, QStringLiteral("--tabs"), QStringLiteral("2,3"), QStringLiteral("--png"),
                png, QStringLiteral("--scale"), QStringLiteral("printer")});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  const QImage sheet(png + QStringLiteral("/sheet-002.png"));
  ASSERT_FALSE(sheet.isNull());
  // An A4 printable area at 200 dpi: about 8 x 11 inches.
  EXPECT_GT(sheet.width(), 1500);
  EXPECT_LT(sheet.width(), 1654);
  // The header's ink lies in the top lines.
  int ink = 0;
  for (int x = 0; x < sheet.width(); ++x)
    for (int y = 0; y < 30; ++y) ink += qGray(sheet.pixel(x, y)) < 128;
  EXPECT_GT(ink, 50);
}

TEST_F(VkReportTool, BadArgumentsAndFiles) {
  EXPECT_EQ(VkReport({}).code, 2);
  EXPECT_EQ(VkReport({house, QStringLiteral("--plan"), QStringLiteral("3")}).code, 2);
  EXPECT_EQ(VkReport({house, QStringLiteral("--tabs"), QStringLiteral("14")}).code, 2);
  EXPECT_EQ(VkReport({house, QStringLiteral("--scale"), QStringLiteral("big")}).code, 2);
  const ToolRun missing = VkReport({dir.filePath(QStringLiteral("none.tyc"))});
  EXPECT_EQ(missing.code, 1);
  EXPECT_FALSE(missing.err.isEmpty());
  // A PDF that cannot be written is reported, not passed over.
  const ToolRun unwritable =
      VkReport({house, QStringLiteral("--pdf"), dir.filePath(QStringLiteral("no/such/r.pdf"))});
  EXPECT_EQ(unwritable.code, 1);
  EXPECT_TRUE(unwritable.err.contains(QStringLiteral("印刷エラー")))
      << unwritable.err.toStdString();
}

}  // namespace
}  // namespace vk::reports
