// The first minutes of a new user on the real main window: every start
// (the program's own, 新規作成, 開く, a cancelled 開く) leaves the mode
// radios, the palettes and the input mode in agreement and the scale box
// showing the scale in force; the palettes dock beside the sheet; the house
// is in the middle of the view after it was opened; the pointer and the
// click snap to the same node; the overview, the method labels and Qt's
// own dialogs show what the house and the program say, in Japanese.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDockWidget>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <utility>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "calc/chain.h"
#include "elements/kabe_palette.h"
#include "elements/palette.h"
#include "main/sheet.h"
#include "model/datafile.h"
#include "model/document.h"
#include "settings/gaiyou.h"
#include "support/calc_house.h"
#include "support/house.h"
#include "support/qt/user_session.h"

namespace vk::test {
namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

bool HasJapanese(const QString& s) {
  for (QChar c : s)
    if (c.unicode() >= 0x3000) return true;
  return false;
}

// How a document comes to be shown.
enum class Start { Program, New, Open, CancelledOpen };
const char* Named(Start s) {
  switch (s) {
    case Start::Program: return "start";
    case Start::New: return "新規作成";
    case Start::Open: return "開く";
    case Start::CancelledOpen: return "開く (cancelled)";
  }
  return "?";
}

class FirstMinutes : public ::testing::Test {
 protected:
  Document& Doc() { return s.Doc(); }
  TvorkelanForm& Form() { return s.Form(); }
  QRadioButton& Mode(int m) { return *Form().ModeRadios[static_cast<size_t>(m)]; }

  std::vector<int> CheckedModes() {
    std::vector<int> v;
    for (int m = 0; m < 10; ++m)
      if (Mode(m).isChecked()) v.push_back(m);
    return v;
  }
  std::vector<int> VisiblePalettes() {
    std::vector<int> v;
    for (ElementPalette* p : Form().findChildren<ElementPalette*>())
      if (p->isVisible()) v.push_back(p->Index());
    return v;
  }
  // A house written to the test's folder.
  QString Saved(Document& d, const char* name) {
    const QString path = dir.filePath(U(name));
    EXPECT_TRUE(SaveDataFileToPath(d, std::filesystem::path(path.toStdString()), s.ui, false));
    return path;
  }
  QString EmptyHouse() { return Saved(*NewDocument(), "空.tyc"); }
  void OkOverview() {
    s.WhenDialog("gaiyouDlg", [](QWidget& d) { UserSession::PressIn(d, "OKBtn"); });
  }
  // Runs a start; `read` is the house 開く reads.
  void Begin(Start start, const QString& read = {}) {
    SCOPED_TRACE(Named(start));
    switch (start) {
      case Start::Program:
        return;
      case Start::New:
        OkOverview();
        s.Command(Form().FileNew1);
        break;
      case Start::Open:
        s.WhenDialog("OpenDialog", [read](QWidget& w) { UserSession::TypeFileName(w, read); });
        OkOverview();
        s.Command(Form().FileOpen1);
        break;
      case Start::CancelledOpen:
        s.WhenDialog("OpenDialog", [](QWidget& w) { static_cast<QDialog&>(w).reject(); });
        OkOverview();
        s.Command(Form().FileOpen1);
        break;
    }
    ASSERT_TRUE(s.AllDialogsAnswered());
  }
  // The middle of the view in sheet pixels.
  QPoint ViewMiddle() {
    const QSize view = Form().Gamen->viewport()->size();
    return {Form().Gamen->horizontalScrollBar()->value() + view.width() / 2,
            Form().Gamen->verticalScrollBar()->value() + view.height() / 2};
  }

