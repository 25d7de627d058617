// The joint-hardware editor driven as a user drives it: edits, the edit
// range, 読込 and 保存, OK and キャンセル; and the column dialogs' hardware
// lists.
#include "settings/setsu_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "model/datafile.h"
#include "model/document.h"
#include "model/text.h"
#include "settings/yd2_file.h"
#include "support/qt/tab_round.h"
#include "support/qt/typing.h"
#include "support/recording_ui.h"

namespace {

namespace fs = std::filesystem;

class SetsuDlgTest : public ::testing::Test {
 protected:
  SetsuDlgTest() : doc(vk::NewDocument()), dlg(doc->tables, ui) {
    // The file dialogs answer with the next path of the script.
    dlg.chooseFile = [this](QFileDialog& d) {
      chosenFrom.push_back(&d);
      return paths.empty() ? QString() : paths.takeFirst();
    };
  }
  void Show() {
    dlg.show();
    ASSERT_TRUE(dlg.isVisible());
  }
  // Replaces an edit's text as the user does: select all, then type; a
  // Japanese text arrives committed by the input method.
  void Type(QLineEdit* e, const QString& text) {
    vk::test::TypeInto(e, text);
    ASSERT_EQ(e->text(), text);
  }
  bool TableIs(const vk::SpecTables& t) {
    return std::memcmp(doc->tables.SetsuTable, t.SetsuTable, sizeof t.SetsuTable) == 0;
  }
  QString PathIn(const char* name) { return dir.filePath(QString::fromUtf8(name)); }
  void WriteTableFile(const QString& path, const vk::SetsuRec (&rows)[vk::SetsuRows]) {
    const std::vector<uint8_t> b = vk::SaveSetsuFile(rows);
    std::ofstream f(fs::path(path.toStdString()), std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
  // A table whose every row differs from the built-in one.
  static vk::SpecTables OtherTable() {
    vk::SpecTables t;
    vk::InitSpecTables(t);
    for (int r = 0; r < vk::SetsuRows; ++r) {
      vk::CopyText(t.SetsuTable[r].name, u"ファイル" + std::u16string(1, u'A' + r));
      vk::CopyText(t.SetsuTable[r].symbol, u"F");
      t.SetsuTable[r].Ta = 1.0 + r;
    }
    return t;
  }

  std::unique_ptr<vk::Document> doc;
  vk::test::RecordingUi ui;
  TsetsuDlg dlg;
  QStringList paths;
  std::vector<QFileDialog*> chosenFrom;
  QTemporaryDir dir;
};

TEST_F(SetsuDlgTest, TabEntersTheEditRangeAtItsChoice) {
  // ﾕｰｻﾞｰ定義のみ is the range of the run: Tab reaches it, and Space there
  // keeps the predefined rows locked.
  Show();
  dlg.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  const std::vector<std::string> stops =
      vk::test::StopNames(vk::test::TabRound(dlg, dlg.CancelBtn));
  EXPECT_NE(std::find(stops.begin(), stops.end(), "Rsetsu1"), stops.end())
      << ::testing::PrintToString(stops);
  EXPECT_EQ(std::find(stops.begin(), stops.end(), "Rsetsu0"), stops.end());
  EXPECT_TRUE(dlg.Rsetsu1->isChecked());
}

TEST_F(SetsuDlgTest, ShowsTheTableWithTheUserRowsEditable) {
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("柱頭・柱脚接合部金物の編集"));
  Show();
  EXPECT_EQ(dlg.Em[3]->text(), QStringLiteral("接合部Ⅱ\u207A  ≧7.5kN"));
  EXPECT_EQ(dlg.Ek[3]->text(), QStringLiteral("HO  "));
  EXPECT_EQ(dlg.Et[3]->text(), QStringLiteral(" 7.50"));
  EXPECT_EQ(dlg.Et[14]->text(), QStringLiteral("40.00"));
  EXPECT_EQ(dlg.Em[29]->text(), QStringLiteral("ユーザー定義15\u3000"));
  EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("Em30")), dlg.Em[29]);
  EXPECT_TRUE(dlg.Rsetsu1->isChecked());
  for (int i = 0; i < vk::SetsuRows; ++i)
    for (QLineEdit* e : {dlg.Em[i], dlg.Ek[i], dlg.Et[i]}) EXPECT_EQ(e->isEnabled(), i >= 15) << i;
  // Room for the terminator in every field.
  EXPECT_EQ(dlg.Em[20]->maxLength(), 31);
  EXPECT_EQ(dlg.Ek[20]->maxLength(), 7);
  EXPECT_TRUE(dlg.OKBtn->isDefault());
}

