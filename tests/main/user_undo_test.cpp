// 戻る and 進む on the real main window: each step goes back into the plan
// its state was taken from, shown first, whatever plan the user is on; 戻る
// after 一括編集 undoes the plan data it copied as well; after 一括編集's
// 入替 each step goes where the drawing it belongs to went, or the ring
// ends; the grid palette's sub-mode radios change the mode however they
// are pressed.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "main/toorishinn_palette.h"
#include "main/vorkelan_form.h"
#include "model/datafile.h"
#include "model/document.h"
#include "model/plan_copy.h"
#include "platform/ui.h"
#include "settings/gaiyou_window.h"
#include "support/house.h"
#include "support/house_compare.h"
#include "support/qt/user_session.h"
#include "support/sample_houses.h"

namespace vk::test {
namespace {

// The element tables of one plan as a data file keeps them: the counts and
// the records in use, of every kind and storey.
std::vector<unsigned char> Elements(const Document& d, int plan) {
  std::vector<unsigned char> out;
  ForEachElementTable(d.model, [&](const auto& t) {
    for (int s = 0; s < StoreyCount; ++s) {
      const int n = t.count[plan][s];
      const auto* c = reinterpret_cast<const unsigned char*>(&t.count[plan][s]);
      out.insert(out.end(), c, c + sizeof t.count[plan][s]);
      const auto* r = reinterpret_cast<const unsigned char*>(t.rec[plan][s]);
      out.insert(out.end(), r, r + n * sizeof t.rec[plan][s][0]);
    }
  });
  return out;
}

class UserUndo : public ::testing::Test {
 protected:
  void SetUp() override { Open(); }
  // 現況 and 改修案１ differ (改修案１ has an added wall and other
  // facings); 改修案２ has one column of its own, one storey and the light
  // weight class. Opened in the window as a file gives it, so that what is
  // saved later reads back the same; the ring is empty.
  void Open(int retrofitWeight = 1) {
    auto built = NewDocument();
    BuildTwoStoreyHouse(*built);
    AddHashira(*built, 2, 0, 70, 70);
    built->model.TopStorey[2] = 0;
    built->model.Omosa[2] = 0;
    built->model.Omosa[1] = retrofitWeight;
    s.Press("Rgenkyou");
    SilentUserInterface silent;
    ASSERT_TRUE(LoadHouseBytes(SaveDataFile(*built), "house.tyc", Doc(), silent));
    ASSERT_NE(Elements(Doc(), 0), Elements(Doc(), 1));
    ApplyGaiyouToMainWindow(Doc(), s.Form());
    Doc().view.DataModified = 0;
    s.Form().InvalidateSheet();
    s.Settle();
  }
  Document& Doc() { return s.Doc(); }
  QRadioButton* PlanRadio(int plan) {
    QRadioButton* const plans[PlanCount] = {s.Form().Rgenkyou, s.Form().Rkaishu1,
                                            s.Form().Rkaishu2};
    return plans[plan];
  }

  // Saves through the window (保存 the first time, 上書 after) and reads
  // the file back with the reader, into one document kept for that (a new
  // one costs more than the reading).
  const Document& SaveAndRead() {
    if (!saved_) {
      s.WhenDialog("SaveDialog", [this](QWidget& d) { UserSession::TypeFileName(d, path_); });
      s.Press("Bhozon");
      EXPECT_TRUE(s.AllDialogsAnswered());
      saved_ = true;
    } else {
      s.Press("Buwagaki");
    }
    EXPECT_EQ(Doc().view.DataModified, 0);
    if (!read_) read_ = NewDocument();
    SilentUserInterface silent;
    EXPECT_TRUE(LoadHouseFile(std::filesystem::path(path_.toStdString()), *read_, silent));
    return *read_;
  }

