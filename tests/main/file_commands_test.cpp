// The file commands on a real window: scripted file dialogs and message
// boxes, real files in a folder of the test's own.
#include "main/file_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "calc/chain.h"
#include "main/sheet.h"
#include "main/vorkelan_form.h"
#include "model/datafile.h"
#include "model/document.h"
#include "platform/file_dialog.h"
#include "platform/instance_lock.h"
#include "support/failing_file_calls.h"
#include "support/full_house.h"
#include "support/long_names.h"
#include "support/old_layouts.h"
#include "support/recording_ui.h"

namespace {

namespace fs = std::filesystem;
using vk::MsgAnswer;
using vk::test::FailingCalls;

std::string Read(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}
void Write(const fs::path& p, const std::vector<uint8_t>& b) {
  std::ofstream f(p, std::ios::binary);
  f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}
std::string Str(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }

// A house of a few walls in the middle of the grid, so opening it asks
// nothing.
std::unique_ptr<vk::Document> CentredHouse() {
  auto d = vk::NewDocument();
  auto w = vk::test::ZeroRecord<vk::KabeRec>();
  w.x1 = 96, w.y1 = 96, w.x2 = 104, w.y2 = 96;
  vk::test::AppendBytes(d->model.Kabe, 0, 0, w);
  w.x1 = 104, w.y2 = 104;
  vk::test::AppendBytes(d->model.Kabe, 0, 0, w);
  return d;
}

class FileCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TvorkelanForm>(ui, lock, QStringList{"vorkelan"});
    form->Files().SetDialogs(dialogs);
    form->ShowGaiyouDialog = [this] {
      ++gaiyouShown;
      gaiyouMustOkSeen = form->Doc()->view.GaiyouMustOk;
    };
    form->RefillYousoCombos = [this] { ++refills; };
  }
  fs::path Path(const std::string& name) const { return fs::path(dir.path().toStdString()) / name; }
  static QString Q(const fs::path& p) { return QString::fromStdString(p.string()); }
  vk::Document& Doc() { return *form->Doc(); }
  // Opens `p` through 開く, the dialog answering with it.
  void Open(const fs::path& p) {
    dialogs.answers.push_back(Q(p));
    form->FileOpen1->trigger();
  }
  std::size_t Entries() const {
    const fs::path d(dir.path().toStdString());
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(d), fs::directory_iterator()));
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> c;
    for (const auto& m : ui.messages) c.push_back(m.caption);
    return c;
  }

  QTemporaryDir dir;
  QTemporaryDir lockDir;
  vk::platform::InstanceLock lock{lockDir.path().toStdString(), "Vorkelan2025"};
  vk::test::RecordingUi ui;
  vk::platform::ScriptedFileDialogs dialogs;
  std::unique_ptr<TvorkelanForm> form;
  int gaiyouShown = 0;
  int gaiyouMustOkSeen = -1;
  int refills = 0;
};

