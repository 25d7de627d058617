// Grid editing as a user does it in the main window: 通り芯 chosen on the
// panel, the sub-mode on the grid palette, clicks on the plan sheet at the
// pixels of strips and lines, the distance dialog answered, and what the
// house then holds, computes and saves.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <nlohmann/json.hpp>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "main/axis_dlg.h"
#include "main/dmodule_dlg.h"
#include "main/toorishinn_palette.h"
#include "model/datafile.h"
#include "model/grid_move.h"
#include "model/plan_copy.h"
#include "model/undo.h"
#include "support/calc_house.h"
#include "support/full_house.h"
#include "support/house.h"
#include "support/qt/user_session.h"
#include "support/sample_houses.h"
#include "support/vkcalc_run.h"

namespace vk::test {
namespace {

using nlohmann::json;

QString GridUserU(const char* s) { return QString::fromUtf8(s); }

// The two-storey sample house in 現況 and 改修案１, and in 改修案２ the same
// house with a third storey like its second; a column stands in every
// storey of every plan, drawn or not, so that every table is renumbered.
void BuildThreePlanHouse(Document& d) {
  BuildTwoStoreyHouse(d);
  CopyPlanData(d, 0, 2, PlanCopy, AllStoreys);
  ForEachElementTable(d.model, [](auto& t) {
    t.count[2][2] = t.count[2][1];
    for (int i = 0; i < t.count[2][1]; ++i) t.rec[2][2][i] = t.rec[2][1][i];
  });
  d.model.TopStorey[2] = 2;
  for (int p = 0; p < 2; ++p) AddHashira(d, p, 2, 52, 53);
}

// Every grid point of plans 0..2 with where it lies in metres.
struct GridPoint {
  int x, y;
  double mx, my;
};
std::vector<GridPoint> PlanPoints(Document& d) {
  std::vector<GridPoint> v;
  Model& m = d.model;
  ForEachPlanGridPoint(m, [&](int32_t& x, int32_t& y) {
    v.push_back({x, y, m.ToorishinnX[x], m.ToorishinnY[y]});
  });
  return v;
}

// Every point of `before` is in `after` on the lines `lineX` and `lineY`
// give its old ones, and lies where it lay, in metres.
void ExpectPointsStayed(const std::vector<GridPoint>& before, const std::vector<GridPoint>& after,
                        const std::function<int(int)>& lineX,
                        const std::function<int(int)>& lineY) {
  ASSERT_EQ(after.size(), before.size());
  for (size_t k = 0; k < before.size(); ++k) {
    EXPECT_EQ(after[k].x, lineX(before[k].x)) << k;
    EXPECT_EQ(after[k].y, lineY(before[k].y)) << k;
    EXPECT_DOUBLE_EQ(after[k].mx, before[k].mx) << k;
    EXPECT_DOUBLE_EQ(after[k].my, before[k].my) << k;
  }
}
int Unmoved(int line) { return line; }
// Where lines go when one is added at index `at`: from it on, one further.
std::function<int(int)> AddedAt(int at) {
  return [at](int line) { return line >= at ? line + 1 : line; };
}

// The results `vkcalc results` computes from a saved file, plan by plan.
json ResultsOfFile(Document& d, const std::string& tag, int plan) {
  TempFile file("_" + tag + ".tyc");
  SilentUserInterface silent;
  if (!SaveDataFileToPath(d, file.path(), silent, false)) {
    ADD_FAILURE() << "not saved";
    return nullptr;
  }
  const VkcalcOutput o =
      RunVkcalc("results " + file.Quoted() + " --plan " + std::to_string(plan));
  EXPECT_EQ(o.status, 0);
  return o.status == 0 ? json::parse(o.out) : json();
}

// The leaves of two result sets that differ, as JSON pointers.
void DiffPaths(const json& a, const json& b, const std::string& at, std::vector<std::string>& out) {
  if (a.type() != b.type() || a.size() != b.size()) {
    out.push_back(at);
    return;
  }
  if (a.is_object()) {
    for (auto it = a.begin(); it != a.end(); ++it) {
      if (!b.contains(it.key())) {
        out.push_back(at + "/" + it.key());
        continue;
      }
      DiffPaths(it.value(), b[it.key()], at + "/" + it.key(), out);
    }
  } else if (a.is_array()) {
    for (size_t i = 0; i < a.size(); ++i) DiffPaths(a[i], b[i], at + "/" + std::to_string(i), out);
  } else if (a.is_number_float() && b.is_number()) {
    const double x = a.get<double>(), y = b.get<double>();
    if (std::fabs(x - y) > 1e-9 * std::max(1.0, std::fabs(x))) out.push_back(at);
  } else if (a != b) {
    out.push_back(at);
  }
}

// The distance dialog's answer: a value, the two check boxes, OK; what it
// showed is kept.
struct Shown {
  QString title, oldnum, newnum, ok;
  bool checksEnabled = false;
};
std::function<void(QWidget&)> Distance(const char* value, bool setLine, bool showSize,
                                       Shown* shown = nullptr) {
  return [=](QWidget& w) {
    auto* dlg = qobject_cast<TaxisDlg*>(&w);
    ASSERT_NE(dlg, nullptr);
    if (shown)
      *shown = {dlg->windowTitle(), dlg->oldnum->text(), dlg->newnum->currentText(),
                dlg->OKBtn->text(), dlg->tourishinset->isEnabled()};
    dlg->newnum->setEditText(GridUserU(value));
    if (dlg->tourishinset->isEnabled()) {
      UserSession::Tick(w, "tourishinset", setLine);
      UserSession::Tick(w, "tosize", showSize);
    }
    UserSession::PressIn(w, "OKBtn");
  };
}

class GridUser : public ::testing::Test {
 protected:
  Document& Doc() { return s.Doc(); }
  TDtoorishinnDlg& Palette() { return s.Window<TDtoorishinnDlg>("DtoorishinnDlg"); }

