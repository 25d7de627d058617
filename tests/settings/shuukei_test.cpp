// The cost summary: length bands, the count of retrofit work from the
// retrofit marks, and a worked retrofit priced by hand.
#include "settings/shuukei.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>

#include "calc/chain.h"
#include "calc/kaishu.h"
#include "model/document.h"
#include "model/plan_copy.h"
#include "settings/dialog_fixture.h"
#include "support/house.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

TEST(ShuukeiBands, LengthsNearOneAndTwoModulesKeepTheirBands) {
  struct Case {
    double length;
    LengthBand band;
  };
  for (Case c : {Case{0.5, BandShort}, Case{0.91, BandShort}, Case{0.9100000000000001, BandShort},
                 Case{0.911, BandMiddle}, Case{1.5, BandMiddle}, Case{1.819, BandMiddle},
                 Case{1.8199999999999985, BandLong}, Case{1.82, BandLong}, Case{3.64, BandLong}})
    EXPECT_EQ(BandOfLength(c.length), c.band) << c.length;
}

TEST(ShuukeiCount, CountsEachWallByItsMarksLengthAndStorey) {
  auto doc = NewDocument();
  Document& d = *doc;
  const int p = 1;
  d.model.TopStorey[p] = 2;
  struct Wall {
    int storey, code;
    double length;
  };
  const Wall walls[] = {
      {0, KaishuSetsu, 1.82},                                  // 金物のみ: 2 places
      {0, KaishuSetsu | KaishuFacingA, 0.91},                  // 金物のみ and 片側 <３尺
      {0, KaishuBrace, 1.0},                                   // 心材
      {0, KaishuFacingA | KaishuFacingB, 1.8199999999999985},  // 両側 ＞６尺
      {0, KaishuOpening, 2.73},                                // 基礎 only
      {0, KaishuNew, 1.82},                                    // 心材, 両側 ＞６尺, 基礎
      {0, KaishuFacingB, 1.5},                                 // 片側 ３～６尺
      {0, KaishuKiso | KaishuFacingA, 0.5},                    // 片側 <３尺, 基礎
      {0, KaishuRekka, 1.0},                                   // 基礎 only
      {1, KaishuFacingA, 0.9100000000000001},                  // ２階 片側 <３尺
      {1, KaishuKiso, 2.0},                 // no foundation above the first storey
      {2, KaishuNew, 3.64},                 // ３階 in the ２階 rows: 心材, 両側 ＞６尺
      {2, KaishuSetsu | KaishuBrace, 1.0},  // 心材, not 金物のみ
  };
  for (const Wall& w : walls) {
    const int i = d.model.Kabe.count[p][w.storey]++;
    KabePropRec& kp = d.results.KabeProp[p][w.storey][i][0];
    kp.KaishuBits = w.code;
    kp.KabeNagasa = w.length;
  }
  // Marks beyond the wall count are not walls.
  d.results.KabeProp[p][0][d.model.Kabe.count[p][0]][0].KaishuBits = KaishuNew;

  const ShuukeiWork w = CountShuukei(d, p);
  EXPECT_EQ(w.kanamono[0], 4);
  EXPECT_EQ(w.shinzai[0], 2);
  EXPECT_EQ(w.menzaiS[0][BandShort], 2);
  EXPECT_EQ(w.menzaiS[0][BandMiddle], 1);
  EXPECT_EQ(w.menzaiS[0][BandLong], 0);
  EXPECT_EQ(w.menzaiW[0][BandShort], 0);
  EXPECT_EQ(w.menzaiW[0][BandMiddle], 0);
  EXPECT_EQ(w.menzaiW[0][BandLong], 2);
  EXPECT_DOUBLE_EQ(w.kisoLength, 2.73 + 1.82 + 0.5 + 1.0);
  EXPECT_EQ(w.kanamono[1], 0);
  EXPECT_EQ(w.shinzai[1], 2);
  EXPECT_EQ(w.menzaiS[1][BandShort], 1);
  EXPECT_EQ(w.menzaiW[1][BandLong], 1);
  // Storeys above the plan's top storey are not counted.
  d.model.TopStorey[p] = 1;
  EXPECT_EQ(CountShuukei(d, p).shinzai[1], 0);
}

// A two-storey box on the default grid (0.91 m) and a retrofit of it.
class Shuukei : public ::testing::Test {
 protected:
  std::unique_ptr<Document> doc = NewDocument();
  Document& d = *doc;
  test::RecordingUi ui;
  std::unique_ptr<TShuukeiDlg> dlg = std::make_unique<TShuukeiDlg>(d);