TEST_F(SetsuDlgTest, CancelKeepsTheTableAndTheNextShowingShowsIt) {
  const vk::SpecTables before = doc->tables;
  Show();
  Type(dlg.Em[15], QStringLiteral("自作金物"));
  Type(dlg.Et[15], QStringLiteral("12.5"));
  QTest::mouseClick(dlg.CancelBtn, Qt::LeftButton);
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_TRUE(TableIs(before));
  Show();
  EXPECT_EQ(dlg.Em[15]->text(), QStringLiteral("ユーザー定義1\u3000 "));
  EXPECT_EQ(dlg.Et[15]->text(), QStringLiteral(" 0.00"));
}

TEST_F(SetsuDlgTest, OkTakesOnlyTheRowsOfTheEditRange) {
  Show();
  // Rows 0-14 are not editable: even text put there is not taken.
  dlg.Em[0]->setText(QStringLiteral("無視"));
  Type(dlg.Em[15], QStringLiteral("自作金物"));
  Type(dlg.Ek[15], QStringLiteral("J1"));
  Type(dlg.Et[15], QStringLiteral("１２．５"));
  Type(dlg.Et[16], QString());
  dlg.Em[17]->clear();
  QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  const vk::SetsuRec* t = doc->tables.SetsuTable;
  EXPECT_EQ(vk::TextOf(t[0].name), u"接合部Ⅲ,Ⅳ <3kN\u3000");
  EXPECT_EQ(vk::TextOf(t[15].name), u"自作金物");
  EXPECT_EQ(vk::TextOf(t[15].symbol), u"J1");
  EXPECT_EQ(t[15].Ta, 12.5);
  EXPECT_EQ(t[16].Ta, 0.0);
  EXPECT_EQ(vk::TextOf(t[17].name), u"");

  // 全ての金物: the predefined rows become editable and are taken; the
  // choice lasts to the next showing.
  Show();
  QTest::mouseClick(dlg.Rsetsu0, Qt::LeftButton, {}, QPoint(6, dlg.Rsetsu0->height() / 2));
  ASSERT_TRUE(dlg.Rsetsu0->isChecked());
  EXPECT_TRUE(dlg.Em[0]->isEnabled());
  Type(dlg.Em[0], QStringLiteral("釘打ち"));
  Type(dlg.Et[0], QStringLiteral("1.234"));
  QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
  EXPECT_EQ(vk::TextOf(t[0].name), u"釘打ち");
  EXPECT_EQ(t[0].Ta, 1.234);
  Show();
  EXPECT_TRUE(dlg.Rsetsu0->isChecked());
  EXPECT_TRUE(dlg.Et[0]->isEnabled());
  EXPECT_EQ(dlg.Et[0]->text(), QStringLiteral(" 1.23"));
  // Back to the user rows: the predefined edits are locked again.
  QTest::mouseClick(dlg.Rsetsu1, Qt::LeftButton, {}, QPoint(6, dlg.Rsetsu1->height() / 2));
  EXPECT_FALSE(dlg.Em[0]->isEnabled());
  EXPECT_TRUE(dlg.Em[15]->isEnabled());
}

