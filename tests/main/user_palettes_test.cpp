// The palettes as a user meets them on the real main window at 1600 x 1000:
// choosing a mode, a plan or a storey never moves the plan on the screen,
// so a house clicked where the nodes were seen is the house saved; every
// palette shows its controls whole at no less than its design size;
// floated, a palette takes its own size near the top right of the sheet;
// the wall palette's deterioration and weight radios are reset only when
// its mode shows it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionDockWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "elements/kabe_palette.h"
#include "elements/palette.h"
#include "main/sheet.h"
#include "model/datafile.h"
#include "model/document.h"
#include "support/house.h"
#include "support/qt/user_session.h"

namespace vk::test {
namespace {

// The screen the issue was seen on.
void PalettesAtFullSize(UserSession& s) {
  s.Form().resize(1600, 1000);
  s.Settle();
}

// Where the user sees grid node (i, j): its position on the screen.
QPoint PaletteOnScreen(UserSession& s, int i, int j) {
  return s.Form().Sheet->mapToGlobal(s.NodePixel(i, j));
}

// The part of the screen where the sheet shows.
QRect SheetOnScreen(UserSession& s) {
  QWidget* view = s.Form().Gamen->viewport();
  return QRect(view->mapToGlobal(QPoint(0, 0)), view->size());
}

// A left click at screen point `g` on whatever the main window shows there
// (the sheet, or a palette standing in the way).
void ClickScreen(UserSession& s, QPoint g) {
  QWidget* w = s.Form().childAt(s.Form().mapFromGlobal(g));
  ASSERT_NE(w, nullptr) << "nothing at " << g.x() << ", " << g.y();
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->mapFromGlobal(g));
  s.Settle();
}

ElementPalette* ShownPalette(UserSession& s) {
  ElementPalette* shown = nullptr;
  for (ElementPalette* p : s.Form().findChildren<ElementPalette*>())
    if (p->isVisible()) {
      EXPECT_EQ(shown, nullptr) << "two palettes shown";
      shown = p;
    }
  return shown;
}

// Each mode with a palette, its radio and the palette's design client size.
struct ModePalette {
  int mode;
  const char* radio;
  const char* palette;
  int width, height;
};
constexpr ModePalette kModePalettes[] = {
    {0, "Rtoorishin", "DtoorishinnDlg", 515, 50},  {1, "Rhashira", "DhashiraDlg", 477, 100},
    {2, "Rkabe", "DkabeDlg", 490, 161},           {3, "Ryaneyuka", "DyukaDlg", 475, 94},
    {4, "Ryukashiyou", "DyukashiyouDlg", 570, 88}, {5, "Rshitsumei", "DmojiDlg", 411, 64},
    {6, "Rkiso", "DkisoDlg", 198, 55},            {7, "Rjiyu", "DsenDlg", 371, 32},
    {9, "Rdodai", "DyagiriDlg", 373, 81},
};

// ---- The plan stays put -------------------------------------------------

TEST(ThePlanStaysPut, WhicheverModePlanOrStoreyIsChosen) {
  UserSession s;
  PalettesAtFullSize(s);
  const int nodes[][2] = {{100, 100}, {96, 96}, {104, 104}};
  const auto seen = [&] {
    std::vector<QPoint> v;
    for (const auto& n : nodes) v.push_back(PaletteOnScreen(s, n[0], n[1]));
    return v;
  };
  const std::vector<QPoint> before = seen();
  for (const QPoint& p : before) ASSERT_TRUE(SheetOnScreen(s).contains(p));
  const char* const steps[] = {
      "Rtoorishin", "Rhashira",  "Rkabe",    "Bdisp",    "Ryaneyuka", "Ryukashiyou",
      "Rshitsumei", "Rkiso",     "Rjiyu",    "Rdodai",   "Rkaishu1",  "R2kai",
      "Rkabe",      "Rkaishu2",  "Rhashira", "Rgenkyou", "R1kai",     "Rtoorishin",
      "R2kai",      "Ryaneyuka", "R1kai",    "Rkabe",    "Bdisp",     "Rkiso"};
  for (const char* step : steps) {
    SCOPED_TRACE(step);
    if (std::string(step) == "Bdisp")
      s.Press(s.Window("DkabeDlg"), "Bdisp");
    else
      s.Press(step);
    EXPECT_EQ(seen(), before);
    // The palette shown covers no part of the sheet.
    if (ElementPalette* p = ShownPalette(s)) {
      EXPECT_FALSE(QRect(p->mapToGlobal(QPoint(0, 0)), p->size()).intersects(SheetOnScreen(s)));
    }
  }
}

// A floor, four columns and four walls clicked where the nodes were seen
// before the first mode was chosen.
constexpr int kPalettesLo = 96, kPalettesHi = 104;
struct PaletteSeg {
  int x1, y1, x2, y2;
};
constexpr PaletteSeg kPaletteBox[4] = {
    {kPalettesLo, kPalettesLo, kPalettesHi, kPalettesLo}, {kPalettesHi, kPalettesLo, kPalettesHi, kPalettesHi}, {kPalettesHi, kPalettesHi, kPalettesLo, kPalettesHi}, {kPalettesLo, kPalettesHi, kPalettesLo, kPalettesLo}};

enum class PaletteStart { Program, New, Open };

TEST(ThePlanStaysPut, AHouseClickedWhereTheNodesWereSeenSavesExactlyThatHouse) {
  for (PaletteStart start : {PaletteStart::Program, PaletteStart::New, PaletteStart::Open}) {
    SCOPED_TRACE(start == PaletteStart::Program ? "start" : start == PaletteStart::New ? "新規作成" : "開く");
    QTemporaryDir dir;
    UserSession s;
    PalettesAtFullSize(s);
    if (start != PaletteStart::Program) {
      // A mode chosen before the start, as a user who tried things does.
      s.Press("Rkabe");
      const auto ok = [](QWidget& d) { UserSession::PressIn(d, "OKBtn"); };
      if (start == PaletteStart::New) {
        s.WhenDialog("gaiyouDlg", ok);
        s.Command(s.Form().FileNew1);
      } else {
        const QString empty = dir.filePath(QStringLiteral("空.tyc"));
        ASSERT_TRUE(SaveDataFileToPath(*NewDocument(),
                                       std::filesystem::path(empty.toStdString()), s.ui, false));
        s.WhenDialog("OpenDialog", [empty](QWidget& w) { UserSession::TypeFileName(w, empty); });
        s.WhenDialog("gaiyouDlg", ok);
        s.Command(s.Form().FileOpen1);
      }
      ASSERT_TRUE(s.AllDialogsAnswered());
    }
    std::map<std::pair<int, int>, QPoint> at;
    for (int i : {kPalettesLo, kPalettesHi})
      for (int j : {kPalettesLo, kPalettesHi}) {
        at[{i, j}] = PaletteOnScreen(s, i, j);
        ASSERT_TRUE(SheetOnScreen(s).contains(at[{i, j}]));
      }
    const auto click = [&](int i, int j) { ClickScreen(s, at[{i, j}]); };

    s.Press("Ryaneyuka");
    click(kPalettesLo, kPalettesLo);
    click(kPalettesHi, kPalettesHi);
    s.Press("Rhashira");
    for (const PaletteSeg& w : kPaletteBox) click(w.x1, w.y1);
    s.Press("Rkabe");
    for (const PaletteSeg& w : kPaletteBox) {
      click(w.x1, w.y1);
      click(w.x2, w.y2);
    }
    EXPECT_TRUE(s.ui.messages.empty());

    const QString path = dir.filePath(QStringLiteral("家.tyc"));
    s.WhenDialog("SaveDialog", [path](QWidget& d) { UserSession::TypeFileName(d, path); });
    s.Press("Bhozon");
    ASSERT_TRUE(s.AllDialogsAnswered());
    auto read = NewDocument();
    SilentUserInterface silent;
    ASSERT_TRUE(LoadHouseFile(std::filesystem::path(path.toStdString()), *read, silent));
    const Model& m = read->model;
    ASSERT_EQ(m.YukaRect.Count(0, 0), 1);
    const YukaRectRec& floor = m.YukaRect.rec[0][0][0];
    EXPECT_EQ((std::vector<int>{floor.x1, floor.y1, floor.x2, floor.y2}),
              (std::vector<int>{kPalettesLo, kPalettesLo, kPalettesHi, kPalettesHi}));
    ASSERT_EQ(m.Hashira.Count(0, 0), 4);
    ASSERT_EQ(m.Kabe.Count(0, 0), 4);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(m.Hashira.rec[0][0][k].x, kPaletteBox[k].x1);
      EXPECT_EQ(m.Hashira.rec[0][0][k].y, kPaletteBox[k].y1);
      const KabeRec& w = m.Kabe.rec[0][0][k];
      EXPECT_EQ((std::vector<int>{w.x1, w.y1, w.x2, w.y2}),
                (std::vector<int>{kPaletteBox[k].x1, kPaletteBox[k].y1, kPaletteBox[k].x2, kPaletteBox[k].y2}));
    }
    int others = m.YukaTri.Count(0, 0) + m.YukaShiyouRect.Count(0, 0) + m.Moji.Count(0, 0) +
                 m.Kiso.Count(0, 0) + m.Sen.Count(0, 0) + m.Yagiri.Count(0, 0);
    for (int plan = 0; plan < PlanCount; ++plan)
      for (int st = 0; st < StoreyCount; ++st)
        if (plan != 0 || st != 0)
          others += m.Hashira.Count(plan, st) + m.Kabe.Count(plan, st) + m.YukaRect.Count(plan, st);
    EXPECT_EQ(others, 0);
  }
}

