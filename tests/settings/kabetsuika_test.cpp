// The wall-element table editor: what its edits show and take, the lock
// boxes, OK and キャンセル, the table file through its buttons, and the
// rebuild of the wall dialogs' element lists that OK asks for.
#include "settings/kabetsuika.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/datafile.h"
#include "model/document.h"
#include "model/text.h"
#include "settings/dialog_fixture.h"
#include "support/failing_file_calls.h"
#include "support/long_names.h"
#include "support/qt/typing.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

class Kabetsuika : public ::testing::Test {
 protected:
  std::unique_ptr<Document> doc = NewDocument();
  SpecTables& t = doc->tables;
  test::RecordingUi ui;
  std::unique_ptr<TDkabetsuikaDlg> dlg = std::make_unique<TDkabetsuikaDlg>(*doc, ui);

  QLineEdit* E(const char* name) {
    auto* e = dlg->findChild<QLineEdit*>(QString::fromLatin1(name));
    EXPECT_NE(e, nullptr) << name;
    return e;
  }
  std::string Text(const char* name) { return E(name)->text().toStdString(); }
  void Show() { test::ShowDialog(dlg.get()); }
  void Ok() { QTest::mouseClick(dlg->OKBtn, Qt::LeftButton); }
  void Cancel() { QTest::mouseClick(dlg->CancelBtn, Qt::LeftButton); }
  // Replaces an edit's text as a user does: select all, type.
  void Type(const char* name, const QString& text) { test::TypeInto(E(name), text); }
};

bool RowEnabled(const TDkabetsuikaDlg::RowEdits& r) {
  bool all = true, any = false;
  for (QLineEdit* e : {r.name, r.symbol, r.tairyoku, r.gousei, r.bairitsu, r.shindan, r.hyouji})
    if (e) {
      all = all && e->isEnabled();
      any = any || e->isEnabled();
    }
  EXPECT_EQ(all, any) << "a row is enabled or disabled as a whole";
  return all;
}

TEST_F(Kabetsuika, LockBoxesOpenThePredefinedRowsOnly) {
  struct Table {
    const char* name;
    QCheckBox* box;
    TDkabetsuikaDlg::RowEdits* rows;
    int count;
    bool (*user)(int);
    bool (*predefined)(int);
  };
  const Table tables[] = {
      {"facings", dlg->Cmc, dlg->Menzai, MenzaiRows, [](int i) { return i >= 34; },
       [](int i) { return i >= 2 && i <= 33; }},
      {"braces", dlg->Csc, dlg->Suji, SujiRows, [](int i) { return i == 9 || i == 10; },
       [](int i) { return (i >= 2 && i <= 8) || i == 11 || i == 12; }},
      {"mud walls", dlg->Ctc, dlg->Tsuchi, TsuchiRows, [](int) { return false; },
       [](int i) { return i >= 2 && i <= 5; }},
  };
  for (const Table& tb : tables) {
    SCOPED_TRACE(tb.name);
    EXPECT_FALSE(tb.box->isChecked());
    for (bool checked : {false, true, false}) {
      tb.box->setChecked(checked);
      for (int i = 0; i < tb.count; ++i)
        EXPECT_EQ(RowEnabled(tb.rows[i]), tb.user(i) || (checked && tb.predefined(i)))
            << "No." << i + 1 << (checked ? " checked" : " unchecked");
    }
  }
  // The floor rows are always open; the hidden rows are not shown.
  for (QLineEdit* e : {dlg->Eyn[0], dlg->Eyb[4], dlg->Ehn[2], dlg->Ehb[0]})
    EXPECT_TRUE(e->isEnabled());
  Show();
  EXPECT_FALSE(E("Esn13")->isHidden());
  EXPECT_TRUE(E("Esn14")->isHidden());
  EXPECT_FALSE(E("Etn6")->isHidden());
  EXPECT_TRUE(E("Etn7")->isHidden());
  EXPECT_EQ(dlg->findChild<QLineEdit*>(QStringLiteral("Esd1")), nullptr);
}

