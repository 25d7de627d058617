// Columns: through columns mirrored to their partner storey with one undo
// step, the edit dialog's outcomes, and the painter's fills, marks, labels
// and numbers on the recorder.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "calc/joint_class.h"
#include "elements/hashira.h"
#include "model/colors.h"
#include "model/text.h"
#include "model/undo.h"
#include "support/calc_house.h"
#include "support/house.h"

namespace vk {
namespace {

// The edit callback stores the block it was shown in seen and writes answer into its result. Per
// the tests, 9 is what Esc gives, 0 is the close box, 2 erases the picked column, and 5 is OK.
// With 5 it also sets species 2, as a changed control would.
struct Hashira : ::testing::Test {
  std::unique_ptr<Document> doc = test::MakeDocument();
  Document& d = *doc;
  HashiraInput in;
  HashiraEditBlock seen;  // what the edit dialog was shown
  int answer = 9;         // what it answers with
  int edits = 0;
  void SetUp() override {
    test::UseGrid(d, 1.0);
    in.edit = [this](HashiraEditBlock& b) {
      ++edits;
      seen = b;
      b.result = answer;
      if (answer == 5) b.species = 2;
    };
  }
  // Sets the edited storey and kind, then calls PlaceHashira at node (3, 3) unless told otherwise.
  // A second pick at the same node goes through the edit callback.
  int Place(int storey, int kind, int x = 3, int y = 3) {
    d.view.EditStorey = storey;
    in.settings.kind = kind;
    return PlaceHashira(d, in, x, y);
  }
  int Count(int s) const { return d.model.Hashira.Count(0, s); }
  const HashiraRec& Col(int s, int i) const { return d.model.Hashira.rec[0][s][i]; }
};

// With 2 as the first argument, storeys 0 and 1 are each other's partner. With 3, storeys 1 and 2
// are partners. With 1, storey 0 has none and the result is -1.
TEST_F(Hashira, PartnerStoreys) {
  EXPECT_EQ(HashiraPartnerStorey(2, 0), 1);
  EXPECT_EQ(HashiraPartnerStorey(2, 1), 0);
  EXPECT_EQ(HashiraPartnerStorey(3, 2), 1);
  EXPECT_EQ(HashiraPartnerStorey(3, 1), 2);
  EXPECT_EQ(HashiraPartnerStorey(1, 0), -1);
}

TEST_F(Hashira, AThroughColumnStandsOnBothStoreysAndOneUndoTakesBoth) {
  // Field order here is kind, setsu, corner, species, sectionX, sectionY, deterioration, as the
  // arrays below read them back. Kind 2 is the through column that pairs storeys 0 and 1.
  in.settings = {2, 8, 1, 1, 2, 3, 0};
  d.view.EditStorey = 0;
  EXPECT_EQ(PlaceHashira(d, in, 3, 3), 1);
  ASSERT_EQ(Count(0), 1);
  ASSERT_EQ(Count(1), 1);
  const HashiraRec& a = Col(0, 0);
  const HashiraRec& b = Col(1, 0);
  EXPECT_EQ((std::array{a.kind, a.setsu, a.corner, a.species, a.sectionX, a.sectionY,
                        a.deterioration}),
            (std::array{2, 8, 1, 1, 2, 3, 0}));
  // The partner copy takes the same node and every setting.
  EXPECT_EQ((std::array{b.x, b.y, b.kind, b.setsu, b.corner, b.species, b.sectionX, b.sectionY,
                        b.deterioration}),
            (std::array{3, 3, 2, 8, 1, 1, 2, 3, 0}));
  EXPECT_TRUE(UndoBack(d));
  EXPECT_EQ(Count(0), 0);
  EXPECT_EQ(Count(1), 0);
}

TEST_F(Hashira, AThroughColumnConvertsAColumnAlreadyStandingOnThePartner) {
  // A through column placed where storey 0 already has a column turns that column into kind 2. The
  // existing column keeps its own setsu (8) rather than taking the new one (2).
  in.settings.setsu = 8;  // ほ
  Place(0, 1);
  in.settings.setsu = 2;
  Place(1, 2);
  EXPECT_EQ(Count(0), 1);
  EXPECT_EQ(Col(0, 0).kind, 2);
  EXPECT_EQ(Col(0, 0).setsu, 8);
  EXPECT_EQ(Col(1, 0).setsu, 2);
}

TEST_F(Hashira, ThroughKindsThatCannotStandThereBecomeOrdinaryColumns) {
  // Kind 2 pairs storeys 0 and 1, and kind 3 pairs storeys 1 and 2. Placed on a storey outside its
  // pair, each is stored as kind 1, and storey 1 gets nothing.
  Place(2, 2);
  Place(0, 3);
  EXPECT_EQ(Col(2, 0).kind, 1);
  EXPECT_EQ(Col(0, 0).kind, 1);
  EXPECT_EQ(Count(1), 0);
}

TEST_F(Hashira, AFullPartnerLeavesAnOrdinaryColumn) {
  // With storey 1 full, PlaceHashira returns 0, yet storey 0 still receives a column, demoted to
  // kind 1.
  for (int i = 0; i < HashiraMax; ++i) test::AddHashira(d, 0, 1, 1 + i % 100, 50 + i / 100);
  EXPECT_EQ(Place(0, 2), 0);
  EXPECT_EQ(Count(0), 1);
  EXPECT_EQ(Col(0, 0).kind, 1);
}

TEST_F(Hashira, ErasingAThroughColumnLeavesItsPartnerAsAnOrdinaryColumn) {
  // Kind 3 on storey 1 also places its partner on storey 2. Answering 2 when that partner is
  // picked erases it and demotes the storey 1 column to kind 1.
  Place(1, 3);
  ASSERT_EQ(Count(2), 1);
  answer = 2;
  EXPECT_EQ(Place(2, 1), 1);
  EXPECT_EQ(Count(2), 0);
  EXPECT_EQ(Count(1), 1);
  EXPECT_EQ(Col(1, 0).kind, 1);
}

// seen.result is what the dialog was opened with: 1 shows the warning label, 0 does not. Only
// walls meeting node (3, 3) matter here. The first Place adds the column and the later ones open
// the dialog.
TEST_F(Hashira, TheDialogWarnsWhenErasingTakesAWallsStrength) {
  Place(0, 1);
  test::AddKabe(d, 0, 0, 3, 3, 6, 3).opening = 3;  // 全開口: no warning
  Place(0, 1);
  EXPECT_EQ(seen.result, 0);
  test::AddKabe(d, 0, 0, 3, 1, 3, 3).opening = 1;  // 窓
  Place(0, 1);
  EXPECT_EQ(seen.result, 1);
  // 精密診断法２ by 方法２ with opening lengths: an opening wall has no
  // strength to lose.
  d.settings.ShindanHou = 0;
  // Under these three settings an opening wall no longer triggers the warning, but a wall without
  // openings does.
  d.settings.Kouhou = 1;
  d.settings.KaikouMode = 0;
  Place(0, 1);
  EXPECT_EQ(seen.result, 0);
  test::AddKabe(d, 0, 0, 0, 3, 3, 3).opening = 0;  // 無開口
  Place(0, 1);
  EXPECT_EQ(seen.result, 1);
}

TEST_F(Hashira, EditOutcomes) {
  Place(1, 2);  // also on storey 0
  // UndoPos after the through column is placed is the point later edits must return to when they
  // change nothing.
  const int undoable = d.view.UndoPos;
  answer = 9;
  Place(1, 1);
  answer = 0;  // closed by its close box
  Place(1, 1);
  EXPECT_EQ(d.view.UndoPos, undoable);  // nothing changed, no undo step
  EXPECT_EQ(Col(1, 0).species, 0);
  answer = 5;
  // Answer 5 writes only the species of the picked storey's column. The kind and the storey 0
  // partner stay as they were, and one undo reverts the species.
  Place(1, 1);
  EXPECT_EQ(Col(1, 0).species, 2);
  EXPECT_EQ(Col(1, 0).kind, 2);     // the kind never changes here
  EXPECT_EQ(Col(0, 0).species, 0);  // nor the other half
  EXPECT_TRUE(UndoBack(d));
  EXPECT_EQ(Col(1, 0).species, 0);
}

// Clicking Rtoushi selects kind 2, and the Csetsu index becomes the setsu. With no species radio
// checked, the palette keeps species 1 already in its input. Deterioration 2 comes from the
// palette as shown.
TEST(HashiraDialogs, ThePaletteKeepsAnUncheckedGroupsLastValue) {
  auto doc = test::MakeDocument();
  TDhashiraDlg pal(*doc, nullptr);
  pal.show();
  EXPECT_EQ(pal.c.Csetsu->count(), SetsuRows);
  EXPECT_FALSE(pal.c.Csetsu->isEditable());
  pal.Input().settings.species = 1;
  pal.Rtoushi->click();
  pal.c.Csetsu->setCurrentIndex(7);
  EXPECT_EQ(PlaceHashira(*doc, pal.Input(), 4, 4), 1);
  const HashiraRec& h = doc->model.Hashira.rec[0][0][0];
  EXPECT_EQ(h.kind, 2);
  EXPECT_EQ(h.setsu, 7);
  EXPECT_EQ(h.species, 1);  // no species checked: the last value
  EXPECT_EQ(h.deterioration, 2);
  pal.ResetKind();
  EXPECT_TRUE(pal.Rkuda->isChecked());
  // The symbol tables follow the hardware table when a list is filled.
  CopyText(doc->tables.SetsuTable[20].symbol, u"XY");
  // Hiding and showing refills the lists, copying the hardware table's symbols into both view
  // symbol arrays. The selected index stays at 7.
  pal.hide();
  pal.show();
  EXPECT_EQ(Utf8FromU16(TextOf(doc->view.HashiraSetsuSymbols[20])), "XY");
  EXPECT_EQ(Utf8FromU16(TextOf(doc->view.KabeSetsuSymbols[20])), "XY");
  EXPECT_EQ(Utf8FromU16(TextOf(doc->view.KabeSetsuSymbols[1])), "釘通");
  EXPECT_EQ(pal.c.Csetsu->currentIndex(), 7);
}

TEST(HashiraDialogs, TheEditDialogShowsTheBlockAndEscCancels) {
  auto doc = test::MakeDocument();
  ThashiraChangeDlg dlg(*doc, nullptr);
  HashiraEditBlock b;
  b.result = 1;
  b.setsu = 5, b.corner = 2, b.species = 1, b.sectionX = 3, b.sectionY = 4, b.deterioration = 0;
  // A zero-delay timer fires after Edit has started its modal loop. It checks the controls loaded
  // from the block, then changes species and presses OK, which yields result 5.
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(dlg.Lchuui->isVisible());
    EXPECT_EQ(dlg.c.Csetsu->currentIndex(), 5);
    EXPECT_TRUE(dlg.c.Rdesumi2->isChecked());
    EXPECT_TRUE(dlg.c.Rhinoki->isChecked());
    EXPECT_TRUE(dlg.c.Rzentai->isChecked());
    EXPECT_EQ(dlg.c.Cydanmen->currentIndex(), 4);
    dlg.c.Rkeyaki->click();
    dlg.OKBtn->click();
  });
  dlg.Edit(b);
  EXPECT_EQ(b.result, 5);
  EXPECT_EQ(b.species, 2);
  EXPECT_EQ(b.sectionX, 3);
  b.result = 0;
  // A block with result 0 hides the warning label. reject, as Esc, sets result 9.
  QTimer::singleShot(0, [&] {
    EXPECT_FALSE(dlg.Lchuui->isVisible());
    dlg.reject();  // Esc
  });
  dlg.Edit(b);
  EXPECT_EQ(b.result, 9);
}

