// Numbers typed into the palettes and element dialogs, the grid dialog and
// the module dialog of the real main window: full-width forms, as a
// Japanese input method gives them, read as typed; a text that is not
// wholly a number refused with its field named where its value is taken,
// the text kept as typed and the house unchanged; a load kept in whole
// N/㎡ takes a typed fraction the same way in the palette and the dialog;
// and no offset field shows a negative zero.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <string>
#include <vector>

#include "elements/kabe_palette.h"
#include "main/toorishinn_palette.h"
#include "model/document.h"
#include "support/full_house.h"
#include "support/qt/user_session.h"

namespace vk::test {
namespace {

QString TypedU(const char* s) { return QString::fromUtf8(s); }

// Texts that are not wholly a number: a word, a thousands separator, a unit.
const char* const kTypos[] = {"abc", "3,1", "2.9m"};

constexpr int kTypedLo = 96, kTypedHi = 104;

std::string Refusal(const char* field, const char* typed) {
  return std::string(field) + "の入力値「" + typed + "」は数値ではありません。\n\n数値を入力し直して下さい。";
}

// Types `text` over the text of an edit or an editable list as an input
// method gives it: the whole text committed at once (typed key by key, a
// palette keeps each prefix that reads, "3" of "3,1", as its last good value).
void Type(QWidget& w, const char* text) {
  QLineEdit* e = qobject_cast<QLineEdit*>(&w);
  if (auto* cb = qobject_cast<QComboBox*>(&w)) e = cb->lineEdit();
  ASSERT_NE(e, nullptr);
  e->selectAll();
  QInputMethodEvent commit;
  commit.setCommitString(TypedU(text));
  QCoreApplication::sendEvent(e, &commit);
  ASSERT_EQ(e->text(), TypedU(text));
}

class UserTypedNumbers : public ::testing::Test {
 protected:
  Document& Doc() { return s.Doc(); }

  // The one message since `from`: the refusal of `typed` in `field`.
  void ExpectRefused(size_t from, const char* field, const char* typed) {
    ASSERT_EQ(s.ui.messages.size(), from + 1) << typed;
    EXPECT_EQ(s.ui.messages[from].caption, "入力値確認");
    EXPECT_EQ(s.ui.messages[from].text, Refusal(field, typed));
  }

  // A wall at y with columns at both ends, entered with the palette as it
  // stands.
  void ColumnsAt(int y) {
    s.Press("Rhashira");
    s.ClickNode(kTypedLo, y);
    s.ClickNode(kTypedHi, y);
    s.Press("Rkabe");
  }