TEST_F(Kabetsuika, ShowsTheTablesInTheirFormats) {
  t.MenzaiTable[40].gousei = 12345.678;
  Show();
  EXPECT_EQ(dlg->windowTitle(), QStringLiteral("壁耐力要素の編集"));
  EXPECT_EQ(Text("Emk1"), "  ");
  EXPECT_EQ(Text("Emn1"), "無し");
  EXPECT_EQ(Text("Emk3"), "K1");
  EXPECT_EQ(Text("Emt3"), " 0.80");
  EXPECT_EQ(Text("Emg3"), "  70.00");
  EXPECT_EQ(Text("Emb3"), " 0.50");
  EXPECT_EQ(Text("Ems3"), "1");
  EXPECT_EQ(Text("Emd20"), "2");
  EXPECT_EQ(Text("Esn7"), "45x90");
  EXPECT_EQ(Text("Etn6"), "9cm～");
  EXPECT_EQ(Text("Eyn17"), "その他１");
  EXPECT_EQ(Text("Eyb17"), " 0.00");
  EXPECT_EQ(Text("Ehn14"), "その他５");
  // Wider than its format: shown whole, not cut by the typing limit.
  EXPECT_EQ(Text("Emg41"), "12345.68");
}

TEST_F(Kabetsuika, OkWithoutChangesKeepsEveryValue) {
  // Shown rounded, left alone: stored with every digit.
  t.MenzaiTable[40].gousei = 123.456;
  t.YukaShiyouBai[18] = 1.234;
  t.HiuchiBai[14] = 0.125;
  t.SujiTable[13].tairyoku = 9.876;  // hidden rows keep their values
  t.TsuchiTable[8].gousei = 5.555;
  auto expected = std::make_unique<SpecTables>(t);
  Show();
  EXPECT_EQ(Text("Emg41"), " 123.46");
  Ok();
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  EXPECT_EQ(std::memcmp(&t, expected.get(), sizeof t), 0);
  EXPECT_EQ(doc->view.DataModified, 0);
}

TEST_F(Kabetsuika, TypedRowsReachTheTablesAtOkOnly) {
  auto typeRows = [&] {
    E("Emn35")->setText(QStringLiteral("構造用合板X"));
    for (auto [edit, text] : {std::pair{"Emk35", "PX"},
                              {"Emt35", "２．５"},
                              {"Emg35", ""},
                              {"Emb35", "1.5"},
                              {"Ems35", "1"},
                              {"Emd35", "2"},
                              {"Esn10", "brace"},
                              {"Eyb17", "0.9"}})
      Type(edit, QString::fromUtf8(text));
    E("Ehn10")->setText(QStringLiteral("火打X"));
  };
  Show();
  typeRows();
  Cancel();
  EXPECT_EQ(dlg->result(), QDialog::Rejected);
  EXPECT_EQ(TextOf(t.MenzaiTable[34].name), u"その他1");
  EXPECT_EQ(t.YukaShiyouBai[17], 0.0);

  // Shown again, the edits come from the tables: nothing typed is left.
  Show();
  EXPECT_EQ(Text("Emn35"), "その他1");
  typeRows();
  Ok();
  const YousoRec& r = t.MenzaiTable[34];
  EXPECT_EQ(TextOf(r.name), u"構造用合板X");
  EXPECT_EQ(TextOf(r.symbol), u"PX");
  EXPECT_EQ(r.tairyoku, 2.5);
  EXPECT_EQ(r.gousei, 0.0);
  EXPECT_EQ(r.bairitsu, 1.5);
  EXPECT_EQ(r.shindan, 1);
  EXPECT_EQ(r.hyouji, 2);
  EXPECT_EQ(TextOf(t.SujiTable[9].name), u"brace");
  EXPECT_EQ(t.YukaShiyouBai[17], 0.9);
  EXPECT_EQ(TextOf(t.HiuchiNames[10]), u"火打X");
}