// Codes the lists and radio groups cannot show (from a file): OK without a
// change keeps them; a control the user changes writes its own.
TEST(HashiraDialogs, OkWithoutChangesKeepsCodesNoControlShows) {
  // The first showing leaves radio checks in the groups. The block below then carries codes no
  // list or radio entry shows.
  auto doc = test::MakeDocument();
  ThashiraChangeDlg dlg(*doc, nullptr);
  HashiraEditBlock b;
  // A showing before leaves its checks behind in the groups.
  QTimer::singleShot(0, [&] { dlg.OKBtn->click(); });
  dlg.Edit(b);
  b.setsu = 31, b.corner = 5, b.species = 4, b.sectionX = 8, b.sectionY = 9,
  b.deterioration = 3;
  const HashiraEditBlock shown = b;
  QTimer::singleShot(0, [&] { dlg.OKBtn->click(); });
  dlg.Edit(b);
  EXPECT_EQ(b.result, 5);
  EXPECT_EQ(b.setsu, shown.setsu);
  EXPECT_EQ(b.corner, shown.corner);
  EXPECT_EQ(b.species, shown.species);
  EXPECT_EQ(b.sectionX, shown.sectionX);
  EXPECT_EQ(b.sectionY, shown.sectionY);
  EXPECT_EQ(b.deterioration, shown.deterioration);
  QTimer::singleShot(0, [&] {
    // Only the changed list and radio write their values; the other codes stay as they were shown.
    dlg.c.Cxdanmen->setCurrentIndex(1);
    dlg.c.Rhinoki->click();
    dlg.OKBtn->click();
  });
  dlg.Edit(b);
  EXPECT_EQ(b.sectionX, 1);
  EXPECT_EQ(b.species, 1);
  EXPECT_EQ(b.sectionY, shown.sectionY);
  EXPECT_EQ(b.setsu, shown.setsu);
}

