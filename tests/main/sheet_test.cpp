#include "main/sheet.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/chain.h"
#include "calc/panel.h"
#include "main/vorkelan_form.h"
#include "model/datafile.h"
#include "model/grid_move.h"
#include "model/document.h"
#include "model/colors.h"
#include "platform/canvas.h"
#include "platform/qt_canvas.h"
#include "platform/instance_lock.h"
#include "support/calc_house.h"
#include "support/recording_ui.h"
#include "support/sample_houses.h"

namespace {

using vk::platform::InstanceLock;

bool WaitFor(const std::function<bool()>& done, int ms = 10000) {
  for (int waited = 0; !done(); waited += 10) {
    if (waited > ms) return false;
    QTest::qWait(10);
  }
  return true;
}

// A user interface that also notes, for each message, whether the sheet
// was painting and how many drawn paints had happened.
class WatchingUi : public vk::test::RecordingUi {
 public:
  PlanSheet* sheet = nullptr;
  std::vector<bool> duringPaint;
  std::vector<int> drawnBefore;
  vk::MsgAnswer Message(std::string_view caption, std::string_view text, vk::MsgIcon icon,
                        vk::MsgButtons buttons) override {
    duringPaint.push_back(sheet && sheet->paintingActive());
    drawnBefore.push_back(sheet ? sheet->DrawnPaints() : -1);
    return RecordingUi::Message(caption, text, icon, buttons);
  }
};

class SheetTest : public ::testing::Test {
 protected:
  // Starts the window with a command line, start-up hooks that note what
  // they saw, and shows it.
  void Start(const QStringList& args = {"vorkelan"}, bool withGaiyou = true) {
    form = std::make_unique<TvorkelanForm>(ui, lock, args);
    ui.sheet = form->Sheet;
    form->Sheet->AboutBox = [this] {
      calls.push_back("about");
      aboutSawPainting = form->Sheet->paintingActive();
      aboutSawChainRuns = form->Sheet->ChainRuns();
      aboutSawDrawn = form->Sheet->DrawnPaints();
      aboutSawTitle = form->windowTitle().toStdString();
      // A paint while the box is open must not open it again.
      form->Sheet->Invalidate();
      form->Sheet->repaint();
    };
    if (withGaiyou)
      form->Sheet->GaiyouDialog = [this] {
        calls.push_back("gaiyou");
        gaiyouSawMustOk = form->Doc()->view.GaiyouMustOk;
      };
    form->resize(1280, 800);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  void WaitForStartup() { ASSERT_TRUE(WaitFor([this] { return form->StartupShow == 0; })); }
  std::string WriteHouse(void (*build)(vk::Document&), const char* name) {
    auto d = vk::NewDocument();
    build(*d);
    const std::string path = dir.filePath(QString::fromUtf8(name)).toStdString();
    vk::SilentUserInterface silent;
    EXPECT_TRUE(vk::SaveDataFileToPath(*d, path, silent, false));
    return path;
  }
  // Paints now and waits for what the paint queued.
  void Repaint() {
    form->Sheet->repaint();
    QTest::qWait(20);
  }

  QTemporaryDir dir;
  InstanceLock lock{dir.path().toStdString(), "Vorkelan2025"};
  WatchingUi ui;
  std::unique_ptr<TvorkelanForm> form;
  std::vector<std::string> calls;
  bool aboutSawPainting = true;
  int aboutSawChainRuns = -1;
  int aboutSawDrawn = -1;
  std::string aboutSawTitle;
  int gaiyouSawMustOk = -1;
};

// The result panel of a house as the core computes it, for plan and storey.
vk::ResultPanel CorePanel(void (*build)(vk::Document&), int plan, int storey) {
  auto d = vk::NewDocument();
  build(*d);
  d->settings.KisoClass = vk::DeriveKisoClass(d->settings);
  d->view.PlanMode = plan;
  d->view.EditStorey = storey;
  vk::SilentUserInterface ui;
  vk::RunSheetPaintCalculation(*d, ui);
  return d->results.Panel;
}

void ExpectPanelShown(const TvorkelanForm& form, const vk::ResultPanel& panel) {
  for (int i = 0; i < vk::PanelControlCount; ++i) {
    const std::string name(vk::PanelControlName(i));
    auto* label = form.findChild<QLabel*>(QString::fromStdString(name));
    ASSERT_NE(label, nullptr) << name;
    const vk::PanelItem& item = panel[i];
    EXPECT_EQ(label->text().toStdString(), item.text) << name;
    EXPECT_EQ(label->palette().color(QPalette::WindowText),
              vk::platform::QtColorOf(item.color))
        << name;
    if (item.hasBackground) {
      EXPECT_EQ(label->palette().color(QPalette::Window), vk::platform::QtColorOf(item.background))
          << name;
      EXPECT_TRUE(label->autoFillBackground()) << name;
    }
  }
}

TEST_F(SheetTest, CommandLineFileIsReadBeforeTheFirstDrawnPaint) {
  const std::string path = WriteHouse(vk::test::BuildTwoStoreyHouse, "家.tyc");
  Start({"vorkelan", QString::fromStdString(path)});
  WaitForStartup();
  EXPECT_EQ(form->windowTitle().toStdString(), "Vorkelan2025 [" + path + "]");
  // The start-up dialogs came after a drawn paint of the loaded house, and
  // the calculation never ran on the empty document before it.
  EXPECT_EQ(calls, (std::vector<std::string>{"about", "gaiyou"}));
  EXPECT_EQ(aboutSawTitle, "Vorkelan2025 [" + path + "]");
  EXPECT_GE(aboutSawDrawn, 1);
  EXPECT_EQ(aboutSawChainRuns, 1);
  EXPECT_FALSE(aboutSawPainting);
  // The house lies off the middle of the grid: the only question is the
  // one that offers to move it there.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, vk::kCentreQuestionCaption);
  EXPECT_EQ(form->CmdLinePending, 0);
  EXPECT_GT(form->Doc()->model.Kabe.count[0][0], 0);
  // ２階 can be chosen: the house has two storeys.
  EXPECT_TRUE(form->R2kai->isEnabled());
  EXPECT_FALSE(form->R3kai->isEnabled());
}

TEST_F(SheetTest, UnreadableCommandLineFileIsReportedAfterThePaint) {
  QFile bad(dir.filePath(QStringLiteral("bad.tyc")));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("xyz\0 not a house", 16);
  bad.close();
  for (const QString& file : {bad.fileName(), dir.filePath(QStringLiteral("none.tyc"))}) {
    calls.clear();
    ui.messages.clear();
    ui.duringPaint.clear();
    ui.drawnBefore.clear();
    form.reset();
    Start({"vorkelan", file});
    WaitForStartup();
    ASSERT_EQ(ui.messages.size(), 1u) << file.toStdString();
    EXPECT_EQ(ui.messages[0].caption, "読み込みエラー");
    // The text, then the file's path on a line of its own.
    EXPECT_EQ(ui.messages[0].text.rfind("読み込み出来ないファイルです。\n\n" + file.toStdString(), 0),
              0u)
        << ui.messages[0].text;
    EXPECT_FALSE(ui.duringPaint[0]);
    EXPECT_EQ(ui.drawnBefore[0], 0);  // before anything was drawn
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Vorkelan2025 [無題]"));
    // The start-up dialogs follow as usual.
    EXPECT_EQ(calls, (std::vector<std::string>{"about", "gaiyou"}));
  }
}

TEST_F(SheetTest, StartupDialogsOncePerRunAfterThePaint) {
  Start();
  WaitForStartup();
  EXPECT_EQ(calls, (std::vector<std::string>{"about", "gaiyou"}));
  EXPECT_FALSE(aboutSawPainting);
  EXPECT_GE(aboutSawDrawn, 1);
  EXPECT_EQ(gaiyouSawMustOk, 1);
  EXPECT_EQ(form->StartupShown, 1);
  for (int k = 0; k < 3; ++k) {
    form->Sheet->Invalidate();
    Repaint();
  }
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(SheetTest, WithoutAnOverviewDialogTheAboutBoxAloneAndNothingMustBeConfirmed) {
  Start({"vorkelan"}, false);
  WaitForStartup();
  EXPECT_EQ(calls, (std::vector<std::string>{"about"}));
  EXPECT_EQ(form->Doc()->view.GaiyouMustOk, 0);
}

TEST_F(SheetTest, CalculationMessagesWaitForTheEndOfThePaintAndComeOncePerChange) {
  Start();
  WaitForStartup();
  vk::Document& d = *form->Doc();
  vk::test::BuildTwoStoreyHouse(d);
  // Two X lines 0.05 m apart inside the building.
  d.model.ToorishinnX[53] = d.model.ToorishinnX[52] + 0.05;
  d.view.ClosePairWarn = 1;
  form->Sheet->Invalidate();
  ASSERT_TRUE(WaitFor([this] { return !ui.messages.empty(); }));
  EXPECT_EQ(ui.messages[0].caption, "通り芯データの確認");
  EXPECT_FALSE(ui.duringPaint[0]);
  for (int k = 0; k < 3; ++k) {
    form->Sheet->Invalidate();
    Repaint();
  }
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(SheetTest, ChainRunsOnlyWhenTheDocumentChanged) {
  Start();
  WaitForStartup();
  const int runs = form->Sheet->ChainRuns();
  const int drawn = form->Sheet->DrawnPaints();
  Repaint();  // uncovering or scrolling
  form->Gamen->verticalScrollBar()->setValue(form->Gamen->verticalScrollBar()->value() + 200);
  QTest::qWait(20);
  EXPECT_EQ(form->Sheet->ChainRuns(), runs);
  EXPECT_GT(form->Sheet->DrawnPaints(), drawn);
  form->Sheet->Invalidate();
  Repaint();
  EXPECT_EQ(form->Sheet->ChainRuns(), runs + 1);
}

TEST_F(SheetTest, ResultPanelShowsWhatTheCoreComputed) {
  Start();
  WaitForStartup();
  vk::Document& d = *form->Doc();
  vk::test::BuildTwoStoreyHouse(d);
  d.settings.KisoClass = vk::DeriveKisoClass(d.settings);
  const struct {
    int plan, storey;
  } views[] = {{0, 0}, {1, 1}, {0, 1}};
  for (const auto& v : views) {
    d.view.PlanMode = v.plan;
    d.view.EditStorey = v.storey;
    form->Sheet->Invalidate();
    Repaint();
    const vk::ResultPanel core = CorePanel(vk::test::BuildTwoStoreyHouse, v.plan, v.storey);
    ExpectPanelShown(*form, core);
  }
  // Not the captions the window was built with.
  EXPECT_NE(form->L1hyox->text(), QStringLiteral("99.99"));
}

TEST_F(SheetTest, ScalesOutsideTheListChangeNothingOnTheSheet) {
  Start();
  WaitForStartup();
  QScrollBar* v = form->Gamen->verticalScrollBar();
  QScrollBar* h = form->Gamen->horizontalScrollBar();
  const int v0 = v->value(), h0 = h->value();
  for (const char* text : {"29", "250"}) {
    form->SCALE->setCurrentText(QString::fromLatin1(text));
    QTest::qWait(20);
    EXPECT_EQ(form->Doc()->view.SheetScale, 53) << text;
    EXPECT_EQ(form->Doc()->view.ScaleValue, std::atoi(text));
    EXPECT_EQ(form->Sheet->width(), 9597) << text;
    EXPECT_EQ(form->Sheet->height(), 9597) << text;
    EXPECT_EQ(v->value(), v0) << text;
    EXPECT_EQ(h->value(), h0) << text;
  }
  // 1/150: 26 pixels per metre, the view at the same fraction of the sheet.
  const QSize view = form->Gamen->viewport()->size();
  const int pos0 = form->ScrollPos[1];
  form->SCALE->setCurrentText(QStringLiteral("150"));
  QTest::qWait(20);
  EXPECT_EQ(form->Doc()->view.SheetScale, 26);
  EXPECT_EQ(form->Sheet->width(), 4708);  // 181.09 x 26
  const int expected = (4708 - view.width()) * pos0 / (9597 - view.width());
  EXPECT_EQ(h->value(), expected);
  EXPECT_EQ(form->ScrollPos[1], expected);
}

TEST_F(SheetTest, ScaleChangeOfASheetSmallerThanItsViewCentresTheView) {
  Start();
  WaitForStartup();
  vk::Document& d = *form->Doc();
  vk::test::UseGrid(d, 0.01);  // 1.99 m of grid
  form->SCALE->setCurrentText(QStringLiteral("30"));
  QTest::qWait(20);
  EXPECT_EQ(form->Sheet->width(), 264);  // 1.99 x 133
  EXPECT_EQ(form->Gamen->horizontalScrollBar()->value(), 0);
  vk::test::UseGrid(d, 0.91);
  form->SCALE->setCurrentText(QStringLiteral("50"));
  QTest::qWait(20);
  const QSize view = form->Gamen->viewport()->size();
  EXPECT_EQ(form->Sheet->width(), 14487);  // 181.09 x 80
  EXPECT_EQ(form->Gamen->horizontalScrollBar()->value(), (14487 - view.width()) / 2);
  EXPECT_EQ(form->Gamen->verticalScrollBar()->value(), (14487 - view.height()) / 2);
}

TEST_F(SheetTest, ClickOnTheSheetStepsALineAndEnablesOverwrite) {
  auto* uwagaki = new QPushButton(QStringLiteral("上書"));
  Start();
  uwagaki->setObjectName(QStringLiteral("Buwagaki"));
  uwagaki->setParent(form.get());
  WaitForStartup();
  Repaint();
  EXPECT_FALSE(uwagaki->isEnabled());
  vk::Document& d = *form->Doc();
  d.view.InputMode = vk::IM_Toorishinn;
  form->Sheet->Input().ToorishinnSubMode = 4;
  const int runs = form->Sheet->ChainRuns();
  // X line 10 at 9.1 m = 482 px; Y line 20 at 18.2 m = 964 px.
  QTest::mouseClick(form->Sheet, Qt::LeftButton, {}, QPoint(483, 964));
  QTest::qWait(20);
  EXPECT_EQ(d.model.ToorishinnKindX[10], 1);
  EXPECT_EQ(d.model.ToorishinnKindY[20], 1);
  EXPECT_EQ(d.view.DataModified, 1);
  EXPECT_GT(form->Sheet->ChainRuns(), runs);
  EXPECT_TRUE(uwagaki->isEnabled());
}

TEST_F(SheetTest, PaintDrawsTheGridAndTheBubblesOfTheHouse) {
  Start();
  WaitForStartup();
  vk::Document& d = *form->Doc();
  vk::test::BuildTwoStoreyHouse(d);
  form->Sheet->Invalidate();
  Repaint();
  // The bubble of the first main X line, below the building, drawn into an
  // image as the paint draws.
  const int* r = d.grid.ToorishinnRange;
  const int s = d.view.SheetScale;
  const int cx = static_cast<int>(d.model.ToorishinnX[r[0]] * s);
  const int cy = static_cast<int>((d.model.ToorishinnY[r[3]] + 2) * s);
  const QRect area(cx - 40, cy - 40, 80, 80);
  QImage image(area.size(), QImage::Format_RGB32);
  form->Sheet->Render(image, area);
  // The circle's outline in the grid-names pen, left and right of its
  // centre; inside, white behind the black "X0".
  const QColor pen = vk::platform::QtColorOf(vk::SheetColors[vk::SC_GridNamePen]);
  EXPECT_EQ(image.pixelColor(40 - 15, 40), pen);
  EXPECT_EQ(image.pixelColor(40 + 14, 40), pen);
  int black = 0;
  for (int y = 34; y < 50; ++y)
    for (int x = 34; x < 46; ++x) black += image.pixelColor(x, y) == QColor(Qt::black);
  EXPECT_GT(black, 5);
}

}  // namespace
