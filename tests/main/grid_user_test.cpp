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

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "main/axis_dlg.h"
#include "main/toorishinn_palette.h"
#include "model/datafile.h"
#include "model/grid_move.h"
#include "model/plan_copy.h"
#include "model/undo.h"
#include "support/calc_house.h"
#include "support/house.h"
#include "support/sample_houses.h"
#include "support/vkcalc_run.h"
#include "form_test_fixture.h"

namespace vk::test {
namespace {

using nlohmann::json;

QString U(const char* s) { return QString::fromUtf8(s); }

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
struct Point {
  int x, y;
  double mx, my;
};
std::vector<Point> PlanPoints(Document& d) {
  std::vector<Point> v;
  Model& m = d.model;
  ForEachPlanGridPoint(m, [&](int32_t& x, int32_t& y) {
    v.push_back({x, y, m.ToorishinnX[x], m.ToorishinnY[y]});
  });
  return v;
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

class GridUser : public FormSession {
 protected:
  TDtoorishinnDlg* Palette() { return form->findChild<TDtoorishinnDlg*>(); }

  // 通り芯 on the panel, then the sub-mode's radio on the palette.
  void ChooseGridMode(QRadioButton* TDtoorishinnDlg::*radio) {
    ClickBox(form->findChild<QRadioButton*>(QStringLiteral("Rtoorishin")));
    Settle();
    TDtoorishinnDlg* p = Palette();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
    ClickBox(p->*radio);
    ASSERT_TRUE((p->*radio)->isChecked());
  }

  // The distance dialog's answer: a value, the two check boxes, OK; what
  // it showed is kept.
  struct Shown {
    QString title, oldnum, newnum, ok;
    bool checksEnabled = false;
  };
  void AnswerAxis(const char* value, bool setLine, bool showSize, Shown* shown = nullptr) {
    AnswerModal([=](QWidget* w) {
      auto* dlg = qobject_cast<TaxisDlg*>(w);
      ASSERT_NE(dlg, nullptr);
      if (shown)
        *shown = {dlg->windowTitle(), dlg->oldnum->text(), dlg->newnum->currentText(),
                  dlg->OKBtn->text(), dlg->tourishinset->isEnabled()};
      dlg->newnum->setEditText(U(value));
      if (dlg->tourishinset->isEnabled()) {
        dlg->tourishinset->setChecked(setLine);
        dlg->tosize->setChecked(showSize);
      }
      QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
    });
  }
};

TEST_F(GridUser, AnXLineInsertedWithTheMouseMovesEveryElementBeyondIt) {
  BuildThreePlanHouse(Doc());
  form->InvalidateSheet();
  Settle();
  const std::vector<Point> before = PlanPoints(Doc());
  const std::vector<double> grid(Doc().model.ToorishinnX, Doc().model.ToorishinnX + 200);
  json results[PlanCount];
  for (int p = 0; p < PlanCount; ++p) results[p] = ResultsOfFile(Doc(), "before", p);

  ChooseGridMode(&TDtoorishinnDlg::Rxadd);
  // The strip between X lines 53 and 54, inside the house; 0.3 m from
  // its left line, a main line.
  Shown shown;
  AnswerAxis("0.3", true, false, &shown);
  ClickSheet(GapX(54), GapY(53));
  ASSERT_TRUE(answered);
  EXPECT_EQ(shown.title, U("Ｘ座標追加"));
  EXPECT_EQ(shown.oldnum, U("0.91"));
  EXPECT_EQ(shown.newnum, U("0.455"));
  EXPECT_EQ(shown.ok, U("追加"));
  EXPECT_TRUE(shown.checksEnabled);
  EXPECT_TRUE(ui.messages.empty());

  const Model& m = Doc().model;
  EXPECT_NEAR(m.ToorishinnX[54], grid[53] + 0.3, 1e-12);
  EXPECT_EQ(m.ToorishinnKindX[54], 0);
  for (int i = 55; i < 200; ++i) ASSERT_DOUBLE_EQ(m.ToorishinnX[i], grid[i - 1]) << i;
  for (int i = 0; i < 54; ++i) ASSERT_DOUBLE_EQ(m.ToorishinnX[i], grid[i]) << i;
  EXPECT_EQ(Doc().view.DataModified, 1);

  // Every point on or beyond line 54 is one line further, in every plan
  // and storey, and lies where it lay.
  const std::vector<Point> after = PlanPoints(Doc());
  ASSERT_EQ(after.size(), before.size());
  for (size_t k = 0; k < before.size(); ++k) {
    EXPECT_EQ(after[k].x, before[k].x >= 54 ? before[k].x + 1 : before[k].x) << k;
    EXPECT_EQ(after[k].y, before[k].y) << k;
    EXPECT_DOUBLE_EQ(after[k].mx, before[k].mx) << k;
    EXPECT_DOUBLE_EQ(after[k].my, before[k].my) << k;
  }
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

}  // namespace
}  // namespace vk::test