// ---- Every palette whole ----------------------------------------------------

// What a control's text needs, by the font it is drawn with.
int TextNeed(const QWidget& w, const QString& text) {
  return QFontMetrics(w.font()).horizontalAdvance(text);
}

// Every control of `palette` shown whole: no narrower or lower than its
// text needs, inside its parent and inside the palette.
void ExpectWholePalette(ElementPalette& palette) {
  const QRect inside = palette.rect();
  for (QWidget* w : palette.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&palette) || w->isWindow()) continue;
    // The parts of a list (its edit, its popup) are the list's.
    if (qobject_cast<QComboBox*>(w->parentWidget())) continue;
    const std::string name = w->objectName().toStdString() + " (" +
                             w->metaObject()->className() + ")";
    SCOPED_TRACE(name);
    const QRect r(w->mapTo(&palette, QPoint(0, 0)), w->size());
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
        qobject_cast<QGroupBox*>(w) || qobject_cast<QComboBox*>(w) ||
        qobject_cast<QLineEdit*>(w)) {
      EXPECT_TRUE(inside.contains(r)) << "cut by the palette's edge";
      EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << "cut by its parent";
      EXPECT_GE(w->height(), std::min(w->minimumSizeHint().height(), w->maximumHeight()));
    }
    const QStyle* st = w->style();
    if (auto* rb = qobject_cast<QRadioButton*>(w)) {
      EXPECT_GE(rb->width(), st->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, rb) +
                                 st->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, rb) +
                                 TextNeed(*rb, rb->text()))
          << rb->text().toStdString();
    } else if (auto* cb = qobject_cast<QCheckBox*>(w)) {
      EXPECT_GE(cb->width(), st->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, cb) +
                                 st->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, cb) +
                                 TextNeed(*cb, cb->text()))
          << cb->text().toStdString();
    } else if (auto* pb = qobject_cast<QPushButton*>(w)) {
      EXPECT_GE(pb->width(), TextNeed(*pb, pb->text()) + 8) << pb->text().toStdString();
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
      if (!l->wordWrap() && !l->text().isEmpty()) {
        EXPECT_GE(l->contentsRect().width(), TextNeed(*l, l->text())) << l->text().toStdString();
      }
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      // Captions are drawn bold by some styles.
      QFont bold = g->font();
      bold.setBold(true);
      const int title = std::max(TextNeed(*g, g->title()),
                                 QFontMetrics(bold).horizontalAdvance(g->title()));
      EXPECT_GE(g->width(), title + 8) << g->title().toStdString();
      EXPECT_GE(g->width(), g->minimumSizeHint().width()) << g->title().toStdString();
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      EXPECT_GE(c->width(), c->minimumSizeHint().width());
      // At least its shortest entry whole beside the arrow.
      int shortest = 1 << 20;
      for (int i = 0; i < c->count(); ++i)
        if (!c->itemText(i).isEmpty())
          shortest = std::min(shortest, TextNeed(*c, c->itemText(i)));
      if (c->count() > 0 && shortest < (1 << 20)) {
        EXPECT_GE(c->width(), shortest + st->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, c));
      }
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
      EXPECT_GE(e->width(), TextNeed(*e, e->text()));
    }
  }
}