  // What the window shows and the file saved now hold: plan `shown` shown
  // (its radio checked), the plans' elements as given.
  void ExpectShownAndSaved(int shown, const std::vector<std::vector<unsigned char>>& plans) {
    EXPECT_EQ(Doc().view.PlanMode, shown);
    EXPECT_TRUE(PlanRadio(shown)->isChecked());
    for (int p = 0; p < static_cast<int>(plans.size()); ++p)
      EXPECT_TRUE(Elements(Doc(), p) == plans[static_cast<std::size_t>(p)]) << "plan " << p;
    const Document& read = SaveAndRead();
    EXPECT_EQ(read.view.PlanMode, shown);
    EXPECT_EQ(FirstFileContentsDifference(Doc(), read), "");
  }

  QTemporaryDir dir_;
  QString path_ = dir_.filePath(QStringLiteral("戻る.tyc"));
  bool saved_ = false;
  std::unique_ptr<Document> read_;
  UserSession s;
};

// Three columns drawn on 現況, then 改修案１ chosen: every order of 戻る and
// 進む (as far as each is enabled) shows 現況 and steps through its own
// states; 改修案１ keeps its own elements throughout.
TEST_F(UserUndo, UndoAndRedoAfterSwitchingPlansStepThroughTheEditedPlanOnly) {
  const char* const sequences[] = {"B", "BF", "BBB", "BBBFFF", "BFBF", "BBFBFF", "BBFFB"};
  for (int row = 0; row < static_cast<int>(std::size(sequences)); ++row) {
    const char* sequence = sequences[row];
    SCOPED_TRACE(sequence);
    s.Press("Rgenkyou");
    const std::vector<unsigned char> retrofit = Elements(Doc(), 1);
    const std::vector<unsigned char> other = Elements(Doc(), 2);
    std::vector<std::vector<unsigned char>> current{Elements(Doc(), 0)};
    s.Press("Rhashira");
    for (int k = 0; k < 3; ++k) {
      s.ClickNode(60 + 2 * k, 60 + 2 * row);
      current.push_back(Elements(Doc(), 0));
      ASSERT_NE(current[k + 1], current[k]);
    }
    s.Press("Rkaishu1");
    ASSERT_EQ(Doc().view.PlanMode, 1);
    ASSERT_TRUE(Elements(Doc(), 1) == retrofit);
    int at = 3;
    for (const char* step = sequence; *step; ++step) {
      SCOPED_TRACE(step - sequence);
      const bool back = *step == 'B';
      ASSERT_TRUE((back ? s.Form().Bmodoru : s.Form().Bsusumu)->isEnabled());
      s.Press(back ? "Bmodoru" : "Bsusumu");
      at += back ? -1 : 1;
      ExpectShownAndSaved(0, {current[static_cast<std::size_t>(at)], retrofit, other});
      if (at > 0) {
        EXPECT_TRUE(s.Form().Bmodoru->isEnabled());  // earlier rows lie beyond
      }
      EXPECT_EQ(s.Form().Bsusumu->isEnabled(), at < 3);
    }
    // What is left undone is cut off by the next column, drawn on 現況.
    s.Press("Rhashira");
    s.ClickNode(70, 60 + 2 * row);
    EXPECT_FALSE(s.Form().Bsusumu->isEnabled());
  }
}

// The report's case: 15 columns on 現況, two steps back, one more column;
// then 改修案１ and 戻る. 改修案１ keeps its own wall and column.
TEST_F(UserUndo, AFullRingUndoneFromAnotherPlanLeavesThatPlanItsOwnElements) {
  const int built = Doc().model.Hashira.count[0][0];
  s.Press("Rhashira");
  for (int k = 0; k < 15; ++k) s.ClickNode(60 + k, 62);
  s.Press("Bmodoru");
  s.Press("Bmodoru");
  const std::vector<unsigned char> beforeLast = Elements(Doc(), 0);
  s.ClickNode(60, 66);
  ASSERT_EQ(Doc().model.Hashira.count[0][0], built + 14);
  const std::vector<unsigned char> afterLast = Elements(Doc(), 0);
  s.Press("Rkaishu1");
  const std::vector<unsigned char> retrofit = Elements(Doc(), 1);
  const int walls = Doc().model.Kabe.count[1][0];
  s.Press("Bmodoru");
  EXPECT_EQ(Doc().model.Kabe.count[1][0], walls);
  ExpectShownAndSaved(0, {beforeLast, retrofit});
  s.Press("Bsusumu");
  ExpectShownAndSaved(0, {afterLast, retrofit});
}

// Edits on two plans, undone from the third: each step shows the plan it
// changes and changes that plan only.
TEST_F(UserUndo, EditsOnTwoPlansAreUndoneEachInItsOwnPlan) {
  std::vector<std::array<std::vector<unsigned char>, 2>> states{
      {Elements(Doc(), 0), Elements(Doc(), 1)}};
  const std::vector<unsigned char> other = Elements(Doc(), 2);
  s.Press("Rhashira");
  const int plans[] = {0, 1, 1, 0};
  for (int k = 0; k < 4; ++k) {
    s.Press(plans[k] == 0 ? "Rgenkyou" : "Rkaishu1");
    s.ClickNode(60 + k, 60);
    states.push_back({Elements(Doc(), 0), Elements(Doc(), 1)});
  }
  s.Press("Rkaishu2");
  for (int k = 3; k >= 0; --k) {
    SCOPED_TRACE(k);
    s.Press("Bmodoru");
    ExpectShownAndSaved(plans[k], {states[k][0], states[k][1], other});
  }
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    s.Press("Bsusumu");
    ExpectShownAndSaved(plans[k], {states[k + 1][0], states[k + 1][1], other});
  }
}

// 一括編集 onto 改修案２ from 現況, with or without 階数・重さ・面積も編集する.
class UserUndoBulkCopy : public UserUndo {
 protected:
  void Copy(bool withPlanData) {
    s.WhenDialog("DcopyDlg", [withPlanData](QWidget& d) {
      UserSession::Tick(d, "Rs0");
      for (const char* storey : {"Ck1", "Ck2", "Ck3"}) UserSession::Tick(d, storey);
      UserSession::Tick(d, "CheckBox1", withPlanData);
      UserSession::PressIn(d, "OKBtn");
    });
    s.Press("Bgennkyou");
    ASSERT_TRUE(s.AllDialogsAnswered());
  }
  QColor PlanColour() {
    return s.Form().findChild<QLabel*>(QStringLiteral("Lkaishu2"))->palette().color(
        QPalette::Window);
  }
  const QWidget& Storey2() { return *s.Form().R2kai; }
};

TEST_F(UserUndoBulkCopy, UndoAfterACopyWithPlanDataBringsBackElementsAndPlanData) {
  const std::vector<unsigned char> retrofit = Elements(Doc(), 1);
  s.Press("Rkaishu2");
  const std::vector<unsigned char> own = Elements(Doc(), 2);
  const PlanValues ownValues = PlanValuesOf(Doc().model, 2);
  const QColor ownColour = PlanColour();
  ASSERT_EQ(ownValues.TopStorey, 0);
  ASSERT_FALSE(Storey2().isEnabled());

  Copy(true);
  const std::vector<unsigned char> copied = Elements(Doc(), 0);
  const PlanValues copiedValues = PlanValuesOf(Doc().model, 0);
  ASSERT_TRUE(Elements(Doc(), 2) == copied);
  ASSERT_EQ(PlanValuesOf(Doc().model, 2), copiedValues);
  ASSERT_EQ(copiedValues.TopStorey, 1);  // two storeys, heavy
  ASSERT_EQ(copiedValues.Omosa, 1);
  ASSERT_NE(PlanColour(), ownColour);
  EXPECT_TRUE(Storey2().isEnabled());

  s.Press("Bmodoru");
  EXPECT_EQ(PlanValuesOf(Doc().model, 2), ownValues);
  EXPECT_FALSE(Storey2().isEnabled());  // one storey again
  EXPECT_EQ(PlanColour(), ownColour);
  ExpectShownAndSaved(2, {copied, retrofit, own});

  s.Press("Bsusumu");
  EXPECT_EQ(PlanValuesOf(Doc().model, 2), copiedValues);
  EXPECT_TRUE(Storey2().isEnabled());
  ExpectShownAndSaved(2, {copied, retrofit, copied});

  // 戻る from 現況: 改修案２ is shown, then gets its own plan back.
  s.Press("Rgenkyou");
  s.Press("Bmodoru");
  EXPECT_EQ(PlanValuesOf(Doc().model, 2), ownValues);
  EXPECT_EQ(PlanValuesOf(Doc().model, 0), copiedValues);
  ExpectShownAndSaved(2, {copied, retrofit, own});
}

TEST_F(UserUndoBulkCopy, UndoAfterACopyWithoutPlanDataLeavesThePlanDataAlone) {
  const std::vector<unsigned char> retrofit = Elements(Doc(), 1);
  s.Press("Rkaishu2");
  const std::vector<unsigned char> own = Elements(Doc(), 2);
  Copy(false);
  const std::vector<unsigned char> copied = Elements(Doc(), 0);
  ASSERT_TRUE(Elements(Doc(), 2) == copied);
  EXPECT_EQ(Doc().model.TopStorey[2], 0);
  // 概要: 改修案２ becomes a two-storey house after the copy.
  s.WhenDialog("gaiyouDlg", [](QWidget& d) {
    UserSession::ShowPagesOf(UserSession::Find<QWidget>(d, "Rkaisu21"));
    UserSession::Tick(d, "Rkaisu21");  // 改修案２: ２階建
    UserSession::PressIn(d, "OKBtn");
  });
  s.Press("Bgaiyou");
  ASSERT_TRUE(s.AllDialogsAnswered());
  ASSERT_EQ(Doc().model.TopStorey[2], 1);
  const PlanValues changed = PlanValuesOf(Doc().model, 2);

  s.Press("Bmodoru");
  EXPECT_EQ(PlanValuesOf(Doc().model, 2), changed);
  EXPECT_TRUE(Storey2().isEnabled());
  ExpectShownAndSaved(2, {copied, retrofit, own});
}

// 一括編集's 入替 between edits, 戻る and 進む, with and without
// 階数・重さ・面積も編集する (現況 and 改修案１ differ in weight class),
// saved and read back at every step. A swap of every storey moves
// the plans' drawings and the ring's snapshots go with them: each step
// shows and changes the plan that now holds the drawing it belongs to. A
// swap of some storeys only splits the drawings, so it ends the ring.
class UserUndoSwap : public UserUndo {
 protected:
  using Drawing = std::array<std::vector<unsigned char>, StoreyCount>;

