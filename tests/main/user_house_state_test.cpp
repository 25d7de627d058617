// What the window holds stays true to the house, on the real main window:
// a file 開く refuses ends the command and leaves the house before as it
// was; re-centring moves the undo steps with the plans; the overview after
// 開く shows the floor areas the house gives; lowering the storey count of
// the plan shown moves the sheet to a storey the plan has; after the
// storey count changed in the overview, the panel and the printed score
// sheet are what the same house opened anew gives.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "calc/chain.h"
#include "main/file_commands.h"
#include "main/vorkelan_form.h"
#include "model/datafile.h"
#include "model/document.h"
#include "model/grid_move.h"
#include "model/undo.h"
#include "platform/file_dialog.h"
#include "reports/recorded_report.h"
#include "reports/report_set.h"
#include "support/calc_house.h"
#include "support/house.h"
#include "support/qt/user_session.h"
#include "support/sample_houses.h"

namespace vk::test {
namespace {

namespace fs = std::filesystem;

void WriteBytes(const fs::path& p, const std::vector<uint8_t>& b) {
  std::ofstream f(p, std::ios::binary);
  f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// The walls of plan 0, storey 0, as their end points in metres.
std::vector<std::vector<double>> WallsAt(const Document& d) {
  std::vector<std::vector<double>> walls;
  const Model& m = d.model;
  for (int i = 0; i < m.Kabe.count[0][0]; ++i) {
    const KabeRec& w = m.Kabe.rec[0][0][i];
    walls.push_back({m.ToorishinnX[w.x1], m.ToorishinnY[w.y1], m.ToorishinnX[w.x2],
                     m.ToorishinnY[w.y2]});
  }
  return walls;
}

int Count(const std::vector<RecordedMessage>& messages, std::string_view caption) {
  int n = 0;
  for (const auto& m : messages) n += m.caption == caption;
  return n;
}

class UserHouseState : public ::testing::Test {
 protected:
  void SetUp() override { s.Form().Files().SetDialogs(files); }
  fs::path Path(const std::string& name) const { return fs::path(dir.path().toStdString()) / name; }
  TvorkelanForm& Form() { return s.Form(); }
  Document& Doc() { return s.Doc(); }
  // 開く with the open dialog answering `path` (cancelled when empty); the
  // forced overview, if it comes, is closed with OK.
  void Open(const fs::path& path) {
    if (!path.empty()) files.answers.push_back(QString::fromStdString(path.string()));
    s.IfDialog("gaiyouDlg", [](QWidget& d) { UserSession::PressIn(d, "OKBtn"); });
    s.Command(Form().FileOpen1);
  }
  // Two walls far to the top left of the middle, the second the last edit.
  void DrawOffCentre() {
    s.Press("Rkabe");
    s.DrawWall(20, 20, 28, 20);
    s.DrawWall(28, 20, 28, 28);
    ASSERT_EQ(Doc().model.Kabe.count[0][0], 2);
  }

  QTemporaryDir dir;
  UserSession s;
  platform::ScriptedFileDialogs files;
};

// A refused file: the message, then the house before exactly as it was,
// with no re-centring question, no close-lines warning armed again and no
// overview.
TEST_F(UserHouseState, ARefusedFileEndsOpenAndLeavesTheHouseBefore) {
  // A house the program read, to cut and to fill with junk.
  auto read = NewDocument();
  AddKabe(*read, 0, 0, 96, 96, 104, 96);
  std::vector<uint8_t> whole = SaveDataFile(*read);
  std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2));
  std::vector<uint8_t> junk = {'y', 't', 'c', 0};
  for (int i = 0; i < 500; ++i) junk.push_back(static_cast<uint8_t>('#' + i % 50));
  WriteBytes(Path("cut.tyc"), cut);
  WriteBytes(Path("junk.tyc"), junk);
  WriteBytes(Path("locked.tyc"), whole);
  ASSERT_EQ(::chmod(Path("locked.tyc").c_str(), 0), 0);
  fs::create_directory(Path("folder.tyc"));
  struct Case {
    const char* name;
    const char* caption;
  };
  std::vector<Case> cases = {{"cut.tyc", "読込ファイルエラー"},
                             {"junk.tyc", "読込ファイルエラー"},
                             {"folder.tyc", "読み込みエラー"},
                             {"missing.tyc", "読み込みエラー"}};
  if (::geteuid() != 0) cases.push_back({"locked.tyc", "読み込みエラー"});  // root reads it