TEST(EveryPalette, ShowsItsControlsWholeAtNoLessThanItsDesignSize) {
  UserSession s;
  PalettesAtFullSize(s);
  for (const ModePalette& mp : kModePalettes) {
    SCOPED_TRACE(mp.palette);
    s.Press(mp.radio);
    ElementPalette* p = ShownPalette(s);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->objectName().toStdString(), mp.palette);
    EXPECT_GE(p->width(), mp.width);
    EXPECT_GE(p->height(), mp.height);
    // Shown whole in the strip (the view is wide enough for each).
    EXPECT_EQ(p->visibleRegion().boundingRect(), p->rect());
    ExpectWholePalette(*p);
    if (mp.mode == 2) {
      // The wide form: 885 at the design's scale, its element groups whole
      // (in the strip or, wider than the room, scrolled into view).
      s.Press(*p, "Bdisp");
      EXPECT_GE(p->width(), TDkabeDlg::kWide);
      ExpectWholePalette(*p);
      s.Press(*p, "Bdisp");
    }
  }
}

// ---- Floated ------------------------------------------------------------------

void PressFloat(UserSession& s, QDockWidget& dock) {
  auto* b = dock.findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_floatbutton"));
  ASSERT_NE(b, nullptr);
  QTest::mouseClick(b, Qt::LeftButton);
  s.Settle();
}