// A house keeps 壁倍率 in tenths: a value typed in finer steps is taken as
// the tenths it is saved as (the integer part of v × 10 + 0.5), so what the
// calculation uses is what a house saves and opens again.
TEST_F(Kabetsuika, TypedBairitsuIsTakenInTheTenthsAHouseKeeps) {
  Show();
  Type("Emb36", QStringLiteral("1.25"));
  Type("Emb37", QStringLiteral("0.04"));
  Type("Esb10", QStringLiteral("2.45"));
  Type("Emb38", QStringLiteral("1.5"));
  Ok();
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(t.MenzaiTable[35].bairitsu, 1.3);
  EXPECT_EQ(t.MenzaiTable[36].bairitsu, 0.0);
  EXPECT_EQ(t.SujiTable[9].bairitsu, 2.5);
  EXPECT_EQ(t.MenzaiTable[37].bairitsu, 1.5);

  // Saved with the house and opened again: the same rows, the same bytes.
  const std::vector<uint8_t> saved = SaveDataFile(*doc);
  std::unique_ptr<Document> back = NewDocument();
  ASSERT_TRUE(LoadHouseBytes(saved, "walls.tyc", *back, ui));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(back->tables.MenzaiTable[35].bairitsu, 1.3);
  EXPECT_EQ(back->tables.SujiTable[9].bairitsu, 2.5);
  EXPECT_EQ(SaveDataFile(*back), saved);

  // Shown again in the format of the column: what was taken.
  Show();
  EXPECT_EQ(Text("Emb36"), " 1.30");
  EXPECT_EQ(Text("Emb37"), " 0.00");
  EXPECT_EQ(Text("Esb10"), " 2.50");
}

TEST_F(Kabetsuika, TypingStopsAtEachColumnsLimit) {
  Show();
  struct Limit {
    const char* edit;
    int chars;
  };
  for (Limit l : {Limit{"Emn35", 28}, Limit{"Emk35", 4}, Limit{"Emt35", 6}, Limit{"Emg35", 7},
                  Limit{"Emb35", 4}, Limit{"Ems35", 4}, Limit{"Emd35", 4}, Limit{"Esk10", 4},
                  Limit{"Eyn17", 28}, Limit{"Eyb17", 4}, Limit{"Ehb14", 4}}) {
    Type(l.edit, QString(40, QLatin1Char('7')));
    EXPECT_EQ(E(l.edit)->text().size(), l.chars) << l.edit;
  }
}

TEST_F(Kabetsuika, OkHasTheElementListsRebuiltFromTheRowsItCommitted) {
  // What the tables hold each time the dialog asks for the rebuild.
  std::vector<std::u16string> seen;
  dlg->RefillYousoCombos = [&] { seen.emplace_back(TextOf(t.MenzaiTable[34].symbol)); };
  Show();
  Type("Emk35", QString());
  Cancel();
  EXPECT_TRUE(seen.empty());
  Show();
  Type("Emk35", QString());
  Ok();
  EXPECT_EQ(seen, std::vector<std::u16string>{u""});
}