  QTemporaryDir dir;
  UserSession s;
};

TEST_F(FirstMinutes, AfterEveryStartNoModeIsChosenAndAModeRadioEntersItsMode) {
  int node = 100;
  for (Start start : {Start::New, Start::Open, Start::CancelledOpen}) {
    SCOPED_TRACE(Named(start));
    const QString empty = EmptyHouse();
    // 柱 chosen before: its radio checked, its palette shown.
    s.Press(Mode(1));
    ASSERT_EQ(Doc().view.InputMode, 1);
    Begin(start, empty);
    EXPECT_EQ(Doc().view.InputMode, -1);
    EXPECT_EQ(CheckedModes(), std::vector<int>{});
    EXPECT_EQ(VisiblePalettes(), std::vector<int>{});
    // The same radio again: 柱, and a click enters a column.
    const int before = Doc().model.Hashira.Count(0, 0);
    s.Press(Mode(1));
    EXPECT_EQ(Doc().view.InputMode, 1);
    EXPECT_EQ(VisiblePalettes(), std::vector<int>{PI_Hashira});
    s.ClickNode(++node, 100);  // a node of its own: a new column
    EXPECT_EQ(Doc().model.Hashira.Count(0, 0), start == Start::CancelledOpen ? before + 1 : 1);
    Doc().view.DataModified = 0;  // the next start asks nothing
  }
}

TEST_F(FirstMinutes, TheScaleBoxShowsTheScaleInForceAfterEveryStart) {
  const QString empty = EmptyHouse();
  QComboBox& scale = *Form().SCALE;
  for (Start start : {Start::New, Start::Open, Start::CancelledOpen}) {
    SCOPED_TRACE(Named(start));
    UserSession::Choose(scale, scale.findText(QStringLiteral("100")));
    s.Settle();
    ASSERT_EQ(Doc().view.SheetScale, 40);
    Begin(start, empty);
    EXPECT_EQ(scale.currentText(), QStringLiteral("100"));
    EXPECT_EQ(Doc().view.SheetScale, 40);
    EXPECT_EQ(Form().Sheet->width(), SheetPixels(Doc().model.ToorishinnX[199], 40));
    // Another value still applies.
    UserSession::Choose(scale, scale.findText(QStringLiteral("75")));
    s.Settle();
    EXPECT_EQ(Doc().view.SheetScale, 53);
  }
  // A click on the number opens the list, as one on the arrow does.
  ASSERT_NE(scale.lineEdit(), nullptr);
  QTest::mouseClick(scale.lineEdit(), Qt::LeftButton);
  s.Settle();
  EXPECT_TRUE(scale.view()->isVisible());
  scale.hidePopup();
}

TEST_F(FirstMinutes, PalettesDockBesideTheSheetAndComeBackAfterTheirCross) {
  s.Press(Mode(2));
  auto& palette = s.Window<TDkabeDlg>("DkabeDlg");
  ASSERT_TRUE(palette.isVisible());
  // Part of the main window: no window of its own above the sheet or a
  // dialog.
  EXPECT_EQ(palette.window(), &Form());
  auto inMain = [this](QWidget* w) { return QRect(w->mapTo(&Form(), QPoint(0, 0)), w->size()); };
  const QRect view = inMain(Form().Gamen->viewport());
  EXPECT_FALSE(inMain(&palette).intersects(view));
  // Widened, it still covers no part of the sheet, and a node at the
  // view's top right takes a click.
  s.Press(palette, "Bdisp");
  EXPECT_FALSE(inMain(&palette).intersects(inMain(Form().Gamen->viewport())));
  s.Press(Mode(1));
  const QPoint corner(Form().Gamen->horizontalScrollBar()->value() +
                          Form().Gamen->viewport()->width() - 10,
                      Form().Gamen->verticalScrollBar()->value() + 10);
  s.ClickAt(corner);
  EXPECT_EQ(Doc().model.Hashira.Count(0, 0), 1);
  s.Press(Mode(2));

  // ×: hidden; its mode radio, although checked, brings it back.
  QDockWidget* dock = palette.Dock();
  ASSERT_NE(dock, nullptr);
  UserSession::PressIn(*dock, "qt_dockwidget_closebutton");
  s.Settle();
  EXPECT_FALSE(palette.isVisible());
  ASSERT_TRUE(Mode(2).isChecked());
  s.Press(Mode(2));
  EXPECT_TRUE(palette.isVisible());

  // Floated by the user: a tool window of the main window without
  // minimise, maximise or stay-on-top, so a modal dialog comes above it.
  UserSession::PressIn(*dock, "qt_dockwidget_floatbutton");
  s.Settle();
  ASSERT_TRUE(dock->isFloating());
  const Qt::WindowFlags f = dock->windowFlags();
  EXPECT_FALSE(f & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(dock->parentWidget(), &Form());
}

TEST_F(FirstMinutes, AfterOpeningTheHouseIsInTheMiddleOfTheView) {
  // A house far to the bottom right, kept there (いいえ to the question).
  auto far = NewDocument();
  for (int x : {160, 170})
    for (int y : {165, 175}) AddHashira(*far, 0, 0, x, y);
  const QString path = Saved(*far, "右下.tyc");
  s.ui.answers = {MsgAnswer::No};
  Begin(Start::Open, path);
  ASSERT_EQ(Doc().model.Hashira.Count(0, 0), 4);
  const double* X = Doc().model.ToorishinnX;
  const double* Y = Doc().model.ToorishinnY;
  const QPoint middle = ViewMiddle();
  EXPECT_NEAR(middle.x(), s.Pixels((X[160] + X[170]) / 2), 1);
  EXPECT_NEAR(middle.y(), s.Pixels((Y[165] + Y[175]) / 2), 1);
  // 新規作成 shows the middle of the grid.
  Doc().view.DataModified = 0;
  Begin(Start::New);
  EXPECT_NEAR(ViewMiddle().x(), s.Pixels(X[199] / 2), 1);
  EXPECT_NEAR(ViewMiddle().y(), s.Pixels(Y[199] / 2), 1);
}

TEST_F(FirstMinutes, TheRecentringQuestionComesFromTwoMetresOffTheMiddle) {
  // A 1 m grid: its middle lies at 99.5 m. Columns at Y 98 and 101 are
  // centred in Y; in X they lie 1.5 m or 2.0 m off.
  struct Case {
    int x1, x2;
    bool asked;
  };
  for (const Case c : {Case{100, 102, false}, Case{100, 103, true}, Case{96, 99, true}}) {
    SCOPED_TRACE(std::to_string(c.x1) + ".." + std::to_string(c.x2));
    auto d = NewDocument();
    UseGrid(*d, 1.0);
    AddHashira(*d, 0, 0, c.x1, 98);
    AddHashira(*d, 0, 0, c.x2, 101);
    const QString path = Saved(*d, "ずれ.tyc");
    s.ui.messages.clear();
    s.ui.answers = {MsgAnswer::Yes};
    Begin(Start::Open, path);
    int asked = 0;
    for (const auto& m : s.ui.messages) asked += m.caption == "データ位置の問い合わせ";
    EXPECT_EQ(asked, c.asked ? 1 : 0);
    const HashiraRec* h = Doc().model.Hashira.Row(0, 0);
    const double* X = Doc().model.ToorishinnX;
    // はい moves the house by whole lines to the middle; line 0 lies at 0.
    const double cx = (X[h[0].x] + X[h[1].x]) / 2;
    if (c.asked) {
      EXPECT_LT(std::abs(cx - (X[0] + X[199]) / 2), 2.0);
    }
    // The moved house differs from its file until it is saved.
    EXPECT_EQ(Doc().view.DataModified, c.asked ? 1 : 0);
    EXPECT_EQ(X[0], 0.0);
    // Either way the house is in the middle of the view.
    EXPECT_NEAR(ViewMiddle().x(), s.Pixels(cx), 1);
    s.ui.answers.clear();
  }
}

TEST_F(FirstMinutes, TheHighlightAndTheClickGoToTheSameNode) {
  // On a 1 m grid at 1/100 (40 pixels a metre) the midpoint between lines
  // 120 and 121 lies exactly on pixel 4820; near line 0 lies pixel 8.
  UseGrid(Doc(), 1.0);
  Form().UpdateSheetSize();
  UserSession::Choose(*Form().SCALE, Form().SCALE->findText(QStringLiteral("100")));
  s.Settle();
  ASSERT_EQ(Doc().view.SheetScale, 40);
  s.Press("Ryaneyuka");
  struct Case {
    QPoint first, pointer;
    int line;  // the node both go to, in X and Y
  };
  for (const Case c : {Case{{4000, 4000}, {8, 8}, 1}, Case{{4000, 4000}, {4820, 4820}, 120}}) {
    SCOPED_TRACE(c.line);
    s.ClickAt(c.first);
    s.PointAt(c.pointer);
    // The rubber band's moving corner: where the highlight says the click
    // will enter.
    const int* px = Form().Sheet->Input().ClickPixels;
    EXPECT_EQ(px[2], s.LineX(c.line));
    EXPECT_EQ(px[3], s.LineY(c.line));
    const int before = Doc().model.YukaRect.Count(0, 0);
    s.ClickAt(c.pointer);
    ASSERT_EQ(Doc().model.YukaRect.Count(0, 0), before + 1);
    const YukaRectRec& r = Doc().model.YukaRect.rec[0][0][before];
    EXPECT_EQ(r.x2, c.line);
    EXPECT_EQ(r.y2, c.line);
  }
}

TEST_F(FirstMinutes, TheFirstOverviewWithholdsWhatItsTableWithholds) {
  // 2025 + 一般診断法 + 方法１: 有開口 offered, 無開口 withheld, at the first
  // showing as at every later one.
  Settings& st = Doc().settings;
  st.Kaiteiban = 1, st.ShindanHou = 2, st.Kouhou = 0;
  for (int showing = 1; showing <= 2; ++showing) {
    SCOPED_TRACE(showing);
    bool yuukaikou = false, mukaikou = true;
    QString revision;
    s.WhenDialog("gaiyouDlg", [&](QWidget& d) {
      yuukaikou = UserSession::Find<QRadioButton>(d, "Ryuukaikou").isEnabled();
      mukaikou = UserSession::Find<QRadioButton>(d, "Rmukaikou").isEnabled();
      revision = UserSession::Find<QRadioButton>(d, "Rmodeb2").text();
      UserSession::PressIn(d, "CancelBtn");
    });
    s.Press("Bgaiyou");
    ASSERT_TRUE(s.AllDialogsAnswered());
    EXPECT_TRUE(yuukaikou);
    EXPECT_FALSE(mukaikou);
    EXPECT_EQ(revision, U("2025年改訂版"));
  }
}

TEST_F(FirstMinutes, TheMethodLabelsShowTheHouseAsSoonAsItIsRead) {
  auto d = NewDocument();
  d->settings.Kaiteiban = 1, d->settings.ShindanHou = 2, d->settings.HitsuyouHouhou = 3;
  const QString path = Saved(*d, "方法.tyc");
  std::vector<QString> seen;
  s.WhenDialog("OpenDialog", [path](QWidget& w) { UserSession::TypeFileName(w, path); });
  s.WhenDialog("gaiyouDlg", [&](QWidget& g) {
    seen = {s.Label("Lkaiteiban"), s.Label("Lshindan"), s.Label("Lhitsuyou")};
    UserSession::PressIn(g, "OKBtn");
  });
  s.Command(Form().FileOpen1);
  ASSERT_TRUE(s.AllDialogsAnswered());
  EXPECT_EQ(seen, (std::vector<QString>{U("2025年改訂版"), U("一般診断法"), U("簡易耐力表")}));

  // Named on the command line: read at the first paint.
  UserSession cmd(UserSession::Options{.args = {"vorkelan", path}});
  cmd.Settle();
  EXPECT_EQ(cmd.Doc().settings.Kaiteiban, 1);
  EXPECT_EQ(cmd.Label("Lkaiteiban"), U("2025年改訂版"));
  EXPECT_EQ(cmd.Label("Lshindan"), U("一般診断法"));
}

// A Tab stop as the tests name it: the control's name, "tabs of X" for
// the tab row of the tab control X, and what the user cannot see marked.
std::string StopName(const QWidget* w) {
  if (!w) return "(no focus)";
  std::string n = w->objectName().toStdString();
  if (auto* bar = qobject_cast<const QTabBar*>(w); bar && bar->parentWidget())
    n = "tabs of " + bar->parentWidget()->objectName().toStdString();
  if (w->objectName().isEmpty()) n = std::string("(unnamed ") + w->metaObject()->className() + ")";
  if (!w->isVisible()) n += " (hidden)";
  return n;
}

// The focus widgets Tab reaches in `dialog` from its focus, once round.
std::vector<QWidget*> TabRound(QWidget& dialog) {
  std::vector<QWidget*> stops;
  QWidget* first = QApplication::focusWidget();
  if (!first) {
    QTest::keyClick(&dialog, Qt::Key_Tab);
    first = QApplication::focusWidget();
  }
  for (QWidget* f = first; f && stops.size() < 300;) {
    stops.push_back(f);
    QTest::keyClick(f, Qt::Key_Tab);
    f = QApplication::focusWidget();
    if (f == first) break;
  }
  return stops;
}

TEST_F(FirstMinutes, TabRunsThroughTheOverviewsVisibleControlsInReadingOrder) {
  // 基本事項's controls in reading order, the left column before the right
  // one; a radio group is one Tab stop.
  const std::vector<std::vector<const char*>> kihon = {
      {"Rmodeb0", "Rmodeb2"},
      {"Rmode_shindan1", "Rmode_shindan2", "Rmode_shindan3"},
      {"Rhitsuyou0", "Rhitsuyou1", "Rhitsuyou2", "Rhitsuyou3"},
      {"Rbalance0", "Rbalance1"},
      {"Rhouhou1", "Rhouhou2"},
      {"Ryuukaikou", "Rmukaikou"},
      {"Rkonkouzou0", "Rkonkouzou1", "Rkonkouzou2"},
      {"Csekiset"},
      {"CchiikiZ"},
      {"Rshinrekka0", "Rshinrekka1", "Rshinrekka2", "Rshinrekka3"},
      {"Eshoname"},
      {"Cteifuka"},
      {"Eshozachiban"},
      {"Ekouyearn0"},
      {"Ekouyear0"},
      {"Ekoumon0"},
      {"Chijuutaku"},
      {"Ehijuutakuyouto"},
      {"Esekname1"},
      {"OKBtn"},
      {"CancelBtn"},
  };
  auto groupOf = [&kihon](const std::string& stop) {
    for (std::size_t g = 0; g < kihon.size(); ++g)
      for (const char* name : kihon[g])
        if (stop == name) return static_cast<int>(g);
    return -1;
  };
  // Under 新耐震木造住宅検証法 the 劣化度 group is shown as well.
  for (int method : {2, 3}) {
    SCOPED_TRACE(method);
    Doc().settings.ShindanHou = method;
    std::vector<std::vector<std::string>> rounds;
    std::vector<int> expected;
    std::vector<int> subtabs;
    s.WhenDialog("gaiyouDlg", [&](QWidget& d) {
      auto& dlg = static_cast<TgaiyouDlg&>(d);
      dlg.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&dlg));
      // Each showing starts at the top of 基本事項, wherever the last one
      // left the focus.
      EXPECT_EQ(dlg.PageControl2->currentIndex(), TgaiyouDlg::kKihon);
      EXPECT_EQ(StopName(QApplication::focusWidget()), "Rmodeb0");
      // What a user expects on 基本事項: every group shown that can be
      // used, also one whose checked radio is disabled (a stored choice
      // the method does not offer).
      for (std::size_t g = 0; g < kihon.size(); ++g) {
        bool usable = false;
        for (const char* name : kihon[g]) {
          auto& w = UserSession::Find<QWidget>(dlg, name);
          if (w.isVisible() && w.isEnabled()) usable = true;
        }
        if (usable) expected.push_back(static_cast<int>(g));
      }
      // Every page, changed from the keyboard (Ctrl+Tab) after its round.
      for (int page = 0; page < dlg.PageControl2->count(); ++page) {
        subtabs.push_back(dlg.PageControl2->currentIndex());
        std::vector<std::string> round;
        std::vector<QWidget*> stops = TabRound(dlg);
        // Each round starts at the page's first stop.
        const auto cancel = std::find(stops.begin(), stops.end(), dlg.CancelBtn);
        if (cancel != stops.end()) std::rotate(stops.begin(), cancel + 1, stops.end());
        for (QWidget* w : stops) round.push_back(StopName(w));
        // Every control of the page a user can reach is a stop, radio
        // groups aside.
        for (QWidget* w : dlg.PageControl2->currentWidget()->findChildren<QWidget*>()) {
          if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) ||
              w->focusProxy() || qobject_cast<QRadioButton*>(w))
            continue;
          EXPECT_NE(std::find(stops.begin(), stops.end(), w), stops.end())
              << "page " << page << " never reaches " << StopName(w);
        }
        rounds.push_back(round);
        // The next subtab, from the page's first control outside the plan
        // tabs a page holds (Ctrl+Tab there changes the plan).
        auto onPage = [&dlg](QWidget* w) {
          for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            if (p == dlg.PageControl2) return true;
            if (qobject_cast<QTabWidget*>(p)) return false;
          }
          return false;
        };
        const auto from = std::find_if(stops.begin(), stops.end(), onPage);
        ASSERT_NE(from, stops.end());
        (*from)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(*from, Qt::Key_Tab, Qt::ControlModifier);
      }
      subtabs.push_back(dlg.PageControl2->currentIndex());  // round again to 基本事項
      // The user leaves from 設計者 with Esc.
      auto& sekkeisha = UserSession::Find<QWidget>(dlg, "Esekname1");
      sekkeisha.setFocus(Qt::MouseFocusReason);
      QTest::keyClick(&sekkeisha, Qt::Key_Escape);
    });
    s.Press("Bgaiyou");
    ASSERT_TRUE(s.AllDialogsAnswered());
    EXPECT_EQ(subtabs, (std::vector<int>{0, 1, 2, 3, 4, 5, 0}));
    ASSERT_EQ(rounds.size(), 6u);
    std::vector<int> groups;
    for (const std::string& stop : rounds[0]) groups.push_back(groupOf(stop));
    EXPECT_EQ(groups, expected) << ::testing::PrintToString(rounds[0]);
    if (method == 3) {
      // 劣化度, and 必要耐力算出 and the reduction factor whose stored
      // choices 新耐震木造住宅検証法 disables.
      for (int g : {2, 3, 9})
        EXPECT_NE(std::find(expected.begin(), expected.end(), g), expected.end()) << g;
    }
    for (std::size_t page = 0; page < rounds.size(); ++page) {
      SCOPED_TRACE(page);
      const std::vector<std::string>& round = rounds[page];
      ASSERT_GE(round.size(), 3u);
      // No stop the user cannot see: nothing hidden or unnamed, neither
      // the scroll box nor the rows of the page tabs; OK and キャンセル end
      // the round.
      for (const std::string& stop : round) {
        EXPECT_EQ(stop.find("(hidden)"), std::string::npos) << stop;
        EXPECT_EQ(stop.find("(unnamed"), std::string::npos) << stop;
        EXPECT_NE(stop, "ScrollBox1");
        EXPECT_NE(stop, "tabs of PageControl1");
        EXPECT_NE(stop, "tabs of PageControl2");
      }
      EXPECT_EQ(round[round.size() - 2], "OKBtn");
      EXPECT_EQ(round.back(), "CancelBtn");
    }
  }
}