TEST_F(FileCommandsTest, MenuAndButtonsAreThere) {
  EXPECT_EQ(form->FileNew1->text(), QStringLiteral("新規作成(&N)"));
  EXPECT_EQ(form->FileNew1->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
  EXPECT_EQ(form->FileOpen1->text(), QStringLiteral("開く(&O)..."));
  EXPECT_EQ(form->FileOpen1->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
  EXPECT_EQ(form->FileSaveItem->text(), QStringLiteral("上書き保存(&S)"));
  EXPECT_EQ(form->FileSaveItem->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
  EXPECT_EQ(form->Buwagaki->text(), QStringLiteral("上書"));
  EXPECT_EQ(form->Bhozon->text(), QStringLiteral("保存"));
  EXPECT_EQ(form->FileSave1->text(), QStringLiteral("保存(&S)"));
}

TEST_F(FileCommandsTest, OpensEveryLayout) {
  struct Fixture {
    std::string name;
    std::vector<uint8_t> bytes;
  };
  std::vector<Fixture> fixtures = {{"current.tyc", vk::SaveDataFile(*CentredHouse())}};
  const char* const extension[] = {"ytb", ".tyb", "yta", ".ty3", "ty0", ".TY0", "ty2", ".ty2"};
  // (The seeds of values the current layout keeps otherwise open with a
  // message and modified, as the model tests check.)
  for (const vk::test::SeedFile& s : vk::test::OldLayoutSeeds())
    for (int i = 0; i < 8; i += 2)
      if (s.target == extension[i] && fixtures.size() < 10 &&
          s.name.find("soil_class") == std::string::npos)
        fixtures.push_back({s.target + "_" + s.name + extension[i + 1], s.bytes});
  ASSERT_GE(fixtures.size(), 5u);
  for (const Fixture& f : fixtures) {
    SCOPED_TRACE(f.name);
    const fs::path p = Path(f.name);
    Write(p, f.bytes);
    ui.messages.clear();
    ui.answers.assign({MsgAnswer::No});  // no re-centring
    gaiyouShown = 0;
    refills = 0;
    Doc().view.DataModified = 0;
    Open(p);
    EXPECT_EQ(form->DataFileName, p.string());
    EXPECT_EQ(form->windowTitle().toStdString(), "Vorkelan2025 [" + p.string() + "]");
    EXPECT_EQ(Doc().view.DataModified, 0);
    EXPECT_EQ(gaiyouShown, 1);
    EXPECT_EQ(gaiyouMustOkSeen, 1);
    // Every layout brings element rows: the wall dialogs' lists follow.
    EXPECT_EQ(refills, 1);
    for (const std::string& c : Captions()) EXPECT_EQ(c, "データ位置の問い合わせ");
  }
  // The open dialog offered the filters of the program.
  ASSERT_FALSE(dialogs.opens.empty());
  EXPECT_EQ(dialogs.opens[0].filters.front(), QStringLiteral("改修ファイル (*.tyc)"));
  EXPECT_EQ(dialogs.opens[0].filters.size(), 6);
}

TEST_F(FileCommandsTest, AFileNoReaderTakesChangesNothing) {
  const fs::path good = Path("good.tyc");
  Write(good, vk::SaveDataFile(*CentredHouse()));
  Open(good);
  Doc().view.DataModified = 0;
  const std::vector<uint8_t> before = vk::SaveDataFile(Doc());
  // A 2004 file under a foreign extension, an unknown magic, a damaged file.
  std::vector<uint8_t> ty0 = vk::test::OldLayoutSeeds().front().bytes;
  for (const vk::test::SeedFile& s : vk::test::OldLayoutSeeds())
    if (s.target == "ty0") ty0 = s.bytes;
  std::vector<uint8_t> damaged = before;
  damaged[12002 + 1] = 'X';
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* caption;
  } cases[] = {
      {"old.ty1", ty0, "読み込みエラー"},
      {"zip.tyc", {'P', 'K', 3, 4, 0, 0}, "読み込みエラー"},
      {"damaged.tyc", damaged, "読込ファイルエラー"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(Path(c.name), c.bytes);
    ui.messages.clear();
    gaiyouShown = 0;
    Open(Path(c.name));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, c.caption);
    // The message names the file on a line of its own.
    EXPECT_NE(ui.messages[0].text.find("\n\n" + Path(c.name).string()), std::string::npos);
    EXPECT_EQ(form->DataFileName, good.string());
    EXPECT_TRUE(vk::SaveDataFile(Doc()) == before);
    EXPECT_EQ(gaiyouShown, 0);  // the command ends at the message
  }
  // A FIFO is refused at once (never waited on), with the reason.
  const fs::path fifo = Path("pipe.tyc");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ui.messages.clear();
  Open(fifo);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "読み込みエラー");
  EXPECT_EQ(ui.messages[0].text,
            "読み込み出来ないファイルです。\n\n" + fifo.string() + "\n通常のファイルではありません。");
  EXPECT_EQ(form->DataFileName, good.string());
  EXPECT_TRUE(vk::SaveDataFile(Doc()) == before);
}

// A save over a house with a second name, stopped half-way, leaves the
// file without its magic and the backup beside it: 開く says so and names
// the backup, and the house shown stays; the backup then opens; a start
// with the file on the command line says the same.
TEST_F(FileCommandsTest, AnInterruptedSaveNamesItsBackup) {
  const fs::path good = Path("good.tyc");
  Write(good, vk::SaveDataFile(*CentredHouse()));
  Open(good);
  Doc().view.DataModified = 0;
  const std::vector<uint8_t> before = vk::SaveDataFile(Doc());
  auto house = CentredHouse();
  house->model.Kaidaka[0][0] = 2.75;
  const std::vector<uint8_t> old = vk::SaveDataFile(*house);
  house->model.Kaidaka[0][0] = 3.25;
  const fs::path target = Path("linked.tyc");
  vk::test::RecordingUi saveUi;
  ASSERT_TRUE(vk::test::StopWhileTheMagicIsZero(target, Str(old), Path("other.tyc"), [&] {
    vk::SaveDataFileToPath(*house, target, saveUi);
  }));
  const std::string said = "読み込み出来ないファイルです。\n\n" + target.string() +
                           "\n保存の途中で中断されたファイルです（先頭の 4 バイトが 0 のままです）。"
                           "\n\n保存前のデータはバックアップにあります。バックアップを開いて下さい。\n" +
                           Path("linked.BAK").string();
  ui.messages.clear();
  gaiyouShown = 0;
  Open(target);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "読み込みエラー");
  EXPECT_EQ(ui.messages[0].text, said);
  EXPECT_EQ(form->DataFileName, good.string());
  EXPECT_TRUE(vk::SaveDataFile(Doc()) == before);
  EXPECT_EQ(Doc().view.DataModified, 0);
  EXPECT_EQ(gaiyouShown, 0);  // the command ends at the message

  // Its other name has no backup beside it: the same interrupted save,
  // its backup beside the name the house was saved under.
  ui.messages.clear();
  Open(Path("other.tyc"));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "読み込みエラー");
  EXPECT_EQ(ui.messages[0].text,
            "読み込み出来ないファイルです。\n\n" + Path("other.tyc").string() +
                "\n保存の途中で中断されたファイルです（先頭の 4 バイトが 0 のままです）。"
                "\n\n保存前のデータは、この家を保存したときの名前の横のバックアップ"
                "（同じ名前で拡張子が .BAK のファイル）にあります。そのバックアップを開いて下さい。");
  EXPECT_EQ(form->DataFileName, good.string());
  EXPECT_TRUE(vk::SaveDataFile(Doc()) == before);
  EXPECT_EQ(gaiyouShown, 0);

  // The backup it names opens: the house before the save.
  ui.messages.clear();
  Open(Path("linked.BAK"));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(form->DataFileName, Path("linked.BAK").string());
  EXPECT_EQ(vk::SaveDataFile(Doc()), old);

  ui.messages.clear();
  auto started = std::make_unique<TvorkelanForm>(ui, lock, QStringList{"vorkelan", Q(target)});
  started->resize(800, 600);
  started->show();
  QTRY_VERIFY(!ui.messages.empty());
  EXPECT_EQ(ui.messages[0].caption, "読み込みエラー");
  EXPECT_EQ(ui.messages[0].text, said);
}

