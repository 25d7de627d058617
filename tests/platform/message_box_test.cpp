/*
 * Drives QtUserInterface::Message through a real modal QMessageBox. Before each call,
 * AnswerNextBox arms a polling timer that fires inside the box's own modal loop, records what the
 * box shows into a SeenBox, and then clicks a captioned button or presses Escape. The
 * parameterized suite checks the returned answer, the sorted captions and the default button for
 * every button set and choice. Further tests check the title, the plain-text text and the icon
 * mapping, that the box is parented to the given window, and that RequestRepaint runs the window's
 * callback only once one is set.
 */
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <ostream>
#include <string>

namespace vk::platform {
namespace {

// What the box showed, and the button pressed to close it.
struct SeenBox {
  bool shown = false;
  QString title;
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // Sorted, so comparing with Sorted(captions) does not depend on the order in which the box lays
  // out its buttons.
  QStringList buttons;  // sorted
  QString defaultButton;
};

// Waits in the box's own loop for the modal box to appear, records it, then
// clicks the button captioned `click`, or presses Escape when `click` is
// empty.
void AnswerNextBox(SeenBox* seen, const QString& click) {
  // The timer has no parent and deletes itself once it has found the box. It must be started
  // before Message, because Message blocks in the box's modal loop and only that loop fires it.
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, seen, click] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Before exec starts, no widget is modal yet, so the tick returns and retries 5 ms later.
    if (!box) return;
    // Stopping first keeps a later tick from handling the same box again while the click below
    // closes it.
    timer->stop();
    timer->deleteLater();
    seen->shown = true;
    seen->title = box->windowTitle();
    seen->text = box->text();
    seen->format = box->textFormat();
    seen->icon = box->icon();
    for (QAbstractButton* b : box->buttons()) seen->buttons << b->text();
    seen->buttons.sort();
    if (box->defaultButton()) seen->defaultButton = box->defaultButton()->text();
    // Escape gives the box's escape answer: Ok for a lone OK, Cancel where there is a Cancel
    // button, and No for Yes/No.
    if (click.isEmpty()) {
      QTest::keyClick(box, Qt::Key_Escape);
      return;
    }
    // Clicks each button whose caption equals `click`; if no caption matches, nothing is clicked.
    for (QAbstractButton* b : box->buttons())
      if (b->text() == click) QTest::mouseClick(b, Qt::LeftButton);
  });
  timer->start();
}

QStringList Sorted(QStringList l) {
  l.sort();
  return l;
}

struct AnswerCase {
  MsgButtons buttons;
  const char* click;  // "" presses Escape
  MsgAnswer expected;
  QStringList captions;
  const char* defaultCaption;
};

// Lets gtest print a failing parameter as the button set's number and the caption clicked.
void PrintTo(const AnswerCase& c, std::ostream* os) {
  *os << static_cast<int>(c.buttons) << " click '" << c.click << "'";
}

class MessageBoxAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(MessageBoxAnswers, ReturnsTheButtonChosen) {
  const AnswerCase& c = GetParam();
  QtUserInterface ui;
  SeenBox seen;
  AnswerNextBox(&seen, QString::fromUtf8(c.click));
  const MsgAnswer answer = ui.Message("終了", "保存してから終了しますか？", MsgIcon::Question,
                                      c.buttons);
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(answer, c.expected);
  EXPECT_EQ(seen.buttons, Sorted(c.captions));
  EXPECT_EQ(seen.defaultButton, QString::fromUtf8(c.defaultCaption));
}

// Indexes by enum value, so the arrays assume MsgButtons counts 0..3 as Ok, OkCancel, YesNo,
// YesNoCancel, and MsgAnswer counts 0..3 as Ok, Cancel, Yes, No. For example, YesNo with "いいえ"
// becomes "YesNo_ClickNo", and an empty click becomes "YesNo_Escape".
std::string CaseName(const ::testing::TestParamInfo<AnswerCase>& info) {
  static const char* const kButtons[] = {"Ok", "OkCancel", "YesNo", "YesNoCancel"};
  static const char* const kAnswers[] = {"Ok", "Cancel", "Yes", "No"};
  const AnswerCase& c = info.param;
  return std::string(kButtons[static_cast<int>(c.buttons)]) + "_" +
         (*c.click ? std::string("Click") + kAnswers[static_cast<int>(c.expected)]
                   : std::string("Escape"));
}

// The captions the box is expected to show for each button set.
const QStringList kOk{"OK"};
const QStringList kOkCancel{"OK", "キャンセル"};
const QStringList kYesNo{"はい", "いいえ"};
const QStringList kYesNoCancel{"はい", "いいえ", "キャンセル"};

