// Every list (combo box) of the program as a user meets it, in the real
// main window: opened, it is as wide as its widest entry and stays on the
// screen; closed, an entry too long for the box is given whole as the
// list's tool tip, kept current when the entry or the entries change, and
// an entry shown whole gets no tip of its own (only the hint the form
// gives the list, if any). Every list the user can type in takes the text
// typed as it stands: no entry is completed into it.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "elements/palette.h"
#include "model/document.h"
#include "model/text.h"
#include "support/qt/app_style.h"
#include "support/qt/typing.h"
#include "support/qt/user_session.h"

namespace vk::test {
namespace {

// The mode radio that shows each palette.
const std::map<std::string, const char*> kPaletteRadios = {
    {"DtoorishinnDlg", "Rtoorishin"}, {"DhashiraDlg", "Rhashira"},
    {"DkabeDlg", "Rkabe"},            {"DyukaDlg", "Ryaneyuka"},
    {"DyukashiyouDlg", "Ryukashiyou"}, {"DmojiDlg", "Rshitsumei"},
    {"DkisoDlg", "Rkiso"},            {"DsenDlg", "Rjiyu"},
    {"DyagiriDlg", "Rdodai"},
};

// The hints the forms give their lists themselves.
QString OwnHint(const QComboBox& list) {
  // The slope lists of the areas' dialogs, the height of the gable ends.
  if (list.objectName() == QLatin1String("Ckoubai") ||
      list.objectName() == QLatin1String("Ctakasa"))
    return QString::fromUtf8("荷重拾い時の際は、屋根及び軒庇の勾配も要設定");
  return QString();
}

template <typename W>
W* Ancestor(QWidget* w) {
  for (QWidget* p = w; p; p = p->parentWidget())
    if (auto* a = qobject_cast<W*>(p)) return a;
  return nullptr;
}

// Puts `list` before the user's eyes as the program shows it: its
// palette's mode chosen (the wall palette in its wide form), its dialog
// shown, its page of the dialog brought to the front. Returns the dialog
// to hide again, if one was shown.
QDialog* BringUp(UserSession& s, QComboBox& list) {
  QDialog* shown = nullptr;
  if (auto* dialog = Ancestor<QDialog>(&list)) {
    if (!dialog->isVisible()) {
      dialog->show();
      shown = dialog;
    }
  } else if (auto* palette = Ancestor<ElementPalette>(&list)) {
    const auto radio = kPaletteRadios.find(palette->objectName().toStdString());
    if (radio != kPaletteRadios.end() && !palette->isVisible()) s.Press(radio->second);
    if (!list.isVisibleTo(palette) && palette->objectName() == QLatin1String("DkabeDlg"))
      s.Press(*palette, "Bdisp");  // the wide form with the element lists
  }
  for (QWidget* p = &list; p; p = p->parentWidget())
    if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget()
                                                                 : nullptr))
      if (tabs->indexOf(p) >= 0) tabs->setCurrentWidget(p);
  s.Settle();
  return shown;
}

// Takes the wall palette back to its narrow form, so that the next list's
// palette is shown as its mode shows it.
void PutAway(UserSession& s, QComboBox& list, QDialog* shown) {
  if (shown) shown->hide();
  if (auto* palette = Ancestor<ElementPalette>(&list))
    if (palette->objectName() == QLatin1String("DkabeDlg") &&
        palette->findChild<QComboBox*>(QStringLiteral("Cmenzai1"))->isVisibleTo(palette))
      s.Press(*palette, "Bdisp");
  s.Settle();
}

std::string NameOf(const QComboBox& list) {
  QWidget* home = list.window();
  auto* self = const_cast<QComboBox*>(&list);
  if (auto* dialog = Ancestor<QDialog>(self)) home = dialog;
  else if (auto* palette = Ancestor<ElementPalette>(self)) home = palette;
  return home->objectName().toStdString() + "/" + list.objectName().toStdString();
}