// After a save in place was stopped on a house with two names, the next
// save onto it never replaces the backup that holds the house from before
// the stop: 上書き保存 of another house onto it (opened as a.ty3, saved as
// a.tyc) and 名前を付けて保存 of the backup itself onto it, as the open
// command advises, each keep a.BAK byte for byte, write the house under
// both names, and say that the backup was kept.
TEST_F(FileCommandsTest, ASaveOntoAStoppedSaveKeepsItsBackup) {
  const fs::path target = Path("a.tyc"), other = Path("b.tyc"), backup = Path("a.BAK");
  auto before = CentredHouse();
  before->model.Kaidaka[0][0] = 2.75;
  const std::vector<uint8_t> old = vk::SaveDataFile(*before);
  auto half = CentredHouse();
  half->model.Kaidaka[0][0] = 3.5;
  const std::string note =
      vk::test::KeptBackupNote(backup.string());
  for (const bool overwrite : {true, false}) {
    SCOPED_TRACE(overwrite ? "上書き保存 of a.ty3" : "名前を付けて保存 of a.BAK");
    vk::SilentUserInterface silent;
    ASSERT_TRUE(vk::test::StopWhileTheMagicIsZero(target, Str(old), other, [&] {
      vk::SaveDataFileToPath(*half, target, silent);
    }));
    ASSERT_EQ(Read(backup), Str(old));
    ui.messages.clear();
    if (overwrite) {
      auto another = CentredHouse();
      another->model.Kaidaka[0][0] = 3.25;
      Write(Path("a.ty3"), vk::SaveDataFile(*another));
      Open(Path("a.ty3"));
      ASSERT_TRUE(ui.messages.empty());
      form->Buwagaki->click();
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].caption, "上書き保存");
      EXPECT_EQ(ui.messages[0].text, "同名のファイル名で保存しました。\n\n" + note);
    } else {
      Open(backup);
      ASSERT_TRUE(ui.messages.empty());
      dialogs.answers.push_back(Q(target));
      form->Bhozon->click();
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].caption, "保存");
      EXPECT_EQ(ui.messages[0].text, note);
    }
    EXPECT_EQ(form->DataFileName, target.string());
    EXPECT_EQ(Read(backup), Str(old)) << "the house from before the stop was lost";
    const std::string saved = Str(vk::SaveDataFile(Doc()));
    EXPECT_EQ(Read(target), saved);
    EXPECT_EQ(Read(other), saved);
    ui.messages.clear();
    Open(target);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(form->DataFileName, target.string());
    EXPECT_EQ(Str(vk::SaveDataFile(Doc())), saved);
  }
}