  void SetUp() override {
    d.model.TopStorey[0] = 1;
    for (int s = 0; s < 2; ++s) {
      for (int x : {16, 17, 18, 20, 22})
        for (int y : {16, 18, 20}) test::AddHashira(d, 0, s, x, y);
    }
    // First storey.
    test::AddKabe(d, 0, 0, 16, 16, 17, 16);  // 0: one module
    test::AddKabe(d, 0, 0, 16, 16, 16, 18);  // 1: two modules
    test::AddKabe(d, 0, 0, 17, 16, 18, 16);  // 2
    test::AddKabe(d, 0, 0, 18, 20, 22, 20);  // 3: four modules
    test::AddKabe(d, 0, 0, 16, 18, 16, 20);  // 4
    test::AddKabe(d, 0, 0, 22, 16, 22, 20);  // 5
    // Second storey.
    test::AddKabe(d, 0, 1, 16, 16, 16, 18);
    test::AddKabe(d, 0, 1, 22, 16, 22, 20);  // 1: four modules
    test::AddYukaRect(d, 0, 0, 16, 16, 22, 20, 0);
    test::AddYukaRect(d, 0, 1, 16, 16, 22, 20, 3);

    CopyPlanData(d, 0, 1, PlanCopy, AllStoreys);
    KabeRec* w = d.model.Kabe.Row(1, 0);
    w[0].facingRowA = 3;                        // 片側, one module
    w[1].facingRowA = w[1].facingRowB = 3;      // 両側, two modules
    w[2].braceKind = 4;                         // 心材
    w[3].opening = 1;                           // 基礎 by its length
    test::AddKabe(d, 1, 0, 16, 18, 18, 18);     // new: 心材, 両側, 基礎
    d.model.Kabe.Row(1, 1)[1].facingRowB = 21;  // ２階 片側, four modules
  }
  void Paint(int p) { test::PaintPlan(d, p, ui); }
  void Show() { test::ShowDialog(dlg.get()); }
  std::string Text(const char* name) {
    return test::ControlText(dlg.get(), QString::fromLatin1(name));
  }
  void Set(const char* edit, const char* text) {
    dlg->findChild<QLineEdit*>(QString::fromLatin1(edit))->setText(QString::fromUtf8(text));
  }
};

TEST_F(Shuukei, AWorkedRetrofitPricedByHand) {
  // The current state shown first, as the marks compare with its results.
  Paint(0);
  Paint(1);
  // The marks the count works from.
  auto code = [&](int s, int w) { return d.results.KabeProp[1][s][w][0].KaishuBits; };
  EXPECT_EQ(code(0, 0), KaishuFacingA);
  EXPECT_EQ(code(0, 1), KaishuFacingA | KaishuFacingB);
  EXPECT_EQ(code(0, 2), KaishuBrace);
  EXPECT_EQ(code(0, 3), KaishuOpening);
  EXPECT_EQ(code(0, 4), 0);
  EXPECT_EQ(code(0, 5), 0);
  EXPECT_EQ(code(0, 6), KaishuNew);
  EXPECT_EQ(code(1, 0), 0);
  EXPECT_EQ(code(1, 1), KaishuFacingB);
  // One and two modules on this grid are not exactly 0.91 and 1.82 m.
  EXPECT_NE(d.results.KabeProp[1][0][0][0].KabeNagasa, 0.91);
  EXPECT_NE(d.results.KabeProp[1][0][1][0].KabeNagasa, 1.82);

  Set("Eyanes", "40.5");
  Set("Esonota1", "250000");
  Set("Esonota2", "80000");
  Show();
  EXPECT_EQ(dlg->windowTitle(), QStringLiteral("概算集計（改修案１）"));
  // By hand, at the default prices:
  //   １階 心材 2 × 50000, 片側<３尺 1 × 100000, 両側＞６尺 2 × 318000,
  //   基礎 (3.64 + 1.82) m × 30000, ２階 片側＞６尺 1 × 205000,
  //   屋根 40.5 ㎡ × 25000, その他 250000 + 80000.
  struct Row {
    const char* quantity;
    const char* shown;
    const char* amount;
    const char* yen;
  };
  const Row rows[] = {
      {"Lhashira", "     0", "Lghashira", "         0"},
      {"Lhashira2", "     0", "Lghashira2", "         0"},
      {"Lshinzai11", "     2", "Lgshinzai11", "    100000"},
      {"Lshinzai12", "     0", "Lgshinzai12", "         0"},
      {"LmenzaiS11", "     1", "LgmenzaiS11", "    100000"},
      {"LmenzaiS12", "     0", "LgmenzaiS12", "         0"},
      {"LmenzaiS13", "     0", "LgmenzaiS13", "         0"},
      {"LmenzaiW11", "     0", "LgmenzaiW11", "         0"},
      {"LmenzaiW12", "     0", "LgmenzaiW12", "         0"},
      {"LmenzaiW13", "     2", "LgmenzaiW13", "    636000"},
      {"Lshinzai21", "     0", "Lgshinzai21", "         0"},
      {"LmenzaiS23", "     1", "LgmenzaiS23", "    205000"},
      {"LmenzaiW23", "     0", "LgmenzaiW23", "         0"},
      {"Lkiso", "   5.46", "Lgkiso", "    163800"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Text(r.quantity), r.shown) << r.quantity;
    EXPECT_EQ(Text(r.amount), r.yen) << r.amount;
  }
  EXPECT_EQ(Text("Lgyane"), "   1012500");
  EXPECT_EQ(Text("Lgkei"), "   2547300");
  EXPECT_EQ(Text("Lgzei"), "    254730");
  EXPECT_EQ(Text("Lggoukei"), "   2802030");
}

