// The table editors as a user meets them in the program: the joint-hardware
// editor opened from the column palette's 金物追加 saves a Ta of any sign
// that a house keeps, its 読込 takes that file back, and the house saved
// and opened again holds it; a Ta no house keeps is refused at OK with its
// row, the editor staying open with what was typed.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/datafile.h"
#include "model/document.h"
#include "settings/yd1_file.h"
#include "settings/yd2_file.h"
#include "support/failing_file_calls.h"
#include "support/full_house.h"
#include "support/long_names.h"
#include "support/qt/user_session.h"

namespace vk::test {
namespace {

void TypeInto(QWidget& d, const char* name, const QString& text) {
  auto& e = UserSession::Find<QLineEdit>(d, name);
  e.setFocus();
  e.selectAll();
  QTest::keyClicks(&e, text);
}

TEST(UserTableValues, ATaOfAnySignAHouseKeepsGoesThroughTheHardwareFileAndTheHouse) {
  QTemporaryDir dir;
  const QString table = dir.filePath(QStringLiteral("金物.yd2"));
  const QString house = dir.filePath(QStringLiteral("家.tyc"));
  UserSession s;
  s.Press("Rhashira");
  QWidget& palette = s.Window("DhashiraDlg");

  // No.16 −5 kN, No.17 the largest a house keeps; 保存, typed over, 読込.
  s.WhenDialog("setsuDlg", [&](QWidget& d) {
    TypeInto(d, "Et16", QStringLiteral("-5"));
    TypeInto(d, "Et17", QStringLiteral("99999.999"));
    s.WhenDialog("SaveDataDialog", [table](QWidget& f) { UserSession::TypeFileName(f, table); });
    UserSession::PressIn(d, "Bsave");
    TypeInto(d, "Et16", QStringLiteral("1"));
    TypeInto(d, "Et17", QStringLiteral("2"));
    s.WhenDialog("OpenDataDialog", [table](QWidget& f) { UserSession::TypeFileName(f, table); });
    UserSession::PressIn(d, "Bload");
    EXPECT_EQ(UserSession::Find<QLineEdit>(d, "Et16").text(), QStringLiteral("-5.00"));
    UserSession::PressIn(d, "OKBtn");
  });
  s.Press(palette, "Bsetsu");
  ASSERT_TRUE(s.AllDialogsAnswered());
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_EQ(s.Doc().tables.SetsuTable[15].Ta, -5.0);
  EXPECT_EQ(s.Doc().tables.SetsuTable[16].Ta, 99999.999);

  // The house saved and opened again holds them as typed.
  s.WhenDialog("SaveDialog", [house](QWidget& d) { UserSession::TypeFileName(d, house); });
  s.Press("Bhozon");
  ASSERT_TRUE(s.AllDialogsAnswered());
  SilentUserInterface silent;
  auto read = NewDocument();
  ASSERT_TRUE(LoadHouseFile(std::filesystem::path(house.toStdString()), *read, silent));
  EXPECT_EQ(read->tables.SetsuTable[15].Ta, -5.0);
  EXPECT_EQ(read->tables.SetsuTable[16].Ta, 99999.999);
  EXPECT_EQ(SaveDataFile(*read), SaveDataFile(s.Doc()));
  EXPECT_TRUE(s.ui.messages.empty());

  // 100000 kN is refused at OK with its row; the editor stays open with
  // the value typed, and キャンセル leaves the table as it was.
  s.WhenDialog("setsuDlg", [&](QWidget& d) {
    TypeInto(d, "Et16", QStringLiteral("100000"));
    UserSession::PressIn(d, "OKBtn");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(UserSession::Find<QLineEdit>(d, "Et16").text(), QStringLiteral("100000"));
    UserSession::PressIn(d, "CancelBtn");
  });
  s.Press(palette, "Bsetsu");
  ASSERT_TRUE(s.AllDialogsAnswered());
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].caption, "接合部金物入力エラー");
  EXPECT_EQ(s.ui.messages[0].text,
            "No.16 の Ta 100000 が範囲（-9999.999 〜 99999.999）の外です。\n\n"
            "値を入力し直して下さい。");
  EXPECT_EQ(s.Doc().tables.SetsuTable[15].Ta, -5.0);
}

