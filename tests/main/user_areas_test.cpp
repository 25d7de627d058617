// Roof and floor areas entered with the mouse on the real main window,
// saved through 保存 and Qt's own file dialog: the program's calculation
// run on the saved file needs the same strength as the house built
// directly. The area edit dialog left with Esc changes nothing.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <filesystem>

#include "model/document.h"
#include "support/house.h"
#include "support/qt/user_session.h"
#include "support/vkcalc_run.h"

namespace {

using vk::Document;
using vk::test::UserSession;

constexpr int kAreasLo = 96, kAreasMid = 100, kAreasHi = 104;
constexpr int kAreasRoof = 3;           // 3) 屋根 in the kind list, 軽い: code 3
constexpr double kLiveLoad = 600;  // 住宅の居室等, N/㎡

// Upstairs a roof over the whole box; downstairs a floor rectangle over
// its upper half and a floor triangle over part of the lower half, both
// with the live load of a dwelling.
std::unique_ptr<Document> DirectAreasHouse() {
  auto d = vk::test::MakeDocument();
  vk::test::AddYukaRect(*d, 0, 1, kAreasLo, kAreasLo, kAreasHi, kAreasHi, 3);
  vk::test::AddYukaRect(*d, 0, 0, kAreasLo, kAreasLo, kAreasHi, kAreasMid, 0).liveLoad = kLiveLoad;
  vk::YukaTriRec t{};
  t.x1 = kAreasLo, t.y1 = kAreasMid, t.x2 = kAreasHi, t.y2 = kAreasMid, t.x3 = kAreasLo, t.y3 = kAreasHi;
  t.liveLoad = kLiveLoad;
  vk::test::AppendRecord(d->model.YukaTri, 0, 0, t);
  return d;
}

class UserAreas : public ::testing::Test {
 protected:
  void DrawTheAreas() {
    s.Press("R2kai");
    s.Press("Ryaneyuka");
    auto& palette = s.Window("DyukaDlg");
    ASSERT_TRUE(palette.isVisible());
    UserSession::Choose(UserSession::Find<QComboBox>(palette, "Cshiyou"), kAreasRoof);
    s.DrawRect(kAreasLo, kAreasLo, kAreasHi, kAreasHi);
    ASSERT_EQ(s.Doc().model.YukaRect.Count(0, 1), 1);

    s.Press("R1kai");
    UserSession::Choose(UserSession::Find<QComboBox>(palette, "Cshiyou"), 0);  // 床
    auto& live = UserSession::Find<QLineEdit>(palette, "Ekaju");
    live.selectAll();
    QTest::keyClicks(&live, QStringLiteral("600"));
    s.DrawRect(kAreasLo, kAreasLo, kAreasHi, kAreasMid);
    UserSession::PressIn(palette, "Rsankaku");
    s.DrawTri(kAreasLo, kAreasMid, kAreasHi, kAreasMid, kAreasLo, kAreasHi);
    ASSERT_EQ(s.Doc().model.YukaRect.Count(0, 0), 1);
    ASSERT_EQ(s.Doc().model.YukaTri.Count(0, 0), 1);
    EXPECT_TRUE(s.ui.messages.empty());
  }

  UserSession s;
};

TEST_F(UserAreas, SavedFileNeedsTheStrengthOfTheHouseBuiltDirectly) {
  DrawTheAreas();
  auto direct = DirectAreasHouse();
  // The records the mouse made are those built directly, field by field.
  const vk::Model& m = s.Doc().model;
  EXPECT_EQ(std::memcmp(m.YukaRect.Row(0, 1), direct->model.YukaRect.Row(0, 1),
                        sizeof(vk::YukaRectRec)), 0);
  EXPECT_EQ(std::memcmp(m.YukaRect.Row(0, 0), direct->model.YukaRect.Row(0, 0),
                        sizeof(vk::YukaRectRec)), 0);
  EXPECT_EQ(std::memcmp(m.YukaTri.Row(0, 0), direct->model.YukaTri.Row(0, 0),
                        sizeof(vk::YukaTriRec)), 0);

  // 保存: Qt's file dialog, the name typed and Enter.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("屋根と床.tyc"));
  s.WhenDialog("SaveDialog", [&](QWidget& dlg) { UserSession::TypeFileName(dlg, path); });
  s.Press("Bhozon");
  ASSERT_TRUE(s.AllDialogsAnswered());
  ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(path.toStdString())));
  EXPECT_EQ(s.Form().DataFileName, path.toStdString());
  EXPECT_EQ(s.Doc().view.DataModified, 0);

  const vk::test::VkcalcOutput o =
      vk::test::RunVkcalc("results '" + path.toStdString() + "' --plan 0");
  ASSERT_EQ(o.status, 0);
  const auto saved = nlohmann::json::parse(o.out);
  const auto built = vk::test::VkcalcResults(*direct, 0);
  ASSERT_FALSE(built.is_null());
  EXPECT_EQ(saved["HitsuyouTairyoku"], built["HitsuyouTairyoku"]);
  // The floor areas by hand: downstairs the 7.28 m x 3.64 m rectangle and
  // the triangle of half that, upstairs the 7.28 m square of the roof.
  EXPECT_NEAR(saved["HitsuyouYukamen"][0].get<double>(), 7.28 * 3.64 * 1.5, 1e-9);
  EXPECT_NEAR(saved["HitsuyouYukamen"][1].get<double>(), 7.28 * 7.28, 1e-9);
  // Something is needed on both storeys, more downstairs.
  const double first = saved["HitsuyouTairyoku"][0][0].get<double>();
  const double second = saved["HitsuyouTairyoku"][0][1].get<double>();
  EXPECT_GT(second, 0.0);
  EXPECT_GT(first, second);
}