// The room the closed list has for the entry it shows: the style's text
// field (less the pixel the label keeps on each side), or its line edit's
// text room when it is editable.
int TextRoom(const QComboBox& list) {
  if (const QLineEdit* edit = list.lineEdit()) {
    const QMargins m = edit->textMargins();
    return edit->contentsRect().width() - m.left() - m.right() - 4;  // the edit's own margins
  }
  QStyleOptionComboBox opt;
  opt.initFrom(&list);
  opt.editable = false;
  opt.frame = list.hasFrame();
  opt.currentText = list.currentText();
  opt.subControls = QStyle::SC_All;
  return list.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField,
                                      &list).width() - 2;
}

bool Cut(const QComboBox& list) {
  return QFontMetrics(list.font()).horizontalAdvance(list.currentText()) > TextRoom(list);
}

std::vector<QComboBox*> EveryList(UserSession& s) {
  std::vector<QComboBox*> lists;
  for (QComboBox* c : s.Form().findChildren<QComboBox*>()) lists.push_back(c);
  return lists;
}

// At the size the issue was seen at.
void AtFullSize(UserSession& s) {
  s.Form().resize(1600, 1000);
  s.Settle();
}

// Opens every list of the window, its palettes and its dialogs, each where
// the user meets it.
void ExpectEveryListOpensWhole() {
  UserSession s;
  AtFullSize(s);
  std::set<std::string> opened;
  for (QComboBox* list : EveryList(s)) {
    const std::string name = NameOf(*list);
    SCOPED_TRACE(name);
    if (list->count() == 0) continue;  // nothing to open
    QDialog* shown = BringUp(s, *list);
    EXPECT_TRUE(list->isVisible()) << "the list is not on the screen to be opened";
    list->showPopup();
    QAbstractItemView* view = list->view();
    QWidget* popup = view->window();
    ASSERT_TRUE(popup->isVisible());
    // The widest entry by the face the open list draws it in, and what the
    // list's entry painter needs for it (the text with its margins).
    const QFontMetrics fm(view->font());
    int widest = 0;
    QString widestText;
    for (int i = 0; i < list->count(); ++i) {
      const int w = fm.horizontalAdvance(list->itemText(i));
      if (w > widest) widest = w, widestText = list->itemText(i);
    }
    EXPECT_GE(view->viewport()->width(), widest) << widestText.toStdString();
    // A list drawn as a menu gives every entry a menu's fixed width,
    // whatever its text; the others' entry painter says what an entry needs.
    QStyleOptionComboBox opt;
    opt.initFrom(list);
    opt.editable = list->isEditable();
    if (!list->style()->styleHint(QStyle::SH_ComboBox_Popup, &opt, list)) {
      EXPECT_GE(view->viewport()->width(), view->sizeHintForColumn(0)) << widestText.toStdString();
    }
    const QRect screen = list->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(popup->frameGeometry()))
        << "popup " << popup->frameGeometry().x() << "," << popup->frameGeometry().y() << " "
        << popup->frameGeometry().width() << "x" << popup->frameGeometry().height();
    list->hidePopup();
    opened.insert(name);
    PutAway(s, *list, shown);
  }
  // The lists the issue saw cut, and one of every kind of window.
  for (const char* must : {"DkabeDlg/Cmenzai1", "DkabeChangeDlg/Cmenzai1", "DkabeDlg/Cishou",
                           "DyukaDlg/Cshiyou", "gaiyouDlg/CchiikiZ"})
    EXPECT_TRUE(opened.count(must)) << must;
}

// Whether the style draws the open list as a menu, widened to its entries
// by Qt itself (Fusion, the program's style here), or as a plain list as
// wide as its box (Windows, as other desktops' styles do).
TEST(EveryList, OpensAsWideAsItsWidestEntryAndOnTheScreenWhateverTheStyle) {
  for (const char* style : {"Fusion", "Windows"}) {
    SCOPED_TRACE(style);
    const AppStyle use(style);
    ASSERT_TRUE(AppStyle::Is(style));
    ExpectEveryListOpensWhole();
  }
}