  DrawOffCentre();
  const std::string title = Form().windowTitle().toStdString();
  const std::string name = Form().DataFileName;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The close-lines warning was shown already for this house.
    Doc().view.ClosePairWarn = 0;
    QScrollBar* v = Form().Gamen->verticalScrollBar();
    QScrollBar* h = Form().Gamen->horizontalScrollBar();
    // Scrolled by the user: the view stays where the user left it.
    v->triggerAction(QAbstractSlider::SliderSingleStepSub);
    h->triggerAction(QAbstractSlider::SliderPageStepAdd);
    s.Settle();
    const int top = v->value(), left = h->value();
    const std::vector<uint8_t> before = SaveDataFile(Doc());
    const int undoPos = Doc().view.UndoPos;
    const std::vector<int32_t> undoMarks(std::begin(Doc().view.UndoMarks),
                                         std::end(Doc().view.UndoMarks));
    const double line20 = Doc().model.ToorishinnX[20];
    s.ui.messages.clear();
    s.ui.answers = {MsgAnswer::Yes};  // discard the edits and read
    Open(Path(c.name));
    s.Settle();
    ASSERT_EQ(s.ui.messages.size(), 2u);
    EXPECT_EQ(s.ui.messages[0].caption, "読込");
    EXPECT_EQ(s.ui.messages[1].caption, c.caption);
    EXPECT_TRUE(s.NoDialogOpened()) << "the overview followed a refused file";
    EXPECT_EQ(Form().windowTitle().toStdString(), title);
    EXPECT_EQ(Form().DataFileName, name);
    EXPECT_TRUE(SaveDataFile(Doc()) == before);
    EXPECT_EQ(Doc().view.DataModified, 1);
    EXPECT_EQ(Doc().view.ClosePairWarn, 0);
    EXPECT_EQ(Doc().view.UndoPos, undoPos);
    EXPECT_EQ(std::vector<int32_t>(std::begin(Doc().view.UndoMarks),
                                   std::end(Doc().view.UndoMarks)),
              undoMarks);
    EXPECT_EQ(Doc().model.ToorishinnX[20], line20);
    EXPECT_EQ(v->value(), top);
    EXPECT_EQ(h->value(), left);
  }
  // 戻る still takes back the last wall drawn.
  s.Press("Bmodoru");
  EXPECT_EQ(Doc().model.Kabe.count[0][0], 1);
}

// Re-centring after a cancelled 開く moves the undo steps with the plans:
// 戻る takes back only the last wall, and 進む brings it back, both where
// they were drawn on the moved grid.
TEST_F(UserHouseState, UndoAfterRecentringTakesBackOnlyWhatTheUserDid) {
  DrawOffCentre();
  s.ui.messages.clear();
  s.ui.answers = {MsgAnswer::Yes, MsgAnswer::Yes};  // discard, then move to the middle
  Open({});
  ASSERT_TRUE(s.AllDialogsAnswered());
  ASSERT_EQ(Count(s.ui.messages, kCentreQuestionCaption), 1);
  // Moved by whole lines towards the middle, line 0 at 0 m.
  const KabeRec& first = Doc().model.Kabe.rec[0][0][0];
  ASSERT_GT(first.x1, 20);
  ASSERT_GT(first.y1, 20);
  const int bx = first.x1 - 20, by = first.y1 - 20;
  const auto moved = WallsAt(Doc());
  ASSERT_EQ(moved.size(), 2u);

  s.Press("Bmodoru");
  EXPECT_EQ(WallsAt(Doc()), std::vector<std::vector<double>>{moved[0]});
  const KabeRec& kept = Doc().model.Kabe.rec[0][0][0];
  EXPECT_EQ((std::vector<int>{kept.x1, kept.y1, kept.x2, kept.y2}),
            (std::vector<int>{20 + bx, 20 + by, 28 + bx, 20 + by}));
  s.Press("Bsusumu");
  EXPECT_EQ(WallsAt(Doc()), moved);
}