class KabetsuikaFile : public Kabetsuika {
 protected:
  QTemporaryDir dir;
  QString Path(const char* name) { return dir.filePath(QString::fromLatin1(name)); }
  void Chooser(const QString& open, const QString& save) {
    dlg->ChooseOpenFile = [open] { return open; };
    dlg->ChooseSaveFile = [save] { return save; };
  }
  void Put(const QString& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path.toStdString(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<uint8_t> Get(const QString& path) {
    std::ifstream f(path.toStdString(), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
  }
};

TEST_F(KabetsuikaFile, LoadFillsTheWorkingCopyByTheLockBoxes) {
  // A table file with facing rows No.3 and No.40 and a floor row changed.
  YousoWork w{};
  CopyTablesToWork(t, w);
  w.Menzai[2].tairyoku = 1.25;
  w.Menzai[39].tairyoku = 3.75;
  auto floor = std::make_unique<SpecTables>(t);
  floor->YukaShiyouBai[17] = 2.5;
  Put(Path("a.yd1"), WriteYd1(w, *floor));
  Chooser(Path("a.yd1"), QString());

  Show();
  QTest::mouseClick(dlg->Bload, Qt::LeftButton);
  EXPECT_EQ(Text("Emt3"), " 0.80");  // locked
  EXPECT_EQ(Text("Emt40"), " 3.75");
  EXPECT_EQ(Text("Eyb17"), " 2.50");
  Cancel();
  // The element rows were only in the working copy; the floor rows went
  // into the tables at once.
  EXPECT_EQ(t.MenzaiTable[39].tairyoku, 0.0);
  EXPECT_EQ(t.YukaShiyouBai[17], 2.5);

  Show();
  dlg->Cmc->setChecked(true);
  QTest::mouseClick(dlg->Bload, Qt::LeftButton);
  EXPECT_EQ(Text("Emt3"), " 1.25");
  Ok();
  EXPECT_EQ(t.MenzaiTable[2].tairyoku, 1.25);
  EXPECT_EQ(t.MenzaiTable[39].tairyoku, 3.75);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(KabetsuikaFile, AForeignFileIsRefusedWithAMessage) {
  YousoWork w{};
  CopyTablesToWork(t, w);
  w.Menzai[39].tairyoku = 3.75;
  std::vector<uint8_t> bytes = WriteYd1(w, t);
  bytes[2] = '2';
  Put(Path("joints.yd2"), bytes);
  Chooser(Path("joints.yd2"), QString());
  Show();
  QTest::mouseClick(dlg->Bload, Qt::LeftButton);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "読み込みエラー");
  EXPECT_EQ(Text("Emt40"), " 0.00");
  EXPECT_EQ(dlg->Work().Menzai[39].tairyoku, 0.0);
}

// Through the editor's 保存: a table file with a second name, its save in
// place stopped while its magic was zero, keeps its backup byte for byte,
// takes the rows shown and is told so; a file whose name is 255 bytes
// long (Japanese) saves twice, keeping the first as its backup, and loads.
TEST_F(KabetsuikaFile, SavesOverAStoppedSaveAndUnderTheLongestName) {
  const std::filesystem::path target = Path("walls.yd1").toStdString();
  const std::filesystem::path backup = Path("walls.BAK").toStdString();
  YousoWork w{};
  CopyTablesToWork(t, w);
  const std::vector<uint8_t> old = WriteYd1(w, t);
  test::RecordingUi silent;
  ASSERT_TRUE(test::StopWhileTheMagicIsZero(
      target, std::string(old.begin(), old.end()), Path("shared.yd1").toStdString(),
      [&] { SaveYd1File(target, w, t, silent); }));
  ASSERT_EQ(Get(Path("walls.BAK")), old);
  Show();
  Type("Emt36", QStringLiteral("4.25"));
  Chooser(QString(), Path("walls.yd1"));
  QTest::mouseClick(dlg->Bsave, Qt::LeftButton);
  EXPECT_EQ(Get(Path("walls.BAK")), old);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "保存");
  EXPECT_EQ(ui.messages[0].text,
            test::KeptBackupNote(backup.string()));
  for (const QString& name : {Path("walls.yd1"), Path("shared.yd1")}) {
    auto back = std::make_unique<SpecTables>();
    InitSpecTables(*back);
    YousoWork read{};
    ASSERT_EQ(ReadYd1(Get(name), {true, true, true}, read, *back), Yd1Fault::None);
    EXPECT_EQ(read.Menzai[35].tairyoku, 4.25);
  }

  const QString longest = dir.filePath(QString::fromStdString(test::NameOfBytes(255, true, ".yd1")));
  ui.messages.clear();
  Chooser(QString(), longest);
  QTest::mouseClick(dlg->Bsave, Qt::LeftButton);
  const std::vector<uint8_t> first = Get(longest);
  ASSERT_EQ(first.size(), 7099u);
  Type("Emt36", QStringLiteral("5.5"));
  QTest::mouseClick(dlg->Bsave, Qt::LeftButton);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Get(longest.chopped(4) + QStringLiteral(".BAK")), first);
  Chooser(longest, QString());
  Type("Emt36", QStringLiteral("1"));
  dlg->Cmc->setChecked(true);
  QTest::mouseClick(dlg->Bload, Qt::LeftButton);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Text("Emt36"), " 5.50");
}