TEST_F(FirstMinutes, QtsOwnDialogsSpeakJapaneseAndPrintBesideTheHouse) {
  // A missing file typed into the open dialog: Qt's own message.
  QString notFound;
  const QString missing = dir.filePath(QStringLiteral("ない.tyc"));
  s.WhenDialog("OpenDialog", [missing](QWidget& w) {
    UserSession::TypeFileName(w, missing);
    static_cast<QDialog&>(w).reject();
  });
  s.WhenDialog("QMessageBox", [&](QWidget& w) {
    auto& box = static_cast<QMessageBox&>(w);
    notFound = box.text();
    box.button(box.standardButtons() & QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::Close)
        ->click();
  });
  OkOverview();
  s.Command(Form().FileOpen1);
  ASSERT_TRUE(s.AllDialogsAnswered());
  EXPECT_TRUE(HasJapanese(notFound)) << notFound.toStdString();
  EXPECT_FALSE(notFound.contains(QStringLiteral("File not found")));

  // The print set-up of the report window: the PDF of the shown plan's
  // reports beside the house.
  const QString house = Saved(*NewDocument(), "家.tyc");
  Doc().view.DataModified = 0;
  Begin(Start::Open, house);
  QString pdf, printers;
  s.WhenDialog("TOhoukokushoDlg", [](QWidget& w) {
    UserSession::PressIn(w, "Bprinter");
    UserSession::PressIn(w, "OKBtn");
  });
  s.WhenDialog("QPrintDialog", [&](QWidget& w) {
    if (auto* name = w.findChild<QLineEdit*>(QStringLiteral("filename"))) pdf = name->text();
    if (auto* list = w.findChild<QComboBox*>(QStringLiteral("printers")))
      for (int i = 0; i < list->count(); ++i) printers += list->itemText(i) + u'\n';
    static_cast<QDialog&>(w).reject();
  });
  s.Command(Form().ReportItems[0]);
  ASSERT_TRUE(s.AllDialogsAnswered());
  EXPECT_EQ(pdf, dir.filePath(QStringLiteral("家_現況.pdf")));
  EXPECT_FALSE(printers.contains(QStringLiteral("Print to File"))) << printers.toStdString();
  EXPECT_TRUE(HasJapanese(printers)) << printers.toStdString();
}