// A house whose undo steps would leave the grid when moved is not moved.
TEST_F(UserHouseState, RecentringRefusesWhenAnUndoStepWouldLeaveTheGrid) {
  s.Press("Rkabe");
  s.DrawWall(1, 100, 5, 100);  // 戻る can bring this back
  s.WhenDialog("DkabeChangeDlg", [](QWidget& d) { UserSession::PressIn(d, "Bshoukyo"); });
  s.DrawWall(1, 100, 5, 100);  // its dialog: erased
  ASSERT_TRUE(s.AllDialogsAnswered());
  s.DrawWall(150, 100, 190, 100);  // the house shown lies to the right
  ASSERT_EQ(Doc().model.Kabe.count[0][0], 1);
  const std::vector<uint8_t> before = SaveDataFile(Doc());
  s.ui.messages.clear();
  s.ui.answers = {MsgAnswer::Yes, MsgAnswer::Yes};  // discard, then move
  Open({});
  ASSERT_EQ(Count(s.ui.messages, kCentreQuestionCaption), 1);
  EXPECT_EQ(Count(s.ui.messages, kCentreRefusedCaption), 1);
  EXPECT_TRUE(SaveDataFile(Doc()) == before);
}

// The overview after 開く shows the floor area the house gives, and ticking
// 面積を手動で入力する with OK keeps that area: 8 m × 8 m of floor on a
// 1 m grid is 64 m².
TEST_F(UserHouseState, TheOverviewAfterOpenShowsTheComputedFloorAreas) {
  auto house = NewDocument();
  UseGrid(*house, 1.0);
  AddYukaRect(*house, 0, 0, 96, 96, 104, 104, 0);
  WriteBytes(Path("floor.tyc"), SaveDataFile(*house));
  files.answers.push_back(QString::fromStdString(Path("floor.tyc").string()));
  QString shown, shownUpper;
  s.WhenDialog("gaiyouDlg", [&](QWidget& d) {
    shown = UserSession::Find<QLineEdit>(d, "Eyukamen01").text();
    shownUpper = UserSession::Find<QLineEdit>(d, "Eyukamen02").text();
    UserSession::ShowPagesOf(UserSession::Find<QWidget>(d, "Cyukamenshuusei"));
    UserSession::Tick(d, "Cyukamenshuusei");
    UserSession::PressIn(d, "OKBtn");
  });
  s.Command(Form().FileOpen1);
  ASSERT_TRUE(s.AllDialogsAnswered());
  EXPECT_EQ(shown, QStringLiteral("64.000"));
  EXPECT_EQ(shownUpper, QStringLiteral(" 0.000"));
  EXPECT_EQ(Doc().settings.ManualYukamenFlag, 1);
  EXPECT_EQ(Doc().settings.YukamenManual[0][0], 64.0);
}

// Lowering the storey count of the plan shown: the sheet goes to the top
// storey the plan keeps, and what is drawn next lands there.
TEST_F(UserHouseState, FewerStoreysInTheOverviewMoveTheSheetToAStoreyThePlanHas) {
  struct Case {
    const char* storeyRadio;  // the storey shown before
    const char* countRadio;   // the new storey count of plan 0
    int top;
  };
  for (const Case c : {Case{"R2kai", "Rkaisu0", 0}, Case{"R3kai", "Rkaisu1", 1},
                       Case{"R3kai", "Rkaisu0", 0}}) {
    SCOPED_TRACE(std::string(c.storeyRadio) + " " + c.countRadio);
    s.WhenDialog("gaiyouDlg", [](QWidget& d) {
      UserSession::ShowPagesOf(UserSession::Find<QWidget>(d, "Rkaisu2"));
      UserSession::Tick(d, "Rkaisu2");  // ３階建
      UserSession::PressIn(d, "OKBtn");
    });
    s.Press("Bgaiyou");
    ASSERT_TRUE(s.AllDialogsAnswered());
    s.Press(c.storeyRadio);
    ASSERT_GT(Doc().view.EditStorey, c.top);
    s.WhenDialog("gaiyouDlg", [&c](QWidget& d) {
      UserSession::ShowPagesOf(UserSession::Find<QWidget>(d, c.countRadio));
      UserSession::Tick(d, c.countRadio);
      UserSession::PressIn(d, "OKBtn");
    });
    s.Press("Bgaiyou");
    ASSERT_TRUE(s.AllDialogsAnswered());
    EXPECT_EQ(Doc().model.TopStorey[0], c.top);
    EXPECT_EQ(Doc().view.EditStorey, c.top);
    QRadioButton* const storeys[3] = {Form().R1kai, Form().R2kai, Form().R3kai};
    EXPECT_TRUE(storeys[c.top]->isChecked());
    EXPECT_TRUE(storeys[c.top]->isEnabled());
    s.Press("Rkabe");
    const int before = Doc().model.Kabe.count[0][c.top];
    s.DrawWall(96, 96, 104, 96);
    EXPECT_EQ(Doc().model.Kabe.count[0][c.top], before + 1);
    s.Press("Bmodoru");
  }
}

