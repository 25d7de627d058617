// The element lists of the wall palette and of the wall edit dialog as the
// user meets them: a house named on the command line (a double click on
// it) lists its own rows there as after 開く, whatever its layout, and the
// wall drawn gets the row its entry names; a facing whose symbol was
// cleared in the table editor keeps the symbol's place with two blanks.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "elements/kabe_palette.h"
#include "model/datafile.h"
#include "model/document.h"
#include "model/text.h"
#include "support/old_layouts.h"
#include "support/qt/user_session.h"

namespace vk::test {
namespace {

QStringList Entries(const QComboBox& list) {
  QStringList out;
  for (int i = 0; i < list.count(); ++i) out << list.itemText(i);
  return out;
}

// The four element lists of a wall dialog, by name.
struct Lists {
  QStringList facingA, facingB, brace, mud;
  bool operator==(const Lists&) const = default;
};
void PrintTo(const Lists& l, std::ostream* os) {
  for (const QStringList* list : {&l.facingA, &l.facingB, &l.brace, &l.mud})
    *os << "\n[" << list->join(QStringLiteral(" | ")).toStdString() << "]";
}
Lists ListsOf(QWidget& w) {
  return {Entries(UserSession::Find<QComboBox>(w, "Cmenzai1")),
          Entries(UserSession::Find<QComboBox>(w, "Cmenzai2")),
          Entries(UserSession::Find<QComboBox>(w, "Csuji")),
          Entries(UserSession::Find<QComboBox>(w, "Ctsuchi"))};
}

// A house whose user rows are its own: facing row No.35 "ZZ 特注パネル",
// brace row No.10 "特注筋かい".
std::unique_ptr<Document> OwnRowsHouse() {
  auto d = NewDocument();
  CopyText(d->tables.MenzaiTable[34].symbol, u"ZZ");
  CopyText(d->tables.MenzaiTable[34].name, MenzaiNameLen, u"特注パネル");
  CopyText(d->tables.SujiTable[9].name, u"特注筋かい");
  return d;
}

// What the lists of a house with those rows hold, worked out from the
// tables' rows by hand: 45 facings (symbol, a blank, the name), the 11
// braces of rows No.1-No.5, No.7, No.9-No.13, the 6 mud walls.
void ExpectOwnRows(const Lists& l) {
  ASSERT_EQ(l.facingA.size(), 45);
  EXPECT_EQ(l.facingB, l.facingA);
  EXPECT_EQ(l.facingA[0].toStdString(), "   無し");
  EXPECT_EQ(l.facingA[2].toStdString(), "K1 木ずり釘打ち");
  EXPECT_EQ(l.facingA[34].toStdString(), "ZZ 特注パネル");
  EXPECT_EQ(l.facingA[35].toStdString(), "X2 その他2");
  EXPECT_EQ(l.facingA[44].toStdString(), "Xb その他11");
  EXPECT_EQ(l.brace.join(QLatin1Char('|')).toStdString(),
            "無し|不明|9mmφ|15x90|30x90|45x90|90x90|特注筋かい|その他2|方杖添柱|方杖添無");
  EXPECT_EQ(l.mud.join(QLatin1Char('|')).toStdString(), "無し|不明|4～5cm|5～7cm|7～9cm|9cm～");
}

class UserWallLists : public ::testing::Test {
 protected:
  struct Layout {
    const char* name;  // the file's name, its extension as a user has it
    std::function<std::vector<uint8_t>(const Document&)> bytes;
  };
  static std::vector<Layout> Layouts() {
    // The older layouts first: 開く of the first file finds the lists
    // as the form has them.
    return {{"own.tyb", [](const Document& d) { return BuildYtbFile(d); }},
            {"own.ty3", [](const Document& d) { return BuildYtaFile(d); }},
            {"own.tyc", [](const Document& d) { return SaveDataFile(d); }}};
  }
  QString Written(const Layout& l) {
    const QString path = dir.filePath(QString::fromUtf8(l.name));
    const std::vector<uint8_t> b = l.bytes(*OwnRowsHouse());
    std::ofstream(std::filesystem::path(path.toStdString()), std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return path;
  }
  // The lists of the wall edit dialog, opened by drawing the wall from
  // (96, 96) to (104, 96) again; what it shows chosen is kept too.
  static Lists EditDialogLists(UserSession& s, QString* facingA = nullptr,
                               QString* brace = nullptr) {
    Lists seen;
    s.WhenDialog("DkabeChangeDlg", [&](QWidget& d) {
      seen = ListsOf(d);
      if (facingA) *facingA = UserSession::Find<QComboBox>(d, "Cmenzai1").currentText();
      if (brace) *brace = UserSession::Find<QComboBox>(d, "Csuji").currentText();
      UserSession::PressIn(d, "CancelBtn");
    });
    s.DrawWall(96, 96, 104, 96);
    EXPECT_TRUE(s.AllDialogsAnswered());
    return seen;
  }
  QTemporaryDir dir;
};

TEST_F(UserWallLists, AHouseNamedOnTheCommandLineListsItsOwnRowsAsAfterOpen) {
  // 開く of each file, one after the other, in one window.
  UserSession opened;
  opened.Press("Rkabe");
  auto& openedPalette = opened.Window<TDkabeDlg>("DkabeDlg");
  for (const Layout& l : Layouts()) {
    SCOPED_TRACE(l.name);
    const QString path = Written(l);
    opened.WhenDialog("OpenDialog", [path](QWidget& w) { UserSession::TypeFileName(w, path); });
    opened.WhenDialog("gaiyouDlg", [](QWidget& d) { UserSession::PressIn(d, "OKBtn"); });
    opened.Command(opened.Form().FileOpen1);
    ASSERT_TRUE(opened.AllDialogsAnswered());
    const Lists afterOpen = ListsOf(openedPalette);
    ExpectOwnRows(afterOpen);

    // The same file named on the command line: the same lists in the
    // palette and in the edit dialog.
    UserSession s(UserSession::Options{.args = {QStringLiteral("vorkelan"), path}});
    s.Settle();
    ASSERT_EQ(s.Form().DataFileName, path.toStdString());
    s.Press("Rkabe");
    auto& palette = s.Window<TDkabeDlg>("DkabeDlg");
    EXPECT_EQ(ListsOf(palette), afterOpen);

    // Row 44 and the house's own brace chosen: the wall drawn gets them,
    // and its edit dialog names them.
    UserSession::Choose(*palette.c.Cmenzai1, 44);
    UserSession::Choose(*palette.c.Csuji, 7);
    s.DrawWall(96, 96, 104, 96);
    ASSERT_EQ(s.Doc().model.Kabe.Count(0, 0), 1);
    const KabeRec& w = s.Doc().model.Kabe.rec[0][0][0];
    EXPECT_EQ(w.facingRowA, 44);
    EXPECT_EQ(w.braceKind, 7);
    QString facingA, brace;
    EXPECT_EQ(EditDialogLists(s, &facingA, &brace), afterOpen);
    EXPECT_EQ(facingA.toStdString(), "Xb その他11");
    EXPECT_EQ(brace.toStdString(), "特注筋かい");
  }
  // 新規作成 keeps the tables, and with them the lists.
  const Lists before = ListsOf(openedPalette);
  opened.WhenDialog("gaiyouDlg", [](QWidget& d) { UserSession::PressIn(d, "OKBtn"); });
  opened.Command(opened.Form().FileNew1);
  ASSERT_TRUE(opened.AllDialogsAnswered());
  EXPECT_EQ(ListsOf(openedPalette), before);
}

TEST_F(UserWallLists, AFacingWhoseSymbolWasClearedKeepsTwoBlanksInItsPlace) {
  UserSession s;
  s.WhenDialog("DkabetsuikaDlg", [](QWidget& d) {
    auto& symbol = UserSession::Find<QLineEdit>(d, "Emk35");
    symbol.selectAll();
    QTest::keyClick(&symbol, Qt::Key_Delete);
    UserSession::PressIn(d, "OKBtn");
  });
  s.Press("Bkabetsuika");
  ASSERT_TRUE(s.AllDialogsAnswered());
  ASSERT_EQ(TextOf(s.Doc().tables.MenzaiTable[34].symbol), u"");
  s.Press("Rkabe");
  auto& palette = s.Window<TDkabeDlg>("DkabeDlg");
  const Lists lists = ListsOf(palette);
  ASSERT_EQ(lists.facingA.size(), 45);
  // Two blanks, the blank after the symbol, the name.
  EXPECT_EQ(lists.facingA[34].toStdString(), "   その他1");
  EXPECT_EQ(lists.facingB[34].toStdString(), "   その他1");
  EXPECT_EQ(lists.facingA[35].toStdString(), "X2 その他2");
  // The wall entered with that entry holds its row; its edit dialog lists
  // the same entries.
  UserSession::Choose(*palette.c.Cmenzai2, 34);
  s.DrawWall(96, 96, 104, 96);
  ASSERT_EQ(s.Doc().model.Kabe.Count(0, 0), 1);
  EXPECT_EQ(s.Doc().model.Kabe.rec[0][0][0].facingRowB, 34);
  EXPECT_EQ(EditDialogLists(s), lists);
}

}  // namespace
}  // namespace vk::test