TEST(EveryPalette, FloatedTakesItsOwnSizeNearTheTopRightOfTheSheet) {
  UserSession s;
  PalettesAtFullSize(s);
  const QPoint node = PaletteOnScreen(s, 100, 100);
  TvorkelanForm& f = s.Form();
  for (const ModePalette& mp : kModePalettes) {
    SCOPED_TRACE(mp.palette);
    s.Press(mp.radio);
    ElementPalette* p = ShownPalette(s);
    ASSERT_NE(p, nullptr);
    QDockWidget& dock = *p->Dock();
    const QSize docked = dock.size();
    PressFloat(s, dock);
    ASSERT_TRUE(dock.isFloating());
    // Its own size: the palette whole, nothing of the strip around it.
    EXPECT_EQ(dock.widget()->size(), p->size());
    EXPECT_EQ(p->visibleRegion().boundingRect(), p->rect());
    EXPECT_NE(dock.size(), docked);
    // Where the docking rule puts a palette: the window's top + the sheet
    // box's top + 30, the right edge at the window's left + the sheet box's
    // width − 15.
    const QRect frame = dock.frameGeometry();
    EXPECT_EQ(frame.top(), f.frameGeometry().top() + f.Gamen->mapTo(&f, QPoint(0, 0)).y() + 30);
    EXPECT_EQ(frame.right() + 1, f.frameGeometry().left() + f.Gamen->width() - 15);
    EXPECT_TRUE(frame.intersects(QRect(f.Gamen->mapToGlobal(QPoint(0, 0)), f.Gamen->size())));
    // Its caption across its top, not down a side lower than the caption.
    EXPECT_FALSE(dock.features() & QDockWidget::DockWidgetVerticalTitleBar);
    EXPECT_EQ(dock.windowTitle(), p->windowTitle());
    // The plan stays, floated and docked again (as a double click on its
    // title does).
    EXPECT_EQ(PaletteOnScreen(s, 100, 100), node);
    dock.setFloating(false);
    s.Settle();
    ASSERT_FALSE(dock.isFloating());
    EXPECT_EQ(PaletteOnScreen(s, 100, 100), node);
    EXPECT_EQ(p->visibleRegion().boundingRect(), p->rect());
  }
  // Floated, the wall palette widens to the left and takes its wide size.
  s.Press("Rkabe");
  auto& kabe = s.Window<TDkabeDlg>("DkabeDlg");
  PressFloat(s, *kabe.Dock());
  const QRect narrow = kabe.Dock()->frameGeometry();
  s.Press(kabe, "Bdisp");
  EXPECT_EQ(kabe.Dock()->widget()->size(), kabe.size());
  EXPECT_GE(kabe.width(), TDkabeDlg::kWide);
  // Its right edge stays, unless the screen's left edge stops it: then it
  // moves right just enough.
  const int screenLeft = kabe.Dock()->screen()->availableGeometry().left();
  const QRect wide = kabe.Dock()->frameGeometry();
  EXPECT_EQ(wide.right(), std::max(narrow.right(), screenLeft + wide.width() - 1));
  EXPECT_GE(wide.left(), screenLeft);
  // Narrowed, it is back where it was.
  s.Press(kabe, "Bdisp");
  EXPECT_EQ(kabe.Dock()->frameGeometry(), narrow);
  s.Press(kabe, "Bdisp");
  // Mode changes leave it where it is.
  const QRect floated = kabe.Dock()->frameGeometry();
  s.Press("Rhashira");
  s.Press("Rkabe");
  EXPECT_EQ(kabe.Dock()->frameGeometry(), floated);
  EXPECT_EQ(PaletteOnScreen(s, 100, 100), node);
  // Floated in its wide form, wider than the room left of where the rule
  // puts its right edge, it stays on the screen with its caption in view.
  // Docked again in its wide form, it scrolls in the strip: the window
  // keeps its width and the plan stays.
  const int windowWidth = f.width();
  kabe.Dock()->setFloating(false);
  s.Settle();
  EXPECT_EQ(f.width(), windowWidth);
  EXPECT_EQ(PaletteOnScreen(s, 100, 100), node);
  ASSERT_GT(kabe.width(), f.Gamen->width() - 15);
  PressFloat(s, *kabe.Dock());
  EXPECT_GE(kabe.Dock()->frameGeometry().left(), screenLeft);
  EXPECT_EQ(PaletteOnScreen(s, 100, 100), node);
}