TEST_F(Shuukei, TheCurrentStateCountsNothingButTheTypedAmounts) {
  Paint(0);
  Set("Eyanes", "2");
  Set("Esonota1", "1234567");
  Show();
  EXPECT_EQ(dlg->windowTitle(), QStringLiteral("概算集計（現況）－－改修案を選択して下さい。"));
  for (int i = 0; i < ShuukeiRowCount; ++i)
    if (dlg->Quantity[i] && i != RowKiso) {
      EXPECT_EQ(dlg->Quantity[i]->text(), QStringLiteral("     0"));
    }
  EXPECT_EQ(Text("Lkiso"), "   0.00");
  EXPECT_EQ(Text("Lgyane"), "     50000");
  // 1,284,567 yen: the tax shows rounded, the total adds the unrounded tax.
  EXPECT_EQ(Text("Lgkei"), "   1284567");
  EXPECT_EQ(Text("Lgzei"), "    128457");
  EXPECT_EQ(Text("Lggoukei"), "   1413024");
  EXPECT_FALSE(dlg->Button3->isEnabled());
  EXPECT_TRUE(dlg->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(Shuukei, PricesCountFromTheNextRecount) {
  Paint(0);
  Paint(1);
  Show();
  EXPECT_EQ(Text("Lgshinzai11"), "    100000");
  Set("Eshinzai11", "６００００");
  EXPECT_EQ(Text("Lgshinzai11"), "    100000");
  QTest::mouseClick(dlg->Button1, Qt::LeftButton);
  EXPECT_EQ(Text("Lgshinzai11"), "    120000");
  QTest::mouseClick(dlg->Button2, Qt::LeftButton);
  EXPECT_FALSE(dlg->isVisible());
}

// A price, the roof area or an amount that is not a number shows no sum:
// the row it prices and the totals it feeds stay blank until it is mended
// (再計算 the same), never a total too low; the other rows still show.
TEST_F(Shuukei, AFieldThatIsNotANumberShowsNoSumUntilMended) {
  Paint(0);
  Paint(1);
  Set("Eyanes", "40.5");
  Set("Esonota1", "250000");
  Set("Esonota2", "80000");
  Show();
  // The sums of the worked retrofit above.
  ASSERT_EQ(Text("Lgkei"), "   2547300");
  const struct {
    const char* edit;
    const char* typed;
    const char* row;  // the amount it prices, or null
    const char* mended;
  } cases[] = {
      {"Eshinzai11", "5万", "Lgshinzai11", "５００００"},
      {"Eshinzai11", "50,000", "Lgshinzai11", "50000"},
      {"Eyanes", "40.5㎡", "Lgyane", "４０．５"},
      {"Ekiso", "3e", "Lgkiso", "　３００００　"},
      {"Esonota2", "8o000", nullptr, "80000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Set(c.edit, c.typed);
    QTest::mouseClick(dlg->Button1, Qt::LeftButton);
    if (c.row) {
      EXPECT_EQ(Text(c.row), "");
    }
    for (const char* sum : {"Lgkei", "Lgzei", "Lggoukei"}) EXPECT_EQ(Text(sum), "") << sum;
    // The rows it does not price keep their amounts.
    EXPECT_EQ(Text("LgmenzaiW13"), "    636000");
    if (std::string(c.edit) != "Eyanes") {
      EXPECT_EQ(Text("Lgyane"), "   1012500");
    }
    EXPECT_EQ(Text(c.edit), c.typed);
    // Shown again, the same.
    dlg->hide();
    Show();
    EXPECT_EQ(Text("Lgkei"), "");
    Set(c.edit, c.mended);
    QTest::mouseClick(dlg->Button1, Qt::LeftButton);
    EXPECT_EQ(Text("Lgkei"), "   2547300");
    EXPECT_EQ(Text("Lgzei"), "    254730");
    EXPECT_EQ(Text("Lggoukei"), "   2802030");
  }
}

}  // namespace
}  // namespace vk
