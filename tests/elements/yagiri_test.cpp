// Gable ends: input with the palette's values, erasing, the band at half a
// foundation's width, labels in their own mode, and the palette's texts.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "elements/yagiri.h"
#include "model/colors.h"
#include "model/undo.h"
#include "support/calc_house.h"
#include "support/house.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

// The fixture edits storey 2 at scale 45 on a 1 m grid. Input mode 9 is the mode in which labels
// are drawn.
struct Yagiri : ::testing::Test {
  std::unique_ptr<Document> doc = test::MakeDocument();
  Document& d = *doc;
  platform::FixedPitchMetrics metrics;
  platform::Recording rec{metrics};
  SheetView view;
  void SetUp() override {
    test::UseGrid(d, 1.0);
    d.view.EditStorey = 2;
    view.scale = 45;
    view.storey = 2;
    view.inputMode = 9;
  }
};

// A fresh document's palette gives weight class 1, shape 0 and zero values. The initializer order
// is shape, weightClass, slope, weight, height, as the second placement shows.
TEST_F(Yagiri, ANewGableEndTakesThePalettesValues) {
  EXPECT_EQ(PlaceYagiri(d, 2, 1, 4, 1), 1);
  const YagiriRec& a = d.model.Yagiri.rec[0][2][0];
  EXPECT_EQ(a.weightClass, 1);
  EXPECT_EQ(a.shape, 0);
  EXPECT_EQ(a.weight, 0.0);
  EXPECT_EQ(a.slope, 0.0);
  EXPECT_EQ(a.height, 0.0);
  d.view.Yagiri = {2, 0, 0.5, 1000, 1.2};
  EXPECT_EQ(PlaceYagiri(d, 2, 2, 4, 2), 1);
  const YagiriRec& b = d.model.Yagiri.rec[0][2][1];
  EXPECT_EQ((std::array{b.shape, b.weightClass}), (std::array{2, 0}));
  EXPECT_EQ((std::array{b.slope, b.weight, b.height}), (std::array{0.5, 1000.0, 1.2}));
}

// `read` parses the palette's three texts. Each typo brings one message naming the field and the
// text as typed, places nothing and leaves the text for mending. The full-width text "２．９" parses
// as 2.9, so each list is repaired before the next one is tested.
TEST_F(Yagiri, APaletteTypoEntersNoGableEndButErasingStillWorks) {
  TDyagiriDlg dlg(d, nullptr);
  dlg.show();
  test::RecordingUi ui;
  const auto read = [&] { return dlg.TypedNumbersRead(ui); };
  struct Case {
    const char* list;
    const char* field;
  } cases[] = {{"Comosa", "矢切壁の重さ"}, {"Ckoubai", "勾配"}, {"Ctakasa", "高さ"}};
  for (const Case& c : cases) {
    auto* cb = dlg.findChild<QComboBox*>(QString::fromLatin1(c.list));
    ASSERT_NE(cb, nullptr);
    for (const char* typo : {"abc", "3,1", "2.9m"}) {
      SCOPED_TRACE(typo);
      ui.messages.clear();
      cb->setEditText(QString::fromUtf8(typo));
      EXPECT_EQ(PlaceYagiri(d, 2, 1, 4, 1, read), 0);
      EXPECT_EQ(d.model.Yagiri.Count(0, 2), 0);
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].text, std::string(c.field) + "の入力値「" + typo +
                                          "」は数値ではありません。\n\n数値を入力し直して下さい。");
      EXPECT_EQ(cb->currentText(), QString::fromUtf8(typo));
    }
    cb->setEditText(QString::fromUtf8("２．９"));
  }
  ui.messages.clear();
  EXPECT_EQ(PlaceYagiri(d, 2, 1, 4, 1, read), 1);
  ASSERT_EQ(d.model.Yagiri.Count(0, 2), 1);
  const YagiriRec& r = d.model.Yagiri.rec[0][2][0];
  EXPECT_DOUBLE_EQ(r.weight, 2.9);
  EXPECT_DOUBLE_EQ(r.slope, 2.9);
  EXPECT_DOUBLE_EQ(r.height, 2.9);
  // Erasing takes no value of the palette: a typo there is no hindrance.
  dlg.Ctakasa->setEditText(QStringLiteral("abc"));
  // Reversed ends erase the record, and with no message even though Ctakasa holds "abc".
  EXPECT_EQ(PlaceYagiri(d, 4, 1, 2, 1, read), 1);
  EXPECT_EQ(d.model.Yagiri.Count(0, 2), 0);
  EXPECT_TRUE(ui.messages.empty());
}