  UserSession s;
};

// 壁の設定: a new wall takes the palette's 壁の高さ; a typo enters no wall.
TEST_F(UserTypedNumbers, WallPaletteReadsFullWidthAndRefusesTypos) {
  ColumnsAt(kTypedLo);
  auto& palette = s.Window("DkabeDlg");
  auto& height = UserSession::Find<QLineEdit>(palette, "Etakasa");
  for (const char* typo : kTypos) {
    SCOPED_TRACE(typo);
    const auto bytes = DocumentBytes(Doc());
    const size_t before = s.ui.messages.size();
    Type(height, typo);
    s.DrawWall(kTypedLo, kTypedLo, kTypedHi, kTypedLo);
    ExpectRefused(before, "壁の高さ", typo);
    EXPECT_EQ(height.text(), TypedU(typo));
    EXPECT_EQ(Doc().model.Kabe.Count(0, 0), 0);
    EXPECT_EQ(DocumentBytes(Doc()), bytes);
  }
  Type(height, "２．９");
  const size_t before = s.ui.messages.size();
  s.DrawWall(kTypedLo, kTypedLo, kTypedHi, kTypedLo);
  EXPECT_EQ(s.ui.messages.size(), before);
  ASSERT_EQ(Doc().model.Kabe.Count(0, 0), 1);
  EXPECT_DOUBLE_EQ(Doc().model.Kabe.rec[0][0][0].height, 2.9);

  // A field of the element groups, hidden in the narrow form, is refused
  // in the wide form, where the user sees it.
  auto& kabe = s.Window<TDkabeDlg>("DkabeDlg");
  ASSERT_EQ(kabe.KabeDispWide, 0);
  ColumnsAt(kTypedHi);
  kabe.c.Esujitakasa->setText(TypedU("abc"));
  const size_t later = s.ui.messages.size();
  s.DrawWall(kTypedLo, kTypedHi, kTypedHi, kTypedHi);
  ExpectRefused(later, "筋かい高さ", "abc");
  EXPECT_EQ(Doc().model.Kabe.Count(0, 0), 1);
  EXPECT_EQ(kabe.KabeDispWide, 1);
  EXPECT_TRUE(kabe.c.Esujitakasa->isVisible());
}

// 壁の変更: OK with a typo keeps the dialog open with the text as typed and
// the wall as it was; 「２．９」 is 2.9.
TEST_F(UserTypedNumbers, WallDialogRefusesTyposAndStaysOpen) {
  ColumnsAt(kTypedLo);
  s.DrawWall(kTypedLo, kTypedLo, kTypedHi, kTypedLo);
  ASSERT_EQ(Doc().model.Kabe.Count(0, 0), 1);
  const auto bytes = DocumentBytes(Doc());
  const int undo = Doc().view.UndoPos;
  s.WhenDialog("DkabeChangeDlg", [&](QWidget& w) {
    auto& height = UserSession::Find<QLineEdit>(w, "Etakasa");
    for (const char* typo : kTypos) {
      SCOPED_TRACE(typo);
      const size_t before = s.ui.messages.size();
      Type(height, typo);
      UserSession::PressIn(w, "OKBtn");
      ExpectRefused(before, "壁の高さ", typo);
      EXPECT_TRUE(w.isVisible());
      EXPECT_EQ(height.text(), TypedU(typo));
      // No strength for a height that is no number.
      EXPECT_EQ(UserSession::Find<QLabel>(w, "Ltairyoku").text(), QString());
      EXPECT_EQ(DocumentBytes(Doc()), bytes);
      EXPECT_EQ(Doc().view.UndoPos, undo);
    }
    Type(height, "２．９");
    EXPECT_FALSE(UserSession::Find<QLabel>(w, "Ltairyoku").text().isEmpty());
    UserSession::PressIn(w, "OKBtn");
  });
  s.DrawWall(kTypedLo, kTypedLo, kTypedHi, kTypedLo);
  ASSERT_TRUE(s.AllDialogsAnswered());
  EXPECT_DOUBLE_EQ(Doc().model.Kabe.rec[0][0][0].height, 2.9);
}

// 屋根床等の設定 and 屋根床等の変更: a typo in 追加荷重 enters no area and
// keeps the dialog open; 1.5 typed as 追加荷重 is kept as 1 N/㎡ both ways,
// the whole N/㎡ the palette shows; 「２．９」 as 勾配 is 2.9.
TEST_F(UserTypedNumbers, AreaPaletteAndDialogReadLikeOneAnother) {
  s.Press("Ryaneyuka");
  auto& palette = s.Window("DyukaDlg");
  UserSession::Choose(UserSession::Find<QComboBox>(palette, "Cshiyou"), 3);  // 屋根
  auto& added = UserSession::Find<QLineEdit>(palette, "Etsuika");
  for (const char* typo : kTypos) {
    SCOPED_TRACE(typo);
    const auto bytes = DocumentBytes(Doc());
    const size_t before = s.ui.messages.size();
    Type(added, typo);
    s.DrawRect(kTypedLo, kTypedLo, kTypedHi, kTypedHi);
    ExpectRefused(before, "追加荷重", typo);
    EXPECT_EQ(added.text(), TypedU(typo));
    EXPECT_EQ(Doc().model.YukaRect.Count(0, 0), 0);
    EXPECT_EQ(DocumentBytes(Doc()), bytes);
  }
  Type(added, "1.5");
  s.DrawRect(kTypedLo, kTypedLo, kTypedHi, kTypedHi);
  ASSERT_EQ(Doc().model.YukaRect.Count(0, 0), 1);
  const double fromPalette = Doc().model.YukaRect.rec[0][0][0].addedLoad;
  EXPECT_EQ(fromPalette, 1.0);
  EXPECT_EQ(added.text().trimmed(), TypedU("1"));

  // The same area in its dialog.
  const auto bytes = DocumentBytes(Doc());
  const int undo = Doc().view.UndoPos;
  s.WhenDialog("DyukachangeDlg", [&](QWidget& w) {
    auto& field = UserSession::Find<QLineEdit>(w, "Etsuika");
    for (const char* typo : kTypos) {
      SCOPED_TRACE(typo);
      const size_t before = s.ui.messages.size();
      Type(field, typo);
      UserSession::PressIn(w, "OKBtn");
      ExpectRefused(before, "追加荷重", typo);
      EXPECT_TRUE(w.isVisible());
      EXPECT_EQ(field.text(), TypedU(typo));
      EXPECT_EQ(DocumentBytes(Doc()), bytes);
      EXPECT_EQ(Doc().view.UndoPos, undo);
    }
    Type(field, "1.5");
    Type(UserSession::Find<QComboBox>(w, "Ckoubai"), "２．９");
    UserSession::PressIn(w, "OKBtn");
  });
  s.DrawRect(kTypedLo, kTypedLo, kTypedHi, kTypedHi);
  ASSERT_TRUE(s.AllDialogsAnswered());
  const YukaRectRec& r = Doc().model.YukaRect.rec[0][0][0];
  EXPECT_EQ(r.addedLoad, fromPalette);
  EXPECT_DOUBLE_EQ(r.slope, 2.9);
}

// Ｙ座標変更: a typo is refused as no number, naming the field; 「２．９」 is
// the spacing 2.9 m, with no word about zero or blank.
TEST_F(UserTypedNumbers, GridDialogReadsFullWidthAndRefusesTypos) {
  s.Press("Rtoorishin");
  auto& palette = s.Window<TDtoorishinnDlg>("DtoorishinnDlg");
  s.Press(palette, "Rychange");
  const auto bytes = DocumentBytes(Doc());
  constexpr int kCell = 53;
  s.WhenDialog("axisDlg", [&](QWidget& w) {
    auto& value = UserSession::Find<QComboBox>(w, "newnum");
    for (const char* typo : kTypos) {
      SCOPED_TRACE(typo);
      const size_t before = s.ui.messages.size();
      Type(value, typo);
      UserSession::PressIn(w, "OKBtn");
      ExpectRefused(before, "変更後の軸間距離", typo);
      EXPECT_TRUE(w.isVisible());
      EXPECT_EQ(value.currentText(), TypedU(typo));
      EXPECT_EQ(DocumentBytes(Doc()), bytes);
    }
    Type(value, "２．９");
    UserSession::PressIn(w, "OKBtn");
  });
  const size_t before = s.ui.messages.size();
  s.ClickAt({s.StripX(54), s.StripY(kCell)});
  ASSERT_TRUE(s.AllDialogsAnswered());
  EXPECT_EQ(s.ui.messages.size(), before + 3);  // the three typos only
  const double* Y = Doc().model.ToorishinnY;
  EXPECT_NEAR(Y[kCell] - Y[kCell - 1], 2.9, 1e-12);
}

// モジュールの変更: a typo is refused as no number and the dialog stays; a
// full-width number is read, and its own limits still hold.
TEST_F(UserTypedNumbers, ModuleDialogReadsFullWidthAndRefusesTypos) {
  s.Press("Rtoorishin");
  auto& palette = s.Window<TDtoorishinnDlg>("DtoorishinnDlg");
  const auto bytes = DocumentBytes(Doc());
  s.WhenDialog("DmoduleDlg", [&](QWidget& w) {
    auto& module = UserSession::Find<QComboBox>(w, "Cmodule");
    for (const char* typo : kTypos) {
      SCOPED_TRACE(typo);
      const size_t before = s.ui.messages.size();
      Type(module, typo);
      UserSession::PressIn(w, "OKBtn");
      ExpectRefused(before, "モジュール寸法", typo);
      EXPECT_TRUE(w.isVisible());
      EXPECT_EQ(module.currentText(), TypedU(typo));
      EXPECT_EQ(DocumentBytes(Doc()), bytes);
    }
    // 2.9 m is read, and is over the upper limit (not under the lower).
    Type(module, "２．９");
    UserSession::PressIn(w, "OKBtn");
  });
  s.Press(palette, "Bikkatsu");
  ASSERT_TRUE(s.AllDialogsAnswered());
  ASSERT_FALSE(s.ui.messages.empty());
  EXPECT_EQ(s.ui.messages.back().text, "モジュール値は'1.820'以下にして下さい。");
  EXPECT_EQ(DocumentBytes(Doc()), bytes);

  s.WhenDialog("DmoduleDlg", [&](QWidget& w) {
    Type(UserSession::Find<QComboBox>(w, "Cmodule"), "１．０００");
    UserSession::PressIn(w, "OKBtn");
  });
  s.Press(palette, "Bikkatsu");
  ASSERT_TRUE(s.AllDialogsAnswered());
  EXPECT_DOUBLE_EQ(Doc().model.ModuleSize, 1.0);
}

// 自由線　位置の調整: a fresh line's offsets, and a Ｙ offset typed as −0.0,
// show no negative zero; a typo keeps the dialog open.
TEST_F(UserTypedNumbers, FreeLineOffsetsShowNoNegativeZero) {
  s.Press("Rjiyu");
  auto& palette = s.Window("DsenDlg");
  UserSession::Tick(palette, "Csenoff");
  const char* const fields[] = {"Cox1", "Coy1", "Cox2", "Coy2"};
  for (int line = 0; line < 2; ++line) {
    SCOPED_TRACE(line);
    s.WhenDialog("DsenoffDlg", [&](QWidget& w) {
      for (const char* f : fields)
        EXPECT_EQ(UserSession::Find<QComboBox>(w, f).currentText(), TypedU("  0.000")) << f;
      auto& y1 = UserSession::Find<QComboBox>(w, "Coy1");
      const size_t before = s.ui.messages.size();
      Type(y1, "3,1");
      UserSession::PressIn(w, "OKBtn");
      ExpectRefused(before, "１点目オフセットのＹ座標", "3,1");
      EXPECT_TRUE(w.isVisible());
      Type(y1, "-0.0");
      UserSession::PressIn(w, "OKBtn");
    });
    s.DrawWall(kTypedLo, kTypedLo + 2 * line, kTypedHi, kTypedLo + 2 * line);
    ASSERT_TRUE(s.AllDialogsAnswered());
  }
  ASSERT_EQ(Doc().model.Sen.Count(0, 0), 2);
  // Ｙ offsets shown negated: a stored 0 and one that rounds to 0 still
  // show 0.000.
  Doc().view.SenOffset[1] = 0.0004;
  Doc().view.SenOffset[3] = 0.0;
  s.WhenDialog("DsenoffDlg", [&](QWidget& w) {
    for (const char* f : fields)
      EXPECT_EQ(UserSession::Find<QComboBox>(w, f).currentText(), TypedU("  0.000")) << f;
    UserSession::PressIn(w, "CancelBtn");
  });
  s.DrawWall(kTypedLo, kTypedHi, kTypedHi, kTypedHi);
  ASSERT_TRUE(s.AllDialogsAnswered());
}

}  // namespace
}  // namespace vk::test
