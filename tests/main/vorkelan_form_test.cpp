/*
 * Checks the main window's start-up and layout: the question asked when another copy already holds
 * the instance lock, the untitled first document, the sheet size taken from grid and scale, the
 * names and captions of controls other code looks up, document resets, scroll centring and how the
 * command-line file name is taken. FormTest gives every test its own temporary lock folder and a
 * RecordingUi, which hands out scripted answers and records each message. Start builds the form on
 * these, and OtherCopy opens a second lock on the same folder and name to play a copy already
 * running. That copy must acquire before Start, because the question is asked while the form is
 * being built.
 */
#include "main/vorkelan_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>
#include <string>

#include "model/document.h"
#include "model/text.h"
#include "platform/instance_lock.h"
#include "support/recording_ui.h"

namespace {

using vk::MsgAnswer;
using vk::platform::InstanceLock;

// The exact question shown when another copy holds the lock; the tests compare the recorded
// message text with it in full.
const char* const kSecondCopyText =
    "既に起動されています。複数起動しますか？\n\n起動する　　　はい\n\n起動しない　　いいえ";

// A window started with a scripted user interface and a lock folder of the
// test's own.
class FormTest : public ::testing::Test {
 protected:
  // Every form shares the fixture's ui and lock, so answers have to be put in ui.answers before
  // this call, and messages can be read from ui afterwards.
  std::unique_ptr<TvorkelanForm> Start(const QStringList& args = {"vorkelan"}) {
    return std::make_unique<TvorkelanForm>(ui, lock, args);
  }
  // A separate lock on the same folder and name, so it contends with `lock`; it holds nothing
  // until TryAcquire succeeds.
  std::unique_ptr<InstanceLock> OtherCopy() {
    return std::make_unique<InstanceLock>(dir.path().toStdString(), "Vorkelan2025");
  }