// ---- Captions whole, docked and floated --------------------------------------

// The room a dock's title gives its caption, as the style lays the title
// out when it draws it (a window manager's title bar aside): along the
// side the palette's height, across the top its width, less the buttons.
int CaptionRoom(const QDockWidget& dock) {
  QStyleOptionDockWidget o;
  o.initFrom(&dock);
  o.title = dock.windowTitle();
  o.closable = dock.features() & QDockWidget::DockWidgetClosable;
  o.movable = dock.features() & QDockWidget::DockWidgetMovable;
  o.floatable = dock.features() & QDockWidget::DockWidgetFloatable;
  o.verticalTitleBar = dock.features() & QDockWidget::DockWidgetVerticalTitleBar;
  const QSize body = dock.widget()->size();
  const int thick = QFontMetrics(dock.font()).height() + 4;
  o.rect = o.verticalTitleBar ? QRect(0, 0, thick, body.height()) : QRect(0, 0, body.width(), thick);
  const QRect text = dock.style()->subElementRect(QStyle::SE_DockWidgetTitleBarText, &o, &dock);
  return o.verticalTitleBar ? text.height() : text.width();
}

void ExpectCaptionWhole(const QDockWidget& dock, const char* caption) {
  EXPECT_EQ(dock.windowTitle().toStdString(), caption);
  EXPECT_GE(CaptionRoom(dock), QFontMetrics(dock.font()).horizontalAdvance(dock.windowTitle()))
      << (dock.features() & QDockWidget::DockWidgetVerticalTitleBar ? "down its side"
                                                                     : "across its top");
}

