// Free lines: placing with the palette's kind, colour and offsets, the
// question for far offsets, erasing, the pens and the drawn ends, and the
// two dialogs.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "elements/sen.h"
#include "model/colors.h"
#include "model/undo.h"
#include "support/calc_house.h"
#include "support/house.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

struct Sen : ::testing::Test {
  std::unique_ptr<Document> doc = test::MakeDocument();
  Document& d = *doc;
  test::RecordingUi ui;
  int asked = 0;
  bool answerOk = true;
  std::function<bool()> ask = [this] {
    ++asked;
    return answerOk;
  };
  platform::FixedPitchMetrics metrics;
  platform::Recording rec{metrics};
  SheetView view;
  void SetUp() override {
    test::UseGrid(d, 1.0);
    view.scale = 100;
    view.inputMode = 2;
  }
  int Count() const { return d.model.Sen.Count(0, 0); }
  const SenRec& Line(int i) const { return d.model.Sen.rec[0][0][i]; }
};

// Placing copies SenStyle and SenColor into the new line and the first two offsets into dx1 and
// dy1. Afterwards every SenOffset entry is reset to 0, so the next line starts without offsets.
TEST_F(Sen, PlacesWithTheSettingsAndClearsTheOffsetsAfter) {
  d.view.SenStyle = 4;
  d.view.SenColor = 0x0000FF;
  d.view.SenOffset[0] = 0.303;
  d.view.SenOffset[1] = -0.303;
  EXPECT_EQ(PlaceSen(d, ui, ask, 2, 2, 5, 2), 1);
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Line(0).style, 4);
  EXPECT_EQ(Line(0).color, 0x0000FF);
  EXPECT_EQ(Line(0).dx1, 0.303);
  EXPECT_EQ(Line(0).dy1, -0.303);
  EXPECT_EQ(asked, 0);  // not asked unless オフセット is ticked
  for (double o : d.view.SenOffset) EXPECT_EQ(o, 0.0);
}

// Picking the same node twice returns 0 and adds nothing. Picking an existing line's ends in
// reverse order returns 1 and erases it. That erase is a single undo step, which UndoBack
// reverses.
TEST_F(Sen, SameNodeTwiceDoesNothingAndTheEndsErase) {
  EXPECT_EQ(PlaceSen(d, ui, ask, 2, 2, 2, 2), 0);
  EXPECT_EQ(Count(), 0);
  PlaceSen(d, ui, ask, 2, 2, 5, 2);
  EXPECT_EQ(PlaceSen(d, ui, ask, 5, 2, 2, 2), 1);
  EXPECT_EQ(Count(), 0);
  EXPECT_TRUE(UndoBack(d));
  EXPECT_EQ(Count(), 1);
}

// With SenAskOffset set, a refused question still returns 1, but it stores no line and leaves no
// undo step behind.
TEST_F(Sen, TheOffsetDialogCancelledPlacesNothing) {
  d.view.SenAskOffset = 1;
  answerOk = false;
  EXPECT_EQ(PlaceSen(d, ui, ask, 2, 2, 5, 2), 1);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Count(), 0);
  EXPECT_FALSE(CanUndoBack(d));
}

// An offset of 1.2 is more than 1 m, so placing first asks a Yes/No question. No returns 0 and
// leaves the offset in place for another try. Yes stores it as dx2.
TEST_F(Sen, FarOffsetsAreConfirmedAndKeptWhenRefused) {
  d.view.SenOffset[2] = 1.2;
  ui.answers.push_back(MsgAnswer::No);
  EXPECT_EQ(PlaceSen(d, ui, ask, 2, 2, 5, 2), 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "オフセット入力問い合わせ");
  EXPECT_EQ(ui.messages[0].text, "元の位置と離れますが。\n\n入力する --- はい\n\n入力しない --- いいえ\n\n");
  EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(d.view.SenOffset[2], 1.2);
  ui.answers.push_back(MsgAnswer::Yes);
  EXPECT_EQ(PlaceSen(d, ui, ask, 2, 2, 5, 2), 1);
  EXPECT_EQ(Line(0).dx2, 1.2);
  // The placement above reset the offsets, so only dy1 = -1.0 is set here. Its size is not above
  // 1, so no third message appears.
  d.view.SenOffset[1] = -1.0;  // exactly 1 m is not far
  PlaceSen(d, ui, ask, 2, 3, 5, 3);
  EXPECT_EQ(ui.messages.size(), 2u);
}