// The reversed pick erases even after shape has changed. A pick of a single node returns 0.
TEST_F(Yagiri, PickingTheEndsErasesWhateverTheSettings) {
  PlaceYagiri(d, 2, 1, 4, 1);
  d.view.Yagiri.shape = 1;
  EXPECT_EQ(PlaceYagiri(d, 4, 1, 2, 1), 1);
  EXPECT_EQ(d.model.Yagiri.Count(0, 2), 0);
  EXPECT_EQ(PlaceYagiri(d, 3, 3, 3, 3), 0);
  EXPECT_EQ(d.model.Yagiri.Count(0, 2), 0);
}

// The records use i % 150 and i / 150 to sit on distinct nodes, each running 10 down in y. Once
// full, a new pick returns 0 with no undo step. The reversed pick (1, 11)–(1, 1) still erases
// record 0.
TEST_F(Yagiri, AFullStoreyIgnoresNewPicksButErases) {
  for (int i = 0; i < YagiriMax; ++i) {
    YagiriRec r{};
    r.x1 = 1 + i % 150, r.y1 = 1 + i / 150, r.x2 = r.x1, r.y2 = r.y1 + 10;
    d.model.Yagiri.Append(0, 2, r);
  }
  EXPECT_EQ(PlaceYagiri(d, 180, 1, 181, 1), 0);
  EXPECT_FALSE(CanUndoBack(d));
  EXPECT_EQ(PlaceYagiri(d, 1, 11, 1, 1), 1);
  EXPECT_EQ(d.model.Yagiri.Count(0, 2), YagiriMax - 1);
}

// Shape 1 fills the band with YagiriColors[1] and labels it with the text found below.
TEST_F(Yagiri, BandsOfHalfAFoundationsWidthLabelledInTheirMode) {
  d.view.Yagiri.shape = 1;
  PlaceYagiri(d, 2, 1, 4, 1);
  DrawYagiri(d, rec, view);
  const auto polys = rec.OfShape(platform::Shape::Polygon);
  ASSERT_EQ(polys.size(), 1u);
  // (90, 45)-(180, 45), w = 5: 5 pixels around and beyond, shifted by one.
  EXPECT_EQ(polys[0]->pts, (std::vector<platform::Point>{{86, 51}, {186, 51}, {186, 41}, {86, 41}}));
  EXPECT_EQ(polys[0]->brush.color, YagiriColors[1]);
  // Label below: 3 full-width glyphs of 12 = 36, centred at x 135, 12
  // pixels (2.5 w, truncated) below.
  const auto texts = rec.FindText("両流れ");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->pts[0], (platform::Point{117, 57}));
  rec.Clear();
  view.inputMode = 2;
  DrawYagiri(d, rec, view);
  // Outside mode 9 the band is drawn but carries no label.
  EXPECT_TRUE(rec.Texts().empty());
}

// The values are shown right-aligned in six characters: 950, 0.25 and 1.50. Text with a comma is
// not a number, so the weight stays at 950, while full-width digits are accepted. Entry 7 of
// Ckoubai gives a slope of 1.0. Refresh keeps unparsed text rather than overwriting it. Romosa0
// gives weight class 0, and Rpara gives shape 2.
TEST(YagiriPalette, ShowsAndReadsTheValuesThroughTheirTexts) {
  auto doc = test::MakeDocument();
  auto& s = doc->view.Yagiri;
  s = {1, 2, 0.25, 950, 1.5};
  TDyagiriDlg dlg(*doc, nullptr);
  dlg.show();
  EXPECT_TRUE(dlg.Rryou->isChecked());
  EXPECT_TRUE(dlg.Romosa2->isChecked());
  EXPECT_EQ(dlg.Comosa->currentText().toStdString(), "   950");
  EXPECT_EQ(dlg.Ckoubai->currentText().toStdString(), "  0.25");
  EXPECT_EQ(dlg.Ctakasa->currentText().toStdString(), "  1.50");
  dlg.Comosa->setEditText(QStringLiteral("1,000"));
  EXPECT_EQ(s.weight, 950.0);  // no number: the last value stays
  dlg.Comosa->setEditText(QString::fromUtf8("１０００"));
  EXPECT_EQ(s.weight, 1000.0);
  dlg.Ckoubai->setCurrentIndex(7);
  EXPECT_EQ(s.slope, 1.0);
  dlg.Ctakasa->setEditText(QStringLiteral("abc"));
  EXPECT_EQ(s.height, 1.5);
  // Shown again, the palette keeps the text to be mended.
  dlg.Refresh();
  EXPECT_EQ(dlg.Ctakasa->currentText().toStdString(), "abc");
  dlg.Romosa0->click();
  dlg.Rpara->click();
  EXPECT_EQ(s.weightClass, 0);
  EXPECT_EQ(s.shape, 2);
  EXPECT_EQ(dlg.windowTitle().toStdString(), "矢切壁の設定");
}

}  // namespace
}  // namespace vk
