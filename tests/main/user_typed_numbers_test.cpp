// Numbers typed into the palettes and element dialogs, the grid dialog and
// the module dialog of the real main window: full-width forms, as a
// Japanese input method gives them, read as typed; a text that is not
// wholly a number refused with its field named where its value is taken,
// the text kept as typed and the house unchanged; a load kept in whole
// N/㎡ takes a typed fraction the same way in the palette and the dialog;
// and no offset field shows a negative zero. What is typed into a list is
// the value taken, a prefix of one of its entries included; a number no
// house file keeps is refused with the field and its range named.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "elements/kabe_palette.h"
#include "main/toorishinn_palette.h"
#include "model/datafile.h"
#include "model/document.h"
#include "model/text.h"
#include "platform/typed_number.h"
#include "support/full_house.h"
#include "support/qt/typing.h"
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

// The house as its file keeps it: saved and opened again.
std::unique_ptr<Document> SavedAndOpened(const Document& d) {
  auto again = NewDocument();
  RecordingUi ui;
  const std::vector<uint8_t> file = SaveDataFile(d);
  // The body after the file's four-byte magic.
  EXPECT_TRUE(LoadDataFile(*again, std::span(file).subspan(4), ui))
      << (ui.messages.empty() ? "" : ui.messages.back().text);
  return again;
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
// the spacing 2.9 m, with no word about zero or blank; a spacing that
// would move a line beyond what the file keeps is refused.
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

  // A spacing that would move the lines before the cell beyond what the
  // file keeps of a line's place is refused with the range named, nothing
  // moving. Line 0, moved to −1.99 by the change above, may move down to
  // −9999.999: cell 53, now 2.9 m wide, may be at most 2.9 + 9998.009.
  ASSERT_NEAR(Y[0], -1.99, 1e-12);
  const std::vector<double> lines(Y, Y + ToorishinnCountY);
  s.WhenDialog("axisDlg", [&](QWidget& w) {
    Type(UserSession::Find<QComboBox>(w, "newnum"), "1e9");
    UserSession::PressIn(w, "OKBtn");
  });
  s.ClickAt({s.StripX(54), s.StripY(kCell)});
  ASSERT_TRUE(s.AllDialogsAnswered());
  ASSERT_EQ(s.ui.messages.size(), before + 4);
  EXPECT_EQ(s.ui.messages.back().text,
            "変更後の軸間距離 1000000000 が範囲（0 〜 10000.909）の外です。\n\n値を入力し直して下さい。");
  EXPECT_EQ(std::vector<double>(Y, Y + ToorishinnCountY), lines);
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

// Types `text` key by key into an editable list, as the user types it, and
// checks the list kept it as typed.
void TypeIntoList(QWidget& window, const char* list, const char* text) {
  auto& box = UserSession::Find<QComboBox>(window, list);
  vk::test::TypeInto(box.lineEdit(), TypedU(text));
  EXPECT_EQ(box.currentText(), TypedU(text)) << list;
}

// Each editable list with a prefix of one of its entries typed: the value
// taken is the one typed, not the entry that begins with it.
struct PrefixCase {
  const char* what;
  // Types the prefix where the list takes it and enters it.
  std::function<void(UserSession&)> enter;
  // What the house keeps, saved and opened again (or the view, for the
  // drawing scale).
  std::function<void(UserSession&, const Document& saved)> expect;
};

TEST(UserTypedLists, APrefixOfAnEntryIsTheValueTaken) {
  const PrefixCase cases[] = {
      // 新軸の左側からの距離 「-0.3」 (of 「-0.303」): a new line 0.3 m from
      // the cell's upper line.
      {"通り芯 追加 「-0.3」",
       [](UserSession& s) {
         s.Press("Rtoorishin");
         s.Press(s.Window("DtoorishinnDlg"), "Ryadd");
         s.WhenDialog("axisDlg", [](QWidget& w) {
           TypeIntoList(w, "newnum", "-0.3");
           UserSession::PressIn(w, "OKBtn");
         });
         s.ClickAt({s.StripX(54), s.StripY(53)});
       },
       [](UserSession&, const Document& saved) {
         const double* Y = saved.model.ToorishinnY;
         EXPECT_NEAR(Y[53] - Y[52], 0.3, 1e-9);  // 「-0.303」 would give 0.303
       }},
      {"矢切壁 個別の重さ 「100」 of 「1000」",
       [](UserSession& s) {
         s.Press("Rdodai");
         auto& palette = s.Window("DyagiriDlg");
         UserSession::Tick(palette, "Romosa0");
         TypeIntoList(palette, "Comosa", "100");
         TypeIntoList(palette, "Ckoubai", "0.");
         TypeIntoList(palette, "Ctakasa", "1");
         s.DrawWall(kTypedLo, kTypedLo, kTypedHi, kTypedLo);
       },
       [](UserSession&, const Document& saved) {
         ASSERT_EQ(saved.model.Yagiri.Count(0, 0), 1);
         const YagiriRec& r = saved.model.Yagiri.rec[0][0][0];
         EXPECT_EQ(r.weightClass, 0);
         EXPECT_EQ(r.weight, 100.0);
         EXPECT_EQ(r.slope, 0.0);
         EXPECT_EQ(r.height, 1.0);
       }},
      {"屋根床等 勾配 「0.」 of 「0.0」, and in its edit dialog 「1」 of 「1.0」",
       [](UserSession& s) {
         s.Press("Ryaneyuka");
         TypeIntoList(s.Window("DyukaDlg"), "Ckoubai", "0.");
         s.DrawRect(kTypedLo, kTypedLo, kTypedHi, kTypedHi);
         s.WhenDialog("DyukachangeDlg", [](QWidget& w) {
           TypeIntoList(w, "Ckoubai", "1");
           UserSession::PressIn(w, "OKBtn");
         });
         s.DrawRect(kTypedLo, kTypedLo, kTypedHi, kTypedHi);
       },
       [](UserSession& s, const Document& saved) {
         ASSERT_EQ(saved.model.YukaRect.Count(0, 0), 1);
         EXPECT_EQ(saved.model.YukaRect.rec[0][0][0].slope, 1.0);
         EXPECT_EQ(s.Doc().view.YukaInput.slope, 0.0);
       }},
      {"文字 「居」 of 「居間」",
       [](UserSession& s) {
         s.Press("Rshitsumei");
         s.WhenDialog("DmojiChangeDlg", [](QWidget& w) {
           TypeIntoList(w, "name", "居");
           UserSession::PressIn(w, "OKBtn");
         });
         s.DrawRect(kTypedLo, kTypedLo, kTypedHi, kTypedHi);
       },
       [](UserSession&, const Document& saved) {
         ASSERT_EQ(saved.model.Moji.Count(0, 0), 1);
         EXPECT_EQ(Utf8FromU16(TextOf(saved.model.Moji.rec[0][0][0].text)), "居");
       }},
      {"自由線 オフセット 「-0.3」 of 「-0.303」, Ｙ 「0.4」 of 「0.455」",
       [](UserSession& s) {
         s.Press("Rjiyu");
         UserSession::Tick(s.Window("DsenDlg"), "Csenoff");
         s.WhenDialog("DsenoffDlg", [](QWidget& w) {
           TypeIntoList(w, "Cox1", "-0.3");
           TypeIntoList(w, "Coy1", "0.4");
           TypeIntoList(w, "Cox2", "0.1");
           TypeIntoList(w, "Coy2", "-0.6");
           UserSession::PressIn(w, "OKBtn");
         });
         s.DrawWall(kTypedLo, kTypedLo, kTypedHi, kTypedLo);
       },
       [](UserSession&, const Document& saved) {
         ASSERT_EQ(saved.model.Sen.Count(0, 0), 1);
         const SenRec& r = saved.model.Sen.rec[0][0][0];
         // A Ｙ offset is kept negated.
         EXPECT_EQ(r.dx1, -0.3);
         EXPECT_EQ(r.dy1, -0.4);
         EXPECT_EQ(r.dx2, 0.1);
         EXPECT_EQ(r.dy2, 0.6);
       }},
      // 1/15 is no scale the sheet draws at: the scale stays.
      {"表示サイズ 「15」 of 「150」",
       [](UserSession& s) { TypeIntoList(s.Form(), "SCALE", "15"); },
       [](UserSession& s, const Document&) {
         EXPECT_EQ(s.Doc().view.ScaleValue, 15);
         EXPECT_EQ(s.Doc().view.SheetScale, 4000 / 75);
       }},
      {"モジュール 「1.2」 of 「1.220」",
       [](UserSession& s) {
         s.Press("Rtoorishin");
         auto& palette = s.Window("DtoorishinnDlg");
         s.WhenDialog("DmoduleDlg", [](QWidget& w) {
           TypeIntoList(w, "Cmodule", "1.2");
           UserSession::PressIn(w, "OKBtn");
         });
         s.Press(palette, "Bikkatsu");
       },
       [](UserSession&, const Document& saved) { EXPECT_EQ(saved.model.ModuleSize, 1.2); }},
  };
  // One house takes them all, each in a table of its own (the module last:
  // it moves the grid), then is saved once.
  UserSession s;
  for (const PrefixCase& c : cases) {
    SCOPED_TRACE(c.what);
    c.enter(s);
    ASSERT_TRUE(s.AllDialogsAnswered());
    EXPECT_EQ(s.ui.messages.size(), 0u);
  }
  const auto saved = SavedAndOpened(s.Doc());
  for (const PrefixCase& c : cases) {
    SCOPED_TRACE(c.what);
    c.expect(s, *saved);
  }
}

// A field of an element palette or dialog: a value just beyond what its
// file field keeps (as typed and as the message shows it) and one just
// inside, with the value the saved house holds then.
struct KeptCase {
  const char* edit;
  const char* field;  // as the message names it
  const char* beyond;
  const char* shown;
  const char* inside;
  double kept;
  std::function<double(const Document&)> stored;
  // The range as the message gives it: what the house keeps.
  const char* lo = "-999999";
  const char* hi = "9999999";
};

// Types each field's value beyond what it keeps into `w` and takes the
// values (`take`): refused with the field and its range named, the number
// as typed, nothing taken (`nothingTaken`); then the value just inside.
void ExpectBeyondRefused(UserSession& s, QWidget& w, const std::vector<KeptCase>& cases,
                         const std::function<void()>& take,
                         const std::function<bool()>& nothingTaken) {
  for (const KeptCase& c : cases) {
    SCOPED_TRACE(c.edit);
    auto& field = UserSession::Find<QWidget>(w, c.edit);
    EXPECT_TRUE(field.isEnabled());
    const size_t before = s.ui.messages.size();
    Type(field, c.beyond);
    take();
    ASSERT_EQ(s.ui.messages.size(), before + 1);
    EXPECT_EQ(s.ui.messages[before].caption, "入力値確認");
    EXPECT_EQ(s.ui.messages[before].text, std::string(c.field) + " " + c.shown + " が範囲（" +
                                              c.lo + " 〜 " + c.hi +
                                              "）の外です。\n\n値を入力し直して下さい。");
    EXPECT_TRUE(nothingTaken());
    // The number stays as typed (a palette may show it in its own format).
    EXPECT_EQ(platform::ReadTyped(platform::TypedText(&field)).value,
              platform::ReadTyped(TypedU(c.beyond)).value);
    Type(field, c.inside);
  }
}

// Whether a record holds what it held (a refused dialog leaves it alone).
template <typename R>
bool SameRecord(const R& now, const R& before) {
  return std::memcmp(&now, &before, sizeof(R)) == 0;
}

void ExpectKept(const Document& saved, const std::vector<KeptCase>& cases) {
  for (const KeptCase& c : cases) EXPECT_EQ(c.stored(saved), c.kept) << c.edit;
}

#define VK_KEPT(table, member) [](const Document& d) { return d.model.table.rec[0][0][0].member; }

const std::vector<KeptCase> kWallFields = {
    {"Etakasa", "壁の高さ", "1e9", "1000000000", "9999999", 9999999, VK_KEPT(Kabe, height)},
    {"Ehidari", "袖壁（始点側）", "10000000", "10000000", "-999999", -999999,
     VK_KEPT(Kabe, wingStart)},
    {"Emigi", "袖壁（終点側）", "-1000000", "-1000000", "0.5", 0.5, VK_KEPT(Kabe, wingEnd)},
    {"Eomosa", "壁の重さ", "9999999.5", "9999999.5", "9999999", 9999999, VK_KEPT(Kabe, weight)},
    {"Elutakasa", "左上面材の面材高さ", "1e12", "1000000000000", "2.5", 2.5,
     VK_KEPT(Kabe, facingHeightA)},
    {"Erdtakasa", "右下面材の面材高さ", "1e9", "1000000000", "2.4", 2.4,
     VK_KEPT(Kabe, facingHeightB)},
    {"Etsuchitakasa", "土壁の塗られている高さ", "1e9", "1000000000", "2.3", 2.3,
     VK_KEPT(Kabe, mudHeight)},
    {"Esujitakasa", "筋かい高さ", "1e9", "1000000000", "2.2", 2.2, VK_KEPT(Kabe, braceHeight)},
};

// 追加荷重 and 積載荷重 are kept in whole N/㎡: a fraction past the end is
// inside, kept as its whole part.
const std::vector<KeptCase> kAreaFields = {
    {"Etsuika", "追加荷重", "99999999999", "99999999999", "9999999.9", 9999999,
     VK_KEPT(YukaRect, addedLoad)},
    {"Ekaju", "積載荷重", "1e12", "1000000000000", "-999999.5", -999999,
     VK_KEPT(YukaRect, liveLoad)},
    {"Eomosa", "個別の固定荷重", "10000000", "10000000", "9999999", 9999999,
     VK_KEPT(YukaRect, deadLoad)},
    {"Ckoubai", "勾配", "1e9", "1000000000", "-999999", -999999, VK_KEPT(YukaRect, slope)},
};

const std::vector<KeptCase> kGableFields = {
    {"Comosa", "矢切壁の重さ", "1e9", "1000000000", "9999999", 9999999, VK_KEPT(Yagiri, weight)},
    {"Ckoubai", "勾配", "10000000", "10000000", "0.45", 0.45, VK_KEPT(Yagiri, slope)},
    {"Ctakasa", "高さ", "-1e7", "-10000000", "-999999", -999999, VK_KEPT(Yagiri, height)},
};

// A Ｙ offset is typed upwards and kept downwards: its range is turned.
const std::vector<KeptCase> kOffsetFields = {
    {"Cox1", "１点目オフセットのＸ座標", "1e9", "1000000000", "9999999", 9999999,
     VK_KEPT(Sen, dx1)},
    {"Coy1", "１点目オフセットのＹ座標", "1000000", "1000000", "999999", -999999,
     VK_KEPT(Sen, dy1), "-9999999", "999999"},
    {"Cox2", "２点目オフセットのＸ座標", "-1000000", "-1000000", "0.25", 0.25,
     VK_KEPT(Sen, dx2)},
    {"Coy2", "２点目オフセットのＹ座標", "-1e7", "-10000000", "-9999999", 9999999,
     VK_KEPT(Sen, dy2), "-9999999", "999999"},
};

#undef VK_KEPT

// Every number field of the element palettes and dialogs, beyond what its
// file field keeps, refused where the element is entered or changed; just
// inside, kept. 壁の設定 and 壁の変更: each length and weight beyond its
// seven characters.
TEST_F(UserTypedNumbers, ElementFieldsRefuseWhatTheFileCannotKeep) {
  ColumnsAt(kTypedLo);
  auto& palette = s.Window("DkabeDlg");
  UserSession::Tick(palette, "Rmado");  // the wings take values
  UserSession::Tick(palette, "Romosa0");
  ExpectBeyondRefused(
      s, palette, kWallFields, [&] { s.DrawWall(kTypedLo, kTypedLo, kTypedHi, kTypedLo); },
      [&] { return Doc().model.Kabe.Count(0, 0) == 0; });
  s.DrawWall(kTypedLo, kTypedLo, kTypedHi, kTypedLo);
  ASSERT_EQ(Doc().model.Kabe.Count(0, 0), 1);
  ExpectKept(*SavedAndOpened(Doc()), kWallFields);

  // The same wall in its dialog, from other values.
  KabeRec& wall = Doc().model.Kabe.rec[0][0][0];
  wall.height = wall.wingStart = wall.wingEnd = wall.weight = 1;
  wall.facingHeightA = wall.facingHeightB = wall.mudHeight = wall.braceHeight = 1;
  const KabeRec before = wall;
  const int undo = Doc().view.UndoPos;
  s.WhenDialog("DkabeChangeDlg", [&](QWidget& w) {
    ExpectBeyondRefused(
        s, w, kWallFields, [&] { UserSession::PressIn(w, "OKBtn"); },
        [&] { return w.isVisible() && SameRecord(wall, before) && Doc().view.UndoPos == undo; });
    UserSession::PressIn(w, "OKBtn");
  });
  s.DrawWall(kTypedLo, kTypedLo, kTypedHi, kTypedLo);
  ASSERT_TRUE(s.AllDialogsAnswered());
  ExpectKept(*SavedAndOpened(Doc()), kWallFields);

  // 屋根床等の設定 and 屋根床等の変更: 追加荷重 「99999999999」, 積載荷重
  // 「1e12」, a dead load and 勾配.
  s.Press("Ryaneyuka");
  auto& areas = s.Window("DyukaDlg");
  UserSession::Choose(UserSession::Find<QComboBox>(areas, "Cshiyou"), 3);  // 屋根
  UserSession::Tick(areas, "Romosa0");
  ExpectBeyondRefused(
      s, areas, kAreaFields, [&] { s.DrawRect(kTypedLo, kTypedLo, kTypedHi, kTypedHi); },
      [&] { return Doc().model.YukaRect.Count(0, 0) == 0; });
  s.DrawRect(kTypedLo, kTypedLo, kTypedHi, kTypedHi);
  ASSERT_EQ(Doc().model.YukaRect.Count(0, 0), 1);
  ExpectKept(*SavedAndOpened(Doc()), kAreaFields);

  YukaRectRec& area = Doc().model.YukaRect.rec[0][0][0];
  area.addedLoad = area.liveLoad = area.deadLoad = area.slope = 1;
  const YukaRectRec areaBefore = area;
  const int areaUndo = Doc().view.UndoPos;
  s.WhenDialog("DyukachangeDlg", [&](QWidget& w) {
    ExpectBeyondRefused(
        s, w, kAreaFields, [&] { UserSession::PressIn(w, "OKBtn"); },
        [&] {
          return w.isVisible() && SameRecord(area, areaBefore) && Doc().view.UndoPos == areaUndo;
        });
    UserSession::PressIn(w, "OKBtn");
  });
  s.DrawRect(kTypedLo, kTypedLo, kTypedHi, kTypedHi);
  ASSERT_TRUE(s.AllDialogsAnswered());
  ExpectKept(*SavedAndOpened(Doc()), kAreaFields);

  // 矢切壁の設定 and 自由線 位置の調整.
  s.Press("Rdodai");
  auto& gable = s.Window("DyagiriDlg");
  UserSession::Tick(gable, "Romosa0");
  ExpectBeyondRefused(
      s, gable, kGableFields, [&] { s.DrawWall(kTypedLo, kTypedLo, kTypedHi, kTypedLo); },
      [&] { return Doc().model.Yagiri.Count(0, 0) == 0; });
  s.DrawWall(kTypedLo, kTypedLo, kTypedHi, kTypedLo);
  ASSERT_EQ(Doc().model.Yagiri.Count(0, 0), 1);
  ExpectKept(*SavedAndOpened(Doc()), kGableFields);

  s.Press("Rjiyu");
  UserSession::Tick(s.Window("DsenDlg"), "Csenoff");
  s.WhenDialog("DsenoffDlg", [&](QWidget& w) {
    ExpectBeyondRefused(
        s, w, kOffsetFields, [&] { UserSession::PressIn(w, "OKBtn"); },
        [&] { return w.isVisible(); });
    UserSession::PressIn(w, "OKBtn");
  });
  // Offsets beyond 1 m are asked about: yes.
  s.DrawWall(kTypedLo, kTypedLo, kTypedHi, kTypedLo);
  ASSERT_TRUE(s.AllDialogsAnswered());
  ASSERT_EQ(Doc().model.Sen.Count(0, 0), 1);
  ExpectKept(*SavedAndOpened(Doc()), kOffsetFields);
}

}  // namespace
}  // namespace vk::test