TEST_F(UserAreas, EscInTheEditDialogChangesNothing) {
  DrawTheAreas();
  const vk::YukaRectRec before = s.Doc().model.YukaRect.rec[0][0][0];
  const bool couldUndo = s.Form().Bmodoru->isEnabled();
  const bool couldRedo = s.Form().Bsusumu->isEnabled();

  // Picked by the other diagonal, from the other end: the edit dialog.
  // A new kind and weight are chosen, then Esc.
  UserSession::PressIn(s.Window("DyukaDlg"), "Rkukei");
  int kindShown = -1;
  s.WhenDialog("DyukachangeDlg", [&](QWidget& dlg) {
    auto& kind = UserSession::Find<QComboBox>(dlg, "Cshiyou");
    kindShown = kind.currentIndex();
    UserSession::Choose(kind, 1);  // 吹抜部
    UserSession::PressIn(dlg, "Romosa2");
    QTest::keyClick(&dlg, Qt::Key_Escape);
  });
  s.DrawRect(kAreasHi, kAreasLo, kAreasLo, kAreasMid);
  ASSERT_TRUE(s.AllDialogsAnswered());
  EXPECT_EQ(kindShown, 0);
  ASSERT_EQ(s.Doc().model.YukaRect.Count(0, 0), 1);
  EXPECT_EQ(std::memcmp(&s.Doc().model.YukaRect.rec[0][0][0], &before, sizeof before), 0);
  EXPECT_EQ(s.Form().Bmodoru->isEnabled(), couldUndo);
  EXPECT_EQ(s.Form().Bsusumu->isEnabled(), couldRedo);
  EXPECT_TRUE(s.ui.messages.empty());

  // 消去 in the same dialog erases it, with an undo step.
  s.WhenDialog("DyukachangeDlg", [](QWidget& dlg) { UserSession::PressIn(dlg, "Bshoukyo"); });
  s.DrawRect(kAreasLo, kAreasLo, kAreasHi, kAreasMid);
  ASSERT_TRUE(s.AllDialogsAnswered());
  EXPECT_EQ(s.Doc().model.YukaRect.Count(0, 0), 0);
  s.Press("Bmodoru");
  ASSERT_EQ(s.Doc().model.YukaRect.Count(0, 0), 1);
  EXPECT_EQ(std::memcmp(&s.Doc().model.YukaRect.rec[0][0][0], &before, sizeof before), 0);
}

TEST_F(UserAreas, AFloorSpecificationDrawnTwiceIsErased) {
  s.Press("Ryukashiyou");
  ASSERT_TRUE(s.Window("DyukashiyouDlg").isVisible());
  s.DrawRect(kAreasLo, kAreasLo, kAreasHi, kAreasHi);
  ASSERT_EQ(s.Doc().model.YukaShiyouRect.Count(0, 0), 1);
  EXPECT_TRUE(s.Recalculated());
  s.DrawRect(kAreasHi, kAreasHi, kAreasLo, kAreasLo);
  EXPECT_EQ(s.Doc().model.YukaShiyouRect.Count(0, 0), 0);
  s.Press("Bmodoru");
  EXPECT_EQ(s.Doc().model.YukaShiyouRect.Count(0, 0), 1);
}

}  // namespace
