// The wall edit dialog 壁の変更 on the real main window: every way it ends
// that leaves the attributes as they were (an OK its checks refused, the
// close box) still turns the wall to the picks and, in a retrofit plan with
// 告示 in force, gives its end columns 告示; and the lists show what the
// wall holds, also a code past its table.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>

#include <functional>
#include <string>
#include <vector>

#include "elements/kabe.h"
#include "main/vorkelan_form.h"
#include "model/document.h"
#include "support/qt/user_session.h"

namespace vk::test {
namespace {

struct Ends {
  int x1, y1, x2, y2;
};

std::vector<int> EndsOf(const KabeRec& w) { return {w.x1, w.y1, w.x2, w.y2}; }

// The hardware rows of the retrofit plan's columns at (96, y) and (104, y).
std::vector<int> EndHardware(const Document& d, int y) {
  std::vector<int> rows;
  for (int i = 0; i < d.model.Hashira.Count(1, 0); ++i) {
    const HashiraRec& h = d.model.Hashira.rec[1][0][i];
    if (h.y == y && (h.x == 96 || h.x == 104)) rows.push_back(h.setsu);
  }
  return rows;
}

class UserWallDialog : public ::testing::Test {
 protected:
  Document& Doc() { return s.Doc(); }
  QRadioButton& Mode(int m) { return *s.Form().ModeRadios[static_cast<size_t>(m)]; }
  UserSession s;
};

// 告示にする（今回のみ） leaves the rule in force until the next OK: an OK
// refused by its own checks and the close box both count as an OK that
// wrote nothing, so the end columns of those walls get 告示 too, in one
// undo step with the turn of the wall.
TEST_F(UserWallDialog, ARefusedOkAndTheCloseBoxApplyTheEndColumnRule) {
  s.Press("Rkaishu1");
  s.Press(Mode(1));
  for (int y : {96, 100, 104}) {
    s.ClickNode(96, y);
    s.ClickNode(104, y);
  }
  s.Press(Mode(2));
  for (int y : {96, 100, 104}) s.DrawWall(96, y, 104, y);
  ASSERT_EQ(Doc().model.Kabe.Count(1, 0), 3);
  // The hardware the column palette gave, not 告示.
  const std::vector<int> given = EndHardware(Doc(), 96);
  ASSERT_EQ(given.size(), 2u);
  ASSERT_NE(given[0], 2);
  for (int y : {100, 104}) ASSERT_EQ(EndHardware(Doc(), y), given);

  s.WhenDialog("DkabeChangeDlg", [](QWidget& d) {
    UserSession::Tick(d, "RadioButton2");  // 告示にする（今回のみ）
    UserSession::PressIn(d, "OKBtn");
  });
  s.DrawWall(96, 96, 104, 96);
  ASSERT_TRUE(s.AllDialogsAnswered());
  ASSERT_EQ(Doc().settings.RyoutanKokujiMode, 1);
  ASSERT_EQ(EndHardware(Doc(), 96), (std::vector<int>{2, 2}));

  struct Case {
    const char* how;
    int y;
    std::function<void(QWidget&)> end;
  };
  const Case cases[] = {
      {"an OK its checks refuse", 100,
       [](QWidget& d) {
         UserSession::Tick(d, "Rzenkaikou");  // 全開口 with a 90x30 brace
         UserSession::Choose(UserSession::Find<QComboBox>(d, "Csuji"), 4);
         UserSession::PressIn(d, "OKBtn");
       }},
      {"the close box", 104, [](QWidget& d) { static_cast<QDialog&>(d).close(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    const int i = c.y == 100 ? 1 : 2;
    const KabeRec before = Doc().model.Kabe.rec[1][0][i];
    s.WhenDialog("DkabeChangeDlg", c.end);
    s.DrawWall(104, c.y, 96, c.y);  // picked from its end
    ASSERT_TRUE(s.AllDialogsAnswered());
    const KabeRec& w = Doc().model.Kabe.rec[1][0][i];
    EXPECT_EQ(w.opening, before.opening);
    EXPECT_EQ(w.braceKind, before.braceKind);
    EXPECT_EQ(EndsOf(w), (std::vector<int>{104, c.y, 96, c.y}));
    EXPECT_EQ(EndHardware(Doc(), c.y), (std::vector<int>{2, 2}));
    // One 戻る takes back the turn and the hardware together.
    s.Press("Bmodoru");
    EXPECT_EQ(EndsOf(Doc().model.Kabe.rec[1][0][i]), (std::vector<int>{96, c.y, 104, c.y}));
    EXPECT_EQ(EndHardware(Doc(), c.y), given);
    s.Press("Bsusumu");
  }

  // With 変更しない in force the close box still turns the wall, and the
  // columns keep their hardware.
  s.WhenDialog("DkabeChangeDlg", [](QWidget& d) { UserSession::PressIn(d, "OKBtn"); });
  s.DrawWall(96, 100, 104, 100);
  ASSERT_EQ(Doc().settings.RyoutanKokujiMode, 0);
  for (int i = 0; i < Doc().model.Hashira.Count(1, 0); ++i)
    Doc().model.Hashira.rec[1][0][i].setsu = given[0];
  s.WhenDialog("DkabeChangeDlg", [](QWidget& d) { static_cast<QDialog&>(d).close(); });
  s.DrawWall(104, 100, 96, 100);
  ASSERT_TRUE(s.AllDialogsAnswered());
  EXPECT_EQ(EndsOf(Doc().model.Kabe.rec[1][0][1]), (std::vector<int>{104, 100, 96, 100}));
  EXPECT_EQ(EndHardware(Doc(), 100), given);
}

// A facing or mud-wall code that no entry of its list stands for (kept as
// an older file held it) is shown as an entry of its own, chosen; the
// strength is that of what the wall holds, OK keeps the codes, and an
// entry chosen instead is written.
TEST_F(UserWallDialog, TheListsShowACodePastTheirTable) {
  s.Press(Mode(2));
  s.DrawWall(96, 96, 104, 96);
  KabeRec& w = Doc().model.Kabe.rec[0][0][0];
  w.facingRowA = 57;
  w.facingRowB = 3;  // 構造用合板: the strength shown is this side's alone
  w.mudRow = 9;
  struct Seen {
    QString facingA, facingB, mud, strength;
    int facingCount = 0, mudCount = 0;
  } seen, again;
  auto look = [](Seen& v) {
    return [&v](QWidget& d) {
      auto& a = UserSession::Find<QComboBox>(d, "Cmenzai1");
      auto& m = UserSession::Find<QComboBox>(d, "Ctsuchi");
      v.facingA = a.currentText();
      v.facingB = UserSession::Find<QComboBox>(d, "Cmenzai2").currentText();
      v.mud = m.currentText();
      v.facingCount = a.count();
      v.mudCount = m.count();
      v.strength = UserSession::Find<QLabel>(d, "Ltairyoku").text();
      UserSession::PressIn(d, "OKBtn");
    };
  };
  s.WhenDialog("DkabeChangeDlg", look(seen));
  s.DrawWall(96, 96, 104, 96);
  ASSERT_TRUE(s.AllDialogsAnswered());
  EXPECT_EQ(seen.facingA, QString::fromUtf8("57（表の範囲外）"));
  EXPECT_EQ(seen.mud, QString::fromUtf8("9（表の範囲外）"));
  EXPECT_FALSE(seen.facingB.contains(QString::fromUtf8("範囲外")));
  // 構造用合板 alone: 5.2 kN/m (a code past the table adds nothing).
  EXPECT_EQ(seen.strength, QStringLiteral(" 5.20"));
  EXPECT_EQ(w.facingRowA, 57);
  EXPECT_EQ(w.mudRow, 9);

  // The next showing of a wall within the tables has no such entry.
  w.facingRowA = 4;
  w.mudRow = 2;
  s.WhenDialog("DkabeChangeDlg", look(again));
  s.DrawWall(96, 96, 104, 96);
  ASSERT_TRUE(s.AllDialogsAnswered());
  EXPECT_EQ(again.facingCount, seen.facingCount - 1);
  EXPECT_EQ(again.mudCount, seen.mudCount - 1);
  EXPECT_FALSE(again.facingA.contains(QString::fromUtf8("範囲外")));
  EXPECT_EQ(w.facingRowA, 4);
  EXPECT_EQ(w.mudRow, 2);

  // A list entry chosen instead of the stored code is written.
  w.mudRow = -1;
  s.WhenDialog("DkabeChangeDlg", [](QWidget& d) {
    auto& m = UserSession::Find<QComboBox>(d, "Ctsuchi");
    EXPECT_EQ(m.currentText(), QString::fromUtf8("-1（表の範囲外）"));
    UserSession::Choose(m, 3);
    UserSession::PressIn(d, "OKBtn");
  });
  s.DrawWall(96, 96, 104, 96);
  ASSERT_TRUE(s.AllDialogsAnswered());
  EXPECT_EQ(w.mudRow, 3);
}

}  // namespace
}  // namespace vk::test