// What a closed list must give as its tip for the entry it shows.
void ExpectTip(const QComboBox& list) {
  const QString text = list.currentText();
  if (Cut(list)) {
    EXPECT_EQ(list.toolTip().toStdString(), text.toStdString()) << "cut, without its whole text";
  } else {
    EXPECT_EQ(list.toolTip().toStdString(), OwnHint(list).toStdString())
        << "shown whole: " << text.toStdString();
  }
}

TEST(EveryList, ClosedGivesAnEntryItCutsWholeAsItsToolTip) {
  UserSession s;
  AtFullSize(s);
  int cut = 0, whole = 0;
  for (QComboBox* list : EveryList(s)) {
    SCOPED_TRACE(NameOf(*list));
    QDialog* shown = BringUp(s, *list);
    const int was = list->currentIndex();
    for (int i = 0; i < list->count(); ++i) {
      SCOPED_TRACE(i);
      UserSession::Choose(*list, i);
      s.Settle();
      ExpectTip(*list);
      (Cut(*list) ? cut : whole) += 1;
    }
    UserSession::Choose(*list, was);
    PutAway(s, *list, shown);
  }
  EXPECT_GT(cut, 0);
  EXPECT_GT(whole, 0);
}

// The two lists the issue saw cut: a facing "P1　構造用合" in the wall
// palette, "G3 石膏ﾎﾞｰﾄﾞ12大壁川の字ﾋ" in the wall edit dialog; their tips
// follow the entry chosen and the entries the tables refill.
TEST(TheWallLists, TipTheirCutFacingsWholeAndFollowTheEntriesAndTheTables) {
  UserSession s;
  AtFullSize(s);
  s.Press("Rkabe");
  QWidget& palette = s.Window("DkabeDlg");
  s.Press(palette, "Bdisp");
  auto& facing = UserSession::Find<QComboBox>(palette, "Cmenzai1");
  const int p1 = facing.findText(QString::fromUtf8("P1　構造用合板"), Qt::MatchStartsWith);
  ASSERT_GE(p1, 0);
  UserSession::Choose(facing, p1);
  s.Settle();
  ASSERT_TRUE(Cut(facing)) << facing.currentText().toStdString();
  EXPECT_EQ(facing.toolTip(), facing.currentText());
  // A short entry shown whole: no tip.
  UserSession::Choose(facing, 0);
  s.Settle();
  ASSERT_FALSE(Cut(facing));
  EXPECT_EQ(facing.toolTip(), QString());

  // The table editor's OK refills the lists: the tip gives the new name.
  UserSession::Choose(facing, p1);
  s.Settle();
  int row = -1;
  for (int r = 0; r < MenzaiRows; ++r)
    if (TextOf(s.Doc().tables.MenzaiTable[r].symbol) == u"P1") row = r;
  ASSERT_GE(row, 0);
  CopyText(s.Doc().tables.MenzaiTable[row].name, MenzaiNameLen, u"構造用合板大壁四周N50特注の長い名前");
  s.Form().RefillYousoCombos();
  s.Settle();
  ASSERT_TRUE(facing.currentText().endsWith(QString::fromUtf8("特注の長い名前")))
      << facing.currentText().toStdString();
  EXPECT_EQ(facing.toolTip(), facing.currentText());

  // The edit dialog, with the tables' lists.
  s.Press(palette, "Bdisp");
  s.DrawWall(96, 96, 104, 96);
  bool answered = false;
  s.WhenDialog("DkabeChangeDlg", [&](QWidget& d) {
    auto& list = UserSession::Find<QComboBox>(d, "Cmenzai1");
    const int g3 = list.findText(QString::fromUtf8("G3 石膏ﾎﾞｰﾄﾞ12大壁川の字ﾋ"), Qt::MatchStartsWith);
    EXPECT_GE(g3, 0);
    if (g3 >= 0) {
      UserSession::Choose(list, g3);
      EXPECT_TRUE(Cut(list)) << list.currentText().toStdString();
      EXPECT_EQ(list.toolTip(), list.currentText());
    }
    answered = true;
    UserSession::PressIn(d, "CancelBtn");
  });
  s.DrawWall(96, 96, 104, 96);
  EXPECT_TRUE(answered);
  EXPECT_TRUE(s.AllDialogsAnswered());
}