TEST_F(SetsuDlgTest, LoadedRowsReachTheTableOnlyThroughOk) {
  vk::SpecTables file = OtherTable();
  file.SetsuTable[3].Ta = 7.126;   // predefined row: not read back from its edit
  file.SetsuTable[20].Ta = 7.126;  // user row: shown as "7.13", left alone
  WriteTableFile(PathIn("f.yd2"), file.SetsuTable);
  const vk::SpecTables before = doc->tables;

  Show();
  paths = {PathIn("f.yd2")};
  QTest::mouseClick(dlg.Bload, Qt::LeftButton);
  ASSERT_EQ(chosenFrom.size(), 1u);
  EXPECT_EQ(chosenFrom[0], dlg.OpenDataDialog);
  EXPECT_EQ(dlg.Em[0]->text(), QStringLiteral("ファイルA"));
  EXPECT_EQ(dlg.Et[20]->text(), QStringLiteral(" 7.13"));
  QTest::mouseClick(dlg.CancelBtn, Qt::LeftButton);
  EXPECT_TRUE(TableIs(before));

  Show();
  paths = {PathIn("f.yd2")};
  QTest::mouseClick(dlg.Bload, Qt::LeftButton);
  QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
  // All 30 rows, the predefined ones too, with only ﾕｰｻﾞｰ定義のみ chosen.
  for (int r = 0; r < vk::SetsuRows; ++r) {
    EXPECT_EQ(vk::TextOf(doc->tables.SetsuTable[r].name),
              vk::TextOf(file.SetsuTable[r].name)) << r;
  }
  // Shown rounded, reached unrounded: the file's values as they are.
  EXPECT_EQ(doc->tables.SetsuTable[3].Ta, 7.126);
  EXPECT_EQ(doc->tables.SetsuTable[20].Ta, 7.126);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SetsuDlgTest, AForeignFileIsRefusedAndTheEditsStay) {
  std::vector<uint8_t> wall = vk::SaveSetsuFile(OtherTable().SetsuTable);
  wall[2] = '1';
  {
    std::ofstream f(fs::path(PathIn("w.yd1").toStdString()), std::ios::binary);
    f.write(reinterpret_cast<const char*>(wall.data()), static_cast<std::streamsize>(wall.size()));
  }
  Show();
  Type(dlg.Em[15], QStringLiteral("入力中"));
  paths = {PathIn("w.yd1")};
  QTest::mouseClick(dlg.Bload, Qt::LeftButton);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "読み込みエラー");
  // The file's path and the reason follow.
  EXPECT_EQ(ui.messages[0].text, "Quellin2025の\n\n金物データファイルではありません。\n\n" +
                                     PathIn("w.yd1").toStdString() +
                                     "\n先頭の 4 バイトが「yd2」ではありません。");
  EXPECT_EQ(ui.messages[0].icon, vk::MsgIcon::Information);
  EXPECT_EQ(dlg.Em[15]->text(), QStringLiteral("入力中"));
  EXPECT_EQ(dlg.Em[0]->text(), QStringLiteral("接合部Ⅲ,Ⅳ <3kN\u3000"));
  // A cancelled choice does nothing at all.
  QTest::mouseClick(dlg.Bload, Qt::LeftButton);
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(dlg.Em[15]->text(), QStringLiteral("入力中"));
}

TEST_F(SetsuDlgTest, SaveWritesWhatTheEditsShow) {
  const vk::SpecTables before = doc->tables;
  Show();
  Type(dlg.Em[15], QStringLiteral("自作金物"));
  Type(dlg.Et[15], QStringLiteral("7.5"));
  paths = {PathIn("hw")};  // typed without an extension
  QTest::mouseClick(dlg.Bsave, Qt::LeftButton);
  ASSERT_EQ(chosenFrom.size(), 1u);
  EXPECT_EQ(chosenFrom[0], dlg.SaveDataDialog);
  EXPECT_EQ(dlg.SaveDataDialog->defaultSuffix(), QStringLiteral("yd2"));
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_TRUE(fs::exists(fs::path(PathIn("hw.yd2").toStdString())));
  std::ifstream f(fs::path(PathIn("hw.yd2").toStdString()), std::ios::binary);
  const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(f), {});
  ASSERT_EQ(bytes.size(), 3034u);
  EXPECT_EQ(std::string(bytes.begin() + 89 + 101 * 15, bytes.begin() + 105 + 101 * 15),
            "            7500");
  // Saving does not apply: the table changes only by OK.
  EXPECT_TRUE(TableIs(before));

  // A file that cannot be written is reported.
  paths = {PathIn("missing/hw.yd2")};
  QTest::mouseClick(dlg.Bsave, Qt::LeftButton);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "保存エラー");
  EXPECT_TRUE(dlg.isVisible());
}