// Both the sheet view and the document carry an input mode, and the tests set the two together.
struct HashiraPainter : ::testing::Test {
  std::unique_ptr<Document> doc = test::MakeDocument();
  Document& d = *doc;
  platform::FixedPitchMetrics metrics;
  platform::Recording rec{metrics};
  SheetView view;
  void SetUp() override {
    test::UseGrid(d, 1.0);
    view.scale = 90;  // r = 10; node (2, 3) at (180, 270)
    view.inputMode = 1;
    d.view.InputMode = 1;
  }
  // Adds a column on plan 0, storey 0 at node (2, 3) with deterioration 2.
  HashiraRec& Column(int setsu = 0) {
    HashiraRec& h = test::AddHashira(d, 0, 0, 2, 3);
    h.setsu = setsu;
    h.deterioration = 2;
    return h;
  }
  // Returns the first recorded rectangle, which is the column square, or nullptr when none was
  // drawn.
  const platform::Recording::Op* Square() const {
    for (const auto* op : rec.OfShape(platform::Shape::Rectangle)) return op;
    return nullptr;
  }
};

// Method 0 reads NchiX and method 1 reads ToY. 3.4 still fills step 1 (ろ), while 3.41 moves to
// step 2 (は). 8.0 under method 0 reaches fill 11 and label (×). Each label sits two pixels past
// the square's lower right corner in an 8-pixel font.
TEST_F(HashiraPainter, NValueStepsFillAndLabel) {
  struct Case {
    int method;
    double value;
    int fill;
    const char* label;
  } cases[] = {{0, 0.65, 1, "(ろ)"}, {1, 3.4, 1, "(ろ)"}, {1, 3.41, 2, "(は)"}, {0, 8.0, 11, "(×)"}};
  Column();
  for (const Case& c : cases) {
    rec.Clear();
    d.settings.HikinukiMethod = c.method;
    auto& r = d.results.HashiraResult[0][0][0];
    r.NchiX = c.method == 0 ? c.value : 0;
    r.ToY = c.method == 1 ? c.value : 0;
    DrawHashira(d, rec, view);
    ASSERT_NE(Square(), nullptr);
    EXPECT_EQ(Square()->brush.color, RatioColorScale[c.fill]) << c.value;
    EXPECT_EQ(Square()->pts, (std::vector<platform::Point>{{170, 260}, {192, 282}}));
    const auto label = rec.FindText(c.label);
    ASSERT_EQ(label.size(), 1u) << c.value;
    EXPECT_EQ(label[0]->pts[0], (platform::Point{194, 284}));
    EXPECT_EQ(label[0]->font.height, 8);
  }
}