TEST_F(KabetsuikaFile, SaveWritesTheRowsAsTheEditsShowThem) {
  Show();
  Type("Emt36", QStringLiteral("4.25"));
  Type("Eyb17", QStringLiteral("3"));  // the floor tab reaches the model only at OK
  // A cancelled save dialog still read the edits back.
  Chooser(QString(), QString());
  QTest::mouseClick(dlg->Bsave, Qt::LeftButton);
  EXPECT_EQ(dlg->Work().Menzai[35].tairyoku, 4.25);
  EXPECT_EQ(t.MenzaiTable[35].tairyoku, 0.0);

  Chooser(QString(), Path("out.yd1"));
  QTest::mouseClick(dlg->Bsave, Qt::LeftButton);
  const std::vector<uint8_t> saved = Get(Path("out.yd1"));
  ASSERT_EQ(saved.size(), 7099u);
  auto back = std::make_unique<SpecTables>();
  InitSpecTables(*back);
  YousoWork w{};
  ASSERT_EQ(ReadYd1(saved, {true, true, true}, w, *back), Yd1Fault::None);
  EXPECT_EQ(w.Menzai[35].tairyoku, 4.25);
  EXPECT_EQ(back->YukaShiyouBai[17], 0.0);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(KabetsuikaFile, SaveWritesBairitsuInTheTenthsItShows) {
  Show();
  Type("Emb36", QStringLiteral("1.25"));
  Chooser(Path("out.yd1"), Path("out.yd1"));
  QTest::mouseClick(dlg->Bsave, Qt::LeftButton);
  EXPECT_EQ(Text("Emb36"), " 1.30");
  const std::vector<uint8_t> saved = Get(Path("out.yd1"));
  ASSERT_EQ(saved.size(), 7099u);
  // Facing row No.36, its 壁倍率 after the symbol, 耐力 and 剛性.
  const std::size_t at = 4 + 35 * 89 + 37;
  EXPECT_EQ(std::string(saved.begin() + at, saved.begin() + at + 16), "            1300");
  // Read back: taken as it is, without a word.
  QTest::mouseClick(dlg->Bload, Qt::LeftButton);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(dlg->Work().Menzai[35].bairitsu, 1.3);
  EXPECT_EQ(Text("Emb36"), " 1.30");
}

// A value a house or a table file cannot keep (an element value below 0,
// any value beyond its field) is refused at OK and at 保存 with its place:
// the dialog stays open on the tab of the edit with every value typed, the
// tables and files stay as they were.
TEST_F(KabetsuikaFile, ValuesNoFileKeepsAreRefusedWithTheirPlace) {
  const struct {
    const char* edit;
    const char* typed;
    int tab;
    std::string text;
  } cases[] = {
      {"Emb36", "-1", 2, "面材 No.36 の壁倍率 -1 が範囲（0 〜 999.9）の外です。"},
      {"Emb36", "9999", 2, "面材 No.36 の壁倍率 9999 が範囲（0 〜 999.9）の外です。"},
      {"Emt35", "999999", 2, "面材 No.35 の耐力 999999 が範囲（0 〜 99999.999）の外です。"},
      {"Esg10", "-5", 3, "筋かい No.10 の剛性 -5 が範囲（0 〜 99999.999）の外です。"},
      {"Emt35", "-0.1", 2, "面材 No.35 の耐力 -0.1 が範囲（0 〜 99999.999）の外です。"},
      // The flags keep two characters, in a house file and in a table file.
      {"Ems36", "100", 2, "面材 No.36 の診断 100 が範囲（-9 〜 99）の外です。"},
      {"Emd40", "-10", 2, "面材 No.40 の表示 -10 が範囲（-9 〜 99）の外です。"},
      {"Ess11", "-10", 3, "筋かい No.11 の診断 -10 が範囲（-9 〜 99）の外です。"},
      // A floor row keeps 32 bits of thousandths; the edit takes four
      // characters.
      {"Eyb18", "1e7", 5,
       "床仕様 No.18 の床倍率 10000000 が範囲（-2147483.648 〜 2147483.647）の外です。"},
      {"Eyb21", "-3e6", 5,
       "床仕様 No.21 の床倍率 -3000000 が範囲（-2147483.648 〜 2147483.647）の外です。"},
      {"Ehb14", "9e99", 5,
       "火打ち No.14 の床倍率 9e+99 が範囲（-2147483.648 〜 2147483.647）の外です。"},
  };
  auto before = std::make_unique<SpecTables>(t);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edit + std::string(" ") + c.typed);
    ui.messages.clear();
    Show();
    dlg->PageControl1->setCurrentIndex(0);
    Type(c.edit, QString::fromLatin1(c.typed));
    Ok();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "壁耐力要素入力エラー");
    EXPECT_EQ(ui.messages[0].text, c.text + "\n\n値を入力し直して下さい。");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Error);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->PageControl1->currentIndex(), c.tab);
    EXPECT_EQ(dlg->focusWidget(), E(c.edit));
    EXPECT_EQ(Text(c.edit), c.typed);
    EXPECT_EQ(std::memcmp(&t, before.get(), sizeof t), 0);

    // 保存 refuses it too, and asks for no file.
    ui.messages.clear();
    dlg->PageControl1->setCurrentIndex(0);
    bool asked = false;
    dlg->ChooseSaveFile = [&] {
      asked = true;
      return Path("refused.yd1");
    };
    QTest::mouseClick(dlg->Bsave, Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.text + "\n\n値を入力し直して下さい。");
    EXPECT_FALSE(asked);
    EXPECT_FALSE(QFile::exists(Path("refused.yd1")));
    EXPECT_EQ(dlg->PageControl1->currentIndex(), c.tab);
    EXPECT_EQ(Text(c.edit), c.typed);
    Cancel();
  }
  // Put right, the value is taken.
  ui.messages.clear();
  Show();
  Type("Emb36", QStringLiteral("-1"));
  Ok();
  Type("Emb36", QStringLiteral("2"));
  Ok();
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(t.MenzaiTable[35].bairitsu, 2.0);
}

