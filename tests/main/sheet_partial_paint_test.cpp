// What the screen shows of the sheet after the pointer moved (a highlight),
// while an element is being entered (a rubber band) and after scrolling is,
// pixel for pixel, what one paint of the whole view draws: dotted, dashed
// and sloped lines run on across the edges of the parts repainted.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <cstring>
#include <initializer_list>
#include <string>

#include "main/sheet.h"
#include "main/vorkelan_form.h"
#include "model/document.h"
#include "support/qt/user_session.h"
#include "support/sample_houses.h"

namespace vk {
namespace {

using test::UserSession;

// The part of the sheet the scroll box shows, in sheet pixels.
QRect Seen(TvorkelanForm& f) {
  QWidget* viewport = f.Gamen->viewport();
  return QRect(f.Sheet->mapFrom(viewport, QPoint(0, 0)), viewport->size()) & f.Sheet->rect();
}

// What the window shows of `area` of the sheet.
QImage PartialOnScreen(TvorkelanForm& f, const QRect& area) {
  const QPoint at = f.Sheet->mapTo(&f, area.topLeft());
  return f.screen()
      ->grabWindow(f.winId(), at.x(), at.y(), area.width(), area.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// `area` as one paint of it draws it.
QImage WholePaint(TvorkelanForm& f, const QRect& area) {
  QImage image(area.size(), QImage::Format_RGB32);
  f.Sheet->Render(image, area);
  return image;
}

int PartialDiffering(const QImage& a, const QImage& b, QPoint& first) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y) {
    const uint* ra = reinterpret_cast<const uint*>(a.constScanLine(y));
    const uint* rb = reinterpret_cast<const uint*>(b.constScanLine(y));
    if (std::memcmp(ra, rb, static_cast<size_t>(a.width()) * 4) == 0) continue;
    for (int x = 0; x < a.width(); ++x)
      if ((ra[x] & 0xFFFFFF) != (rb[x] & 0xFFFFFF)) {
        if (n++ == 0) first = QPoint(x, y);
      }
  }
  return n;
}

// Puts `r` in storey 1 of plan 0; a full table gives up its record `spare`.
template <typename Table, typename Rec>
void Put(Table& t, const Rec& r, int spare) {
  if (t.Append(0, 0, r) < 0) t.rec[0][0][spare] = r;
}

// Sloped free lines of every style and a sloped wall across storey 1 of
// plan 0, corner to corner of the building: their dashes and steps cross
// the edges of the parts repainted around the building's middle.
void AddSlopedLines(Document& d, int x0, int y0, int x1, int y1) {
  for (int style = 0; style < 6; ++style) {
    SenRec l{};
    l.x1 = x0;
    l.y1 = y0 + style;
    l.x2 = x1;
    l.y2 = y1 - style;
    l.style = style;
    l.color = style * 0x202020;
    Put(d.model.Sen, l, style);
  }
  KabeRec w = d.model.Kabe.rec[0][0][0];
  w.x1 = x0 + 2;
  w.y1 = y1 - 2;
  w.x2 = x1 - 2;
  w.y2 = y0 + 2;
  Put(d.model.Kabe, w, 0);
}

struct House {
  const char* name;
  void (*build)(Document&);
  int x0, y0, x1, y1;  // the building's corner lines
};

class PartialPaint : public ::testing::TestWithParam<House> {
 protected:
  void SetUp() override {
    const House& h = GetParam();
    h.build(s.Doc());
    AddSlopedLines(s.Doc(), h.x0, h.y0, h.x1, h.y1);
    s.Doc().view.DataModified = 0;
    s.Form().UpdateSheetSize();
    s.Form().Sheet->Invalidate();
    s.Settle();
    // The building's middle in the upper left of the view, at an odd
    // offset: what is pointed at stays in view above any palette.
    const QPoint mid = Between(0.5, 0.5);
    Scroll(mid.x() - 301, mid.y() - 203);
  }

  // The pixel at fractions (fx, fy) of the building.
  QPoint Between(double fx, double fy) const {
    const House& h = GetParam();
    const QPoint a = s.NodePixel(h.x0, h.y0), b = s.NodePixel(h.x1, h.y1);
    return QPoint(a.x() + static_cast<int>((b.x() - a.x()) * fx),
                  a.y() + static_cast<int>((b.y() - a.y()) * fy));
  }