TEST_F(FirstMinutes, TheCloseLinesWarningNamesBothLines) {
  // The house on X 100..104 (X 0..X 4); lines 149 and 150, far right of
  // it, 5 cm apart: named as the names go on, X49 and X50.
  AddHashira(Doc(), 0, 0, 100, 100);
  AddHashira(Doc(), 0, 0, 104, 104);
  Doc().model.ToorishinnX[150] = Doc().model.ToorishinnX[149] + 0.05;
  Doc().view.ClosePairWarn = 1;
  Form().InvalidateSheet();
  s.Settle();
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].caption, "通り芯データの確認");
  EXPECT_EQ(s.ui.messages[0].text.substr(0, 17), "(  X49 )-(  X50 )");
}

TEST_F(FirstMinutes, AWarningDueWhileADialogIsOpenWaitsUntilItCloses) {
  // The sheet repaints behind 概要; the close-lines warning that paint finds
  // comes after the dialog is closed, never over it.
  AddHashira(Doc(), 0, 0, 100, 100);
  AddHashira(Doc(), 0, 0, 104, 104);
  Doc().model.ToorishinnX[150] = Doc().model.ToorishinnX[149] + 0.05;
  std::size_t whileOpen = 99;
  s.WhenDialog("gaiyouDlg", [&](QWidget& d) {
    Doc().view.ClosePairWarn = 1;
    Form().InvalidateSheet();
    Form().Sheet->repaint();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    whileOpen = s.ui.messages.size();
    UserSession::PressIn(d, "OKBtn");
  });
  s.Press("Bgaiyou");
  ASSERT_TRUE(s.AllDialogsAnswered());
  s.Settle();
  EXPECT_EQ(whileOpen, 0u);
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].caption, "通り芯データの確認");
}