TEST_F(HashiraPainter, The2025EditionShowsTheHardwareClassBelowInRedWhenTooWeak) {
  // Setsu 5 is ろ with Ta 3.4, below the 4.0 asked for, so the fill and the black label follow the
  // needed class (は). The installed class is drawn in red 18 pixels lower.
  Column(5);  // ろ, Ta 3.4
  d.settings.Kaiteiban = 1;
  d.view.ShowHashiraN = 0;
  d.results.HashiraResult[0][0][0].SetsuKabeX = 4.0;  // needs (は)
  DrawHashira(d, rec, view);
  EXPECT_EQ(Square()->brush.color, RatioColorScale[2]);
  const auto need = rec.FindText("(は)");
  const auto have = rec.FindText("(ろ)");
  ASSERT_EQ(need.size(), 1u);
  ASSERT_EQ(have.size(), 1u);
  EXPECT_EQ(have[0]->pts[0], (platform::Point{194, 302}));
  EXPECT_EQ(have[0]->font.color, platform::ColorRgb(255, 0, 0));
  EXPECT_EQ(need[0]->font.color, platform::kBlack);
}

TEST_F(HashiraPainter, LabelsOnlyInColumnAndWallModesNumbersOnlyInColumnMode) {
  // HashiraOrder 0 is drawn as the number "  1" up and to the left of the node. Mode 2 drops the
  // number but keeps the one label; mode 3 draws no text.
  Column();
  d.results.HashiraOrder[0][0][0] = 0;
  DrawHashira(d, rec, view);
  const auto number = rec.FindText("  1");
  ASSERT_EQ(number.size(), 1u);
  EXPECT_EQ(number[0]->pts[0], (platform::Point{154, 248}));
  rec.Clear();
  view.inputMode = d.view.InputMode = 2;
  DrawHashira(d, rec, view);
  EXPECT_TRUE(rec.FindText("  1").empty());
  EXPECT_EQ(rec.Texts().size(), 1u);
  rec.Clear();
  view.inputMode = d.view.InputMode = 3;
  DrawHashira(d, rec, view);
  EXPECT_TRUE(rec.Texts().empty());
}