// An editable list whose typed text outgrows its box tips the text whole.
TEST(TheSlopeList, TipsATypedSlopeItCutsAndKeepsItsHintOtherwise) {
  UserSession s;
  AtFullSize(s);
  s.Press("Ryaneyuka");
  auto& slope = UserSession::Find<QComboBox>(s.Window("DyukaDlg"), "Ckoubai");
  ASSERT_TRUE(slope.isEditable());
  EXPECT_EQ(slope.toolTip(), OwnHint(slope));
  slope.setEditText(QStringLiteral("0.12345678901234567890123456789"));
  s.Settle();
  ASSERT_TRUE(Cut(slope));
  EXPECT_EQ(slope.toolTip(), slope.currentText());
  slope.setEditText(QStringLiteral("0.5"));
  s.Settle();
  EXPECT_EQ(slope.toolTip(), OwnHint(slope));
}

// A prefix of one of the list's entries that is no entry itself: the
// entry's text less its last character, from the first entry that begins
// with no blank (an entry 「1000」 gives 「100」, 「居間」 gives 「居」).
QString PrefixOfAnEntry(const QComboBox& list) {
  for (int i = 0; i < list.count(); ++i) {
    const QString entry = list.itemText(i);
    if (entry.size() < 2 || entry.front().isSpace()) continue;
    const QString prefix = entry.left(entry.size() - 1);
    if (list.findText(prefix, Qt::MatchFixedString) < 0) return prefix;
  }
  return {};
}

// Every list the user can type in, in every palette and dialog: what is
// typed stays as typed (no entry completed into it, nothing added to the
// entries at Enter), typed key by key into the list's edit and committed
// by an input method alike.
TEST(EveryEditableList, KeepsAPrefixOfAnEntryAsTyped) {
  UserSession s;
  AtFullSize(s);
  std::set<std::string> typed;
  for (QComboBox* list : EveryList(s)) {
    if (!list->isEditable()) continue;
    const std::string name = NameOf(*list);
    SCOPED_TRACE(name);
    QDialog* shown = BringUp(s, *list);
    ASSERT_NE(list->lineEdit(), nullptr);
    EXPECT_EQ(list->lineEdit()->completer(), nullptr);
    EXPECT_EQ(list->insertPolicy(), QComboBox::NoInsert);
    // The grid dialog fills its distances as it opens for a cell.
    if (list->count() == 0) list->addItems({QStringLiteral("0.758"), QStringLiteral("-0.303")});
    const QString prefix = PrefixOfAnEntry(*list);
    ASSERT_FALSE(prefix.isEmpty()) << "no entry to type a prefix of";
    const int entries = list->count();
    vk::test::TypeInto(list->lineEdit(), prefix);
    EXPECT_EQ(list->currentText(), prefix);
    EXPECT_EQ(list->lineEdit()->selectedText(), QString());
    EXPECT_EQ(list->count(), entries);
    typed.insert(name);
    PutAway(s, *list, shown);
  }
  // Every one there is: a list made editable another way fails above.
  const std::set<std::string> every = {
      "DmoduleDlg/Cmodule",   "axisDlg/newnum",        "DyukaDlg/Ckoubai",
      "DyukachangeDlg/Ckoubai", "DyagiriDlg/Comosa",   "DyagiriDlg/Ckoubai",
      "DyagiriDlg/Ctakasa",   "DmojiChangeDlg/name",   "DsenoffDlg/Cox1",
      "DsenoffDlg/Coy1",      "DsenoffDlg/Cox2",       "DsenoffDlg/Coy2",
      "TOhoukokushoDlg/Cbairitsu", "vorkelanForm/SCALE"};
  EXPECT_EQ(typed, every);
}

}  // namespace
}  // namespace vk::test