// A Ta below 0, or up to the largest a house keeps, typed and saved, is
// what 読込 of that file gives back; taken by OK, a house holding it saves
// and opens again unchanged.
TEST_F(SetsuDlgTest, ATaAHouseKeepsIsSavedAndLoadedBackAsTyped) {
  Show();
  Type(dlg.Et[15], QStringLiteral("-5"));
  Type(dlg.Et[16], QStringLiteral("99999.999"));
  Type(dlg.Et[29], QStringLiteral("-9999.999"));
  paths = {PathIn("kept.yd2")};
  QTest::mouseClick(dlg.Bsave, Qt::LeftButton);
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_TRUE(fs::exists(fs::path(PathIn("kept.yd2").toStdString())));

  // Typed over, then read back: the values saved.
  Type(dlg.Et[15], QStringLiteral("1"));
  Type(dlg.Et[16], QStringLiteral("2"));
  Type(dlg.Et[29], QStringLiteral("3"));
  paths = {PathIn("kept.yd2")};
  QTest::mouseClick(dlg.Bload, Qt::LeftButton);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(dlg.Et[15]->text(), QStringLiteral("-5.00"));
  EXPECT_EQ(dlg.SetsuWork[15].Ta, -5.0);
  EXPECT_EQ(dlg.SetsuWork[16].Ta, 99999.999);
  EXPECT_EQ(dlg.SetsuWork[29].Ta, -9999.999);

  QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(doc->tables.SetsuTable[15].Ta, -5.0);
  EXPECT_EQ(doc->tables.SetsuTable[16].Ta, 99999.999);
  EXPECT_EQ(doc->tables.SetsuTable[29].Ta, -9999.999);

  const std::vector<uint8_t> saved = vk::SaveDataFile(*doc);
  std::unique_ptr<vk::Document> back = vk::NewDocument();
  ASSERT_TRUE(vk::LoadHouseBytes(saved, "joints.tyc", *back, ui));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(back->tables.SetsuTable[15].Ta, -5.0);
  EXPECT_EQ(back->tables.SetsuTable[16].Ta, 99999.999);
  EXPECT_EQ(back->tables.SetsuTable[29].Ta, -9999.999);
  EXPECT_EQ(vk::SaveDataFile(*back), saved);
}