// 上書き保存 of a.tyc while a.yd1, which shares a.BAK, is a table file
// with a second name whose save in place was stopped: a.BAK keeps the
// table from before the stop, the house is written, and the message says
// that no backup was made and why. Where a.BAK is a folder, 上書き保存 is
// refused naming the folder, and the house stays as it was.
TEST_F(FileCommandsTest, OverwriteSaveKeepsTheBackupOfAStoppedTableFileAndNamesAFolderInTheWay) {
  const fs::path target = Path("a.tyc"), table = Path("a.yd1"), backup = Path("a.BAK");
  auto house = CentredHouse();
  house->model.Kaidaka[0][0] = 3.25;
  Write(target, vk::SaveDataFile(*house));
  const std::string oldTable(6000, 't'), newTable(9000, 'n');
  ASSERT_TRUE(vk::test::StopWhileTheMagicIsZero(table, oldTable, Path("b.yd1"), [&] {
    vk::WriteFileReplacing(
        table,
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(newTable.data()), newTable.size()),
        true);
  }));
  ASSERT_EQ(Read(backup), oldTable);
  Open(target);
  ASSERT_TRUE(ui.messages.empty());
  Doc().model.Kaidaka[0][0] = 2.5;
  form->Buwagaki->click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "上書き保存");
  EXPECT_EQ(ui.messages[0].text, "同名のファイル名で保存しました。\n\n" +
                                     vk::test::SiblingStoppedNote(table, backup));
  EXPECT_EQ(Read(backup), oldTable) << "the table from before the stop was lost";
  const std::string saved = Str(vk::SaveDataFile(Doc()));
  EXPECT_EQ(Read(target), saved);

  fs::remove(backup);
  fs::create_directories(backup);
  Doc().model.Kaidaka[0][0] = 2.75;
  Doc().view.DataModified = 1;
  ui.messages.clear();
  form->Buwagaki->click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "保存エラー");
  EXPECT_EQ(ui.messages[0].text,
            "ファイルを保存できませんでした。\n\n" + backup.string() + "\nフォルダです。");
  EXPECT_EQ(Read(target), saved);
  EXPECT_EQ(Doc().view.DataModified, 1);
}