  // The element tables of one plan, storey by storey.
  Drawing Storeys(int plan) {
    Drawing out;
    for (int st = 0; st < StoreyCount; ++st)
      ForEachElementTable(Doc().model, [&](const auto& t) {
        const auto* c = reinterpret_cast<const unsigned char*>(&t.count[plan][st]);
        out[st].insert(out[st].end(), c, c + sizeof t.count[plan][st]);
        const auto* r = reinterpret_cast<const unsigned char*>(t.rec[plan][st]);
        out[st].insert(out[st].end(), r, r + t.count[plan][st] * sizeof t.rec[plan][st][0]);
      });
    return out;
  }
  // A state named in a step: "G1" all storeys of state G1, "K1/G1" 1F of
  // K1 and the storeys above of G1.
  Drawing Named(const std::string& name) {
    const std::size_t slash = name.find('/');
    if (slash == std::string::npos) return states_.at(name);
    Drawing d = states_.at(name.substr(slash + 1));
    d[0] = states_.at(name.substr(0, slash))[0];
    return d;
  }

  void Swap(int source, int storeyMask, bool withPlanData) {
    s.WhenDialog("DcopyDlg", [=](QWidget& d) {
      UserSession::Tick(d, "Rmp");
      UserSession::Tick(d, source == 0 ? "Rs0" : source == 1 ? "Rs1" : "Rs2");
      const char* const storeys[] = {"Ck1", "Ck2", "Ck3"};
      for (int st = 0; st < StoreyCount; ++st)
        UserSession::Tick(d, storeys[st], ((storeyMask >> st) & 1) != 0);
      UserSession::Tick(d, "CheckBox1", withPlanData);
      UserSession::PressIn(d, "OKBtn");
    });
    s.Press("Bgennkyou");
    ASSERT_TRUE(s.AllDialogsAnswered());
  }