// A number edit whose text is not a number is refused at OK and at 保存
// naming the row and the field: its tab comes to the front with the text
// selected, the dialog stays open, no file is asked for, and neither the
// working copy nor the tables are written, also of the rows typed before.
TEST_F(KabetsuikaFile, ATextThatIsNotANumberIsRefusedWithItsRowAndField) {
  const struct {
    const char* edit;
    const char* typed;
    int tab;
    const char* field;
  } cases[] = {
      {"Emt35", "2.5abc", 2, "面材 No.35 の耐力"},
      {"Emg36", "3,1", 2, "面材 No.36 の剛性"},
      {"Emb36", "1.5倍", 2, "面材 No.36 の壁倍率"},
      {"Ems37", "x", 2, "面材 No.37 の診断"},
      {"Emd45", "２ａ", 2, "面材 No.45 の表示"},
      {"Esg10", "abc", 3, "筋かい No.10 の剛性"},
      {"Ess11", "1 1", 3, "筋かい No.11 の診断"},
      {"Eyb17", "0.9m", 5, "床仕様 No.17 の床倍率"},
      {"Ehb12", "e5", 5, "火打ち No.12 の床倍率"},
  };
  auto before = std::make_unique<SpecTables>(t);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edit + std::string(" ") + c.typed);
    ui.messages.clear();
    Show();
    // A row typed soundly, then the typo.
    Type("Emn40", QStringLiteral("構造用合板Y"));
    Type("Emt40", QStringLiteral("３．５"));
    Type(c.edit, QString::fromUtf8(c.typed));
    dlg->PageControl1->setCurrentIndex(0);
    auto work = std::make_unique<YousoWork>(dlg->Work());
    const std::string message = std::string(c.field) + "の入力値「" + c.typed +
                                "」は数値ではありません。\n\n数値を入力し直して下さい。";
    bool asked = false;
    dlg->ChooseSaveFile = [&] {
      asked = true;
      return Path("refused.yd1");
    };
    QTest::mouseClick(dlg->Bsave, Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "入力値確認");
    EXPECT_EQ(ui.messages[0].text, message);
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Error);
    EXPECT_FALSE(asked);
    EXPECT_FALSE(QFile::exists(Path("refused.yd1")));
    EXPECT_EQ(dlg->PageControl1->currentIndex(), c.tab);
    EXPECT_EQ(dlg->focusWidget(), E(c.edit));
    EXPECT_EQ(E(c.edit)->selectedText(), QString::fromUtf8(c.typed));
    EXPECT_EQ(std::memcmp(&dlg->Work(), work.get(), sizeof *work), 0);

    ui.messages.clear();
    dlg->PageControl1->setCurrentIndex(0);
    Ok();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, message);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->PageControl1->currentIndex(), c.tab);
    EXPECT_EQ(Text(c.edit), c.typed);
    EXPECT_EQ(std::memcmp(&dlg->Work(), work.get(), sizeof *work), 0);
    EXPECT_EQ(std::memcmp(&t, before.get(), sizeof t), 0);
    Cancel();
  }
  // Mended as the input method delivers it, the value is taken.
  ui.messages.clear();
  Show();
  Type("Emg36", QStringLiteral("3,1"));
  Ok();
  ASSERT_EQ(ui.messages.size(), 1u);
  Type("Emg36", QStringLiteral("３１０"));
  Ok();
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  EXPECT_EQ(t.MenzaiTable[35].gousei, 310.0);
}