// Houses whose names are 250 and 255 bytes long (ASCII and Japanese) open,
// take 上書き保存 twice, the second keeping the first as the backup, and
// open again; nothing is left beside them.
TEST_F(FileCommandsTest, NamesOfTheFullLengthOpenSaveTwiceAndOpenAgain) {
  const fs::path folder(dir.path().toStdString());
  if (vk::FileNameLimit(folder) != 255) GTEST_SKIP() << "names not limited to 255 bytes";
  for (const std::size_t bytes : {250u, 255u})
    for (const bool japanese : {false, true}) {
      SCOPED_TRACE(std::to_string(bytes) + (japanese ? " bytes, Japanese" : " bytes"));
      for (const auto& e : fs::directory_iterator(folder)) fs::remove(e.path());
      const std::string name = vk::test::NameOfBytes(bytes, japanese, ".tyc");
      const fs::path p = Path(name);
      Write(p, vk::SaveDataFile(*CentredHouse()));
      ui.messages.clear();
      Open(p);
      ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].text;
      ASSERT_EQ(form->DataFileName, p.string());
      Doc().model.Kaidaka[0][0] = 3.0;
      form->Buwagaki->click();
      const std::string first = Read(p);
      EXPECT_EQ(first, Str(vk::SaveDataFile(Doc())));
      Doc().model.Kaidaka[0][0] = 3.5;
      form->Buwagaki->click();
      ASSERT_EQ(ui.messages.size(), 2u);
      for (const auto& m : ui.messages) {
        EXPECT_EQ(m.caption, "上書き保存");
        EXPECT_EQ(m.text, file_texts::kOverwriteText);
      }
      EXPECT_EQ(Read(Path(name.substr(0, name.size() - 4) + ".BAK")), first);
      const std::string second = Str(vk::SaveDataFile(Doc()));
      EXPECT_EQ(Read(p), second);
      EXPECT_EQ(Entries(), 2u);
      ui.messages.clear();
      Open(p);
      EXPECT_TRUE(ui.messages.empty());
      EXPECT_EQ(Str(vk::SaveDataFile(Doc())), second);
      EXPECT_EQ(Doc().model.Kaidaka[0][0], 3.5);
    }
}

TEST_F(FileCommandsTest, CancellingTheOpenDialogStillShowsTheOverview) {
  form->FileOpen1->trigger();  // the script is empty: cancelled
  EXPECT_EQ(dialogs.opens.size(), 1u);
  EXPECT_EQ(gaiyouShown, 1);
  EXPECT_EQ(form->DataFileName, "無題");
}

TEST_F(FileCommandsTest, NewAndOpenAskOnlyWhenModified) {
  Doc().view.DataModified = 1;
  ui.answers.assign({MsgAnswer::No});
  form->FileOpen1->trigger();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "読込");
  EXPECT_TRUE(dialogs.opens.empty());
  EXPECT_EQ(gaiyouShown, 0);

  ui.answers.assign({MsgAnswer::No});
  form->FileNew1->trigger();
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].caption, "終了");
  EXPECT_EQ(ui.messages[1].text, file_texts::kNewText);
  EXPECT_EQ(Doc().view.DataModified, 1);

  // はい: a new, untitled house; the overview dialog must be closed by OK.
  ui.messages.clear();
  form->DataFileName = "x.tyc";
  Doc().view.DataModified = 1;
  Doc().model.Kabe.count[0][0] = 1;
  form->FileNew1->trigger();
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(form->DataFileName, "無題");
  EXPECT_EQ(Doc().model.Kabe.count[0][0], 0);
  EXPECT_EQ(Doc().view.DataModified, 0);
  EXPECT_EQ(gaiyouMustOkSeen, 1);

  ui.messages.clear();
  form->FileNew1->trigger();  // not modified: no question
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FileCommandsTest, SaveAsWritesAJapaneseNameAndOpensItAgain) {
  vk::test::FillFullHouse(Doc(), 1);
  Doc().view.DataModified = 1;
  const fs::path p = Path("木造住宅 診断.tyc");
  dialogs.answers.push_back(Q(p));
  form->Bhozon->click();
  ASSERT_EQ(dialogs.saves.size(), 1u);
  EXPECT_TRUE(dialogs.saves[0].initialPath.isEmpty());  // untitled: no name offered
  EXPECT_EQ(dialogs.saves[0].defaultSuffix, QStringLiteral("tyc"));
  EXPECT_EQ(dialogs.saves[0].filters.front(), QStringLiteral("耐震ファイル (*.tyc)"));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Read(p), Str(vk::SaveDataFile(Doc())));
  EXPECT_EQ(form->DataFileName, p.string());
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Vorkelan2025 [") + Q(p) + "]");
  EXPECT_EQ(Doc().view.DataModified, 0);

  // The next save offers the name; the house read back is the same.
  const std::string saved = Read(p);
  dialogs.answers.push_back(Q(p));
  form->FileSaveAs1->trigger();
  EXPECT_EQ(dialogs.saves[1].initialPath, Q(p));
  EXPECT_EQ(Read(Path("木造住宅 診断.BAK")), saved);
  ui.answers.assign({MsgAnswer::No});
  Open(p);
  EXPECT_EQ(Str(vk::SaveDataFile(Doc())), saved);
}