  // The folder is declared before `lock` because members are built in declaration order and lock's
  // initializer reads dir.path().
  QTemporaryDir dir;
  InstanceLock lock{dir.path().toStdString(), "Vorkelan2025"};
  vk::test::RecordingUi ui;
};

TEST_F(FormTest, StartsUntitledWithoutAskingWhenAlone) {
  auto form = Start();
  ASSERT_TRUE(form->Started());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Vorkelan2025 [無題]"));
  EXPECT_EQ(form->TitleText, "Vorkelan2025 [無題]");
  EXPECT_EQ(form->DataFileName, "無題");
  ASSERT_NE(form->Doc(), nullptr);
  EXPECT_EQ(form->Doc()->view.DataModified, 0);
  EXPECT_EQ(form->Doc()->view.GaiyouMustOk, 0);
  EXPECT_EQ(form->StartupShow, 1);
  EXPECT_EQ(form->StartupShown, 0);
  EXPECT_EQ(form->CmdLinePending, 0);
  // This copy now marks itself as running.
  EXPECT_TRUE(lock.Holding());
  // While this form holds the lock, a second lock on the same folder and name is refused.
  EXPECT_EQ(OtherCopy()->TryAcquire(), InstanceLock::State::HeldByAnother);
}

TEST_F(FormTest, SheetCoversTheWholeGrid) {
  auto form = Start();
  // Line 199 at 199 x 0.91 m = 181.09 m; scale 4000 / 75 = 53 px/m in
  // integers; 181.09 x 53 = 9597.77, truncated to 9597.
  EXPECT_EQ(form->Sheet->width(), 9597);
  EXPECT_EQ(form->Sheet->height(), 9597);
  // The scroll area shows the sheet itself, so scrolling moves over the whole grid.
  EXPECT_EQ(form->Gamen->widget(), form->Sheet);
}

TEST_F(FormTest, SheetIsBlankWhitePaper) {
  auto form = Start();
  form->resize(1280, 800);
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  // Grabbing the viewport tests what is actually painted; corners and centre are sampled instead
  // of every pixel.
  const QImage shot = form->Gamen->viewport()->grab().toImage();
  ASSERT_FALSE(shot.isNull());
  for (QPoint p : {QPoint(0, 0), QPoint(shot.width() / 2, shot.height() / 2),
                   QPoint(shot.width() - 1, shot.height() - 1)})
    EXPECT_EQ(shot.pixelColor(p), QColor(Qt::white)) << p.x() << "," << p.y();
}

TEST_F(FormTest, ControlsAfterTheFirstReset) {
  auto form = Start();
  EXPECT_FALSE(form->Bmodoru->isEnabled());
  EXPECT_FALSE(form->Bsusumu->isEnabled());
  EXPECT_TRUE(form->Rgenkyou->isChecked());
  EXPECT_FALSE(form->Rkaishu1->isChecked());
  EXPECT_FALSE(form->Rkaishu2->isChecked());
  EXPECT_TRUE(form->R1kai->isChecked());
  // Two storeys (TopStorey 1): ２階 can be chosen, ３階 cannot.
  EXPECT_TRUE(form->R2kai->isEnabled());
  EXPECT_FALSE(form->R3kai->isEnabled());
  // The 備考 group starts hidden.
  EXPECT_TRUE(form->GroupBox2->isHidden());
  EXPECT_TRUE(form->HelpAbout1->isEnabled());
}

// The controls the model, the evaluation and later commands reach by name,
// with their captions as designed.
TEST_F(FormTest, ControlsCarryTheirNamesAndCaptions) {
  auto form = Start();
  const struct {
    const char* name;
    const char* caption;
  } labels[] = {
      {"L1hyox", "99.99"},      {"L1hyoy", "99.99"},      {"L2hyox", "99.99"},
      {"L2hyoy", "99.99"},      {"L3hyox", "99.99"},      {"L3hyoy", "99.99"},
      {"L1henx", "99.99"},      {"L1heny", "99.99"},      {"L2henx", "99.99"},
      {"L2heny", "99.99"},      {"L3henx", "99.99"},      {"L3heny", "99.99"},
      {"Label4", "偏心率"},     {"Label12", "偏心率"},    {"Label19", "偏心率"},
      {"Label11", "２階"},      {"Label13", "評点"},      {"Label18", "３階"},
      {"Label20", "評点"},      {"Label21", "２階"},      {"Label22", "３階"},
      {"Ljuusokux1", "99.99"},  {"Ljuusokux2", "99.99"},  {"Ljuusokux3", "99.99"},
      {"Ljuusokuy1", "99.99"},  {"Ljuusokuy2", "99.99"},  {"Ljuusokuy3", "99.99"},
      {"Lshibunok", "OK"},      {"Lkabecho", "100.00 %"}, {"Lhashiracho", "100.00 %"},
      {"Lkabewariai", "100.00 %"}, {"Pkoumen", "剛床"},   {"Lqflag", "OK"},
      {"Lqflag2", ""},          {"Lqflag3", ""},          {"Lqflag4", ""},
      {"Lnflag", "OK"},
  };
  // Controls are looked up by object name, the way other code reaches them, so a rename or a
  // changed caption fails here by name.
  for (const auto& l : labels) {
    auto* label = form->findChild<QLabel*>(QString::fromLatin1(l.name));
    ASSERT_NE(label, nullptr) << l.name;
    EXPECT_EQ(label->text(), QString::fromUtf8(l.caption)) << l.name;
  }
  // Result labels sit in their groups.
  EXPECT_TRUE(form->Gkekka->isAncestorOf(form->L3heny));
  EXPECT_TRUE(form->Gkekka->isAncestorOf(form->Pkoumen));
  EXPECT_TRUE(form->GroupBox3->isAncestorOf(form->Ljuusokuy3));
  EXPECT_TRUE(form->GroupBox2->isAncestorOf(form->Lkabewariai));
  EXPECT_TRUE(form->GroupBox2->isAncestorOf(form->Ccho));

  const struct {
    const char* name;
    const char* caption;
  } buttons[] = {{"Bmodoru", "戻る"},     {"Bsusumu", "進む"},     {"Rgenkyou", "現況"},
                 {"Rkaishu1", "改修案１"}, {"Rkaishu2", "改修案２"}, {"R1kai", "１階"},
                 {"R2kai", "２階"},       {"R3kai", "３階"},       {"Ccho", "耐力無壁も考慮する"}};
  for (const auto& b : buttons) {
    auto* button = form->findChild<QAbstractButton*>(QString::fromLatin1(b.name));
    ASSERT_NE(button, nullptr) << b.name;
    EXPECT_EQ(button->text(), QString::fromUtf8(b.caption)) << b.name;
  }
  const struct {
    const char* name;
    const char* title;
  } groups[] = {{"Gkekka", "計算結果"}, {"GroupBox3", "壁量計算"}, {"GroupBox2", "備考"}};
  for (const auto& g : groups) {
    auto* group = form->findChild<QGroupBox*>(QString::fromLatin1(g.name));
    ASSERT_NE(group, nullptr) << g.name;
    EXPECT_EQ(group->title(), QString::fromUtf8(g.title)) << g.name;
  }
  EXPECT_NE(form->findChild<QScrollArea*>("Gamen"), nullptr);
  EXPECT_NE(form->findChild<QWidget*>("Sheet"), nullptr);
  EXPECT_NE(form->findChild<QStatusBar*>("StatusBar"), nullptr);
  EXPECT_EQ(form->statusBar(), form->StatusBar);
  EXPECT_EQ(form->FileExit1->text(), QStringLiteral("終了(&X)"));
  EXPECT_EQ(form->HelpAbout1->text(), QStringLiteral("バージョン情報(&A)..."));
  // The note under 戻る and 進む.
  bool note = false;
  // The note has no checked name, so it is found by its text among all labels.
  for (QLabel* l : form->findChildren<QLabel*>()) note |= l->text() == QStringLiteral("↓13手前まで");
  EXPECT_TRUE(note);
}

TEST_F(FormTest, SecondCopyDeclinedEndsBeforeTheReset) {
  // The other copy acquires first, so the form finds the lock held and asks its question.
  auto running = OtherCopy();
  ASSERT_EQ(running->TryAcquire(), InstanceLock::State::Acquired);
  ui.answers = {MsgAnswer::No};
  // A file argument is passed to show it is not taken when the user declines.
  auto form = Start({"vorkelan", "/home/user/house.tyc"});

  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "終了");
  EXPECT_EQ(ui.messages[0].text, kSecondCopyText);
  EXPECT_EQ(ui.messages[0].icon, vk::MsgIcon::Question);
  EXPECT_EQ(ui.messages[0].buttons, vk::MsgButtons::YesNo);

