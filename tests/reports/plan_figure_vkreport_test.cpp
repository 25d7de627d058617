// vkreport prints the plan and foundation plan tabs of a house with every
// element kind: one plan page per storey and one foundation page, each
// with its title, the figure's grid names and the legend. With
// VK_FIGURE_OUT set to a folder, the PDF is kept there to be looked at.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "model/datafile.h"
#include "model/document.h"
#include "model/text.h"
#include "reports/stand_in.h"
#include "platform/ui.h"
#include "support/full_house.h"
#include "support/house.h"
#include "support/sample_houses.h"

namespace vk::reports {
namespace {

// The two-storey sample with what it lacks: every fitting on its
// openings, sleeve walls, a wall without strength, deterioration, larger
// sections and hand-set corners, a north mark, vertical and plain texts,
// free lines of every kind and floor boards.
void AddEveryKind(Document& d) {
  Model& m = d.model;
  constexpr int x0 = 50, y0 = 50;
  int fitting = 1;
  for (int i = 0; i < m.Kabe.Count(0, 0); ++i) {
    KabeRec& k = m.Kabe.rec[0][0][i];
    if (k.opening != 0) k.fitting = fitting++;
    k.deterioration = i % 3;
  }
  KabeRec& sleeve = m.Kabe.rec[0][0][2];
  sleeve.wingStart = 0.3;
  sleeve.fitting = 6;
  m.Kabe.rec[0][0][14].noStrength = 1;
  m.Kabe.rec[0][0][14].braceKind = 0;
  m.Kabe.rec[0][0][15].braceKind = 9;
  m.Kabe.rec[0][0][16].braceKind = 10;
  m.Kabe.rec[0][0][16].mudRow = 4;
  for (int i = 0; i < m.Hashira.Count(0, 0); ++i) {
    HashiraRec& h = m.Hashira.rec[0][0][i];
    h.sectionX = i % 6;
    h.deterioration = i % 3;
    h.corner = i % 4 == 1 ? 1 : 0;
  }
  auto text = [&](int x, int y, const char16_t* t) {
    MojiRec r = vk::test::ZeroRecord<MojiRec>();
    r.x1 = r.x2 = x;
    r.y1 = r.y2 = y;
    CopyText(r.text, t);
    vk::test::AppendRecord(m.Moji, 0, 0, r);
  };
  text(x0 + 7, y0 - 1, u"*30");
  text(x0 + 1, y0 + 4, u"@押入");
  text(x0 + 6, y0 + 2, u"台所");
  for (int kind = 0; kind < 6; ++kind) {
    SenRec s = vk::test::ZeroRecord<SenRec>();
    s.x1 = x0 + kind, s.y1 = y0 + 7, s.x2 = x0 + kind + 1, s.y2 = y0 + 7;
    s.dy1 = s.dy2 = 0.2 * kind;
    s.style = kind;
    s.color = 0x0000C0;
    vk::test::AppendRecord(m.Sen, 0, 0, s);
  }
  YukaShiyouRectRec b = vk::test::ZeroRecord<YukaShiyouRectRec>();
  b.x1 = x0, b.y1 = y0, b.x2 = x0 + 4, b.y2 = y0 + 3, b.code = 2 * 32 + 6;
  vk::test::AppendRecord(m.YukaShiyouRect, 0, 0, b);
}

TEST(PlanFigureThroughVkreport, PrintsThePlanPagesAndTheFoundationPlan) {
  auto d = NewDocument();
  vk::test::BuildTwoStoreyHouse(*d);
  AddEveryKind(*d);
  QTemporaryDir dir;
  const QString house = dir.filePath(QStringLiteral("every.tyc"));
  vk::SilentUserInterface ui;
  ASSERT_TRUE(SaveDataFileToPath(*d, house.toStdString(), ui, false));
  const QString pdf = dir.filePath(QStringLiteral("plan.pdf"));
  QProcess p;
  p.start(QStringLiteral(VKREPORT_PATH),
          {house, QStringLiteral("--tabs"), QStringLiteral("1,2"), QStringLiteral("--pdf"), pdf});
  ASSERT_TRUE(p.waitForFinished(120000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  const QStringList pages = test::PdfPageTexts(pdf);
  ASSERT_EQ(pages.size(), 3) << "two storeys, one foundation plan";
  EXPECT_TRUE(pages[0].contains(QStringLiteral("現況 平面図（ 1階）")));
  EXPECT_TRUE(pages[1].contains(QStringLiteral("現況 平面図（ 2階）")));
  EXPECT_TRUE(pages[2].contains(QStringLiteral("現況 基礎図")));
  // The first storey's legend has the foundation block, the second not.
  EXPECT_TRUE(pages[0].contains(QStringLiteral("基礎の表示は耐力のある壁下のみ")));
  EXPECT_FALSE(pages[1].contains(QStringLiteral("基礎の表示は耐力のある壁下のみ")));
  EXPECT_TRUE(pages[2].contains(QStringLiteral("基礎Ⅲ（個別入力）")));
  for (const QString& page : pages) EXPECT_TRUE(page.contains(QStringLiteral("SCALE = 1/")));
  // The north mark and the element symbols of the default tables.
  EXPECT_TRUE(pages[0].contains(QStringLiteral("北")));

  const QByteArray keep = qgetenv("VK_FIGURE_OUT");
  if (!keep.isEmpty()) {
    QFile::remove(QString::fromUtf8(keep) + QStringLiteral("/plan.pdf"));
    QFile::copy(pdf, QString::fromUtf8(keep) + QStringLiteral("/plan.pdf"));
    QFile::copy(house, QString::fromUtf8(keep) + QStringLiteral("/every.tyc"));
  }
}

}  // namespace
}  // namespace vk::reports