TEST_F(FirstMinutes, TheInputGroupAndTheWallListsAsTheFormHasThem) {
  // ゾーニング is there, never enabled.
  QPushButton* zoning = nullptr;
  for (QPushButton* b : Form().G5->findChildren<QPushButton*>())
    if (b->text() == U("ゾーニング")) zoning = b;
  ASSERT_NE(zoning, nullptr);
  EXPECT_FALSE(zoning->isEnabled());
  EXPECT_TRUE(zoning->isVisible());

  // A fresh start: the wall palette's own entries.
  s.Press(Mode(2));
  auto& palette = s.Window<TDkabeDlg>("DkabeDlg");
  EXPECT_EQ(palette.c.Cmenzai1->count(), 44);
  EXPECT_EQ(palette.c.Cmenzai1->itemText(2), U("K1　木ずり"));
  EXPECT_EQ(palette.c.Csuji->itemText(2), U("鉄筋9mm"));
  // A house read: the rows of its tables.
  Begin(Start::Open, EmptyHouse());
  EXPECT_EQ(palette.c.Cmenzai1->count(), 45);
  EXPECT_EQ(palette.c.Cmenzai1->itemText(2), U("K1 木ずり釘打ち"));
  EXPECT_EQ(palette.c.Csuji->itemText(2), U("9mmφ"));
}