  EXPECT_FALSE(form->Started());
  // Nothing after the question ran: no document, no caption, no sheet, no
  // command line, and this copy does not mark itself as running.
  EXPECT_EQ(form->Doc(), nullptr);
  EXPECT_TRUE(form->windowTitle().isEmpty());
  EXPECT_TRUE(form->DataFileName.empty());
  EXPECT_EQ(form->Sheet->width(), 0);
  EXPECT_EQ(form->CmdLinePending, 0);
  EXPECT_FALSE(lock.Holding());
  // Once the other copy lets go the lock is free, which shows the declining form never took it.
  running->Release();
  EXPECT_EQ(OtherCopy()->TryAcquire(), InstanceLock::State::Acquired);
}

TEST_F(FormTest, SecondCopyAcceptedStartsNormallyAndStaysMarked) {
  auto running = OtherCopy();
  ASSERT_EQ(running->TryAcquire(), InstanceLock::State::Acquired);
  ui.answers = {MsgAnswer::Yes};
  auto form = Start();

  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, kSecondCopyText);
  ASSERT_TRUE(form->Started());
  ASSERT_NE(form->Doc(), nullptr);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Vorkelan2025 [無題]"));
  EXPECT_EQ(form->Sheet->width(), 9597);
  EXPECT_TRUE(form->R1kai->isChecked());
  // After the first copy ends, a third start still finds this one running.
  EXPECT_TRUE(lock.Holding());
  // After the first copy releases, the form's own lock still refuses a third copy.
  running->Release();
  EXPECT_EQ(OtherCopy()->TryAcquire(), InstanceLock::State::HeldByAnother);
}