TEST_F(FileCommandsTest, OverwriteKeepsOneBackupOfTheStateBefore) {
  const fs::path p = Path("house.tyc");
  Write(p, vk::SaveDataFile(*CentredHouse()));
  Open(p);
  const std::string first = Read(p);
  Doc().model.Kabe.count[0][0] = 1;
  Doc().view.DataModified = 1;
  ui.messages.clear();
  form->Buwagaki->click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "上書き保存");
  EXPECT_EQ(ui.messages[0].text, file_texts::kOverwriteText);
  EXPECT_EQ(Read(Path("house.BAK")), first);
  const std::string second = Read(p);
  EXPECT_EQ(second, Str(vk::SaveDataFile(Doc())));
  EXPECT_EQ(Doc().view.DataModified, 0);

  Doc().model.Kabe.count[0][0] = 0;
  form->FileSaveItem->trigger();
  EXPECT_EQ(Read(Path("house.BAK")), second);
  EXPECT_EQ(Entries(), 2u);  // the house and one backup
}

TEST_F(FileCommandsTest, OverwriteOfAnOlderLayoutWritesTheCurrentOneBesideIt) {
  const fs::path old = Path("house.ty3");
  Write(old, vk::SaveDataFile(*CentredHouse()));
  Open(old);
  const std::string oldBytes = Read(old);
  form->Buwagaki->click();
  EXPECT_EQ(Read(old), oldBytes);
  EXPECT_EQ(Read(Path("house.tyc")), Str(vk::SaveDataFile(Doc())));
  EXPECT_FALSE(fs::exists(Path("house.BAK")));  // no house.tyc existed
  EXPECT_EQ(form->DataFileName, Path("house.tyc").string());
  EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral("house.tyc]")));
}

TEST_F(FileCommandsTest, AnUntitledOverwriteAsksForANameAndWritesNothing) {
  Doc().view.DataModified = 1;
  form->FileSaveItem->trigger();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "ファイル名がありません");
  EXPECT_EQ(ui.messages[0].text, "「名前を付けて保存」でファイル名を付けて下さい。");
  EXPECT_EQ(Entries(), 0u);
  EXPECT_EQ(Doc().view.DataModified, 1);
}