TEST_F(FirstMinutes, TheSettingsDialogsBringBackThePaletteOfTheMode) {
  s.Press(Mode(2));
  auto& palette = s.Window<TDkabeDlg>("DkabeDlg");
  QAction* a1 = Form().findChild<QAction*>(QStringLiteral("A1"));
  QAction* d1 = Form().findChild<QAction*>(QStringLiteral("D1"));
  ASSERT_TRUE(a1 && d1);
  const auto cancel = [](QWidget& d) { UserSession::PressIn(d, "CancelBtn"); };
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"概要", [&] { s.WhenDialog("gaiyouDlg", cancel), s.Press("Bgaiyou"); }},
      {"設定・詳細確認", [&] { s.WhenDialog("kaberyouDlg", cancel), s.Press("Bkaberyou"); }},
      {"計算条件", [&] { s.WhenDialog("gaiyouDlg", cancel), s.Command(a1); }},
      {"画面表示", [&] { s.WhenDialog("gaiyouDlg", cancel), s.Command(d1); }},
  };
  for (const auto& [name, open] : ways) {
    SCOPED_TRACE(name);
    palette.Dock()->close();
    s.Settle();
    ASSERT_FALSE(palette.isVisible());
    open();
    ASSERT_TRUE(s.AllDialogsAnswered());
    EXPECT_TRUE(palette.isVisible());
  }
}