  // 通り芯 on the panel, then the sub-mode's radio on the palette.
  void ChooseGridMode(const char* radio) {
    s.Press("Rtoorishin");
    TDtoorishinnDlg& p = Palette();
    ASSERT_TRUE(p.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    s.Press(p, radio);
    ASSERT_TRUE(UserSession::Find<QRadioButton>(p, radio).isChecked());
  }

  // A click on the sheet that opens the distance dialog, answered.
  void InsertAt(QPoint p, const std::function<void(QWidget&)>& answer) {
    s.WhenDialog("axisDlg", answer);
    s.ClickAt(p);
    ASSERT_TRUE(s.AllDialogsAnswered());
  }

  UserSession s;
};

TEST_F(GridUser, AnXLineInsertedWithTheMouseMovesEveryElementBeyondIt) {
  BuildThreePlanHouse(Doc());
  s.Form().InvalidateSheet();
  s.Settle();
  const std::vector<GridPoint> before = PlanPoints(Doc());
  const std::vector<double> grid(Doc().model.ToorishinnX, Doc().model.ToorishinnX + 200);
  json results[PlanCount];
  for (int p = 0; p < PlanCount; ++p) results[p] = ResultsOfFile(Doc(), "before", p);

  ChooseGridMode("Rxadd");
  // The strip between X lines 53 and 54, inside the house; 0.3 m from
  // its left line, a main line.
  Shown shown;
  InsertAt({s.StripX(54), s.StripY(53)}, Distance("0.3", true, false, &shown));
  EXPECT_EQ(shown.title, GridUserU("Ｘ座標追加"));
  EXPECT_EQ(shown.oldnum, GridUserU("0.91"));
  EXPECT_EQ(shown.newnum, GridUserU("0.455"));
  EXPECT_EQ(shown.ok, GridUserU("追加"));
  EXPECT_TRUE(shown.checksEnabled);
  EXPECT_TRUE(s.ui.messages.empty());

  const Model& m = Doc().model;
  EXPECT_NEAR(m.ToorishinnX[54], grid[53] + 0.3, 1e-12);
  EXPECT_EQ(m.ToorishinnKindX[54], 0);
  for (int i = 55; i < 200; ++i) ASSERT_DOUBLE_EQ(m.ToorishinnX[i], grid[i - 1]) << i;
  for (int i = 0; i < 54; ++i) ASSERT_DOUBLE_EQ(m.ToorishinnX[i], grid[i]) << i;
  EXPECT_EQ(Doc().view.DataModified, 1);

  // Every point on or beyond line 54 is one line further, in every plan
  // and storey, and lies where it lay.
  ExpectPointsStayed(before, PlanPoints(Doc()), AddedAt(54), Unmoved);
  // By name: the corner columns of the top storeys and a foundation.
  EXPECT_EQ(m.Hashira.rec[2][2][m.Hashira.count[2][2] - 1].x, 57);  // was 56
  EXPECT_EQ(m.Hashira.rec[0][2][0].x, 52);
  EXPECT_EQ(m.Hashira.rec[1][2][0].x, 52);
  EXPECT_EQ(m.Kiso.rec[1][0][0].x2, 59);  // was 58
  EXPECT_EQ(m.YukaRect.rec[0][1][0].x1, 49);

  // The saved house computes as before: weights, strengths, centres,
  // eccentricities, scores and the panel are the same. What is kept per
  // grid line or per node moves with its line; the new line lies inside
  // the house, so the per-node grid gains a column of nodes.
  const std::set<std::string> perLine = {
      "ToorishinnUseX", "ToorishinnUsedListX", "ToorishinnRange", "ToorishinnRangeKabe",
      "ToorishinnNameX", "StoreyRange",        "NodeGrid",        "NodeSujiGrid",
      "KabeSegment",     "KabeListLineY",      "LineForce",       "GaishuKabeExtent",
      "GaishuKabeOpening", "YukaAxisCheck",    "YukaAxisLoad",    "YukaAxisNG",
      "YukaAxisSum"};
  for (int p = 0; p < PlanCount; ++p) {
    SCOPED_TRACE(p);
    const json now = ResultsOfFile(Doc(), "after", p);
    std::vector<std::string> diff;
    DiffPaths(results[p], now, "", diff);
    EXPECT_FALSE(diff.empty());
    for (const std::string& path : diff)
      EXPECT_TRUE(perLine.count(path.substr(1, path.find('/', 1) - 1))) << path;
    // Each line's use, storey by storey, one line further from line 54 on;
    // the new line is used by nothing.
    const json& was = results[p]["ToorishinnUseX"];
    const json& is = now["ToorishinnUseX"];
    ASSERT_EQ(is.size(), was.size());
    for (size_t s = 0; s < was.size(); ++s) {
      ASSERT_GE(was[s].size(), 200u);  // rows beyond the grid stay 0
      for (int k = 0; k < 199; ++k) EXPECT_EQ(is[s][k < 54 ? k : k + 1], was[s][k]) << s << "," << k;
      EXPECT_EQ(is[s][54], 0);
    }
    std::vector<int> used = results[p]["ToorishinnUsedListX"].get<std::vector<int>>();
    ASSERT_FALSE(used.empty());
    for (int& k : used) k = k >= 54 ? k + 1 : k;
    EXPECT_EQ(now["ToorishinnUsedListX"].get<std::vector<int>>(), used);
  }
}

TEST_F(GridUser, AYLineIsMeasuredUpFromTheLowerLineOfTheStrip) {
  BuildThreePlanHouse(Doc());
  const std::vector<double> grid(Doc().model.ToorishinnY, Doc().model.ToorishinnY + 200);
  const std::vector<GridPoint> before = PlanPoints(Doc());
  ChooseGridMode("Ryadd");
  // −0.2: 0.2 m down from the upper line; neither box ticked: a sub line.
  Shown shown;
  InsertAt({s.StripX(52), s.StripY(53)}, Distance("-0.2", false, false, &shown));
  EXPECT_EQ(shown.title, GridUserU("Ｙ座標追加"));
  EXPECT_TRUE(s.ui.messages.empty());
  const Model& m = Doc().model;
  EXPECT_NEAR(m.ToorishinnY[53], grid[53] - 0.71, 1e-12);
  EXPECT_EQ(m.ToorishinnKindY[53], 1);
  ExpectPointsStayed(before, PlanPoints(Doc()), Unmoved, AddedAt(53));
}

TEST_F(GridUser, ALineIsDeletedOrRefusedWhenAWallEndsOnIt) {
  BuildThreePlanHouse(Doc());
  Model& m = Doc().model;
  const std::vector<double> grid(m.ToorishinnX, m.ToorishinnX + 200);
  ChooseGridMode("Rdel");
  // X line 40 holds nothing: a right click on it deletes it; the lines
  // before it move up one index, the elements keep their places.
  const std::vector<GridPoint> before = PlanPoints(Doc());
  s.ClickAt({s.LineX(40), s.StripY(30)}, Qt::RightButton);
  EXPECT_TRUE(s.ui.messages.empty());
  for (int i = 1; i <= 40; ++i) EXPECT_DOUBLE_EQ(m.ToorishinnX[i], grid[i - 1]) << i;
  for (int i = 41; i < 200; ++i) EXPECT_DOUBLE_EQ(m.ToorishinnX[i], grid[i]) << i;
  ExpectPointsStayed(
      before, PlanPoints(Doc()), [](int x) { return x < 40 ? x + 1 : x; }, Unmoved);

  // X line 50 is the end of the first storey's walls: refused with the
  // message, nothing moves.
  const auto bytes = DocumentBytes(Doc());
  s.ClickAt({s.LineX(50), s.StripY(30)}, Qt::RightButton);
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].caption, "データ確認");
  EXPECT_EQ(s.ui.messages[0].text, "データの在る軸は消去出来ません。");
  EXPECT_EQ(s.ui.messages[0].icon, MsgIcon::Question);
  EXPECT_EQ(s.ui.messages[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(m.ToorishinnX[50], grid[50]);
  EXPECT_EQ(m.Kabe.rec[0][0][0].x1, 50);

  // A left click steps the kind of the line under the pointer: main, sub,
  // faint, main; near a crossing both lines step.
  for (int want : {1, 2, 0}) {
    s.ClickNode(60, 70);
    EXPECT_EQ(m.ToorishinnKindX[60], want);
    EXPECT_EQ(m.ToorishinnKindY[70], want);
  }
  // Away from every line (the middle of a strip) nothing steps.
  s.ClickAt({s.StripX(61), s.StripY(71)});
  EXPECT_EQ(m.ToorishinnKindX[60], 0);
  EXPECT_EQ(m.ToorishinnKindX[61], 0);
  EXPECT_EQ(s.ui.messages.size(), 1u);
}

TEST_F(GridUser, AFreeLineAStepWouldBringAWallBackOnNamesThatStep) {
  Model& m = Doc().model;
  const std::vector<double> grid(m.ToorishinnX, m.ToorishinnX + 200);
  // A wall from node (60, 52) to (64, 52), then taken back with 戻る: only
  // 進む would bring it back.
  s.Press("Rkabe");
  s.DrawWall(60, 52, 64, 52);
  ASSERT_EQ(m.Kabe.Count(0, 0), 1);
  s.Press("Bmodoru");
  ASSERT_EQ(m.Kabe.Count(0, 0), 0);
  struct Step {
    const char* holds;
    const char* text;
  };
  const auto refused = [&](const Step& step) {
    SCOPED_TRACE(step.holds);
    s.ui.messages.clear();
    ChooseGridMode("Rdel");
    s.ClickAt({s.LineX(60), s.StripY(30)}, Qt::RightButton);
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_EQ(s.ui.messages[0].caption, "データ確認");
    EXPECT_EQ(s.ui.messages[0].text, step.text);
    EXPECT_EQ(m.ToorishinnX[60], grid[60]);
    EXPECT_EQ(m.ToorishinnX[59], grid[59]);
  };
  refused({"進む", "「進む」で元に戻せる要素がこの軸上に在るため、軸は消去出来ません。"});
  // 進む puts it back; erased in its edit dialog, only 戻る would.
  s.Press("Bsusumu");
  ASSERT_EQ(m.Kabe.Count(0, 0), 1);
  s.Press("Rkabe");
  s.WhenDialog("DkabeChangeDlg", [](QWidget& d) { UserSession::PressIn(d, "Bshoukyo"); });
  s.DrawWall(60, 52, 64, 52);
  ASSERT_TRUE(s.AllDialogsAnswered());
  ASSERT_EQ(m.Kabe.Count(0, 0), 0);
  refused({"戻る", "「戻る」で元に戻せる要素がこの軸上に在るため、軸は消去出来ません。"});
}

TEST_F(GridUser, BackAfterAnInsertLeavesTheWallsOnTheirLines) {
  BuildThreePlanHouse(Doc());
  s.Form().InvalidateSheet();
  s.Settle();
  Model& m = Doc().model;
  // A wall drawn with the mouse beside the house, from node (60, 52) to
  // (64, 52).
  s.Press("Rkabe");
  const int walls = m.Kabe.count[0][0];
  s.DrawWall(60, 52, 64, 52);
  // No columns at its ends: asked, and entered with はい.
  ASSERT_EQ(s.ui.messages.size(), 1u);
  s.ui.messages.clear();
  ASSERT_EQ(m.Kabe.count[0][0], walls + 1);
  const KabeRec drawn = m.Kabe.rec[0][0][walls];
  ASSERT_EQ(drawn.x1, 60);
  ASSERT_EQ(drawn.x2, 64);
  EXPECT_TRUE(s.Form().Bmodoru->isEnabled());
  const std::vector<GridPoint> before = PlanPoints(Doc());

  // An X line into the strip between 61 and 62, under the new wall, and
  // one into the house, between 53 and 54.
  ChooseGridMode("Rxadd");
  InsertAt({s.StripX(62), s.StripY(60)}, Distance("0.455", true, true));
  InsertAt({s.StripX(54), s.StripY(60)}, Distance("0.455", true, true));
  ASSERT_EQ(m.Kabe.rec[0][0][walls].x1, 61);
  ASSERT_EQ(m.Kabe.rec[0][0][walls].x2, 66);

  // 戻る takes the wall away again; every other element is where it was
  // drawn, in metres.
  s.Press("Bmodoru");
  EXPECT_EQ(m.Kabe.count[0][0], walls);
  std::vector<GridPoint> now = PlanPoints(Doc());
  std::vector<GridPoint> without = before;
  // The drawn wall's two points follow every column's point and the
  // points of the walls before it in 1F of 現況.
  size_t at = 2 * static_cast<size_t>(walls);
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s) at += static_cast<size_t>(m.Hashira.count[p][s]);
  without.erase(without.begin() + static_cast<std::ptrdiff_t>(at),
                without.begin() + static_cast<std::ptrdiff_t>(at) + 2);
  ASSERT_EQ(now.size(), without.size());
  for (size_t k = 0; k < now.size(); ++k) {
    EXPECT_DOUBLE_EQ(now[k].mx, without[k].mx) << k;
    EXPECT_DOUBLE_EQ(now[k].my, without[k].my) << k;
  }
  // 進む brings it back on the nodes it was drawn on.
  ASSERT_TRUE(s.Form().Bsusumu->isEnabled());
  s.Press("Bsusumu");
  ASSERT_EQ(m.Kabe.count[0][0], walls + 1);
  const KabeRec& back = m.Kabe.rec[0][0][walls];
  EXPECT_DOUBLE_EQ(m.ToorishinnX[back.x1], before[at].mx);
  EXPECT_DOUBLE_EQ(m.ToorishinnX[back.x2], before[at + 1].mx);
  EXPECT_DOUBLE_EQ(m.ToorishinnY[back.y1], before[at].my);
  EXPECT_EQ(back.x2, 66);
}

// A grid of whole metres at 1/200 (20 pixels a metre): every line lies on
// a whole pixel, so a click can fall exactly on one.
TEST_F(GridUser, AClickExactlyOnALineIsNoStripAndTheLastStripIsTheLast) {
  UseGrid(Doc(), 1.0);
  s.Form().SCALE->setCurrentText(QStringLiteral("200"));
  s.Form().UpdateSheetSize();
  s.Settle();
  ASSERT_EQ(Doc().view.SheetScale, 20);
  ASSERT_EQ(s.Form().Sheet->width(), 199 * 20);
  ChooseGridMode("Rxadd");
  const auto bytes = DocumentBytes(Doc());
  for (int line : {1, 100, 198}) {
    s.IfDialog("axisDlg", Distance("0.5", true, true));
    s.ClickAt({line * 20, 50 * 20 + 10});
    EXPECT_TRUE(s.NoDialogOpened()) << line;  // no strip: no dialog
  }
  ChooseGridMode("Rychange");
  s.IfDialog("axisDlg", Distance("0.5", true, true));
  s.ClickAt({60 * 20 + 10, 120 * 20});
  EXPECT_TRUE(s.NoDialogOpened());
  Doc().view.DataModified = 0;
  EXPECT_EQ(DocumentBytes(Doc()), bytes);

  // The last pixel column of the sheet lies in the strip of line 199. A
  // column on line 199 would be pushed off the grid: refused.
  AddHashira(Doc(), 1, 2, 199, 40);
  ChooseGridMode("Rxadd");
  InsertAt({s.Form().Sheet->width() - 1, 40 * 20 + 10}, Distance("0.5", true, true));
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].caption, "データ確認");
  EXPECT_EQ(s.ui.messages[0].text, "最後の軸にデータが在るため軸を追加出来ません。");
  EXPECT_EQ(Doc().model.Hashira.rec[1][2][0].x, 199);
  EXPECT_DOUBLE_EQ(Doc().model.ToorishinnX[199], 199.0);
  // Without it the last strip takes the line; the old line 199 goes.
  Doc().model.Hashira.count[1][2] = 0;
  InsertAt({s.Form().Sheet->width() - 1, 40 * 20 + 10}, Distance("0.5", true, true));
  EXPECT_EQ(s.ui.messages.size(), 1u);
  EXPECT_DOUBLE_EQ(Doc().model.ToorishinnX[199], 198.5);
  EXPECT_DOUBLE_EQ(Doc().model.ToorishinnX[198], 198.0);
}