  void Scroll(int x, int y) {
    s.Form().Gamen->horizontalScrollBar()->setValue(x);
    s.Form().Gamen->verticalScrollBar()->setValue(y);
    s.Settle();
  }

  void MoveTo(QPoint p) {
    ASSERT_TRUE(Seen(s.Form()).contains(p)) << p.x() << "," << p.y();
    QTest::mouseMove(s.Form().Sheet, p);
    s.Settle();
  }

  void ExpectScreenIsWholePaint(const std::string& what) {
    SCOPED_TRACE(what);
    const QRect area = Seen(s.Form());
    ASSERT_FALSE(area.isEmpty());
    const QImage shown = PartialOnScreen(s.Form(), area);
    ASSERT_EQ(shown.size(), area.size());
    QPoint first;
    const int n = PartialDiffering(shown, WholePaint(s.Form(), area), first);
    EXPECT_EQ(n, 0) << "first at sheet pixel " << first.x() + area.x() << ","
                    << first.y() + area.y();
  }

  // Chooses each mode of `radios` in turn and moves the pointer over
  // walls, columns, areas and texts of both houses and the sloped lines
  // near their crossing; a part repainted wrongly stays on the screen
  // until the next paint of the whole view, so one look after all the
  // moves of a mode finds it.
  void HighlightInModes(std::initializer_list<const char*> radios) {
    ExpectScreenIsWholePaint("shown");
    const double spots[][2] = {{0.5, 0.5}, {0.375, 0.5}, {0.4, 0.65}, {0.62, 0.4}};
    for (const char* radio : radios) {
      s.Press(radio);
      ASSERT_TRUE(s.Window<QRadioButton>(radio).isChecked());
      for (const auto& spot : spots) MoveTo(Between(spot[0], spot[1]) + QPoint(2, 3));
      ExpectScreenIsWholePaint(std::string(radio) + " after the moves");
    }
  }

  UserSession s;
};

// The modes split in two, so that the halves run side by side.
TEST_P(PartialPaint, HighlightsOfTheGridColumnWallAndAreaModes) {
  HighlightInModes({"Rtoorishin", "Rhashira", "Rkabe", "Ryaneyuka", "Ryukashiyou"});
}

TEST_P(PartialPaint, HighlightsOfTheOtherModesRubberBandsAndScrolling) {
  HighlightInModes({"Rshitsumei", "Rkiso", "Rjiyu", "Rdodai"});

  // One point of a gable end picked: the band follows the pointer from it.
  ASSERT_TRUE(Seen(s.Form()).contains(Between(0.4, 0.4)));
  QTest::mouseClick(s.Form().Sheet, Qt::LeftButton, {}, Between(0.4, 0.4));
  s.Settle();
  ASSERT_EQ(s.Form().Sheet->Input().ClickCount, 1);
  for (const auto& spot : {std::pair{0.6, 0.7}, std::pair{0.75, 0.4}, std::pair{0.45, 0.7}})
    MoveTo(Between(spot.first, spot.second));
  ExpectScreenIsWholePaint("band drawn");

  // Scrolled by odd steps, across, down and both at once, the band still up.
  const int x = s.Form().Gamen->horizontalScrollBar()->value();
  const int y = s.Form().Gamen->verticalScrollBar()->value();
  for (const auto& step : {std::pair{37, 0}, std::pair{37, -29}, std::pair{-113, 71}}) {
    Scroll(x + step.first, y + step.second);
    ExpectScreenIsWholePaint("scrolled to " + std::to_string(step.first) + "," +
                             std::to_string(step.second));
  }
}

INSTANTIATE_TEST_SUITE_P(SampleHouses, PartialPaint,
                         ::testing::Values(House{"TwoStorey", test::BuildTwoStoreyHouse, 50, 50, 58, 56},
                                           House{"Capacity", test::BuildCapacityHouse, 40, 40, 78, 68}),
                         [](const ::testing::TestParamInfo<House>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vk