// A double click on the dock's title, as the window system delivers it (the
// button held while the click is handled).
void DoubleClickTitle(UserSession& s, QDockWidget& dock) {
  const QRect title = dock.features() & QDockWidget::DockWidgetVerticalTitleBar
                          ? QRect(0, 0, dock.widget()->x(), dock.height())
                          : QRect(0, 0, dock.width(), dock.widget()->y());
  ASSERT_FALSE(title.isEmpty());
  // A point of the title clear of its buttons.
  QPoint at;
  for (int y = title.bottom() - 2; y > 0 && at.isNull(); --y)
    if (!dock.childAt(QPoint(title.center().x(), y))) at = QPoint(title.center().x(), y);
  ASSERT_FALSE(at.isNull());
  QWindow* window = dock.window()->windowHandle();
  ASSERT_NE(window, nullptr);
  QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, dock.mapTo(dock.window(), at));
  s.Settle();
}

TEST(EveryPalette, ShowsItsWholeCaptionDockedAndFloatedByADoubleClickOnItsTitle) {
  UserSession s;
  PalettesAtFullSize(s);
  constexpr const char* kCaptions[] = {"通り芯の設定", "柱の設定",     "壁の設定",
                                       "屋根床等の設定", "屋根床仕様の設定", "文字の入力",
                                       "基礎の設定",   "自由線の設定", "矢切壁の設定"};
  int i = 0;
  for (const ModePalette& mp : kModePalettes) {
    const char* caption = kCaptions[i++];
    SCOPED_TRACE(mp.palette);
    s.Press(mp.radio);
    ElementPalette* p = ShownPalette(s);
    ASSERT_NE(p, nullptr);
    QDockWidget& dock = *p->Dock();
    // Docked, down its side, as tall as the strip.
    ExpectCaptionWhole(dock, caption);
    DoubleClickTitle(s, dock);
    ASSERT_TRUE(dock.isFloating());
    // Floated, across its top (or the window's title bar): never down the
    // side of a palette lower than the caption.
    EXPECT_FALSE(dock.features() & QDockWidget::DockWidgetVerticalTitleBar);
    ExpectCaptionWhole(dock, caption);
    EXPECT_EQ(dock.widget()->size(), p->size());
    dock.setFloating(false);
    s.Settle();
    ASSERT_FALSE(dock.isFloating());
    ExpectCaptionWhole(dock, caption);
  }
}

// ---- The strip leaves the plan its room ----------------------------------------

