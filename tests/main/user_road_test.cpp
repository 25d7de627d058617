// The whole road on the real main window: a new house, its overview
// confirmed, a two-storey box entered with the mouse, 改修案１ copied from
// 現況 through 一括編集 and strengthened, the panels of both plans and
// storeys checked against the core, the house saved and opened again, and
// every report of both plans printed to PDF through the report window and
// the print dialog.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>
#include <string>
#include <vector>

#include "calc/chain.h"
#include "model/document.h"
#include "reports/dprint.h"
#include "reports/ohoukokusho.h"
#include "reports/report_set.h"
#include "reports/stand_in.h"
#include "support/house.h"
#include "support/qt/user_session.h"

namespace {

using vk::Document;
using vk::test::PanelOf;
using vk::test::UserSession;
using RoadPanelText = std::map<std::string, std::string>;

constexpr int kRoadLo = 96, kRoadMid = 100, kRoadHi = 104;
constexpr int kRoadPlywood = 3;  // 構造用合板大壁四周N50
constexpr int kRoadRoof = 3;     // 3) 屋根 in the area kinds

struct RoadSeg {
  int x1, y1, x2, y2;
};
// Downstairs the box's sides in halves between eight columns; upstairs
// whole sides between the four corners.
constexpr RoadSeg kDownWalls[8] = {{kRoadLo, kRoadLo, kRoadMid, kRoadLo}, {kRoadMid, kRoadLo, kRoadHi, kRoadLo},
                               {kRoadHi, kRoadLo, kRoadHi, kRoadMid}, {kRoadHi, kRoadMid, kRoadHi, kRoadHi},
                               {kRoadHi, kRoadHi, kRoadMid, kRoadHi}, {kRoadMid, kRoadHi, kRoadLo, kRoadHi},
                               {kRoadLo, kRoadHi, kRoadLo, kRoadMid}, {kRoadLo, kRoadMid, kRoadLo, kRoadLo}};
constexpr RoadSeg kUpWalls[4] = {
    {kRoadLo, kRoadLo, kRoadHi, kRoadLo}, {kRoadHi, kRoadLo, kRoadHi, kRoadHi}, {kRoadHi, kRoadHi, kRoadLo, kRoadHi}, {kRoadLo, kRoadHi, kRoadLo, kRoadLo}};
// The retrofit's added wall, across the ground floor.
constexpr RoadSeg kAdded = {kRoadMid, kRoadLo, kRoadMid, kRoadHi};

// The house built directly: both plans, as the mouse makes them.
std::unique_ptr<Document> DirectRoadHouse(const vk::Settings& settings) {
  auto d = vk::test::MakeDocument();
  d->settings = settings;
  for (int plan : {0, 1}) {
    vk::test::AddYukaRect(*d, plan, 0, kRoadLo, kRoadLo, kRoadHi, kRoadHi, 0);
    for (const RoadSeg& w : kDownWalls) vk::test::AddHashira(*d, plan, 0, w.x1, w.y1);
    for (const RoadSeg& w : kDownWalls)
      vk::test::AddKabe(*d, plan, 0, w.x1, w.y1, w.x2, w.y2).facingRowA = kRoadPlywood;
    for (const RoadSeg& w : kUpWalls) vk::test::AddHashira(*d, plan, 1, w.x1, w.y1);
    for (const RoadSeg& w : kUpWalls)
      vk::test::AddKabe(*d, plan, 1, w.x1, w.y1, w.x2, w.y2).facingRowA = kRoadPlywood;
    vk::test::AddYukaRect(*d, plan, 1, kRoadLo, kRoadLo, kRoadHi, kRoadHi, kRoadRoof);
  }
  vk::test::AddKabe(*d, 1, 0, kAdded.x1, kAdded.y1, kAdded.x2, kAdded.y2).facingRowA = kRoadPlywood;
  return d;
}

// The panels the core shows for 現況 and then 改修案１ (which compares
// itself with what 現況's run left).
std::map<int, RoadPanelText> CorePanels(const vk::Settings& settings) {
  auto d = DirectRoadHouse(settings);
  std::map<int, RoadPanelText> panels;
  vk::SilentUserInterface ui;
  for (int plan : {0, 1}) {
    d->view.PlanMode = plan;
    vk::RunSheetPaintCalculation(*d, ui);
    panels[plan] = PanelOf(*d);
  }
  return panels;
}

std::string RoadBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().toStdString();
}

