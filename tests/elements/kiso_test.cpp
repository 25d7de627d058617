// Foundations: the input routine's rules, the band and its label on the
// recorder, and the palette.
#include <QRadioButton>

#include <gtest/gtest.h>

#include "elements/kiso.h"
#include "model/colors.h"
#include "model/undo.h"
#include "support/calc_house.h"
#include "support/house.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

struct Kiso : ::testing::Test {
  std::unique_ptr<Document> doc = test::MakeDocument();
  Document& d = *doc;
  test::RecordingUi ui;
  platform::FixedPitchMetrics metrics;
  platform::Recording rec{metrics};
  SheetView view;

  void SetUp() override {
    test::UseGrid(d, 1.0);
    view.scale = 45;  // w = 5
    view.plan = 0;
    view.storey = 0;
    // Mode 6 is the foundation mode, in which DrawKiso prints the class labels; the test that
    // checks the fill order switches to mode 2 to get no text.
    view.inputMode = 6;
  }
  // Counts only plan 0, storey 0, the storey where foundations can be placed.
  int Count() const { return d.model.Kiso.Count(0, 0); }
};

// PlaceKiso returns 0 when the two picked points coincide. It stores nothing and shows no message.
TEST_F(Kiso, SamePointTwiceChangesNothing) {
  EXPECT_EQ(PlaceKiso(d, ui, 3, 3, 3, 3), 0);
  EXPECT_EQ(Count(), 0);
  EXPECT_TRUE(ui.messages.empty());
}

// Each attempt on storey 1 is refused on its own with the error message, so two calls give two
// messages and storey 1 stays empty.
TEST_F(Kiso, OnlyTheFirstStoreyTakesFoundations) {
  d.view.EditStorey = 1;
  EXPECT_EQ(PlaceKiso(d, ui, 2, 1, 4, 1), 0);
  EXPECT_EQ(PlaceKiso(d, ui, 2, 1, 4, 1), 0);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].caption, "基礎入力エラー");
  EXPECT_EQ(ui.messages[0].text, "基礎は１階のみ入力出来ます。\n\n入力階を１階にして下さい。");
  EXPECT_EQ(ui.messages[0].icon, MsgIcon::Error);
  EXPECT_EQ(d.model.Kiso.Count(0, 1), 0);
}

TEST_F(Kiso, NewFoundationsTakeTheChosenClassAndPickingTheEndsErasesWhateverTheClass) {
  d.view.KisoKind = 2;
  EXPECT_EQ(PlaceKiso(d, ui, 2, 1, 4, 1), 1);
  ASSERT_EQ(Count(), 1);
  const KisoRec& r = d.model.Kiso.rec[0][0][0];
  EXPECT_EQ((std::array{r.x1, r.y1, r.x2, r.y2, r.kind}), (std::array{2, 1, 4, 1, 2}));
  d.view.KisoKind = 0;
  // Picking the same two points in reverse order finds the stored record even though KisoKind is
  // now 0. It erases it and returns 1; one undo step restores it.
  EXPECT_EQ(PlaceKiso(d, ui, 4, 1, 2, 1), 1);
  EXPECT_EQ(Count(), 0);
  EXPECT_TRUE(UndoBack(d));
  EXPECT_EQ(Count(), 1);
}

// Worked numbers for the band: corner 0 is (90 − 10 + 1, 45 + 10 + 1) = (81, 56) and corner 1 is
// (180 + 10 + 1, 56). So the band reaches the given half-width both across the segment and past
// each end, with the shift of 1. For equal ends, corner 2 becomes (90 + 10 + 1, 45 − 10 + 1) =
// (101, 36).
TEST_F(Kiso, BandReachesTwiceTheSymbolSizeAroundAndBeyond) {
  const SegmentBand b = SegmentBandOf(90, 45, 180, 45, 10);
  const platform::Point want[4] = {{81, 56}, {191, 56}, {191, 36}, {81, 36}};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(b.corner[i], want[i]) << i;
  // Equal ends: drawn as a horizontal band.
  const SegmentBand dot = SegmentBandOf(90, 45, 90, 45, 10);
  EXPECT_EQ(dot.corner[0], (platform::Point{81, 56}));
  EXPECT_EQ(dot.corner[2], (platform::Point{101, 36}));
}

TEST_F(Kiso, ClassThreeFirstAndClassOneOnTop) {
  test::AddKiso(d, 0, 0, 2, 1, 4, 1, 0);
  test::AddKiso(d, 0, 0, 2, 1, 4, 1, 2);
  // The records are added as classes 0, 2, 1, but the polygons come out as classes 2, 1, 0.
  // Drawing goes by class, not by record order, so class index 0 is painted last and ends on top.
  test::AddKiso(d, 0, 0, 2, 1, 4, 1, 1);
  view.inputMode = 2;
  DrawKiso(d, rec, view);
  const auto polys = rec.OfShape(platform::Shape::Polygon);
  ASSERT_EQ(polys.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(polys[i]->brush.color, KisoColors[2 - i]);
    EXPECT_EQ(polys[i]->pen.color, KisoColors[2 - i]);
    EXPECT_EQ(polys[i]->pen.mode, platform::PenMode::Copy);
  }
  EXPECT_TRUE(rec.Texts().empty());  // labels only in the foundation mode
}

TEST_F(Kiso, LabelsSitOnTheLowerSideTurnedWithTheBand) {
  struct Case {
    int x2, y2;
    int escapement;
    platform::Point at;
  } cases[] = {
      {4, 1, 0, {117, 57}},     // horizontal: below
      {2, 3, 900, {102, 108}},  // vertical: right, reading upwards
      // down-right, lower left side; atan gives the true pi / 4, which the
      // rounded pi of the formula turns into 449.99999 tenths
      {4, 3, -449, {114, 86}},
  };
  for (const Case& c : cases) {
    rec.Clear();
    // Resetting the count leaves exactly one foundation per case, so FindText sees a single label.
    d.model.Kiso.count[0][0] = 0;
    test::AddKiso(d, 0, 0, 2, 1, c.x2, c.y2, 1);
    DrawKiso(d, rec, view);
    const auto texts = rec.FindText("基礎Ⅱ");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->font.escapement, c.escapement) << c.x2 << "," << c.y2;
    EXPECT_EQ(texts[0]->pts[0], c.at) << c.x2 << "," << c.y2;
    EXPECT_EQ(texts[0]->brush.style, platform::BrushStyle::Clear);
    EXPECT_EQ(texts[0]->font.height, 12);
  }
}

TEST(KisoPalette, ShowsTheClassAndSetsIt) {
  auto doc = test::MakeDocument();
  doc->view.KisoKind = 1;
  TDkisoDlg dlg(*doc, nullptr);
  dlg.show();
  // The radio buttons are numbered one above the class: class 1 checks Rkiso2, and clicking Rkiso3
  // stores class 2.
  EXPECT_TRUE(dlg.Rkiso2->isChecked());
  dlg.Rkiso3->click();
  EXPECT_EQ(doc->view.KisoKind, 2);
  dlg.hide();
  doc->view.KisoKind = 7;  // any other value shows 基礎Ⅲ
  // Clicking Rkiso1 first unchecks Rkiso3, and the click may change KisoKind, so it is set to 7
  // again. The check at 636 then shows that show() itself reads an out-of-range class as Rkiso3.
  dlg.Rkiso1->click();
  doc->view.KisoKind = 7;
  dlg.show();
  EXPECT_TRUE(dlg.Rkiso3->isChecked());
  EXPECT_EQ(dlg.windowTitle().toStdString(), "基礎の設定");
}

}  // namespace
}  // namespace vk