// The typical two-storey house, its required strength from the storey
// weights (建築基準法): each storey's weight counts what stands above it.
void BuildWeighedTwoStoreyHouse(Document& d) {
  BuildTwoStoreyHouse(d);
  d.settings.HitsuyouHouhou = 0;
}

// The same with its second storey repeated as a third in every plan.
void BuildWeighedThreeStoreyHouse(Document& d) {
  BuildThreeStoreyHouse(d);
  d.settings.HitsuyouHouhou = 0;
}

// The texts of every page of the score sheet (上部構造評点) as printed,
// less the header's time of printing.
std::vector<std::vector<std::string>> PrintedScores(const Document& d) {
  const reports::test::RecordedReport printed = reports::test::PrintReport(
      reports::DefaultReportSet()[reports::TabHyouten], d, reports::PreviewScale);
  static const std::regex printedAt(R"(\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2})");
  std::vector<std::vector<std::string>> pages;
  for (std::size_t k = 0; k < printed.pages.size(); ++k) {
    pages.emplace_back();
    for (const std::string& text : printed.Texts(k))
      pages.back().push_back(std::regex_replace(text, printedAt, ""));
  }
  return pages;
}

// 建物階数 lowered and raised again in the overview: after each OK the panel
// and the printed score sheet are those of the same house saved and opened
// anew, never results of the storeys the house had before; opened again in
// the window, the house shows the same panel.
TEST_F(UserHouseState, TheStoreyCountChangedInTheOverviewShowsWhatTheHouseGives) {
  struct Case {
    const char* name;
    void (*build)(Document&);
    std::vector<const char*> counts;  // the storey-count radios chosen in turn
  };
  const Case cases[] = {
      {"two storeys", BuildWeighedTwoStoreyHouse, {"Rkaisu0", "Rkaisu1", "Rkaisu0", "Rkaisu1"}},
      {"three storeys", BuildWeighedThreeStoreyHouse,
       {"Rkaisu0", "Rkaisu2", "Rkaisu1", "Rkaisu2", "Rkaisu0", "Rkaisu1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto house = NewDocument();
    c.build(*house);
    WriteBytes(Path("house.tyc"), SaveDataFile(*house));
    Open(Path("house.tyc"));
    ASSERT_TRUE(s.AllDialogsAnswered());
    for (const char* count : c.counts) {
      SCOPED_TRACE(count);
      s.WhenDialog("gaiyouDlg", [count](QWidget& d) {
        UserSession::ShowPagesOf(UserSession::Find<QWidget>(d, count));
        UserSession::Tick(d, count);
        UserSession::PressIn(d, "OKBtn");
      });
      s.Press("Bgaiyou");
      ASSERT_TRUE(s.AllDialogsAnswered());

      // The same house saved and opened in a new document, showing the
      // plan and storey the window shows.
      const std::vector<uint8_t> saved = SaveDataFile(Doc());
      auto reopened = NewDocument();
      SilentUserInterface quiet;
      ASSERT_TRUE(LoadHouseBytes(saved, "house.tyc", *reopened, quiet));
      reopened->view.EditStorey = Doc().view.EditStorey;
      ComputeOpenedHouse(*reopened, Doc().view.PlanMode, quiet);
      EXPECT_EQ(s.Panel(), PanelOf(*reopened));
      EXPECT_EQ(PrintedScores(Doc()), PrintedScores(*reopened));
    }
    const auto panel = s.Panel();
    WriteBytes(Path("again.tyc"), SaveDataFile(Doc()));
    Open(Path("again.tyc"));
    ASSERT_TRUE(s.AllDialogsAnswered());
    EXPECT_EQ(s.Panel(), panel);
  }
}

}  // namespace
}  // namespace vk::test
