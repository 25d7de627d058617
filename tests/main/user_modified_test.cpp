// The modified mark tells the truth: every dialog and command that changes
// what the house file holds marks the house modified (上書 comes on, and
// 新規作成, 開く and closing ask first); one that changes nothing, or only
// what the file does not hold, leaves the mark off. Through the real main
// window, on a typical house.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

#include "main/vorkelan_form.h"
#include "model/datafile.h"
#include "model/document.h"
#include "support/qt/user_session.h"
#include "support/sample_houses.h"

namespace {

using vk::test::UserSession;

void SetText(QWidget& d, const char* name, const char* text) {
  UserSession::Find<QLineEdit>(d, name).setText(QString::fromUtf8(text));
}

// One dialog or command, as the user reaches it: `open` runs the step that
// shows the dialog (or is the command), `change` answers it with a change,
// `keep` with one that changes nothing. A dialog of none (a command) has
// an empty name.
struct Row {
  const char* what;
  const char* dialog;
  std::function<void(UserSession&)> open;
  std::function<void(QWidget&)> change;  // empty: the dialog changes nothing
  std::function<void(QWidget&)> keep;    // empty: every use changes the house
  // What the user does first, itself no change (choosing the plan shown).
  std::function<void(UserSession&)> prepare = {};
};

std::vector<Row> Rows() {
  auto press = [](const char* name) { return [name](UserSession& s) { s.Press(name); }; };
  auto ok = [](QWidget& d) { UserSession::PressIn(d, "OKBtn"); };
  auto inGrid = [](const char* button) {
    return [button](UserSession& s) {
      s.Press("Rhashira");  // 通り芯 chosen afresh, whatever was chosen before
      s.Press("Rtoorishin");
      s.Press(s.Window("DtoorishinnDlg"), button);
    };
  };
  return {
      {"概要", "gaiyouDlg", press("Bgaiyou"),
       [ok](QWidget& d) {
         SetText(d, "Etakasa02", "2.95");
         ok(d);
       },
       ok},
      {"壁量計算", "kaberyouDlg", press("Bkaberyou"),
       [ok](QWidget& d) {
         SetText(d, "Eyukamen01", "30.5");
         ok(d);
       },
       ok},
      {"耐力要素編集 (床の行)", "DkabetsuikaDlg", press("Bkabetsuika"),
       [ok](QWidget& d) {
         SetText(d, "Eyb17", "1.25");
         ok(d);
       },
       ok},
      {"耐力要素編集 (壁の要素)", "DkabetsuikaDlg", press("Bkabetsuika"),
       [ok](QWidget& d) {
         SetText(d, "Emt35", "2.50");
         ok(d);
       },
       {}},
      {"接合金物編集", "setsuDlg",
       [](UserSession& s) {
         s.Press("Rhashira");
         s.Press(s.Window("DhashiraDlg"), "Bsetsu");
       },
       [ok](QWidget& d) {
         SetText(d, "Et30", "12.5");
         ok(d);
       },
       ok},
      {"バージョン情報 (帳票の選択)", "AboutBox",
       [](UserSession& s) { s.Command(s.Form().HelpAbout1); },
       [](QWidget& d) {
         UserSession::PressIn(d, "Ckaberyou");
         UserSession::PressIn(d, "Button1");
       },
       [](QWidget& d) { UserSession::PressIn(d, "Button1"); }},
      {"モジュール変更", "DmoduleDlg", inGrid("Bikkatsu"),
       [ok](QWidget& d) {
         UserSession::Find<QComboBox>(d, "Cmodule").setEditText(QStringLiteral("1.000"));
         ok(d);
       },
       ok},
      {"建物回転", "", inGrid("Bkaiten"), {}, {}},
      {"通り芯の追加 (シート上のクリック)", "axisDlg",
       [](UserSession& s) {
         s.Press("Rhashira");  // 通り芯 chosen afresh
         s.Press("Rtoorishin");
         s.Press(s.Window("DtoorishinnDlg"), "Rxadd");
         s.ClickAt({s.StripX(54), s.StripY(53)});
       },
       ok, [](QWidget& d) { UserSession::PressIn(d, "CancelBtn"); }},
      {"壁の編集 (引き直した壁のダイアログ)", "DkabeChangeDlg",
       [](UserSession& s) {
         const vk::KabeRec w = s.Doc().model.Kabe.rec[0][0][0];
         s.Press("Rhashira");  // 壁 chosen afresh, whatever was chosen before
         s.Press("Rkabe");
         s.DrawWall(w.x1, w.y1, w.x2, w.y2);
       },
       [](QWidget& d) { UserSession::PressIn(d, "Bshoukyo"); }, ok},
      {"一括編集", "DcopyDlg", press("Bgennkyou"),
       [](QWidget& d) {
         UserSession::Tick(d, "Rmc");
         UserSession::Tick(d, "Rs0");
         UserSession::Tick(d, "Ck1");
         UserSession::Tick(d, "Ck2");
         UserSession::PressIn(d, "OKBtn");
       },
       [](QWidget& d) { UserSession::PressIn(d, "CancelBtn"); },
       [](UserSession& s) { s.Press("Rkaishu1"); }},
      {"劣化度確認", "DrekkadoDlg", press("Brekkado"), nullptr, ok},
      {"概算", "ShuukeiDlg", [](UserSession& s) { s.Command(s.Form().N3); }, nullptr,
       [](QWidget& d) { d.close(); }},
  };
}

class UserModified : public ::testing::Test {
 protected:
  // The window on the typical house afresh, as saved: unmarked.
  void Start() {
    if (!house) {
      house = vk::NewDocument();
      vk::test::BuildTwoStoreyHouse(*house);
    }
    if (!s) s = std::make_unique<UserSession>();
    s->Doc() = *house;
    // The window's controls as after opening it: no input mode chosen.
    s->Form().ShowResetState(vk::ResetBeforeLoad);
    s->Form().InvalidateSheet();
    s->Settle();
    ASSERT_EQ(s->Doc().view.DataModified, 0);
  }
  // Runs one use of the row and tells whether the file's bytes changed.
  bool Use(const Row& r, const std::function<void(QWidget&)>& answer) {
    if (r.prepare) r.prepare(*s);
    s->Settle();
    const std::vector<uint8_t> before = vk::SaveDataFile(s->Doc());
    if (*r.dialog) s->WhenDialog(r.dialog, answer);
    r.open(*s);
    EXPECT_TRUE(s->AllDialogsAnswered());
    s->Settle();
    return vk::SaveDataFile(s->Doc()) != before;
  }
  std::unique_ptr<vk::Document> house;
  std::unique_ptr<UserSession> s;
};

TEST_F(UserModified, EveryDialogAndCommandThatChangesTheHouseMarksIt) {
  for (const Row& r : Rows()) {
    SCOPED_TRACE(r.what);
    if (r.change || !*r.dialog) {
      Start();
      EXPECT_TRUE(Use(r, r.change)) << "the step changed nothing";
      EXPECT_EQ(s->Doc().view.DataModified, 1);
      EXPECT_TRUE(s->Form().Buwagaki->isEnabled());
    }
    if (r.keep) {
      Start();
      EXPECT_FALSE(Use(r, r.keep)) << "the step changed the house";
      EXPECT_EQ(s->Doc().view.DataModified, 0);
      EXPECT_FALSE(s->Form().Buwagaki->isEnabled());
    }
  }
}

}  // namespace