// Kinds 0 to 5 map in order onto the styles table. Only kind 1 is drawn 3 wide, and every pen
// copies its colour and uses Copy mode.
TEST_F(Sen, ThickLinesAreThreeWideTheOthersOne) {
  const platform::PenStyle styles[6] = {platform::PenStyle::Solid, platform::PenStyle::Solid,
                                        platform::PenStyle::Dot,   platform::PenStyle::Dash,
                                        platform::PenStyle::DashDot,
                                        platform::PenStyle::DashDotDot};
  for (int k = 0; k < 6; ++k) {
    const platform::Pen p = SenPen(k, 0x123456);
    EXPECT_EQ(p.width, k == 1 ? 3 : 1) << k;
    EXPECT_EQ(p.style, styles[k]) << k;
    EXPECT_EQ(p.color, 0x123456);
    EXPECT_EQ(p.mode, platform::PenMode::Copy);
  }
}

// At scale 100 on a 1 m grid, node (2, 2) falls at pixel (200, 200). With dx1 = 0.303 the start is
// 200 + 30.3 = 230.3, drawn at 230. With dy1 = -0.303 it is 200 − 30.3 = 169.7, drawn at 169, so
// the pixel is truncated. In mode 7 the dotted base line in the marker colour comes first, then
// the offset line.
TEST_F(Sen, OffsetEndsAreDrawnMovedAndTheBaseLineOnlyInTheirMode) {
  SenRec r{};
  r.x1 = 2, r.y1 = 2, r.x2 = 5, r.y2 = 2;
  r.dx1 = 0.303, r.dy1 = -0.303;  // typed Ｙ 0.303: up the sheet
  d.model.Sen.Append(0, 0, r);
  DrawSen(d, rec, view);
  auto lines = rec.OfShape(platform::Shape::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->pts, (std::vector<platform::Point>{{230, 169}, {500, 200}}));
  rec.Clear();
  view.inputMode = 7;
  DrawSen(d, rec, view);
  lines = rec.OfShape(platform::Shape::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->pts, (std::vector<platform::Point>{{200, 200}, {500, 200}}));
  EXPECT_EQ(lines[0]->pen.style, platform::PenStyle::Dot);
  EXPECT_EQ(lines[0]->pen.color, SheetColors[SC_MarkerLine]);
}

// Each edit is stored the moment it is made. Picking Coy1 entry 3 stores dy1 as −0.303, the
// negative of the shown text. Cancel restores nothing, and on reshowing, the value is displayed as
// "  0.303": seven characters with three decimals.
TEST_F(Sen, OffsetDialogStoresAtOnceAndShowsTheValuesAsTyped) {
  TDsenoffDlg dlg(d, nullptr);
  dlg.show();
  EXPECT_EQ(dlg.Cox1->currentText().toStdString(), "  0.000");
  dlg.Cox1->setEditText(QStringLiteral("0.303"));
  dlg.Coy1->setCurrentIndex(3);  // "0.303"
  EXPECT_EQ(d.view.SenOffset[0], 0.303);
  EXPECT_EQ(d.view.SenOffset[1], -0.303);
  dlg.CancelBtn->click();  // no working copy: the values stay
  EXPECT_EQ(d.view.SenOffset[1], -0.303);
  dlg.show();
  EXPECT_EQ(dlg.Coy1->currentText().toStdString(), "  0.303");
  dlg.hide();
}

// The chooseColor stub cancels on its first call, so SenColor keeps 0. On the second call it
// supplies green, which is stored and painted as the swatch's window colour. Clicking Csenoff
// turns SenAskOffset on.
TEST_F(Sen, PaletteSetsKindColourAndTheOffsetQuestion) {
  TDsenDlg pal(d, nullptr);
  int calls = 0;
  pal.chooseColor = [&](platform::Color& c) {
    ++calls;
    if (calls == 1) return false;  // cancelled
    c = 0x00FF00;
    return true;
  };
  d.view.SenStyle = 3;
  pal.show();
  EXPECT_EQ(pal.Cshurui->currentIndex(), 3);
  pal.Cshurui->setCurrentIndex(1);
  EXPECT_EQ(d.view.SenStyle, 1);
  pal.Bcolor->click();
  EXPECT_EQ(d.view.SenColor, 0);
  pal.Bcolor->click();
  EXPECT_EQ(d.view.SenColor, 0x00FF00);
  EXPECT_EQ(pal.sencolor->palette().color(QPalette::Window), QColor(0, 255, 0));
  pal.Csenoff->click();
  EXPECT_EQ(d.view.SenAskOffset, 1);
}

}  // namespace
}  // namespace vk