TEST_F(GridUser, ClicksLandOnTheirNodesAtEveryScale) {
  s.Press("Rhashira");
  Model& m = Doc().model;
  const struct {
    const char* text;
    int pixelsPerMetre;
  } scales[] = {{"30", 133}, {"50", 80}, {"75", 53}, {"100", 40}, {"150", 26}, {"200", 20}};
  int node = 20;
  for (const auto& sc : scales) {
    SCOPED_TRACE(sc.text);
    QComboBox& scale = *s.Form().SCALE;
    const int k = scale.findText(QString::fromLatin1(sc.text));
    ASSERT_GE(k, 0);
    UserSession::Choose(scale, k);
    s.Settle();
    ASSERT_EQ(Doc().view.SheetScale, sc.pixelsPerMetre);
    // On the node, and nearly half a strip (0.455 m) off it each way.
    const int reach = static_cast<int>(0.44 * sc.pixelsPerMetre);
    for (auto [dx, dy] : {std::pair{0, 0}, {reach, -reach}, {-reach, reach}, {reach, reach}}) {
      node += 3;
      const int i = node, j = 200 - node;
      const int n = m.Hashira.count[0][0];
      s.ClickAt(s.NodePixel(i, j) + QPoint(dx, dy));
      ASSERT_EQ(m.Hashira.count[0][0], n + 1) << dx << "," << dy;
      EXPECT_EQ(m.Hashira.rec[0][0][n].x, i) << dx << "," << dy;
      EXPECT_EQ(m.Hashira.rec[0][0][n].y, j) << dx << "," << dy;
    }
  }
  EXPECT_TRUE(s.ui.messages.empty());
}