// A flag is kept in whole units: a fraction typed into it is taken by its
// whole part (truncated toward zero), the same in every flag column, and the
// edit shows what was taken.
TEST_F(KabetsuikaFile, AFractionTypedIntoAFlagIsTakenByItsWholePart) {
  const struct {
    const char* edit;
    const char* typed;
    const char* shown;
    std::function<int32_t(const SpecTables&)> kept;
    int want;
  } cases[] = {
      {"Ems35", "1.9", "1", [](const SpecTables& x) { return x.MenzaiTable[34].shindan; }, 1},
      {"Emd35", "２．５", "2", [](const SpecTables& x) { return x.MenzaiTable[34].hyouji; }, 2},
      {"Ess10", "-1.5", "-1", [](const SpecTables& x) { return x.SujiTable[9].shindan; }, -1},
      {"Emd36", "0.99", "0", [](const SpecTables& x) { return x.MenzaiTable[35].hyouji; }, 0},
      {"Ems36", "２", "２", [](const SpecTables& x) { return x.MenzaiTable[35].shindan; }, 2},
  };
  Show();
  for (const auto& c : cases) Type(c.edit, QString::fromUtf8(c.typed));
  Chooser(QString(), Path("flags.yd1"));
  QTest::mouseClick(dlg->Bsave, Qt::LeftButton);
  EXPECT_TRUE(ui.messages.empty());
  for (const auto& c : cases) EXPECT_EQ(Text(c.edit), c.shown) << c.edit;
  Ok();
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  for (const auto& c : cases) EXPECT_EQ(c.kept(t), c.want) << c.edit;
  // The table file holds what was taken.
  auto back = std::make_unique<SpecTables>();
  InitSpecTables(*back);
  YousoWork w{};
  CopyTablesToWork(*back, w);
  ASSERT_EQ(ReadYd1(Get(Path("flags.yd1")), {}, w, *back), Yd1Fault::None);
  EXPECT_EQ(w.Menzai[34].shindan, 1);
  EXPECT_EQ(w.Menzai[34].hyouji, 2);
  EXPECT_EQ(w.Suji[9].shindan, -1);
  EXPECT_EQ(w.Menzai[35].hyouji, 0);
}