TEST_F(HashiraPainter, SectionOutlineAndMarks) {
  // The larger Y section class picks the outline colour, drawn 3 pixels wide. These settings also
  // give an inner square, two lines and a dotted ring 20.5 pixels around the node.
  HashiraRec& h = Column();
  h.sectionX = 2;
  h.sectionY = 5;  // Y class 4 counts: larger than X
  h.kind = 3;
  d.results.NodeGrid[0][0][2][3] = -256 - 3;  // a corner under a floor area
  DrawHashira(d, rec, view);
  EXPECT_EQ(Square()->pen.color, SheetColors[SC_ColumnOutline0 + 4]);
  EXPECT_EQ(Square()->pen.width, 3);
  const auto rects = rec.OfShape(platform::Shape::Rectangle);
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[1]->pts, (std::vector<platform::Point>{{175, 265}, {187, 277}}));
  EXPECT_EQ(rec.OfShape(platform::Shape::Line).size(), 2u);
  const auto rings = rec.OfShape(platform::Shape::Arc);
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_EQ(rings[0]->pen.style, platform::PenStyle::Dot);
  EXPECT_EQ(rings[0]->pts[0], (platform::Point{160, 250}));
  EXPECT_EQ(rings[0]->pts[1], (platform::Point{201, 291}));
}

TEST_F(HashiraPainter, DiscsBehindTheColumn) {
  // Discs are recorded before the column and shrink in turn. The order is the strength flag, the
  // deterioration class colour, the corner set and then the setsu colour.
  HashiraRec& h = Column(3);
  h.deterioration = 1;
  h.corner = 2;
  d.results.HashiraResult[0][0][0].HashiraMinusFlag = 1;
  DrawHashira(d, rec, view);
  const auto discs = rec.OfShape(platform::Shape::Ellipse);
  ASSERT_EQ(discs.size(), 4u);
  EXPECT_EQ(discs[0]->brush.color, SheetColors[SC_StrengthFlagDisc]);
  EXPECT_EQ(discs[0]->pts, (std::vector<platform::Point>{{149, 239}, {212, 302}}));
  EXPECT_EQ(discs[1]->brush.color, KabeClassColors[1]);
  EXPECT_EQ(discs[1]->pts, (std::vector<platform::Point>{{156, 246}, {205, 295}}));
  EXPECT_EQ(discs[2]->brush.color, SheetColors[SC_CornerSetDisc]);
  EXPECT_EQ(discs[3]->brush.color, SetsuColors[3]);
  EXPECT_EQ(discs[3]->pts, (std::vector<platform::Point>{{164, 254}, {197, 287}}));
}

TEST_F(HashiraPainter, OtherStoreysAsCrossesAndTheEditedOneInFoundationMode) {
  // Columns stand on storeys 0, 1 and 2 at nodes 2, 4 and 6. Only storeys 1 and 2 get two-line
  // crosses, the first centred on (360, 270). In mode 6 only the edited storey's column is drawn,
  // in black.
  test::AddHashira(d, 0, 0, 2, 3);
  test::AddHashira(d, 0, 1, 4, 3);
  test::AddHashira(d, 0, 2, 6, 3);
  DrawHashiraOtherStoreys(d, rec, view);
  auto lines = rec.OfShape(platform::Shape::Line);
  ASSERT_EQ(lines.size(), 4u);  // storeys 2 and 3
  EXPECT_EQ(lines[0]->pts, (std::vector<platform::Point>{{350, 260}, {370, 280}}));
  EXPECT_EQ(lines[0]->pen.color, SheetColors[SC_OtherStoreyCross]);
  EXPECT_EQ(lines[0]->pen.width, 2);
  rec.Clear();
  view.inputMode = 6;
  DrawHashiraOtherStoreys(d, rec, view);
  lines = rec.OfShape(platform::Shape::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->pts[0], (platform::Point{170, 260}));
  EXPECT_EQ(lines[0]->pen.color, platform::kBlack);
}

}  // namespace
}  // namespace vk