// A Ta a house file cannot keep (below -9,999.999 or above 99,999.999 kN)
// is refused at 保存 and at OK, naming the row: the dialog stays open at
// the edit, with what was typed, and neither a file nor the table is
// written. At either end of the range the value is taken.
TEST_F(SetsuDlgTest, ATaNoHouseKeepsIsRefusedAtSaveAndOk) {
  const struct {
    int row;
    bool allRows;      // 全ての金物 chosen first
    const char* typed;
    double ta;         // taken
    const char* text;  // else refused so
  } cases[] = {
      {15, false, "100000", 0, "No.16 の Ta 100000 が範囲（-9999.999 〜 99999.999）の外です。"},
      {15, false, "-10000", 0, "No.16 の Ta -10000 が範囲（-9999.999 〜 99999.999）の外です。"},
      {29, false, "1e7", 0, "No.30 の Ta 10000000 が範囲（-9999.999 〜 99999.999）の外です。"},
      {20, false, "99999.9991", 0,
       "No.21 の Ta 99999.9991 が範囲（-9999.999 〜 99999.999）の外です。"},
      {3, true, "-10000.001", 0,
       "No.4 の Ta -10000.001 が範囲（-9999.999 〜 99999.999）の外です。"},
      {15, false, "99999.999", 99999.999, nullptr},
      {29, false, "-9999.999", -9999.999, nullptr},
      {3, true, "-5", -5.0, nullptr},
  };
  const vk::SpecTables before = doc->tables;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ui.messages.clear();
    chosenFrom.clear();
    doc->tables = before;
    Show();
    QRadioButton* range = c.allRows ? dlg.Rsetsu0 : dlg.Rsetsu1;
    QTest::mouseClick(range, Qt::LeftButton, {}, QPoint(6, range->height() / 2));
    ASSERT_TRUE(range->isChecked());
    ASSERT_TRUE(dlg.Et[c.row]->isEnabled());
    Type(dlg.Et[c.row], QString::fromLatin1(c.typed));
    const fs::path file = fs::path(PathIn("t.yd2").toStdString());
    fs::remove(file);
    paths = {PathIn("t.yd2")};
    QTest::mouseClick(dlg.Bsave, Qt::LeftButton);
    if (!c.text) {
      EXPECT_TRUE(ui.messages.empty());
      vk::SpecTables read = before;
      std::ifstream f(file, std::ios::binary);
      const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(f), {});
      ASSERT_EQ(vk::LoadSetsuFile(bytes, read.SetsuTable), vk::SetsuFileFault::None);
      EXPECT_EQ(read.SetsuTable[c.row].Ta, c.ta);
      QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
      EXPECT_EQ(dlg.result(), QDialog::Accepted);
      EXPECT_TRUE(ui.messages.empty());
      EXPECT_EQ(doc->tables.SetsuTable[c.row].Ta, c.ta);
      continue;
    }
    const std::string message = std::string(c.text) + "\n\n値を入力し直して下さい。";
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "接合部金物入力エラー");
    EXPECT_EQ(ui.messages[0].text, message);
    EXPECT_EQ(ui.messages[0].icon, vk::MsgIcon::Error);
    EXPECT_TRUE(chosenFrom.empty());  // no file was asked for
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(dlg.focusWidget(), dlg.Et[c.row]);
    EXPECT_EQ(dlg.Et[c.row]->selectedText(), QString::fromLatin1(c.typed));

    ui.messages.clear();
    QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "接合部金物入力エラー");
    EXPECT_EQ(ui.messages[0].text, message);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.Et[c.row]->text(), QString::fromLatin1(c.typed));
    EXPECT_TRUE(TableIs(before));
    QTest::mouseClick(dlg.CancelBtn, Qt::LeftButton);
  }
}