std::string FileBytes(const QString& path) {
  std::ifstream f(std::filesystem::path(path.toStdString()), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

void PutBytes(const QString& path, const std::vector<uint8_t>& b) {
  std::ofstream(std::filesystem::path(path.toStdString()), std::ios::binary)
      .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// 家.tyc has a second name, and its save in place was stopped while its
// magic was zero: its last good copy is 家.BAK, which 家.yd1 and 家.yd2
// share. The table editors' 保存 onto 家.yd1 and 家.yd2 leave 家.BAK byte
// for byte, write the table files whole and say that no backup was made
// and why.
TEST(UserTableValues, TableSavesBesideAStoppedHouseKeepItsBackup) {
  QTemporaryDir dir;
  const QString house = dir.filePath(QStringLiteral("家.tyc"));
  const QString walls = dir.filePath(QStringLiteral("家.yd1"));
  const QString joints = dir.filePath(QStringLiteral("家.yd2"));
  const QString backup = dir.filePath(QStringLiteral("家.BAK"));
  const auto path = [](const QString& p) { return std::filesystem::path(p.toStdString()); };
  auto before = NewDocument();
  before->model.Kaidaka[0][0] = 2.75;
  const std::vector<uint8_t> oldHouse = SaveDataFile(*before);
  auto half = NewDocument();
  FillFullHouse(*half, 2);
  SilentUserInterface silent;
  ASSERT_TRUE(StopWhileTheMagicIsZero(
      path(house), std::string(oldHouse.begin(), oldHouse.end()),
      path(dir.filePath(QStringLiteral("共有.tyc"))),
      [&] { SaveDataFileToPath(*half, path(house), silent); }));
  const std::string old(oldHouse.begin(), oldHouse.end());
  ASSERT_EQ(FileBytes(backup), old);
  PutBytes(walls, {'o', 'l', 'd'});
  PutBytes(joints, {'o', 'l', 'd'});

  UserSession s;
  s.WhenDialog("DkabetsuikaDlg", [&](QWidget& d) {
    s.WhenDialog("QFileDialog", [walls](QWidget& f) { UserSession::TypeFileName(f, walls); });
    UserSession::PressIn(d, "Bsave");
    UserSession::PressIn(d, "OKBtn");
  });
  s.Press("Bkabetsuika");
  ASSERT_TRUE(s.AllDialogsAnswered());
  s.Press("Rhashira");
  QWidget& palette = s.Window("DhashiraDlg");
  s.WhenDialog("setsuDlg", [&](QWidget& d) {
    s.WhenDialog("SaveDataDialog", [joints](QWidget& f) { UserSession::TypeFileName(f, joints); });
    UserSession::PressIn(d, "Bsave");
    UserSession::PressIn(d, "OKBtn");
  });
  s.Press(palette, "Bsetsu");
  ASSERT_TRUE(s.AllDialogsAnswered());

  EXPECT_EQ(FileBytes(backup), old) << "the house from before the stop was lost";
  YousoWork work{};
  CopyTablesToWork(s.Doc().tables, work);
  const std::vector<uint8_t> wallBytes = WriteYd1(work, s.Doc().tables);
  const std::vector<uint8_t> jointBytes = SaveSetsuFile(s.Doc().tables.SetsuTable);
  EXPECT_TRUE(FileBytes(walls) == std::string(wallBytes.begin(), wallBytes.end()));
  EXPECT_TRUE(FileBytes(joints) == std::string(jointBytes.begin(), jointBytes.end()));
  ASSERT_EQ(s.ui.messages.size(), 2u);
  for (const auto& m : s.ui.messages) {
    EXPECT_EQ(m.caption, "保存");
    EXPECT_EQ(m.text, SiblingStoppedNote(path(house), path(backup)));
  }
}

}  // namespace
}  // namespace vk::test
