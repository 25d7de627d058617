// The preview window with stand-in reports: the page counter and the
// arrows, each sheet's own page, the sheets hidden by the report options,
// the zoom and the wheel.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <memory>
#include <string>

#include "model/document.h"
#include "reports/ohoukokusho.h"
#include "reports/stand_in.h"
#include "support/qt/typing.h"
#include "support/recording_ui.h"

namespace vk::reports {
namespace {

class Preview : public ::testing::Test {
 protected:
  void SetUp() override {
    // 表紙 one page, 平面図 three, 基礎 two, the rest one each.
    set = test::StandInSet({1, 3, 2});
    dlg = std::make_unique<TOhoukokushoDlg>(*doc, ui, set);
  }
  void TearDown() override { dlg->close(); }

  std::string Counter() const { return dlg->Lpage->text().toStdString(); }
  // The page the sheet's image shows.
  std::string Shown(int tab) const {
    const auto texts = dlg->Images[tab]->Picture().Texts();
    return texts.empty() ? "" : texts.front();
  }
  void Next() { QTest::mouseClick(dlg->Bnext, Qt::LeftButton); }
  void Prev() { QTest::mouseClick(dlg->Bprevi, Qt::LeftButton); }
  // The window shown and active, as the user has it, so that the focus
  // really moves.
  void ShowActive() {
    dlg->ShowReport(TabHoukoku);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
  }
  // The user clicks into the zoom box from elsewhere and types `text`.
  void TypeZoom(const char* text) {
    dlg->PageControl1->setFocus(Qt::MouseFocusReason);
    vk::test::TypeInto(dlg->Cbairitsu->lineEdit(), QString::fromUtf8(text));
    ASSERT_TRUE(dlg->Cbairitsu->hasFocus());
  }
  // A key pressed: it goes where the focus is.
  static void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