// A Ta whose text is not a number is refused at 保存 and at OK naming the
// row: the dialog stays open at the edit with what was typed, no file is
// asked for, and neither the working copy nor the table is written. Typed
// as the input method delivers it, the number is taken.
TEST_F(SetsuDlgTest, ATaThatIsNotANumberIsRefusedAtSaveAndOk) {
  const struct {
    int row;
    bool allRows;  // 全ての金物 chosen first
    const char* typed;
    const char* field;
  } cases[] = {
      {15, false, "abc", "No.16 の Ta"},
      {20, false, "3,1", "No.21 の Ta"},
      {29, false, "2.9kN", "No.30 の Ta"},
      {3, true, "１２ａ", "No.4 の Ta"},
  };
  const vk::SpecTables before = doc->tables;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ui.messages.clear();
    chosenFrom.clear();
    Show();
    QRadioButton* range = c.allRows ? dlg.Rsetsu0 : dlg.Rsetsu1;
    QTest::mouseClick(range, Qt::LeftButton, {}, QPoint(6, range->height() / 2));
    ASSERT_TRUE(range->isChecked());
    // A row typed soundly before it, and the typo.
    Type(dlg.Em[15], QStringLiteral("自作金物"));
    Type(dlg.Et[c.row == 15 ? 16 : 15], QStringLiteral("７．５"));
    Type(dlg.Et[c.row], QString::fromUtf8(c.typed));
    vk::SetsuRec work[vk::SetsuRows];
    std::copy(std::begin(dlg.SetsuWork), std::end(dlg.SetsuWork), work);
    const std::string message = std::string(c.field) + "の入力値「" + c.typed +
                                "」は数値ではありません。\n\n数値を入力し直して下さい。";
    paths = {PathIn("t.yd2")};
    QTest::mouseClick(dlg.Bsave, Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "入力値確認");
    EXPECT_EQ(ui.messages[0].text, message);
    EXPECT_EQ(ui.messages[0].icon, vk::MsgIcon::Error);
    EXPECT_TRUE(chosenFrom.empty());
    EXPECT_FALSE(fs::exists(fs::path(PathIn("t.yd2").toStdString())));
    EXPECT_EQ(dlg.focusWidget(), dlg.Et[c.row]);
    EXPECT_EQ(dlg.Et[c.row]->selectedText(), QString::fromUtf8(c.typed));
    EXPECT_EQ(std::memcmp(dlg.SetsuWork, work, sizeof work), 0);

    ui.messages.clear();
    QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, message);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.Et[c.row]->text(), QString::fromUtf8(c.typed));
    EXPECT_EQ(std::memcmp(dlg.SetsuWork, work, sizeof work), 0);
    EXPECT_TRUE(TableIs(before));

    // Mended: taken with the row typed before it.
    ui.messages.clear();
    Type(dlg.Et[c.row], QStringLiteral("１２．５"));
    QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(doc->tables.SetsuTable[c.row].Ta, 12.5);
    EXPECT_EQ(doc->tables.SetsuTable[c.row == 15 ? 16 : 15].Ta, 7.5);
    EXPECT_EQ(vk::TextOf(doc->tables.SetsuTable[15].name), u"自作金物");
    doc->tables = before;
  }
}

TEST(SetsuList, IsAListOnlyChoiceThatAlwaysNamesARow) {
  auto doc = vk::NewDocument();
  QComboBox list;
  list.setEditable(true);
  FillSetsuList(list, doc->tables);
  EXPECT_FALSE(list.isEditable());
  ASSERT_EQ(list.count(), 30);
  EXPECT_EQ(list.itemText(3), QStringLiteral("HO  "));
  EXPECT_EQ(list.itemText(29), QStringLiteral("U15 "));
  // Nothing was selected: row 0.
  EXPECT_EQ(list.currentIndex(), 0);
  list.setCurrentIndex(20);
  vk::CopyText(doc->tables.SetsuTable[20].symbol, u"NEW");
  FillSetsuList(list, doc->tables);
  EXPECT_EQ(list.currentIndex(), 20);
  EXPECT_EQ(list.currentText(), QStringLiteral("NEW"));
  // A list without a selection stands for row 0, never −1.
  list.setCurrentIndex(-1);
  EXPECT_EQ(SetsuListRow(list), 0);
  QComboBox empty;
  EXPECT_EQ(SetsuListRow(empty), 0);
}

TEST(SetsuList, AddingHardwareRefillsTheListWhateverTheOutcome) {
  auto doc = vk::NewDocument();
  vk::test::RecordingUi ui;
  TsetsuDlg editor(doc->tables, ui);
  QComboBox list;
  FillSetsuList(list, doc->tables);
  list.setCurrentIndex(16);
  QTimer::singleShot(0, &editor, [&] {
    editor.Ek[16]->setText(QStringLiteral("Z2"));
    editor.OKBtn->click();
  });
  EditSetsuTable(editor, list);
  EXPECT_EQ(list.currentIndex(), 16);
  EXPECT_EQ(list.currentText(), QStringLiteral("Z2"));
  // キャンセル: the list is filled again all the same, from the unchanged table.
  vk::CopyText(doc->tables.SetsuTable[16].symbol, u"Y2");
  QTimer::singleShot(0, &editor, [&] {
    editor.Ek[16]->setText(QStringLiteral("X2"));
    editor.CancelBtn->click();
  });
  EditSetsuTable(editor, list);
  EXPECT_EQ(list.currentText(), QStringLiteral("Y2"));
}

}  // namespace
