// A house the user opens and confirms comes back as it was read: opened
// from the command line or with 開く, the forced OK of 概要 pressed without
// a change, saved under a new name, the file holds the bytes `vkcalc
// resave` writes for the same input, the panel shows the scores it showed
// before the OK, and 上書 stays disabled until the user changes something.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "main/vorkelan_form.h"
#include "model/datafile.h"
#include "model/document.h"
#include "model/grid_move.h"
#include "support/old_layouts.h"
#include "support/qt/user_session.h"
#include "support/sample_houses.h"
#include "support/vkcalc_run.h"

namespace {

using vk::Document;
using vk::test::UserSession;
using Panel = std::map<std::string, std::string>;

struct HouseFile {
  std::string name;  // with the extension that picks the reader
  std::vector<uint8_t> bytes;
  int groundClass = -1;  // the ground class the house holds once read, if beyond the radios
  // Read with a value the current layout keeps otherwise (a 2004 ground
  // class past 悪い): told, and the house differs from its file.
  bool changedOnOpen = false;
};

// Values no control of 概要 shows as they are: a ground class beyond the
// radios, a part load and areas with more digits than the edits, manual
// floor areas the clear box hides behind the computed ones, a region
// factor and a snow depth the lists do not hold.
void MakeOdd(Document& d, int groundClass) {
  vk::Settings& s = d.settings;
  s.Jiban[0] = groundClass;
  s.UnitLoadTable[0][0] = 600.6;
  s.UnitLoadTable[2][1] = 950.4;
  s.ManualYukamenFlag = 0;
  s.YukamenManual[0][0] = 41.4025;
  s.YukamenManual[1][1] = 12.3456;
  s.YukamenRegionManual[2][0][0] = 8.28125;
  s.ChiikiZ = 0.85;
  s.SnowLoad = 0.1;
  d.model.PlanMenseki[0][0] = 39.7488;
  d.model.Kaidaka[0][1] = 2.8125;
}

std::unique_ptr<Document> TwoStorey() {
  auto d = vk::NewDocument();
  vk::test::BuildTwoStoreyHouse(*d);
  return d;
}

// Every layout: the sample houses in the current one, the same house with
// the odd values in the current one, "ytb" and "yta", and the 2004 files
// (ground class 9) of the small fixtures.
std::vector<HouseFile> HouseFiles() {
  std::vector<HouseFile> files;
  files.push_back({"two_storey.tyc", vk::SaveDataFile(*TwoStorey())});
  auto capacity = vk::NewDocument();
  vk::test::BuildCapacityHouse(*capacity);
  files.push_back({"capacity.tyc", vk::SaveDataFile(*capacity)});
  // The current layout and "ytb" pack the class with its flag: 0..7.
  auto odd = TwoStorey();
  MakeOdd(*odd, 7);
  files.push_back({"odd.tyc", vk::SaveDataFile(*odd), 7});
  auto oddYt = TwoStorey();
  MakeOdd(*oddYt, 7);
  oddYt->settings.UnitLoadTable[0][0] = 600;  // the layout holds whole loads
  oddYt->settings.UnitLoadTable[2][1] = 950;
  files.push_back({"odd.tyb", vk::test::BuildYtbFile(*oddYt), 7});
  vk::test::FitTextsToYta(*oddYt);
  files.push_back({"odd.ty3", vk::test::BuildYtaFile(*oddYt), 7});
  auto old = vk::test::SmallYtHouse();
  MakeOdd(*old, 9);
  vk::test::FitTextsToYta(*old, true);
  // Class 9 of a 2004 file is read as 悪い (2), which the calculation
  // took it as.
  files.push_back({"odd.ty0", vk::test::BuildTy0File(*old, vk::test::SmallOldGrid(),
                                                     vk::test::SmallTy0Elements()),
                   2, true});
  files.push_back({"odd.ty2", vk::test::BuildTy2File(*old, vk::test::SmallOldGrid(),
                                                     vk::test::SmallTy2Elements(),
                                                     vk::test::SmallFacingRows(), {0, 0, 1}),
                   2, true});
  return files;
}

std::string RoundBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().toStdString();
}