TEST(ThePaletteStrip, LeavesThePlanItsRoomAndShowsTheWallPaletteWhole) {
  UserSession s;
  struct Screen {
    QSize size;
    int stripAtMost;
    double sheetShareAtLeast;
  };
  for (const Screen& sc : {Screen{{1600, 1000}, 200, 0.55}, Screen{{1366, 768}, 200, 0.55}}) {
    SCOPED_TRACE(sc.size.width());
    s.Form().resize(sc.size);
    s.Settle();
    for (const ModePalette& mp : kModePalettes) {
      SCOPED_TRACE(mp.palette);
      s.Press(mp.radio);
      ElementPalette* p = ShownPalette(s);
      ASSERT_NE(p, nullptr);
      // No taller than its design, every caption whole (the wall palette,
      // the tallest, decides the strip).
      EXPECT_LE(p->height(), mp.height);
      ExpectWholePalette(*p);
    }
    QDockWidget* strip = s.Form().findChild<QDockWidget*>(QStringLiteral("PaletteStrip"));
    ASSERT_NE(strip, nullptr);
    EXPECT_LE(strip->height(), sc.stripAtMost);
    EXPECT_GE(s.Form().Gamen->height(), sc.sheetShareAtLeast * s.Form().height());
    // Every control of the wall palette in view, in both forms: at once
    // where the strip's room holds the palette, else scrolled to.
    s.Press("Rkabe");
    auto& kabe = s.Window<TDkabeDlg>("DkabeDlg");
    auto* view = qobject_cast<QScrollArea*>(kabe.Dock()->widget());
    ASSERT_NE(view, nullptr);
    for (int form = 0; form < 2; ++form) {
      SCOPED_TRACE(form == 0 ? "narrow" : "wide");
      const bool fits = view->viewport()->width() >= kabe.width();
      EXPECT_EQ(view->horizontalScrollBar()->maximum() > 0, !fits);
      for (QWidget* w : kabe.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&kabe) || qobject_cast<QComboBox*>(w->parentWidget())) continue;
        if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QComboBox*>(w) &&
            !qobject_cast<QLineEdit*>(w))
          continue;
        SCOPED_TRACE(w->objectName().toStdString());
        view->ensureWidgetVisible(w, 0, 0);
        s.Settle();
        const QRect seen(w->mapTo(view->viewport(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(view->viewport()->rect().contains(seen));
      }
      view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
      s.Press(kabe, "Bdisp");
    }
  }
}

// ---- The wall palette's deterioration and weight --------------------------

TEST(TheWallPalette, KeepsItsDeteriorationAndWeightUntilItsModeShowsItAgain) {
  UserSession s;
  PalettesAtFullSize(s);
  s.Press("Rkabe");
  auto& kabe = s.Window<TDkabeDlg>("DkabeDlg");
  const auto set = [&] {
    UserSession::Tick(kabe, "Rzentai");
    UserSession::Tick(kabe, "Rshin2");
    UserSession::Tick(kabe, "Romosa2");
    s.Settle();
  };
  const auto kept = [&] {
    return kabe.c.Rzentai->isChecked() && kabe.c.Rshin2->isChecked() &&
           kabe.c.Romosa2->isChecked();
  };
  const auto reset = [&] {
    return kabe.c.Rnashi->isChecked() && kabe.c.Rshin0->isChecked() &&
           kabe.c.Rlmen0->isChecked() && kabe.c.Rrmen0->isChecked() &&
           kabe.c.Romosa1->isChecked();
  };
  ASSERT_TRUE(reset());
  set();
  ASSERT_TRUE(kept());
  QDockWidget& dock = *kabe.Dock();
  PressFloat(s, dock);
  ASSERT_TRUE(dock.isFloating());
  EXPECT_TRUE(kept()) << "floated";
  dock.setFloating(false);
  s.Settle();
  ASSERT_FALSE(dock.isFloating());
  EXPECT_TRUE(kept()) << "docked again";
  s.Form().showMinimized();
  s.Settle();
  s.Form().showNormal();
  s.Settle();
  EXPECT_TRUE(kept()) << "restored";
  s.Form().hide();
  s.Settle();
  s.Form().show();
  s.Settle();
  EXPECT_TRUE(kept()) << "shown again";
  // A plan or storey change leaves the palette shown as it is.
  s.Press("Rkaishu1");
  s.Press("R2kai");
  EXPECT_TRUE(kept()) << "plan and storey";
  // Its mode showing it again resets them, also after its ×.
  s.Press("Rhashira");
  s.Press("Rkabe");
  EXPECT_TRUE(reset()) << "mode";
  set();
  dock.close();
  s.Settle();
  s.Press("Rkabe");
  EXPECT_TRUE(reset()) << "after its ×";
  // A new wall takes what the palette shows.
  set();
  s.Press("Rgenkyou");
  KabeRec w{};
  ReadKabeControls(kabe.c, w);
  EXPECT_EQ(w.deterioration & 3, 0);         // 軸組 劣化
  EXPECT_EQ((w.deterioration >> 2) & 3, 2);  // 心材 劣化
  EXPECT_EQ(w.weightClass, 1);               // 重い
}

}  // namespace
}  // namespace vk::test