// In every case the default button is the first affirmative one: OK or はい.
INSTANTIATE_TEST_SUITE_P(
    Buttons, MessageBoxAnswers,
    ::testing::Values(AnswerCase{MsgButtons::Ok, "OK", MsgAnswer::Ok, kOk, "OK"},
                      AnswerCase{MsgButtons::Ok, "", MsgAnswer::Ok, kOk, "OK"},
                      AnswerCase{MsgButtons::OkCancel, "OK", MsgAnswer::Ok, kOkCancel, "OK"},
                      AnswerCase{MsgButtons::OkCancel, "キャンセル", MsgAnswer::Cancel, kOkCancel,
                                 "OK"},
                      AnswerCase{MsgButtons::OkCancel, "", MsgAnswer::Cancel, kOkCancel, "OK"},
                      AnswerCase{MsgButtons::YesNo, "はい", MsgAnswer::Yes, kYesNo, "はい"},
                      AnswerCase{MsgButtons::YesNo, "いいえ", MsgAnswer::No, kYesNo, "はい"},
                      AnswerCase{MsgButtons::YesNo, "", MsgAnswer::No, kYesNo, "はい"},
                      AnswerCase{MsgButtons::YesNoCancel, "はい", MsgAnswer::Yes, kYesNoCancel,
                                 "はい"},
                      AnswerCase{MsgButtons::YesNoCancel, "いいえ", MsgAnswer::No, kYesNoCancel,
                                 "はい"},
                      AnswerCase{MsgButtons::YesNoCancel, "キャンセル", MsgAnswer::Cancel,
                                 kYesNoCancel, "はい"},
                      AnswerCase{MsgButtons::YesNoCancel, "", MsgAnswer::Cancel, kYesNoCancel,
                                 "はい"}),
    CaseName);

TEST(MessageBox, ShowsCaptionAndTextAsGiven) {
  QtUserInterface ui;
  SeenBox seen;
  AnswerNextBox(&seen, QStringLiteral("いいえ"));
  // Markup-like characters, as in a path, stay as they are.
  const char* text = "既に起動されています。複数起動しますか？\n\n<b>起動する</b>　はい";
  ui.Message("終了", text, MsgIcon::Question, MsgButtons::YesNo);
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.title, QStringLiteral("終了"));
  EXPECT_EQ(seen.text, QString::fromUtf8(text));
  // Plain text, so the <b> tags are shown as they stand instead of being rendered.
  EXPECT_EQ(seen.format, Qt::PlainText);
}

TEST(MessageBox, IconsMapToTheBoxIcons) {
  const struct {
    MsgIcon icon;
    QMessageBox::Icon expected;
  } cases[] = {{MsgIcon::None, QMessageBox::NoIcon},
               {MsgIcon::Information, QMessageBox::Information},
               {MsgIcon::Warning, QMessageBox::Warning},
               {MsgIcon::Error, QMessageBox::Critical},
               {MsgIcon::Question, QMessageBox::Question}};
  QtUserInterface ui;
  for (const auto& c : cases) {
    SeenBox seen;
    AnswerNextBox(&seen, QStringLiteral("OK"));
    ui.Message("読み込みエラー", "読み込み出来ないファイルです。", c.icon, MsgButtons::Ok);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.icon, c.expected) << static_cast<int>(c.icon);
  }
}

TEST(MessageBox, CentresOnItsParentWindow) {
  QWidget parent;
  QtUserInterface ui(&parent);
  QWidget* boxParent = nullptr;
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [&boxParent, timer] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    timer->stop();
    timer->deleteLater();
    boxParent = box->parentWidget();
    // done(0) closes the box without pressing a button; only its parent is checked.
    box->done(0);
  });
  timer->start();
  ui.Message("a", "b", MsgIcon::None, MsgButtons::Ok);
  EXPECT_EQ(boxParent, &parent);
}

}  // namespace
}  // namespace vk::platform

TEST(QtUserInterfaceRepaint, ARequestRunsWhatTheWindowGave) {
  vk::platform::QtUserInterface ui;
  // No callback has been given yet, so the request must do nothing.
  ui.RequestRepaint();  // nothing given: nothing happens
  int repaints = 0;
  ui.repaint = [&] { ++repaints; };
  // Calls through the vk::UserInterface reference, checking that the request reaches the window's
  // callback from the base interface.
  vk::UserInterface& core = ui;
  core.RequestRepaint();
  EXPECT_EQ(repaints, 1);
}