  struct Step {
    // "c0=G1": a column on 1F of 現況, its new state named G1 ("c1@2=K1"
    // on 2F of 改修案１); "p1": 改修案１ shown; "s0:7": 入替 of the plan
    // shown with 現況, the storeys of mask 7; "B0" / "F1": 戻る / 進む,
    // which show 現況 / 改修案１; "B-" / "F-": 戻る / 進む disabled.
    const char* command;
    // What each plan holds after it: the states of 現況, 改修案１, 改修案２.
    const char* holds;
  };

  void Run(const std::vector<Step>& steps, bool withPlanData) {
    Open(2);
    states_.clear();
    const char* const initial[] = {"G0", "K0", "R0"};
    std::array<PlanValues, PlanCount> values{};
    for (int p = 0; p < PlanCount; ++p) {
      states_[initial[p]] = Storeys(p);
      values[static_cast<std::size_t>(p)] = PlanValuesOf(Doc().model, p);
    }
    ASSERT_NE(values[0], values[1]);
    int shown = 0, node = 0;
    for (const Step& step : steps) {
      const std::string c = step.command;
      SCOPED_TRACE(c);
      if (c[0] == 'c') {
        shown = c[1] - '0';
        s.Press(PlanRadio(shown)->objectName().toLatin1().constData());
        const bool upper = c[2] == '@';
        s.Press(upper ? "R2kai" : "R1kai");
        s.Press("Rhashira");
        s.ClickNode(60 + 2 * node++, 64);
        states_[c.substr(c.find('=') + 1)] = Storeys(shown);
      } else if (c[0] == 'p') {
        shown = c[1] - '0';
        s.Press(PlanRadio(shown)->objectName().toLatin1().constData());
      } else if (c[0] == 's') {
        const int source = c[1] - '0';
        Swap(source, c[3] - '0', withPlanData);
        if (withPlanData) std::swap(values[static_cast<std::size_t>(source)],
                                    values[static_cast<std::size_t>(shown)]);
      } else {
        QAbstractButton* button = c[0] == 'B' ? s.Form().Bmodoru : s.Form().Bsusumu;
        const bool enabled = c[1] != '-';
        ASSERT_EQ(button->isEnabled(), enabled);
        if (enabled) {
          s.Press(c[0] == 'B' ? "Bmodoru" : "Bsusumu");
          shown = c[1] - '0';
        }
      }
      // Every plan's latest drawing in the plan the step says, with its
      // plan data; the window and the file saved now agree.
      std::string holds = step.holds;
      for (int p = 0; p < PlanCount; ++p) {
        const std::size_t end = holds.find(' ');
        const Drawing expected = Named(holds.substr(0, end));
        holds = end == std::string::npos ? "" : holds.substr(end + 1);
        EXPECT_TRUE(Storeys(p) == expected) << "plan " << p;
        EXPECT_EQ(PlanValuesOf(Doc().model, p), values[static_cast<std::size_t>(p)]) << p;
      }
      // Nothing to save where nothing changed (上書 is disabled).
      if (Doc().view.DataModified != 0) ExpectShownAndSaved(shown, {});
    }
  }