TEST_F(FileCommandsTest, TheCloseQuestionsThreeAnswers) {
  form->show();
  // キャンセル: stays open.
  Doc().view.DataModified = 1;
  ui.answers.assign({MsgAnswer::Cancel});
  EXPECT_FALSE(form->close());
  EXPECT_TRUE(form->isVisible());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "終了");
  EXPECT_EQ(ui.messages[0].text, file_texts::kCloseText);
  EXPECT_EQ(ui.messages[0].buttons, vk::MsgButtons::YesNoCancel);
  EXPECT_TRUE(lock.Holding());

  // はい, then the save dialog cancelled: stays open.
  ui.answers.assign({MsgAnswer::Yes});
  EXPECT_FALSE(form->close());
  EXPECT_TRUE(form->isVisible());

  // はい and a name: written, then closed.
  const fs::path p = Path("closing.tyc");
  ui.answers.assign({MsgAnswer::Yes});
  dialogs.answers.push_back(Q(p));
  EXPECT_TRUE(form->close());
  EXPECT_EQ(Read(p), Str(vk::SaveDataFile(Doc())));
  EXPECT_FALSE(lock.Holding());

  // いいえ: closed without saving.
  form->show();
  Doc().view.DataModified = 1;
  ui.answers.assign({MsgAnswer::No});
  EXPECT_TRUE(form->close());
  EXPECT_EQ(Entries(), 1u);
  // Not modified: no question.
  form->show();
  Doc().view.DataModified = 0;
  ui.messages.clear();
  EXPECT_TRUE(form->close());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FileCommandsTest, FailedSavesAreReportedAndLoseNothing) {
  const fs::path p = Path("house.tyc");
  Write(p, vk::SaveDataFile(*CentredHouse()));
  Open(p);
  const std::string before = Read(p);
  Doc().model.Kabe.count[0][0] = 1;
  Doc().view.DataModified = 1;
  struct Case {
    const char* name;
    FailingCalls::Step step;
    int error;
    const char* reason;
    const char* named;  // the file the message names: the backup where it failed
  } cases[] = {
      {"a read-only folder", FailingCalls::Step::Open, EACCES, "アクセス権がありません。",
       "house.tyc"},
      {"a full disk", FailingCalls::Step::Write, ENOSPC, "ディスクの空き容量が足りません。",
       "house.tyc"},
      {"the close", FailingCalls::Step::Close, EIO, "入出力エラーが起きました。", "house.tyc"},
      {"the backup rename", FailingCalls::Step::RenameToBackup, EPERM,
       "アクセス権がありません。", "house.BAK"},
  };
  form->show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FailingCalls calls;
    calls.failAt = c.step;
    calls.error = c.error;
    calls.writeLimit = 1000;
    vk::ScopedFileSystemCalls use(calls);
    // 上書き保存, 保存, and the save of the close question.
    for (int command = 0; command < 3; ++command) {
      ui.messages.clear();
      if (command == 0) form->Buwagaki->click();
      if (command == 1) {
        dialogs.answers.push_back(Q(p));
        form->Bhozon->click();
      }
      if (command == 2) {
        ui.answers.assign({MsgAnswer::Yes});
        dialogs.answers.push_back(Q(p));
        EXPECT_FALSE(form->close());
        EXPECT_TRUE(form->isVisible());
      }
      const auto& last = ui.messages.back();
      EXPECT_EQ(last.caption, "保存エラー");
      EXPECT_EQ(last.text,
                "ファイルを保存できませんでした。\n\n" + Path(c.named).string() + "\n" + c.reason);
      for (const auto& m : ui.messages) EXPECT_NE(m.caption, "上書き保存");
      EXPECT_EQ(Doc().view.DataModified, 1);
      EXPECT_EQ(Read(p), before);
      EXPECT_FALSE(fs::exists(Path("house.BAK")));
      EXPECT_EQ(Entries(), 1u);
    }
  }
  // A real read-only folder, where the system refuses it.
  if (::geteuid() != 0) {
    fs::permissions(Path(""), fs::perms::owner_read | fs::perms::owner_exec);
    ui.messages.clear();
    form->Buwagaki->click();
    EXPECT_EQ(ui.messages.back().caption, "保存エラー");
    fs::permissions(Path(""), fs::perms::owner_all);
  }
}