TEST_F(FirstMinutes, TheWallDialogTurnsTheWallAndKeepsTheEndColumnRuleUntilTheNextOk) {
  s.Press("Rkaishu1");
  s.Press(Mode(1));
  s.ClickNode(96, 96);
  s.ClickNode(104, 96);
  s.Press(Mode(2));
  s.DrawWall(96, 96, 104, 96);
  ASSERT_EQ(Doc().model.Kabe.Count(1, 0), 1);
  const KabeRec& w = Doc().model.Kabe.rec[1][0][0];

  // Picked from its end, an OK that the dialog refuses (全開口 with a
  // brace) keeps the attributes and turns the wall round.
  s.WhenDialog("DkabeChangeDlg", [](QWidget& d) {
    UserSession::Tick(d, "Rzenkaikou");
    UserSession::Choose(UserSession::Find<QComboBox>(d, "Csuji"), 4);
    UserSession::PressIn(d, "OKBtn");
  });
  s.DrawWall(104, 96, 96, 96);
  ASSERT_TRUE(s.AllDialogsAnswered());
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].caption, "壁入力問い合わせ");
  EXPECT_EQ(w.opening, 0);
  EXPECT_EQ(w.braceKind, 0);
  EXPECT_EQ((std::vector<int>{w.x1, w.y1, w.x2, w.y2}), (std::vector<int>{104, 96, 96, 96}));

  // 告示にする（今回のみ）: the end columns get 告示, the rule stays in force
  // until the next OK, whose dialog offers 変更しない again.
  s.WhenDialog("DkabeChangeDlg", [](QWidget& d) {
    UserSession::Tick(d, "RadioButton2");
    UserSession::PressIn(d, "OKBtn");
  });
  s.DrawWall(104, 96, 96, 96);
  ASSERT_TRUE(s.AllDialogsAnswered());
  EXPECT_EQ(Doc().settings.RyoutanKokujiMode, 1);
  EXPECT_EQ(Doc().model.Hashira.rec[1][0][0].setsu, 2);
  EXPECT_EQ(Doc().model.Hashira.rec[1][0][1].setsu, 2);
  bool offered = false;
  s.WhenDialog("DkabeChangeDlg", [&](QWidget& d) {
    offered = UserSession::Find<QRadioButton>(d, "RadioButton1").isChecked();
    UserSession::PressIn(d, "OKBtn");
  });
  s.DrawWall(104, 96, 96, 96);
  ASSERT_TRUE(s.AllDialogsAnswered());
  EXPECT_TRUE(offered);
  EXPECT_EQ(Doc().settings.RyoutanKokujiMode, 0);
}

// ---- A house drawn with the mouse after each start -------------------------

constexpr int kLo = 96, kHi = 104;
constexpr int kPlywood = 3;  // 構造用合板大壁四周N50
constexpr int kRoof = 3;     // 屋根 among the area kinds
struct Seg {
  int x1, y1, x2, y2;
};
constexpr Seg kBox[4] = {
    {kLo, kLo, kHi, kLo}, {kHi, kLo, kHi, kHi}, {kHi, kHi, kLo, kHi}, {kLo, kHi, kLo, kLo}};

// The same house built directly.
std::unique_ptr<Document> DirectHouse(const Settings& settings) {
  auto d = MakeDocument();
  d->settings = settings;
  AddYukaRect(*d, 0, 0, kLo, kLo, kHi, kHi, 0);
  for (const Seg& w : kBox) AddHashira(*d, 0, 0, w.x1, w.y1);
  for (const Seg& w : kBox) AddKabe(*d, 0, 0, w.x1, w.y1, w.x2, w.y2).facingRowA = kPlywood;
  AddYukaRect(*d, 0, 1, kLo, kLo, kHi, kHi, kRoof);
  return d;
}