  std::map<std::string, Drawing> states_;
};

TEST_F(UserUndoSwap, EachStepGoesWhereItsDrawingWentOrTheRingEnds) {
  const std::vector<Step> sequences[] = {
      // 戻る, 入替, 進む: the column comes back on 現況's drawing, now in
      // 改修案１; 改修案１'s own stays in 現況.
      {{"c0=G1", "G1 K0 R0"},
       {"B0", "G0 K0 R0"},
       {"p1", "G0 K0 R0"},
       {"s0:7", "K0 G0 R0"},
       {"F1", "K0 G1 R0"}},
      // Edits, 入替, 戻る: each plan's older state goes into the plan
      // holding its drawing; an edit of 改修案２ then cuts off 進む.
      {{"c0=G1", "G1 K0 R0"},
       {"c1=K1", "G1 K1 R0"},
       {"s0:7", "K1 G1 R0"},
       {"B0", "K0 G1 R0"},
       {"B1", "K0 G0 R0"},
       {"c2=R1", "K0 G0 R1"},
       {"F-", "K0 G0 R1"},
       {"B2", "K0 G0 R0"},
       {"B-", "K0 G0 R0"}},
      // 入替 of 1F only (with the plan data, which move whole): no snapshot
      // holds what either plan now holds, so neither 戻る nor 進む is
      // left; the next edit starts the ring again.
      {{"c0=G1", "G1 K0 R0"},
       {"c1@2=K1", "G1 K1 R0"},
       {"s0:1", "K1/G1 G1/K1 R0"},
       {"B-", "K1/G1 G1/K1 R0"},
       {"F-", "K1/G1 G1/K1 R0"},
       {"c0=G2", "G2 G1/K1 R0"},
       {"B0", "K1/G1 G1/K1 R0"}},
  };
  const std::size_t runs[][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 1}};
  for (const auto [sequence, withPlanData] : runs) {
    SCOPED_TRACE(std::to_string(sequence) + (withPlanData != 0 ? " with plan data" : ""));
    Run(sequences[sequence], withPlanData != 0);
  }
}