TEST_F(FormTest, NoLockFolderStartsWithoutAsking) {
  // An empty folder path gives a lock that never reports another copy, so nothing is asked.
  InstanceLock none("", "Vorkelan2025");
  TvorkelanForm form(ui, none, {"vorkelan"});
  EXPECT_TRUE(form.Started());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FormTest, ResetsPutTheControlsBack) {
  auto form = Start();
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  QTest::mouseClick(form->Rkaishu2, Qt::LeftButton);
  QTest::mouseClick(form->R2kai, Qt::LeftButton);
  ASSERT_TRUE(form->Rkaishu2->isChecked());
  ASSERT_TRUE(form->R2kai->isChecked());
  // Buttons, flags, name and storeys are put out of their defaults so each reset's effect can be
  // seen.
  form->Bmodoru->setEnabled(true);
  form->Bsusumu->setEnabled(true);
  form->Doc()->view.DataModified = 1;
  form->DataFileName = "/home/user/house.tyc";
  // TopStorey[0] of 2 means three storeys, since 1 means two; 530 below sets 0, one storey.
  form->Doc()->model.TopStorey[0] = 2;

  // Before a load the name stays (the file's name), so do the storeys.
  form->ResetDocument(vk::ResetBeforeLoad);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Vorkelan2025 [/home/user/house.tyc]"));
  EXPECT_TRUE(form->Rgenkyou->isChecked());
  EXPECT_TRUE(form->R1kai->isChecked());
  EXPECT_FALSE(form->Bmodoru->isEnabled());
  EXPECT_FALSE(form->Bsusumu->isEnabled());
  EXPECT_EQ(form->Doc()->view.DataModified, 0);
  EXPECT_TRUE(form->R3kai->isEnabled());  // three storeys kept
  EXPECT_TRUE(form->R2kai->isEnabled());

  form->Doc()->model.TopStorey[0] = 0;
  // ResetBeforeLoad takes the storey count from the model, so the storey buttons follow whatever
  // TopStorey holds.
  form->ResetDocument(vk::ResetBeforeLoad);
  EXPECT_FALSE(form->R2kai->isEnabled());  // one storey kept
  EXPECT_FALSE(form->R3kai->isEnabled());

  // A new document is untitled with two storeys.
  form->ResetDocument(vk::ResetNew);
  EXPECT_EQ(form->DataFileName, "無題");
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Vorkelan2025 [無題]"));
  EXPECT_TRUE(form->R2kai->isEnabled());
  EXPECT_FALSE(form->R3kai->isEnabled());
}

TEST_F(FormTest, SheetFollowsTheModuleAndStaysWithinWidgetLimits) {
  auto form = Start();
  const struct {
    double module;
    int expected;
  } cases[] = {
      {1.0, 10547},  // 199 x 1.0 = 199 m; 199 x 53 = 10547
      {0.455, 4798},  // 199 x 0.455 = 90.545 m; x 53 = 4798.885 -> 4798
      {1e300, QWIDGETSIZE_MAX - 1},  // the largest size a widget takes
      // A grid that runs backwards still gets a sheet of one pixel, which
      // paints (the start-up dialogs wait for the first paint).
      {-0.91, 1},
      {std::numeric_limits<double>::quiet_NaN(), 1},
  };
  for (const auto& c : cases) {
    // The module is set before ResetNew and the expected sizes follow it, so ResetNew leaves
    // ModuleSize as set.
    form->Doc()->model.ModuleSize = c.module;
    form->ResetDocument(vk::ResetNew);
    form->UpdateSheetSize();
    // With 1e300 the size is held just under QWIDGETSIZE_MAX; a negative or NaN module still gives
    // one pixel.
    EXPECT_EQ(form->Sheet->width(), c.expected) << c.module;
    EXPECT_EQ(form->Sheet->height(), c.expected) << c.module;
  }
}

TEST_F(FormTest, ViewStartsCentredAndStaysWhereTheUserScrolled) {
  auto form = Start();
  form->resize(1280, 800);
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  QScrollBar* v = form->Gamen->verticalScrollBar();
  QScrollBar* h = form->Gamen->horizontalScrollBar();
  QSize view = form->Gamen->viewport()->size();
  // The first view is centred: with a 700 px high viewport the value is (9597 - 700) / 2 = 4448,
  // the half truncated.
  EXPECT_EQ(v->value(), (9597 - view.height()) / 2);
  EXPECT_EQ(h->value(), (9597 - view.width()) / 2);
  // ScrollPos keeps the vertical position in slot 0 and the horizontal one in slot 1.
  EXPECT_EQ(form->ScrollPos[0], v->value());
  EXPECT_EQ(form->ScrollPos[1], h->value());

  // Before the user scrolls, a resize centres the view again on the new viewport.
  form->resize(1000, 700);
  QCoreApplication::processEvents();
  view = form->Gamen->viewport()->size();
  EXPECT_EQ(v->value(), (9597 - view.height()) / 2);
  EXPECT_EQ(h->value(), (9597 - view.width()) / 2);

  // A page step stands for the user scrolling; from then on a resize keeps both positions rather
  // than centring.
  v->triggerAction(QAbstractSlider::SliderPageStepAdd);
  const int scrolled = v->value();
  const int across = h->value();
  form->resize(1280, 800);
  QCoreApplication::processEvents();
  EXPECT_EQ(v->value(), scrolled);
  EXPECT_EQ(h->value(), across);
}