class UserRoad : public ::testing::Test {
 protected:
  void OkOverview() {
    s.WhenDialog("gaiyouDlg", [](QWidget& d) { UserSession::PressIn(d, "OKBtn"); });
  }
  void SaveAs(const QString& path) {
    s.WhenDialog("SaveDialog", [path](QWidget& d) { UserSession::TypeFileName(d, path); });
    s.Press("Bhozon");
    ASSERT_TRUE(s.AllDialogsAnswered());
  }
  // The panel shown for each plan and storey, each as the core computes.
  std::map<int, RoadPanelText> PanelsShown(const std::map<int, RoadPanelText>& core) {
    std::map<int, RoadPanelText> shown;
    for (int plan : {0, 1}) {
      s.Press(plan == 0 ? "Rgenkyou" : "Rkaishu1");
      for (const char* storey : {"R1kai", "R2kai"}) {
        SCOPED_TRACE(std::string("plan ") + std::to_string(plan) + " " + storey);
        s.Press(storey);
        EXPECT_EQ(s.Panel(), core.at(plan));
        EXPECT_EQ(s.Panel(), PanelOf(s.Doc()));
      }
      shown[plan] = s.Panel();
    }
    return shown;
  }
  // Every report the plan shown has, opened from the report menu: its
  // pages counted in the window with 次, then printed alone through 印刷
  // to a PDF of that many pages beside the house `house` (its path without
  // the extension), named after the plan and, for 壁量計算 and 検証法表紙
  // with their own buttons, the report; the user told each time where it
  // went.
  int PrintEveryReport(const QString& house, const char* plan) {
    int printed = 0;
    TOhoukokushoDlg& window = *s.Form().OhoukokushoDlg;
    vk::reports::PrintState& printing = window.Printing();
    // The printer set-up answers with a PDF file, as a user picks one.
    printing.setupPrinter = [](QPrinter& p, QWidget*) {
      p.setOutputFormat(QPrinter::PdfFormat);
      return true;
    };
    const std::size_t told = s.ui.messages.size();
    for (int tab = 0; tab < vk::reports::ReportCount; ++tab) {
      if (!vk::reports::ReportShown(s.Doc(), tab)) continue;
      SCOPED_TRACE(std::string(plan) + " report " + vk::reports::ReportNames[tab]);
      const bool alone = tab == vk::reports::TabKaberyou || tab == vk::reports::TabKenshou;
      QString pdf = house + QLatin1Char('_') + QString::fromUtf8(plan);
      if (alone) pdf += QLatin1Char('_') + QString::fromUtf8(vk::reports::ReportNames[tab]);
      pdf += QStringLiteral(".pdf");
      printing.printer->setOutputFormat(QPrinter::PdfFormat);
      QFile::remove(pdf);
      int pages = -1;
      s.WhenDialog("TOhoukokushoDlg", [&pages](QWidget& w) {
        auto& next = UserSession::Find<QPushButton>(w, "Bnext");
        for (int k = 0; k < 200 && next.isEnabled(); ++k) UserSession::PressIn(w, "Bnext");
        const QString counter = UserSession::Find<QLabel>(w, "Lpage").text();
        const auto m = QRegularExpression(QStringLiteral("^\\[(\\d+)/(\\d+)\\]$")).match(counter);
        if (m.hasMatch() && m.captured(1) == m.captured(2)) pages = m.captured(2).toInt();
        UserSession::PressIn(w, "Bprint");
        UserSession::PressIn(w, "OKBtn");
      });
      s.WhenDialog("TDprintDlg", [tab](QWidget& w) {
        auto& dlg = static_cast<TDprintDlg&>(w);
        if (tab == vk::reports::TabKaberyou) {
          UserSession::PressIn(w, "Bkaberyou");
        } else if (tab == vk::reports::TabKenshou) {
          UserSession::PressIn(w, "Bkenshou");
        } else {
          for (int item = 0; item < vk::reports::PrintItemCount; ++item) {
            QCheckBox* c = dlg.Checks[item];
            const bool want = vk::reports::PrintItemTabs[item] == tab;
            if (c->isChecked() != want) UserSession::PressIn(w, c->objectName().toLatin1().data());
          }
          UserSession::PressIn(w, "OKBtn");
        }
      });
      s.Command(s.Form().ReportItems[static_cast<std::size_t>(tab)]);
      if (!s.AllDialogsAnswered()) return printed;
      EXPECT_GE(pages, 1);
      EXPECT_EQ(vk::reports::test::PdfPages(pdf), pages);
      saved_.push_back("報告書をＰＤＦファイルに保存しました。\n\n" + pdf.toStdString());
      ++printed;
    }
    EXPECT_EQ(s.ui.messages.size(), told + static_cast<std::size_t>(printed));
    // Nothing else was said, here or before.
    EXPECT_EQ(s.ui.messages.size(), saved_.size());
    for (std::size_t i = 0; i < s.ui.messages.size() && i < saved_.size(); ++i) {
      EXPECT_EQ(s.ui.messages[i].caption, "印刷");
      EXPECT_EQ(s.ui.messages[i].text, saved_[i]);
    }
    return printed;
  }
  // What the user was told of each PDF printed.
  std::vector<std::string> saved_;

  UserSession s{UserSession::Options{.startupDialogs = true}};
};