// The grid palette's sub-mode radios pressed as a screen reader presses
// them: the sheet takes the mode, as the status line over a strip or a
// line of the grid tells.
TEST_F(UserUndo, GridSubModeRadiosPressedByAScreenReaderChangeTheMode) {
  struct Accessibility {
    Accessibility() { QAccessible::setActive(true); }
    ~Accessibility() { QAccessible::setActive(false); }
  } accessibility;
  s.Press("Rtoorishin");
  auto& palette = s.Window<TDtoorishinnDlg>("DtoorishinnDlg");
  ASSERT_TRUE(palette.isVisible());
  struct Case {
    const char* radio;
    bool onLine;         // pointed at X line 54 rather than the strip left of it
    const char* status;  // how the status line begins
  };
  // Each from the mode before it, the last back to the first's.
  const Case cases[] = {{"Rxchange", false, "Ｘ座標変更"}, {"Ryadd", false, "Ｙ座標追加"},
                        {"Rdel", true, "Ｙ軸変更・消去"},   {"Rychange", false, "Ｙ座標変更"},
                        {"Rxadd", false, "Ｘ座標追加"},     {"Rdel", true, "Ｙ軸変更・消去"},
                        {"Rxchange", false, "Ｘ座標変更"}};
  bool away = false, pressed = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radio);
    auto& radio = UserSession::Find<QRadioButton>(palette, c.radio);
    ASSERT_FALSE(radio.isChecked());
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(&radio);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->actionInterface(), nullptr);
    // A screen reader offers a radio's toggle; it may press it as well.
    const QString action = pressed ? QAccessibleActionInterface::pressAction()
                                   : QAccessibleActionInterface::toggleAction();
    pressed = !pressed;
    if (action == QAccessibleActionInterface::toggleAction()) {
      ASSERT_TRUE(button->actionInterface()->actionNames().contains(action));
    }
    button->actionInterface()->doAction(action);
    QTRY_VERIFY(radio.isChecked());
    s.Settle();
    // Off the house, on Y line 40; moved a little each time so that the
    // pointer really moves.
    const int y = s.StripY(40) + (away ? 1 : 0);
    away = !away;
    s.PointAt({c.onLine ? s.LineX(54) : s.StripX(54), y});
    EXPECT_TRUE(s.Form().StatusBar->currentMessage().startsWith(QString::fromUtf8(c.status)))
        << s.Form().StatusBar->currentMessage().toStdString();
  }
}

}  // namespace
}  // namespace vk::test