TEST_F(FormTest, FitsA1280By800Screen) {
  auto form = Start();
  // The smallest size the window accepts is the larger of its size hint and any explicit minimum.
  const QSize least = form->minimumSizeHint().expandedTo(form->minimumSize());
  EXPECT_LE(least.width(), 1280);
  EXPECT_LE(least.height(), 800);
  form->resize(1280, 800);
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  // The whole panel is visible without scrolling, and the sheet's view
  // keeps most of the width.
  auto* panelBox = form->findChild<QScrollArea*>("PanelBox");
  ASSERT_NE(panelBox, nullptr);
  // A maximum of zero means the panel's scroll bar has no range, so the whole panel fits.
  EXPECT_EQ(panelBox->verticalScrollBar()->maximum(), 0);
  // The sheet's view keeps at least half of the 1280 px width.
  EXPECT_GE(form->Gamen->width(), 1280 / 2);
}

TEST_F(FormTest, ExitClosesTheWindow) {
  auto form = Start();
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  form->FileExit1->trigger();
  EXPECT_FALSE(form->isVisible());
}

TEST_F(FormTest, CommandLineFileIsKeptForTheFirstPaint) {
  auto form = Start({"vorkelan", "/home/user/家 の 図面.tyc"});
  // The file is only remembered here and is opened later, so the title stays untitled.
  EXPECT_EQ(form->CmdLinePending, 1);
  EXPECT_EQ(vk::TextOf(form->CmdLinePath), u"/home/user/家 の 図面.tyc");
  // The file is only named here; the document is still untitled.
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Vorkelan2025 [無題]"));
}

// One case: the arguments, whether TakeCmdLinePath reports a file named, and the path text it
// should leave.
struct CmdLineCase {
  QStringList args;
  bool pending;
  std::u16string path;
};

TEST(TakeCmdLinePath, FirstArgumentNamesTheFile) {
  // 255 and 256 units sit on either side of the buffer's room once the terminator is counted.
  const QString max255(255, QChar(u'a'));
  const QString over256(256, QChar(u'a'));
  // An option such as --verbose before the name means no file is named; after "--" even a name
  // starting with '-' is taken.
  const CmdLineCase cases[] = {
      {{"vorkelan"}, false, u""},
      {{}, false, u""},
      {{"vorkelan", ""}, false, u""},
      {{"vorkelan", "house.tyc"}, true, u"house.tyc"},
      // The system splits the command line: a blank inside one argument stays.
      {{"vorkelan", "/tmp/my house.tyc"}, true, u"/tmp/my house.tyc"},
      // Only the first argument counts.
      {{"vorkelan", "a.tyc", "b.tyc"}, true, u"a.tyc"},
      // "--" ends the options, so a name may begin with '-'.
      {{"vorkelan", "--", "-odd.tyc"}, true, u"-odd.tyc"},
      {{"vorkelan", "--"}, false, u""},
      {{"vorkelan", "--verbose", "a.tyc"}, false, u""},
      {{"vorkelan", "-odd.tyc"}, true, u"-odd.tyc"},
      // 255 units fit with the terminator.
      {{"vorkelan", max255}, true, max255.toStdU16String()},
      // A longer path is not cut into another name: named, but left empty.
      {{"vorkelan", over256}, true, u""},
      // A character outside the basic plane takes two units.
      {{"vorkelan", QString(254, QChar(u'a')) + QString::fromUtf8("𠮷")}, true, u""},
      {{"vorkelan", QString(253, QChar(u'a')) + QString::fromUtf8("𠮷")}, true,
       std::u16string(253, u'a') + u"𠮷"},
  };
  for (const CmdLineCase& c : cases) {
    char16_t path[kCmdLinePathCap];
    // Filling with 'x' makes any unit left unwritten show up, including a missing terminator when
    // the path is left empty.
    std::fill(std::begin(path), std::end(path), u'x');
    EXPECT_EQ(TakeCmdLinePath(c.args, path), c.pending) << c.args.join('|').toStdString();
    EXPECT_EQ(vk::TextOf(path), c.path) << c.args.join('|').toStdString();
    // The last unit is always a terminator, whichever case ran.
    EXPECT_EQ(path[kCmdLinePathCap - 1], u'\0');
  }
}

}  // namespace