TEST_F(UserRoad, NewHouseToPrintedReports) {
  // Start-up: the About box, then the overview, which must be confirmed.
  s.WhenDialog("AboutBox", [](QWidget& d) { UserSession::PressIn(d, "Button1"); });
  OkOverview();
  s.Show();
  ASSERT_TRUE(s.AllDialogsAnswered());

  // 新規作成 and its overview.
  OkOverview();
  s.Command(s.Form().FileNew1);
  ASSERT_TRUE(s.AllDialogsAnswered());
  EXPECT_TRUE(s.ui.messages.empty());

  // Downstairs: the floor, eight columns, eight plywood walls.
  s.Press("Ryaneyuka");
  s.DrawRect(kRoadLo, kRoadLo, kRoadHi, kRoadHi);
  s.Press("Rhashira");
  for (const RoadSeg& w : kDownWalls) s.ClickNode(w.x1, w.y1);
  s.Press("Rkabe");
  auto& walls = s.Window("DkabeDlg");
  UserSession::PressIn(walls, "Bdisp");
  UserSession::Choose(UserSession::Find<QComboBox>(walls, "Cmenzai1"), kRoadPlywood);
  for (const RoadSeg& w : kDownWalls) s.DrawWall(w.x1, w.y1, w.x2, w.y2);
  // Upstairs: four columns, four walls and the roof.
  s.Press("R2kai");
  s.Press("Rhashira");
  for (const RoadSeg& w : kUpWalls) s.ClickNode(w.x1, w.y1);
  s.Press("Rkabe");
  for (const RoadSeg& w : kUpWalls) s.DrawWall(w.x1, w.y1, w.x2, w.y2);
  s.Press("Ryaneyuka");
  UserSession::Choose(UserSession::Find<QComboBox>(s.Window("DyukaDlg"), "Cshiyou"), kRoadRoof);
  s.DrawRect(kRoadLo, kRoadLo, kRoadHi, kRoadHi);
  EXPECT_TRUE(s.ui.messages.empty());
  const Document& d = s.Doc();
  ASSERT_EQ(d.model.Kabe.Count(0, 0), 8);
  ASSERT_EQ(d.model.Kabe.Count(0, 1), 4);
  ASSERT_EQ(d.model.Hashira.Count(0, 0), 8);
  ASSERT_EQ(d.model.Hashira.Count(0, 1), 4);
  ASSERT_EQ(d.model.YukaRect.Count(0, 1), 1);

  // 一括編集 on 改修案１ shown: 現況 copied into it, both storeys.
  s.Press("Rkaishu1");
  s.WhenDialog("DcopyDlg", [](QWidget& w) {
    EXPECT_TRUE(UserSession::Find<QAbstractButton>(w, "Rd1").isChecked());
    UserSession::Tick(w, "Rmc");
    UserSession::Tick(w, "Rs0");
    UserSession::Tick(w, "Ck1");
    UserSession::Tick(w, "Ck2");
    UserSession::PressIn(w, "OKBtn");
  });
  s.Press("Bgennkyou");
  ASSERT_TRUE(s.AllDialogsAnswered());
  ASSERT_EQ(d.model.Kabe.Count(1, 0), 8);
  ASSERT_EQ(d.model.Kabe.Count(1, 1), 4);

  // The retrofit: a plywood wall across the ground floor.
  s.Press("R1kai");
  s.Press("Rkabe");
  s.DrawWall(kAdded.x1, kAdded.y1, kAdded.x2, kAdded.y2);
  ASSERT_EQ(d.model.Kabe.Count(1, 0), 9);
  EXPECT_EQ(d.model.Kabe.Count(0, 0), 8);
  EXPECT_TRUE(s.ui.messages.empty());

  const auto core = CorePanels(d.settings);
  // The added wall along Y raises 改修案１'s ground-floor Y score.
  EXPECT_GT(std::stod(core.at(1).at("L1hyoy")), std::stod(core.at(0).at("L1hyoy")));
  const auto shown = PanelsShown(core);

  // Saved, opened again: the same bytes and the same panels.
  QTemporaryDir dir;
  const QString first = dir.filePath(QStringLiteral("家.tyc"));
  SaveAs(first);
  const std::string saved = RoadBytes(first);
  ASSERT_FALSE(saved.empty());

  s.WhenDialog("OpenDialog", [first](QWidget& w) { UserSession::TypeFileName(w, first); });
  OkOverview();
  s.Command(s.Form().FileOpen1);
  ASSERT_TRUE(s.AllDialogsAnswered());
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_EQ(PanelsShown(core), shown);
  const QString second = dir.filePath(QStringLiteral("家2.tyc"));
  SaveAs(second);
  EXPECT_EQ(RoadBytes(second), saved);

  // Every report of both plans, printed.
  // The options show every report: fourteen each.
  const QString house = dir.filePath(QStringLiteral("家2"));
  s.Press("Rgenkyou");
  EXPECT_EQ(PrintEveryReport(house, "現況"), vk::reports::ReportCount);
  s.Press("Rkaishu1");
  EXPECT_EQ(PrintEveryReport(house, "改修案１"), vk::reports::ReportCount);
}

}  // namespace