  std::unique_ptr<Document> doc = NewDocument();
  vk::test::RecordingUi ui;
  ReportSet set;
  std::unique_ptr<TOhoukokushoDlg> dlg;
};

TEST_F(Preview, OnePageReport) {
  EXPECT_FALSE(dlg->Bnext->isEnabled());  // disabled until the first paint
  dlg->ShowReport(TabHoukoku);
  EXPECT_EQ(dlg->windowTitle().toStdString(), "報告書");
  EXPECT_EQ(Counter(), "[1/1]");
  EXPECT_FALSE(dlg->Bnext->isEnabled());
  EXPECT_FALSE(dlg->Bprevi->isEnabled());
  EXPECT_EQ(Shown(TabHoukoku), "T0-1");
}

TEST_F(Preview, ThreePagesAreLearntOneAtATime) {
  dlg->ShowReport(TabPlan);
  EXPECT_EQ(Counter(), "[1/2]");
  EXPECT_TRUE(dlg->Bnext->isEnabled());
  EXPECT_FALSE(dlg->Bprevi->isEnabled());
  EXPECT_EQ(Shown(TabPlan), "T1-1");
  Next();
  EXPECT_EQ(Counter(), "[2/3]");
  EXPECT_EQ(Shown(TabPlan), "T1-2");
  EXPECT_TRUE(dlg->Bprevi->isEnabled());
  Next();
  EXPECT_EQ(Counter(), "[3/3]");
  EXPECT_EQ(Shown(TabPlan), "T1-3");
  EXPECT_FALSE(dlg->Bnext->isEnabled());
  Prev();
  Prev();
  EXPECT_EQ(Counter(), "[1/3]");  // the count stays at the highest known
  EXPECT_FALSE(dlg->Bprevi->isEnabled());
  EXPECT_EQ(doc->view.PreviewPage[TabPlan], 1);
  EXPECT_EQ(doc->view.PreviewPageCount[TabPlan], 3);
}

TEST_F(Preview, EachSheetKeepsItsPageAcrossTabsAndOpenings) {
  dlg->ShowReport(TabPlan);
  Next();
  dlg->PageControl1->setCurrentIndex(TabKiso);
  EXPECT_EQ(Counter(), "[1/2]");
  Next();
  EXPECT_EQ(Counter(), "[2/2]");
  EXPECT_EQ(Shown(TabKiso), "T2-2");
  dlg->PageControl1->setCurrentIndex(TabPlan);
  EXPECT_EQ(Counter(), "[2/3]");
  EXPECT_EQ(Shown(TabPlan), "T1-2");
  // The other sheet keeps what it showed last.
  EXPECT_EQ(Shown(TabKiso), "T2-2");
  dlg->close();
  dlg->ShowReport(TabKiso);
  EXPECT_EQ(Counter(), "[2/2]");
  // A new document puts every sheet back to page 1 of 1.
  dlg->close();
  ResetDocument(*doc, ResetNew);
  dlg->ShowReport(TabPlan);
  EXPECT_EQ(Counter(), "[1/2]");
  EXPECT_EQ(Shown(TabPlan), "T1-1");
}

TEST_F(Preview, SheetsHiddenByTheOptionsKeepTheirIndices) {
  doc->settings.OptionKaberyou = 0;
  dlg->ShowReport(TabKenshou);
  EXPECT_FALSE(dlg->PageControl1->isTabVisible(TabKaberyou));
  EXPECT_TRUE(dlg->PageControl1->isTabVisible(TabKenshou));
  EXPECT_EQ(dlg->PageControl1->currentIndex(), TabKenshou);
  EXPECT_EQ(Shown(TabKenshou), "T13-1");
  dlg->close();

  doc->settings.OptionKaberyou = 1;
  doc->settings.OptionKenshouhou = 0;
  dlg->ShowReport(TabKaberyou);
  EXPECT_TRUE(dlg->PageControl1->isTabVisible(TabKaberyou));
  EXPECT_FALSE(dlg->PageControl1->isTabVisible(TabKenshou));
  EXPECT_EQ(Shown(TabKaberyou), "T12-1");
  dlg->close();

  // A report whose sheet is hidden opens on the summary sheet.
  dlg->ShowReport(TabKenshou);
  EXPECT_EQ(dlg->PageControl1->currentIndex(), TabHoukoku);
  EXPECT_EQ(Shown(TabHoukoku), "T0-1");
}

TEST_F(Preview, ZoomFromTheComboIsBounded) {
  dlg->ShowReport(TabHoukoku);
  QWidget* image = dlg->Images[TabHoukoku];
  struct Case {
    const char* text;
    int width, height;
  };
  // The page is 2100 x 2970 times percent / 290, truncated; the percent is
  // held between 10 and 800.
  const Case cases[] = {
      {"100%", 724, 1024}, {"25%", 181, 256},      {"400%", 2896, 4096},
      {" 50 %", 362, 512}, {"-50%", 72, 102},      {"0", 72, 102},
      {"99999%", 5793, 8193}, {"1e308", 5793, 8193}, {"２００", 1448, 2048},
      {"１５０％", 1086, 1536},
  };
  for (const Case& c : cases) {
    dlg->Cbairitsu->setEditText(QString::fromUtf8(c.text));
    EXPECT_EQ(image->width(), c.width) << c.text;
    EXPECT_EQ(image->height(), c.height) << c.text;
    // Every sheet takes the size.
    EXPECT_EQ(dlg->Images[TabKenshou]->width(), c.width) << c.text;
    EXPECT_EQ(dlg->Cbairitsu->currentText().toStdString(), c.text);  // the text stays
  }
}

// The zoom typed into the box and entered, as a user types it: read as
// every typed number is, or refused with the field named and the page left
// as it was.
TEST_F(Preview, TypedZoomIsReadAsEveryFieldReadsItOrRefused) {
  dlg->ShowReport(TabHoukoku);
  QWidget* image = dlg->Images[TabHoukoku];
  QLineEdit* box = dlg->Cbairitsu->lineEdit();
  ASSERT_NE(box, nullptr);
  const auto enter = [&](const char* text) {
    vk::test::TypeInto(box, QString::fromUtf8(text));
    QTest::keyClick(box, Qt::Key_Return);
  };
  // 2100 x 2970 at 200 / 290: 1448 x 2048; the same whichever digits.
  for (const char* text : {"200", "２００", "２００％", "　２００　"}) {
    SCOPED_TRACE(text);
    enter("25%");
    ASSERT_EQ(image->width(), 181);
    enter(text);
    EXPECT_EQ(image->size(), QSize(1448, 2048));
    EXPECT_DOUBLE_EQ(dlg->Zoom(), 200.0 / 290.0);
    EXPECT_EQ(dlg->Images[TabKenshou]->size(), QSize(1448, 2048));
  }
  EXPECT_TRUE(ui.messages.empty());

  for (const char* text : {"abc", "200px", "%", "二百"}) {
    SCOPED_TRACE(text);
    ui.messages.clear();
    enter(text);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "入力値確認");
    EXPECT_EQ(ui.messages[0].text, std::string("表示倍率の入力値「") + text +
                                       "」は数値ではありません。\n\n数値を入力し直して下さい。");
    // The page keeps its size and scale; the text stays to be mended.
    EXPECT_EQ(image->size(), QSize(1448, 2048));
    EXPECT_DOUBLE_EQ(dlg->Zoom(), 200.0 / 290.0);
    EXPECT_EQ(dlg->Cbairitsu->currentText().toStdString(), text);
    EXPECT_EQ(dlg->focusWidget(), dlg->Cbairitsu);
    EXPECT_EQ(box->selectedText(), box->text());
    EXPECT_TRUE(dlg->isVisible());
  }
}

// An entry in the zoom box, typed key by key (every keystroke zooms):
// refused, the page goes back to the zoom it had before the typing began;
// done (Enter, or the focus leaving the box by Tab or by a click on
// another control), the box shows the zoom the page took, held between
// 10 % and 800 %. A text that is no number is refused with a message at
// Enter and dropped without one when the focus leaves. A prefix of an
// entry is the zoom typed, not the entry.
TEST_F(Preview, AZoomEntryEndsAtTheZoomThePageHas) {
  QWidget* image = dlg->Images[TabHoukoku];
  enum class End { Enter, Tab, Close };
  // 閉じる takes the focus with the press of the click and closes the
  // window with its release: the entry ends, and no message stops the
  // click.
  const auto end = [&](End how) {
    if (how == End::Enter) return Press(Qt::Key_Return);
    if (how == End::Tab) Press(Qt::Key_Tab);
    if (how == End::Close) QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
    EXPECT_FALSE(dlg->Cbairitsu->hasFocus());
  };
  struct Case {
    const char* typed;
    End end;
    const char* shown;  // the box once the entry is done
    QSize page;         // 2100 x 2970 at the zoom / 290, truncated
    bool refused;
  };
  const QSize at50(362, 512), at120(868, 1228), at800(5793, 8193), at10(72, 102);
  const Case cases[] = {
      {"1,5", End::Enter, "1,5", at50, true},  // 「1」 on the way zoomed to 10 %
      {"1,5", End::Tab, " 50%", at50, false},
      {"1,5", End::Close, " 50%", at50, false},
      {"abc", End::Tab, " 50%", at50, false},
      {"1e9", End::Enter, "800%", at800, false},
      {"1e9", End::Tab, "800%", at800, false},
      {"1e9", End::Close, "800%", at800, false},
      {"120", End::Tab, "120%", at120, false},
      {"120", End::Close, "120%", at120, false},
      {"-5", End::Enter, " 10%", at10, false},
      {"0", End::Tab, " 10%", at10, false},
      {"20", End::Enter, " 20%", QSize(144, 204), false},  // not 「200%」
      {"5", End::Close, " 10%", at10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed + std::string(" ended by ") +
                 (c.end == End::Enter ? "Enter" : c.end == End::Tab ? "Tab" : "閉じる"));
    if (!dlg->isVisible()) ShowActive();
    TypeZoom("50");
    Press(Qt::Key_Return);
    ASSERT_EQ(image->size(), at50);
    ui.messages.clear();
    TypeZoom(c.typed);
    end(c.end);
    EXPECT_EQ(image->size(), c.page);
    EXPECT_EQ(dlg->Images[TabKenshou]->size(), c.page);
    EXPECT_EQ(dlg->Cbairitsu->currentText().toStdString(), c.shown);
    EXPECT_EQ(ui.messages.size(), c.refused ? 1u : 0u);
    EXPECT_EQ(dlg->isVisible(), c.end != End::Close);
    if (c.end != End::Enter) continue;
    // Leaving the box after Enter ends the entry: a refused one is
    // dropped, the box showing the page's zoom; after a done one nothing
    // changes.
    end(End::Tab);
    EXPECT_EQ(image->size(), c.page);
    EXPECT_EQ(dlg->Cbairitsu->currentText().toStdString(), c.refused ? " 50%" : c.shown);
    EXPECT_EQ(ui.messages.size(), c.refused ? 1u : 0u);
  }
}

// The box's own list opening (by its arrow) does not end the entry: the
// text stays as typed while the list is open and after Esc closes it, and
// the entry ends when the focus leaves the box.
TEST_F(Preview, OpeningTheZoomListKeepsTheEntry) {
  QComboBox* box = dlg->Cbairitsu;
  QWidget* image = dlg->Images[TabHoukoku];
  ShowActive();
  struct Case {
    const char* typed;
    const char* shown;  // once the focus has left the box
    QSize page;
  };
  const QSize at50(362, 512);
  const Case cases[] = {{"abc", " 50%", at50}, {"120", "120%", QSize(868, 1228)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TypeZoom("50");
    Press(Qt::Key_Return);
    ASSERT_EQ(image->size(), at50);
    TypeZoom(c.typed);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    ASSERT_TRUE(box->view()->isVisible());
    EXPECT_EQ(box->currentText().toStdString(), c.typed);
    Press(Qt::Key_Escape);
    ASSERT_FALSE(box->view()->isVisible());
    EXPECT_EQ(box->currentText().toStdString(), c.typed);
    EXPECT_TRUE(box->hasFocus());
    Press(Qt::Key_Tab);
    EXPECT_EQ(box->currentText().toStdString(), c.shown);
    EXPECT_EQ(image->size(), c.page);
  }
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(dlg->isVisible());
}

TEST_F(Preview, PageWidthAndWholePage) {
  dlg->ShowReport(TabHoukoku);
  QWidget* image = dlg->Images[TabHoukoku];
  // The page control's client width: with margins it is less than the
  // control's own width.
  dlg->PageControl1->setContentsMargins(7, 5, 9, 4);
  QTest::mouseClick(dlg->Bpagewidth, Qt::LeftButton);
  const int w = dlg->PageControl1->width() - 16;
  const double zoom = (w - 30) / 2100.0;
  EXPECT_DOUBLE_EQ(dlg->Zoom(), zoom);
  EXPECT_EQ(image->width(), static_cast<int>(2100 * zoom));
  const std::string want = [&] {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%3.0f%%", zoom * 290);
    return std::string(buf);
  }();
  EXPECT_EQ(dlg->Cbairitsu->currentText().toStdString(), want);

  QTest::mouseClick(dlg->Bpageall, Qt::LeftButton);
  EXPECT_LE(image->height(), dlg->PageControl1->height() - 9 - 32);
  EXPECT_LE(image->width(), w - 30);
  EXPECT_TRUE(image->height() == static_cast<int>(2970 * dlg->Zoom()));
}

TEST_F(Preview, WheelScrollsEverySheetAndZoomScrollsBack) {
  dlg->ShowReport(TabHoukoku);
  dlg->Cbairitsu->setEditText(QStringLiteral("400%"));
  QWidget* viewport = dlg->Sheets[TabHoukoku]->viewport();
  for (int i = 0; i < 2; ++i) {
    QWheelEvent down(QPointF(10, 10), viewport->mapToGlobal(QPointF(10, 10)), QPoint(),
                     QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &down);
  }
  EXPECT_EQ(dlg->Sheets[TabHoukoku]->verticalScrollBar()->value(), 60);
  // A sheet not shown moved too: it shows at the position reached.
  dlg->PageControl1->setCurrentIndex(TabPlan);
  EXPECT_EQ(dlg->Sheets[TabPlan]->verticalScrollBar()->value(), 60);
  QWidget* planViewport = dlg->Sheets[TabPlan]->viewport();
  QWheelEvent up(QPointF(10, 10), planViewport->mapToGlobal(QPointF(10, 10)), QPoint(),
                 QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(planViewport, &up);
  EXPECT_EQ(dlg->Sheets[TabPlan]->verticalScrollBar()->value(), 30);
  dlg->PageControl1->setCurrentIndex(TabHoukoku);
  EXPECT_EQ(dlg->Sheets[TabHoukoku]->verticalScrollBar()->value(), 30);
  // Never above the top.
  for (int i = 0; i < 3; ++i) QApplication::sendEvent(viewport, &up);
  EXPECT_EQ(dlg->Sheets[TabHoukoku]->verticalScrollBar()->value(), 0);
  QWheelEvent down(QPointF(10, 10), viewport->mapToGlobal(QPointF(10, 10)), QPoint(),
                   QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &down);
  // Any zoom scrolls every sheet back to the top.
  dlg->Cbairitsu->setEditText(QStringLiteral("200%"));
  EXPECT_EQ(dlg->Sheets[TabHoukoku]->verticalScrollBar()->value(), 0);
  dlg->PageControl1->setCurrentIndex(TabPlan);
  EXPECT_EQ(dlg->Sheets[TabPlan]->verticalScrollBar()->value(), 0);
}

TEST_F(Preview, TheImageShowsThePageScaled) {
  dlg->ShowReport(TabHoukoku);
  dlg->Cbairitsu->setEditText(QStringLiteral("100%"));
  QWidget* image = dlg->Images[TabHoukoku];
  const QImage shot = image->grab().toImage();
  ASSERT_EQ(shot.width(), 724);
  // The title "T0-1" at (20, 10) mm: 204, 102 picture units, a third of that
  // on the image; some ink there, none far right of it.
  int ink = 0, stray = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const bool dark = qGray(shot.pixel(x, y)) < 128;
      if (x >= 65 && x < 130 && y >= 30 && y < 60)
        ink += dark;
      else
        stray += dark;
    }
  EXPECT_GT(ink, 20);
  EXPECT_EQ(stray, 0);
}

}  // namespace
}  // namespace vk::reports