TEST_F(GridUser, TheModuleChangedOnThePaletteMovesTheLinesAndTheElementsWithThem) {
  BuildThreePlanHouse(Doc());
  ChooseGridMode("Rxadd");
  // A 0.455 m pair first, into the strip between lines 9 and 10.
  InsertAt({s.StripX(10), s.StripY(60)}, Distance("0.455", true, true));
  const std::vector<GridPoint> before = PlanPoints(Doc());
  TDtoorishinnDlg& p = Palette();
  struct Case {
    const char* rule;
    const char* module;
    double pair;  // each of the two former 0.455 m spacings
  };
  const Case cases[] = {{"Rnone", "1.000", 0.455},
                        {"Rhirei", "1.820", 0.455 * 1.82},
                        {"Rchokusetsu", "1.220", 1.22}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    s.WhenDialog("DmoduleDlg", [&](QWidget& w) {
      ASSERT_NE(qobject_cast<TDmoduleDlg*>(&w), nullptr);
      UserSession::Tick(w, c.rule);
      UserSession::Find<QComboBox>(w, "Cmodule").setEditText(GridUserU(c.module));
      UserSession::PressIn(w, "OKBtn");
    });
    s.Press(p, "Bikkatsu");
    ASSERT_TRUE(s.AllDialogsAnswered());
    const Model& m = Doc().model;
    EXPECT_EQ(p.Lmodule->text(), GridUserU(c.module));
    const double module = std::stod(c.module);
    for (int i = 1; i < 200; ++i) {
      const double want = (i == 10 || i == 11) ? c.pair : module;
      ASSERT_NEAR(m.ToorishinnX[i] - m.ToorishinnX[i - 1], want, 1e-9) << i;
    }
    // The elements keep their lines; the sheet follows the new grid.
    const std::vector<GridPoint> after = PlanPoints(Doc());
    ASSERT_EQ(after.size(), before.size());
    for (size_t k = 0; k < after.size(); ++k) {
      EXPECT_EQ(after[k].x, before[k].x) << k;
      EXPECT_EQ(after[k].y, before[k].y) << k;
    }
    EXPECT_EQ(s.Form().Sheet->width(), s.Pixels(m.ToorishinnX[199]));
  }
  EXPECT_TRUE(s.ui.messages.empty());
}

}  // namespace
}  // namespace vk::test
