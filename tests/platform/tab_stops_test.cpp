// Tab through a window of radio groups of every kind the program builds:
// one button group across two boxes, the auto-exclusive radios of one
// box, a group whose checked radio is disabled or hidden, and the check
// boxes of a group that is not exclusive; and onto a default button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

#include "platform/tab_stops.h"

namespace vk::test {
namespace {

class TabStops : public ::testing::Test {
 protected:
  // In reading order: an edit; 工法 A/B/C in one button group, C in a box of
  // its own; 向き X/Y auto-exclusive in one box; 区分 1/2/3 of which the
  // test disables or hides some; two check boxes in a group that is not
  // exclusive; a last edit.
  void SetUp() override {
    auto* col = new QVBoxLayout(&dialog);
    first = Add<QLineEdit>(col, "first");
    auto* box1 = new QGroupBox(&dialog);
    auto* box2 = new QGroupBox(&dialog);
    auto* l1 = new QVBoxLayout(box1);
    auto* l2 = new QVBoxLayout(box2);
    col->addWidget(box1);
    col->addWidget(box2);
    kouhou = {Add<QRadioButton>(l1, "kouhouA"), Add<QRadioButton>(l1, "kouhouB"),
              Add<QRadioButton>(l2, "kouhouC")};
    auto* g = new QButtonGroup(&dialog);
    for (QRadioButton* r : kouhou) g->addButton(r);
    auto* box3 = new QGroupBox(&dialog);
    auto* l3 = new QVBoxLayout(box3);
    col->addWidget(box3);
    muki = {Add<QRadioButton>(l3, "mukiX"), Add<QRadioButton>(l3, "mukiY")};
    auto* box4 = new QGroupBox(&dialog);
    auto* l4 = new QVBoxLayout(box4);
    col->addWidget(box4);
    kubun = {Add<QRadioButton>(l4, "kubun1"), Add<QRadioButton>(l4, "kubun2"),
             Add<QRadioButton>(l4, "kubun3")};
    auto* checks = new QButtonGroup(&dialog);
    checks->setExclusive(false);
    for (const char* n : {"check1", "check2"}) {
      boxes.push_back(Add<QCheckBox>(col, n));
      checks->addButton(boxes.back());
    }
    last = Add<QLineEdit>(col, "last");
    kouhou[2]->setChecked(true);
    muki[1]->setChecked(true);
    kubun[1]->setChecked(true);
  }

  template <typename W>
  W* Add(QBoxLayout* layout, const char* name) {
    auto* w = new W(layout->parentWidget());
    w->setObjectName(QString::fromLatin1(name));
    layout->addWidget(w);
    return w;
  }

  void Show() {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }

  // The names of the stops Tab (Shift+Tab) reaches from `from` up to `to`.
  static std::vector<std::string> Keys(QWidget* from, QWidget* to, Qt::Key key) {
    from->setFocus(Qt::MouseFocusReason);
    std::vector<std::string> names;
    QWidget* f = from;
    while (f != to && names.size() < 20) {
      QTest::keyClick(f, key);
      f = QApplication::focusWidget();
      names.push_back(f ? f->objectName().toStdString() : "(no focus)");
      if (!f) break;
    }
    return names;
  }

  QDialog dialog;
  QLineEdit* first = nullptr;
  QLineEdit* last = nullptr;
  std::vector<QRadioButton*> kouhou, muki, kubun;
  std::vector<QCheckBox*> boxes;
};

TEST_F(TabStops, EachGroupIsOneStopAtItsCheckedRadio) {
  Show();
  using V = std::vector<std::string>;
  EXPECT_EQ(Keys(first, last, Qt::Key_Tab),
            (V{"kouhouC", "mukiY", "kubun2", "check1", "check2", "last"}));
  EXPECT_EQ(Keys(last, first, Qt::Key_Backtab),
            (V{"check2", "check1", "kubun2", "mukiY", "kouhouC", "first"}));

  // A choice made with the mouse, after Tab last left the group elsewhere.
  kouhou[0]->setFocus(Qt::MouseFocusReason);
  muki[0]->setFocus(Qt::MouseFocusReason);
  kouhou[1]->setChecked(true);
  EXPECT_EQ(Keys(first, last, Qt::Key_Tab),
            (V{"kouhouB", "mukiY", "kubun2", "check1", "check2", "last"}));

  // Space where Tab arrives keeps every choice.
  first->setFocus(Qt::MouseFocusReason);
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  }
  EXPECT_TRUE(kouhou[1]->isChecked());
  EXPECT_TRUE(muki[1]->isChecked());
  EXPECT_TRUE(kubun[1]->isChecked());
}

TEST_F(TabStops, AGroupWhoseChoiceCannotBeUsedIsEnteredAtItsFirstUsableRadio) {
  using V = std::vector<std::string>;
  struct Case {
    const char* name;
    bool disable1, disable2, hide2;
    const char* entry;
  } cases[] = {
      {"checked disabled", false, true, false, "kubun1"},
      {"checked and first disabled", true, true, false, "kubun3"},
      {"checked hidden", false, false, true, "kubun1"},
  };
  Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kubun[0]->setEnabled(!c.disable1);
    kubun[1]->setEnabled(!c.disable2);
    kubun[1]->setVisible(!c.hide2);
    EXPECT_EQ(Keys(muki[1], boxes[0], Qt::Key_Tab), (V{c.entry, "check1"}));
  }
  // The arrows move within the group without choosing (the choice is not
  // the radio with the focus), and Tab and Shift+Tab then leave it.
  kubun[0]->setEnabled(true);
  kubun[1]->setEnabled(false);
  kubun[1]->setVisible(true);
  EXPECT_EQ(Keys(muki[1], kubun[0], Qt::Key_Tab), (V{"kubun1"}));
  QTest::keyClick(kubun[0], Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), kubun[2]);
  EXPECT_TRUE(kubun[1]->isChecked());
  QTest::keyClick(kubun[2], Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), muki[1]);
  QTest::keyClick(muki[1], Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), kubun[0]);
}

TEST_F(TabStops, TheDefaultButtonShowsTheFocusTabGivesIt) {
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  dialog.layout()->addWidget(ok);
  ok->setDefault(true);
  Show();
  last->setFocus(Qt::MouseFocusReason);
  const QImage without = ok->grab().toImage();
  QTest::keyClick(last, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), ok);
  EXPECT_NE(ok->grab().toImage(), without);
}

}  // namespace
}  // namespace vk::test