// A flag at either end of what its two characters keep is taken, and a
// house and a table file keep it as typed.
TEST_F(KabetsuikaFile, FlagsAtTheEndsOfTheirFieldsAreTakenAndKept) {
  Show();
  Type("Ems36", QStringLiteral("99"));
  Type("Emd36", QStringLiteral("-9"));
  Type("Ess10", QStringLiteral("-9"));
  Type("Emd37", QStringLiteral("99"));
  Chooser(QString(), Path("flags.yd1"));
  QTest::mouseClick(dlg->Bsave, Qt::LeftButton);
  Ok();
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(t.MenzaiTable[35].shindan, 99);
  EXPECT_EQ(t.MenzaiTable[35].hyouji, -9);
  EXPECT_EQ(t.SujiTable[9].shindan, -9);
  EXPECT_EQ(t.MenzaiTable[36].hyouji, 99);

  auto back = std::make_unique<SpecTables>();
  InitSpecTables(*back);
  YousoWork w{};
  CopyTablesToWork(*back, w);
  ASSERT_EQ(ReadYd1(Get(Path("flags.yd1")), {}, w, *back), Yd1Fault::None);
  EXPECT_EQ(w.Menzai[35].shindan, 99);
  EXPECT_EQ(w.Menzai[35].hyouji, -9);
  EXPECT_EQ(w.Suji[9].shindan, -9);
  EXPECT_EQ(w.Menzai[36].hyouji, 99);

  const std::vector<uint8_t> saved = SaveDataFile(*doc);
  std::unique_ptr<Document> house = NewDocument();
  ASSERT_TRUE(LoadHouseBytes(saved, "flags.tyc", *house, ui));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(house->tables.MenzaiTable[35].shindan, 99);
  EXPECT_EQ(house->tables.MenzaiTable[35].hyouji, -9);
  EXPECT_EQ(house->tables.SujiTable[9].shindan, -9);
  EXPECT_EQ(house->tables.MenzaiTable[36].hyouji, 99);
  EXPECT_EQ(SaveDataFile(*house), saved);
}

// Every 床倍率 a house keeps is taken, whatever its sign, up to either end
// of its field: typed, or held by the house and shown. The table file
// saved with such rows reads back as saved, and so does the house.
TEST_F(KabetsuikaFile, FloorValuesAHouseKeepsAreTakenAndSaved) {
  t.YukaShiyouBai[20] = 2147483.647;
  t.HiuchiBai[13] = -2147483.648;
  Show();
  Type("Eyb18", QStringLiteral("-1"));
  Type("Eyb19", QStringLiteral("2e6"));
  Type("Ehb11", QStringLiteral("-2e6"));
  Ok();
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(t.YukaShiyouBai[18], -1.0);
  EXPECT_EQ(t.YukaShiyouBai[19], 2000000.0);
  EXPECT_EQ(t.HiuchiBai[11], -2000000.0);
  EXPECT_EQ(t.YukaShiyouBai[20], 2147483.647);
  EXPECT_EQ(t.HiuchiBai[13], -2147483.648);

  Show();
  Chooser(QString(), Path("floor.yd1"));
  QTest::mouseClick(dlg->Bsave, Qt::LeftButton);
  EXPECT_TRUE(ui.messages.empty());
  auto back = std::make_unique<SpecTables>();
  InitSpecTables(*back);
  YousoWork w{};
  std::string reason;
  ASSERT_EQ(ReadYd1(Get(Path("floor.yd1")), {}, w, *back, &reason), Yd1Fault::None) << reason;
  EXPECT_EQ(back->YukaShiyouBai[18], -1.0);
  EXPECT_EQ(back->YukaShiyouBai[20], 2147483.647);
  EXPECT_EQ(back->HiuchiBai[11], -2000000.0);
  EXPECT_EQ(back->HiuchiBai[13], -2147483.648);

  const std::vector<uint8_t> saved = SaveDataFile(*doc);
  std::unique_ptr<Document> house = NewDocument();
  ASSERT_TRUE(LoadHouseBytes(saved, "floors.tyc", *house, ui));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(house->tables.YukaShiyouBai[20], 2147483.647);
  EXPECT_EQ(house->tables.HiuchiBai[13], -2147483.648);
  EXPECT_EQ(SaveDataFile(*house), saved);
}

}  // namespace
}  // namespace vk