template <typename Table>
std::vector<int> Counts(const Table& t) {
  std::vector<int> v;
  for (int p = 0; p < PlanCount; ++p)
    for (int st = 0; st < StoreyCount; ++st) v.push_back(t.Count(p, st));
  return v;
}

template <typename Table>
bool SameRecords(const Table& a, const Table& b, int storey) {
  const int n = a.Count(0, storey);
  return n == b.Count(0, storey) &&
         std::memcmp(a.Row(0, storey), b.Row(0, storey), sizeof(*a.Row(0, storey)) * n) == 0;
}

TEST(FirstHouse, DrawnAfterEveryStartSavesExactlyWhatWasDrawn) {
  for (Start start : {Start::Program, Start::New, Start::Open}) {
    SCOPED_TRACE(Named(start));
    QTemporaryDir dir;
    UserSession s;
    // The mode the drawing begins with was chosen before the start.
    if (start != Start::Program) s.Press("Ryaneyuka");
    if (start == Start::New) {
      s.WhenDialog("gaiyouDlg", [](QWidget& d) { UserSession::PressIn(d, "OKBtn"); });
      s.Command(s.Form().FileNew1);
    } else if (start == Start::Open) {
      const QString empty = dir.filePath(QStringLiteral("空.tyc"));
      ASSERT_TRUE(SaveDataFileToPath(*NewDocument(), std::filesystem::path(empty.toStdString()),
                                     s.ui, false));
      s.WhenDialog("OpenDialog", [empty](QWidget& w) { UserSession::TypeFileName(w, empty); });
      s.WhenDialog("gaiyouDlg", [](QWidget& d) { UserSession::PressIn(d, "OKBtn"); });
      s.Command(s.Form().FileOpen1);
    }
    ASSERT_TRUE(s.AllDialogsAnswered());

    // The floor, the corner columns, four plywood walls; the roof upstairs.
    s.Press("Ryaneyuka");
    s.DrawRect(kLo, kLo, kHi, kHi);
    s.Press("Rhashira");
    for (const Seg& w : kBox) s.ClickNode(w.x1, w.y1);
    s.Press("Rkabe");
    auto& walls = s.Window("DkabeDlg");
    UserSession::PressIn(walls, "Bdisp");
    UserSession::Choose(UserSession::Find<QComboBox>(walls, "Cmenzai1"), kPlywood);
    for (const Seg& w : kBox) s.DrawWall(w.x1, w.y1, w.x2, w.y2);
    s.Press("R2kai");
    s.Press("Ryaneyuka");
    UserSession::Choose(UserSession::Find<QComboBox>(s.Window("DyukaDlg"), "Cshiyou"), kRoof);
    s.DrawRect(kLo, kLo, kHi, kHi);
    s.Press("R1kai");
    EXPECT_TRUE(s.ui.messages.empty());

    // The panel is the core's for the house built directly.
    const auto direct = DirectHouse(s.Doc().settings);
    SilentUserInterface silent;
    RunSheetPaintCalculation(*direct, silent);
    EXPECT_EQ(s.Panel(), s.PanelComputedNow());
    EXPECT_EQ(s.Panel(), PanelOf(*direct));

    // Saved: exactly the elements drawn.
    const QString path = dir.filePath(QStringLiteral("家.tyc"));
    s.WhenDialog("SaveDialog", [path](QWidget& d) { UserSession::TypeFileName(d, path); });
    s.Press("Bhozon");
    ASSERT_TRUE(s.AllDialogsAnswered());
    auto read = NewDocument();
    ASSERT_TRUE(LoadHouseFile(std::filesystem::path(path.toStdString()), *read, silent));
    const Model& m = read->model;
    const std::vector<int> none(PlanCount * StoreyCount, 0);
    std::vector<int> one = none, four = none, roofAndFloor = none;
    one[0] = 1, four[0] = 4, roofAndFloor[0] = 1, roofAndFloor[1] = 1;
    EXPECT_EQ(Counts(m.Hashira), four);
    EXPECT_EQ(Counts(m.Kabe), four);
    EXPECT_EQ(Counts(m.YukaRect), roofAndFloor);
    for (const auto& c : {Counts(m.YukaTri), Counts(m.YukaShiyouRect), Counts(m.YukaShiyouTri),
                          Counts(m.Moji), Counts(m.Kiso), Counts(m.Sen), Counts(m.Yagiri)})
      EXPECT_EQ(c, none);
    EXPECT_TRUE(SameRecords(m.Kabe, direct->model.Kabe, 0));
    EXPECT_TRUE(SameRecords(m.YukaRect, direct->model.YukaRect, 0));
    EXPECT_TRUE(SameRecords(m.YukaRect, direct->model.YukaRect, 1));
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(m.Hashira.rec[0][0][k].x, direct->model.Hashira.rec[0][0][k].x);
      EXPECT_EQ(m.Hashira.rec[0][0][k].y, direct->model.Hashira.rec[0][0][k].y);
    }
  }
}

}  // namespace
}  // namespace vk::test
