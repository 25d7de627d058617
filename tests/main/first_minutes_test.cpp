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
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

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
    if (c.asked) EXPECT_LT(std::abs(cx - (X[0] + X[199]) / 2), 2.0);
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

  // The print set-up of the report window: PDF beside the house.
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
  EXPECT_EQ(pdf, dir.filePath(QStringLiteral("家.pdf")));
  EXPECT_FALSE(printers.contains(QStringLiteral("Print to File"))) << printers.toStdString();
  EXPECT_TRUE(HasJapanese(printers)) << printers.toStdString();
}

}  // namespace
}  // namespace vk::test