class UserFileRound : public ::testing::Test {
 protected:
  QString Write(const HouseFile& h) {
    const QString path = dir.filePath(QString::fromStdString(h.name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(h.bytes.data()), static_cast<qint64>(h.bytes.size()));
    return path;
  }
  // What `vkcalc resave` writes for the file.
  std::string Resaved(const QString& path) {
    const QString out = path + QStringLiteral(".resaved");
    const auto r = vk::test::RunVkcalc("resave '" + path.toStdString() + "' '" +
                                       out.toStdString() + "'");
    EXPECT_EQ(r.status, 0);
    return RoundBytes(out);
  }
  // The forced OK of 概要, pressed as it comes up: the panel the house
  // gives at that moment is kept for the comparison after the OK.
  void OkOverviewUntouched(UserSession& s, Panel& before) {
    s.WhenDialog("gaiyouDlg", [&s, &before](QWidget& d) {
      before = s.PanelComputedNow();
      // The window behind the dialog shows the house read already.
      s.Settle();
      EXPECT_EQ(s.Panel(), before);
      UserSession::PressIn(d, "OKBtn");
    });
  }
  // The sheet repaints behind the re-centring question: the scores it
  // shows there are kept for the comparison with those after the OK.
  void WatchCentringQuestion(UserSession& s, Panel& whileAsked) {
    s.ui.whileAsking = [&s, &whileAsked](std::string_view caption) {
      if (caption != vk::kCentreQuestionCaption) return;
      s.Settle();
      whileAsked = s.Panel();
    };
  }
  // They are already those of the house as read.
  void CheckCentringQuestion(const HouseFile& h, const Panel& whileAsked, const Panel& before) {
    if (h.name == "capacity.tyc") {
      EXPECT_FALSE(whileAsked.empty()) << "the house is off centre";
    }
    if (!whileAsked.empty()) {
      EXPECT_EQ(whileAsked, before);
    }
  }
  // After the OK: the same scores, nothing marked (unless the file was
  // read with a change), and the saved copy the bytes vkcalc writes.
  void CheckConfirmedAndSaved(UserSession& s, const HouseFile& h, const Panel& before,
                              const QString& path, const std::string& resaved) {
    s.Settle();
    EXPECT_EQ(s.Doc().view.DataModified, h.changedOnOpen ? 1 : 0);
    EXPECT_EQ(s.Form().Buwagaki->isEnabled(), h.changedOnOpen);
    EXPECT_EQ(s.Panel(), before);
    EXPECT_EQ(s.PanelComputedNow(), before);
    const QString copy = path + QStringLiteral(".copy.tyc");
    s.WhenDialog("SaveDialog", [copy](QWidget& d) { UserSession::TypeFileName(d, copy); });
    s.Press("Bhozon");
    ASSERT_TRUE(s.AllDialogsAnswered());
    EXPECT_TRUE(RoundBytes(copy) == resaved) << "saved copy differs from vkcalc resave";
  }

  QTemporaryDir dir;
};

// Each file opened in a window just started: an older layout takes what it
// does not hold from the house open before, as vkcalc takes it from the
// program's start.
TEST_F(UserFileRound, OpenedWithOpenConfirmedAndSavedComesBackAsRead) {
  for (const HouseFile& h : HouseFiles()) {
    SCOPED_TRACE(h.name);
    const QString path = Write(h);
    const std::string resaved = Resaved(path);
    ASSERT_FALSE(resaved.empty());
    UserSession s;
    // The change told first, then no re-centring, if offered.
    if (h.changedOnOpen)
      s.ui.answers.assign({vk::MsgAnswer::Ok, vk::MsgAnswer::No});
    else
      s.ui.answers.assign({vk::MsgAnswer::No});
    Panel whileAsked;
    WatchCentringQuestion(s, whileAsked);
    Panel before;
    s.WhenDialog("OpenDialog", [path](QWidget& w) { UserSession::TypeFileName(w, path); });
    OkOverviewUntouched(s, before);
    s.Command(s.Form().FileOpen1);
    ASSERT_TRUE(s.AllDialogsAnswered());
    ASSERT_FALSE(before.empty());
    CheckCentringQuestion(h, whileAsked, before);
    CheckConfirmedAndSaved(s, h, before, path, resaved);
    if (h.groundClass >= 0) {
      EXPECT_EQ(s.Doc().settings.Jiban[0], h.groundClass);
    }
    if (h.name != "odd.tyc") continue;
    // A change in 概要 is one: 上書 comes on.
    s.WhenDialog("gaiyouDlg", [](QWidget& d) {
      UserSession::Find<QLineEdit>(d, "Ekenmen").setText(QStringLiteral("55.5"));
      UserSession::PressIn(d, "OKBtn");
    });
    s.Press("Bgaiyou");
    ASSERT_TRUE(s.AllDialogsAnswered());
    s.Settle();
    EXPECT_EQ(s.Doc().view.DataModified, 1);
    EXPECT_TRUE(s.Form().Buwagaki->isEnabled());
  }
}

TEST_F(UserFileRound, NamedOnTheCommandLineConfirmedAndSavedComesBackAsRead) {
  for (const HouseFile& h : HouseFiles()) {
    SCOPED_TRACE(h.name);
    const QString path = Write(h);
    const std::string resaved = Resaved(path);
    ASSERT_FALSE(resaved.empty());
    UserSession s{UserSession::Options{.startupDialogs = true,
                                       .args = {QStringLiteral("vorkelan"), path}}};
    // The change told first, then no re-centring, if offered.
    if (h.changedOnOpen)
      s.ui.answers.assign({vk::MsgAnswer::Ok, vk::MsgAnswer::No});
    else
      s.ui.answers.assign({vk::MsgAnswer::No});
    Panel whileAsked;
    WatchCentringQuestion(s, whileAsked);
    Panel before;
    s.WhenDialog("AboutBox", [](QWidget& d) { UserSession::PressIn(d, "Button1"); });
    OkOverviewUntouched(s, before);
    s.Show();
    ASSERT_TRUE(s.AllDialogsAnswered());
    ASSERT_FALSE(before.empty());
    CheckCentringQuestion(h, whileAsked, before);
    CheckConfirmedAndSaved(s, h, before, path, resaved);
    if (h.groundClass >= 0) {
      EXPECT_EQ(s.Doc().settings.Jiban[0], h.groundClass);
    }
  }
}

// A house named on the command line whose read tells of a change: when
// 読込ファイル確認 comes up, the window already shows that house (its
// caption, its methods, the scores of its panel), not the empty house of
// the start. With 開く the house shown before stays whole behind the
// notice; after it the window shows the house read.
TEST_F(UserFileRound, NamedOnTheCommandLineIsShownWholeBeforeItsNotice) {
  // A 2004 retrofit file of method 2 (一般診断法 with 簡易耐力表) whose
  // ground class 9 is read as 悪い and told.
  auto old = vk::test::SmallYtHouse();
  old->settings.Jiban[0] = 9;
  vk::test::FitTextsToYta(*old, true);
  const HouseFile h{"notice.ty2",
                    vk::test::BuildTy2File(*old, vk::test::SmallOldGrid(),
                                           vk::test::SmallTy2Elements(),
                                           vk::test::SmallFacingRows(), {0, 0, 2}),
                    2, true};
  const QString path = Write(h);
  const QString caption = QStringLiteral("Vorkelan2025 [") + path + QStringLiteral("]");
  struct Seen {
    int notices = 0;
    QString caption, shindan, hitsuyou;
    Panel panel, computed;
  };
  const auto watchNotice = [](UserSession& s, Seen& seen) {
    s.ui.whileAsking = [&s, &seen](std::string_view asked) {
      if (asked != "読込ファイル確認") return;
      ++seen.notices;
      // As the notice opens, before its own loop paints anything.
      seen.caption = s.Form().windowTitle();
      seen.shindan = s.Label("Lshindan");
      seen.hitsuyou = s.Label("Lhitsuyou");
      seen.panel = s.Panel();
      seen.computed = s.PanelComputedNow();
    };
  };

  {
    UserSession s{UserSession::Options{.startupDialogs = true,
                                       .args = {QStringLiteral("vorkelan"), path}}};
    const Panel empty = s.PanelComputedNow();
    s.ui.answers.assign({vk::MsgAnswer::Ok, vk::MsgAnswer::No});
    Seen seen;
    watchNotice(s, seen);
    Panel before;
    s.WhenDialog("AboutBox", [](QWidget& d) { UserSession::PressIn(d, "Button1"); });
    OkOverviewUntouched(s, before);
    s.Show();
    ASSERT_TRUE(s.AllDialogsAnswered());
    ASSERT_EQ(seen.notices, 1);
    EXPECT_EQ(seen.caption, caption);
    EXPECT_EQ(seen.shindan, QStringLiteral("一般診断法"));
    EXPECT_EQ(seen.hitsuyou, QStringLiteral("簡易耐力表"));
    // The scores of the house read, as they stand after 概要's OK, and not
    // those of the empty house.
    EXPECT_EQ(seen.panel, seen.computed);
    EXPECT_EQ(seen.panel, before);
    EXPECT_NE(seen.panel, empty);
    s.Settle();
    EXPECT_EQ(s.Panel(), before);
    EXPECT_EQ(s.Form().windowTitle(), caption);
  }

  // 開く of the same file from the house shown now: behind the notice the
  // window still shows that house whole; after it, the house read.
  const HouseFile other{"two_storey.tyc", vk::SaveDataFile(*TwoStorey())};
  const QString otherPath = Write(other);
  UserSession o{UserSession::Options{.startupDialogs = true,
                                     .args = {QStringLiteral("vorkelan"), otherPath}}};
  o.ui.answers.assign({vk::MsgAnswer::No});  // no re-centring, if offered
  Panel started;
  o.WhenDialog("AboutBox", [](QWidget& d) { UserSession::PressIn(d, "Button1"); });
  OkOverviewUntouched(o, started);
  o.Show();
  ASSERT_TRUE(o.AllDialogsAnswered());
  o.Settle();
  ASSERT_EQ(o.Doc().view.DataModified, 0);
  o.ui.answers.clear();
  const Panel shownBefore = o.Panel();
  const QString captionBefore = o.Form().windowTitle();
  const QString shindanBefore = o.Label("Lshindan");
  ASSERT_EQ(captionBefore, QStringLiteral("Vorkelan2025 [") + otherPath + QStringLiteral("]"));
  o.ui.answers.assign({vk::MsgAnswer::Ok, vk::MsgAnswer::No});
  Seen opened;
  watchNotice(o, opened);
  Panel read;
  o.WhenDialog("OpenDialog", [path](QWidget& w) { UserSession::TypeFileName(w, path); });
  OkOverviewUntouched(o, read);
  o.Command(o.Form().FileOpen1);
  ASSERT_TRUE(o.AllDialogsAnswered());
  ASSERT_EQ(opened.notices, 1);
  EXPECT_EQ(opened.caption, captionBefore);
  EXPECT_EQ(opened.shindan, shindanBefore);
  EXPECT_EQ(opened.panel, shownBefore);
  o.Settle();
  EXPECT_EQ(o.Form().windowTitle(), caption);
  EXPECT_EQ(o.Label("Lshindan"), QStringLiteral("一般診断法"));
  EXPECT_EQ(o.Panel(), read);
  EXPECT_EQ(o.PanelComputedNow(), read);
}

}  // namespace