TEST_F(FileCommandsTest, SavingThroughALinkAndOverAPrivateFile) {
  fs::create_directories(Path("real"));
  Write(Path("real/house.tyc"), {'o', 'l', 'd'});
  ASSERT_EQ(::chmod(Path("real/house.tyc").c_str(), 0600), 0);
  fs::create_symlink("real/house.tyc", Path("link.tyc"));
  dialogs.answers.push_back(Q(Path("link.tyc")));
  form->Bhozon->click();
  EXPECT_TRUE(fs::is_symlink(Path("link.tyc")));
  EXPECT_EQ(Read(Path("real/house.tyc")), Str(vk::SaveDataFile(Doc())));
  EXPECT_EQ(Read(Path("real/house.BAK")), "old");
  struct stat st {};
  ASSERT_EQ(::stat(Path("real/house.tyc").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(FileCommandsTest, OutOfTableCodesOpenWithTheMessageComputeAndSaveUnchanged) {
  auto house = CentredHouse();
  auto c = vk::test::ZeroRecord<vk::HashiraRec>();
  c.x = 96, c.y = 96, c.kind = 1, c.setsu = 31, c.sectionX = 2, c.sectionY = 9;
  vk::test::AppendBytes(house->model.Hashira, 0, 0, c);
  house->model.Kabe.rec[0][0][0].facingRowA = 50;
  const std::vector<uint8_t> bytes = vk::SaveDataFile(*house);
  Write(Path("old.tyc"), bytes);
  Open(Path("old.tyc"));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "読込ファイル確認");
  EXPECT_EQ(form->DataFileName, Path("old.tyc").string());
  vk::RunSheetPaintCalculation(Doc(), ui);
  form->Sheet->repaint();
  dialogs.answers.push_back(Q(Path("copy.tyc")));
  form->Bhozon->click();
  EXPECT_EQ(Read(Path("copy.tyc")), Str(bytes));
}

TEST_F(FileCommandsTest, AHouseNearLine20IsOfferedTheMiddle) {
  auto house = vk::NewDocument();
  auto w = vk::test::ZeroRecord<vk::KabeRec>();
  w.x1 = 20, w.y1 = 20, w.x2 = 28, w.y2 = 20;
  vk::test::AppendBytes(house->model.Kabe, 0, 0, w);
  Write(Path("corner.tyc"), vk::SaveDataFile(*house));
  ui.answers.assign({MsgAnswer::Yes});
  Open(Path("corner.tyc"));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "データ位置の問い合わせ");
  EXPECT_GT(Doc().model.Kabe.rec[0][0][0].x1, 90);
  EXPECT_GT(Doc().model.Kabe.rec[0][0][0].y1, 90);
  // The moved house is no longer what its file holds: closing asks first.
  EXPECT_EQ(Doc().view.DataModified, 1);
}

TEST_F(FileCommandsTest, ARetrofitPlanOpensShown) {
  auto house = CentredHouse();
  house->view.PlanMode = 1;
  Write(Path("plan1.tyc"), vk::SaveDataFile(*house));
  Open(Path("plan1.tyc"));
  EXPECT_TRUE(form->Rkaishu1->isChecked());
  EXPECT_EQ(Doc().view.PlanMode, 1);

  // Opened while another retrofit plan is shown: still the file's plan.
  form->Rkaishu2->setChecked(true);
  Open(Path("plan1.tyc"));
  EXPECT_TRUE(form->Rkaishu1->isChecked());
  EXPECT_EQ(Doc().view.PlanMode, 1);
  EXPECT_EQ(vk::SaveDataFile(Doc()), vk::SaveDataFile(*house));
}

TEST_F(FileCommandsTest, ARetrofitPlanNamedOnTheCommandLineOpensWithItsRadio) {
  auto house = CentredHouse();
  house->view.PlanMode = 2;
  Write(Path("plan2.tyc"), vk::SaveDataFile(*house));
  auto started =
      std::make_unique<TvorkelanForm>(ui, lock, QStringList{"vorkelan", Q(Path("plan2.tyc"))});
  started->resize(800, 600);
  started->show();
  QTRY_VERIFY(started->Sheet->DrawnPaints() > 0);
  EXPECT_EQ(started->Doc()->view.PlanMode, 2);
  EXPECT_TRUE(started->Rkaishu2->isChecked());
  EXPECT_FALSE(started->Rgenkyou->isChecked());
}

}  // namespace
