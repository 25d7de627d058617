// Texts: placing through the chooser, taking a text back by any two
// opposite corners, the orientation-mark rules, erasing all, what a data
// file can keep, and the drawing of each kind.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "elements/moji.h"
#include "model/colors.h"
#include "model/text.h"
#include "model/undo.h"
#include "support/calc_house.h"
#include "support/house.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

// The chooser is replaced by in.choose. It counts each call in shown, reports a cancel when ok is
// false, and otherwise answers with next.
struct Moji : ::testing::Test {
  std::unique_ptr<Document> doc = test::MakeDocument();
  Document& d = *doc;
  test::RecordingUi ui;
  MojiInput in;
  std::u16string next;  // what the chooser answers with
  bool ok = true;
  int shown = 0;
  platform::FixedPitchMetrics metrics;
  platform::Recording rec{metrics};
  SheetView view;

  void SetUp() override {
    test::UseGrid(d, 1.0);
    // At 100 px per metre with a 1 m grid, grid point (x, y) lands at (100x, 100y).
    view.scale = 100;
    view.inputMode = 2;
    in.choose = [this](std::u16string& text) {
      ++shown;
      if (!ok) return false;
      text = next;
      return true;
    };
  }
  // Sets the chooser's answer and then picks the two corners; the return value is PlaceMoji's.
  int Place(std::u16string text, int x1, int y1, int x2, int y2) {
    next = std::move(text);
    return PlaceMoji(d, ui, in, x1, y1, x2, y2);
  }
  int Count(int storey = 0) const { return d.model.Moji.Count(0, storey); }
  std::string Text(int i, int storey = 0) const {
    return Utf8FromU16(TextOf(d.model.Moji.rec[0][storey][i].text));
  }
};

// The second call picks the same box by its other diagonal. This erases the stored text and copies
// it into in.current without opening the chooser, yet it still returns 1.
TEST_F(Moji, PlacesTheChosenTextAndTakesItBackByAnyOppositeCorners) {
  EXPECT_EQ(Place(u"居間", 1, 2, 3, 4), 1);
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Text(0), "居間");
  EXPECT_EQ(Place(u"x", 3, 2, 1, 4), 1);  // the other diagonal
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(Utf8FromU16(in.current), "居間");
  EXPECT_EQ(shown, 1);  // taking back asks nothing
  EXPECT_TRUE(UndoBack(d));
  EXPECT_EQ(Count(), 1);
}

TEST_F(Moji, CancelInTheChooserChangesNothing) {
  in.current = u"台所";
  ok = false;
  // A cancelled chooser still returns 1, but it adds no record, leaves in.current as it was and
  // records no undo step.
  EXPECT_EQ(Place(u"x", 1, 1, 2, 2), 1);
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(Utf8FromU16(in.current), "台所");
  EXPECT_FALSE(CanUndoBack(d));
}

TEST_F(Moji, OneOrientationMarkPerStorey) {
  // A text starting with "*" is an orientation mark. A second one on the same storey is refused
  // with return 0 and one error message, whatever its angle or place.
  EXPECT_EQ(Place(u"*90", 1, 1, 1, 1), 1);
  EXPECT_EQ(Place(u"*90", 5, 5, 5, 5), 0);  // refused even when equal
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "方位入力エラー");
  EXPECT_EQ(ui.messages[0].text, "方位は一つのみ入力出来ます。\n\n入力済みの方位を消去して下さい。");
  EXPECT_EQ(ui.messages[0].icon, MsgIcon::Error);
  EXPECT_EQ(Count(), 1);
}

TEST_F(Moji, MarksOfTheStoreysMustAgree) {
  d.view.EditStorey = 1;
  Place(u"*90", 1, 1, 1, 1);
  d.view.EditStorey = 0;
  EXPECT_EQ(Place(u"*0", 1, 1, 1, 1), 0);
  EXPECT_EQ(ui.messages.back().text, "他階の方位が異なります。\n\n確認して下さい。");
  // "*90.0" is refused against the "*90" on storey 1 even though the angle is the same.
  EXPECT_EQ(Place(u"*90.0", 1, 1, 1, 1), 0);  // the same angle written otherwise
  EXPECT_EQ(Place(u"*90", 1, 1, 1, 1), 1);
  // A third storey agrees with the second, and never reads a storey below
  // the first.
  d.view.EditStorey = 2;
  EXPECT_EQ(Place(u"*180", 2, 2, 2, 2), 0);
  EXPECT_EQ(Place(u"*90", 2, 2, 2, 2), 1);
  EXPECT_EQ(Count(2), 1);
}

TEST_F(Moji, TextsAreCutToWhatAFileKeepsAndBlanksSurviveIt) {
  // The 45-character text is cut to 40. The ASCII space in the second text is stored as the
  // full-width space U+3000.
  Place(u"0123456789012345678901234567890123456789ABCDE", 1, 1, 2, 2);
  EXPECT_EQ(Text(0).size(), 40u);
  Place(u"和室 6畳", 3, 3, 4, 4);
  EXPECT_EQ(Text(1), "和室\u30006畳");
}

TEST_F(Moji, EraseAllAsksThenTakesOneUndoStepAndMarksModified) {
  Place(u"居間", 1, 1, 2, 2);
  Place(u"台所", 3, 3, 4, 4);
  d.view.DataModified = 0;
  ui.answers.push_back(MsgAnswer::No);
  // With No queued, ClearAllMoji returns false and leaves both texts in place. The next call
  // clears them as one undo step and sets DataModified to 1.
  EXPECT_FALSE(ClearAllMoji(d, ui));
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(ui.messages.back().caption, "全て消去の確認");
  EXPECT_EQ(ui.messages.back().text, "この階の全ての室名等を消去します。\n\n本当に消去しますか？");
  EXPECT_TRUE(ClearAllMoji(d, ui));
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(d.view.DataModified, 1);
  EXPECT_TRUE(UndoBack(d));
  EXPECT_EQ(Count(), 2);
}

TEST_F(Moji, HorizontalAndVerticalTextsAreCentredOnTheBox) {
  // Boxes (1, 2)-(3, 4) and (5, 2)-(7, 4): centres (200, 300), (600, 300).
  Place(u"居間", 1, 2, 3, 4);
  Place(u"@便所", 5, 2, 7, 4);
  DrawMoji(d, rec, view);
  const auto h = rec.FindText("居間");
  ASSERT_EQ(h.size(), 1u);
  // "居間" is two 12 px characters, so x = 200 − 24 / 2 = 188. A leading "@" makes the text
  // vertical: it is drawn without the "@", in the vertical face, turned −900 tenths of a degree.
  EXPECT_EQ(h[0]->pts[0], (platform::Point{188, 295}));  // w = 24 / 2
  EXPECT_EQ(h[0]->font.escapement, 0);
  EXPECT_EQ(h[0]->brush.style, platform::BrushStyle::Clear);
  const auto v = rec.FindText("便所");
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0]->pts[0], (platform::Point{607, 288}));
  EXPECT_EQ(v[0]->font.face, platform::kGothicVertical);
  EXPECT_EQ(v[0]->font.escapement, -900);
  EXPECT_TRUE(rec.OfShape(platform::Shape::Polyline).empty());  // boxes only in text mode
}

TEST_F(Moji, TextModeShowsDottedBoxesAndACircleForOnePoint) {
  // Mode 5 is text mode. Each box is drawn as a dotted polyline, and a box of one point also gets
  // a circle of radius 25 around (200, 200).
  view.inputMode = 5;
  Place(u"玄関", 2, 2, 2, 2);
  DrawMoji(d, rec, view);
  const auto box = rec.OfShape(platform::Shape::Polyline);
  ASSERT_EQ(box.size(), 1u);
  EXPECT_EQ(box[0]->pen.style, platform::PenStyle::Dot);
  EXPECT_EQ(box[0]->pen.color, SheetColors[SC_MarkerLine]);
  const auto circles = rec.OfShape(platform::Shape::Ellipse);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(circles[0]->pts, (std::vector<platform::Point>{{175, 175}, {225, 225}}));
}

TEST_F(Moji, TheMarkPointsToItsAngleWithNorthBeyondTheTip) {
  struct Case {
    const char16_t* text;
    platform::Point tip, label;
  } cases[] = {
      // R = 50 around (200, 200); "北" is 12 wide, w = 6.
      {u"*90", {150, 200}, {124, 194}},  // left
      {u"*", {200, 150}, {194, 124}},    // no angle: up
      {u"*ab", {200, 150}, {194, 124}},
      // Full-width digits as an input method gives them; whole degrees.
      {u"*９０", {150, 200}, {124, 194}},
      {u"*90.7", {150, 200}, {124, 194}},
  };
  // Each mark is drawn as a closed four-point arrow whose tip sits on a circle of radius 50. An
  // angle of 90 turns the tip from up to left. "北" is centred 20 px beyond the tip, e.g. (150 − 20
  // − 6, 200 − 6) = (124, 194). An angle that is no number points up, and fractions are dropped.
  for (const Case& c : cases) {
    rec.Clear();
    d.model.Moji.count[0][0] = 0;
    Place(c.text, 2, 2, 2, 2);
    DrawMoji(d, rec, view);
    const auto arrow = rec.OfShape(platform::Shape::Polyline);
    ASSERT_EQ(arrow.size(), 1u);
    EXPECT_EQ(arrow[0]->pts.size(), 4u);
    EXPECT_EQ(arrow[0]->pts[0], c.tip);
    EXPECT_EQ(arrow[0]->pts[3], c.tip);
    EXPECT_EQ(arrow[0]->pen.width, 2);
    const auto north = rec.FindText("北");
    ASSERT_EQ(north.size(), 1u);
    EXPECT_EQ(north[0]->pts[0], c.label);
    EXPECT_EQ(rec.OfShape(platform::Shape::Ellipse)[0]->pts,
              (std::vector<platform::Point>{{150, 150}, {250, 250}}));
  }
}

TEST(MojiPalette, TheChooserRefusesAMarkWhoseAngleIsNoNumber) {
  auto doc = test::MakeDocument();
  test::RecordingUi ui;
  TDmojiDlg pal(*doc, ui, nullptr);
  TDmojiChangeDlg& chooser = *pal.Chooser();
  for (const char* typo : {"*abc", "*3,1", "*90度"}) {
    SCOPED_TRACE(typo);
    ui.messages.clear();
    // The single-shot timer runs inside the modal chooser that PlaceMoji opens. A bad angle keeps
    // the chooser open with the text as typed, so Cancel is needed to let PlaceMoji return 1 with
    // nothing placed and one message.
    QTimer::singleShot(0, [&] {
      chooser.name->setEditText(QString::fromUtf8(typo));
      chooser.OKBtn->click();
      // Still open, the text as typed.
      EXPECT_TRUE(chooser.isVisible());
      EXPECT_EQ(chooser.name->currentText(), QString::fromUtf8(typo));
      chooser.CancelBtn->click();
    });
    EXPECT_EQ(PlaceMoji(*doc, ui, pal.Input(), 1, 1, 2, 2), 1);
    EXPECT_EQ(doc->model.Moji.count[0][0], 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "入力値確認");
    EXPECT_EQ(ui.messages[0].text, std::string("方位記号の角度の入力値「") + typo +
                                       "」は数値ではありません。\n\n数値を入力し直して下さい。");
  }
  // Texts that are no mark, and a mark with a full-width angle, go through.
  for (const char* text : {"和4.5", "*１８０"}) {
    ui.messages.clear();
    QTimer::singleShot(0, [&] {
      chooser.name->setEditText(QString::fromUtf8(text));
      chooser.OKBtn->click();
    });
    EXPECT_EQ(PlaceMoji(*doc, ui, pal.Input(), 1, 1, 2, 2), 1);
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(doc->model.Moji.count[0][0], 1);
    EXPECT_EQ(Utf8FromU16(TextOf(doc->model.Moji.rec[0][0][0].text)), text);
    // Clears the record so each accepted text is checked as record 0.
    doc->model.Moji.count[0][0] = 0;
  }
  // MojiNorthAngle reads full-width digits, cuts fractions toward zero (−45.9 gives −45), and
  // gives 0 when the text does not start with "*" or has no leading number. It ignores anything
  // after the number.
  EXPECT_EQ(MojiNorthAngle(u"*１８０"), 180);
  EXPECT_EQ(MojiNorthAngle(u"*-45.9"), -45);
  EXPECT_EQ(MojiNorthAngle(u"*"), 0);
  EXPECT_EQ(MojiNorthAngle(u"90"), 0);
  // A mark a file holds with more after its number draws where it drew.
  EXPECT_EQ(MojiNorthAngle(u"*90abc"), 90);
  EXPECT_EQ(MojiNorthAngle(u"*３０度"), 30);
  EXPECT_EQ(MojiNorthAngle(u"*abc"), 0);
}

TEST(MojiPalette, TheChooserAndThePalettesFieldShareTheCurrentText) {
  auto doc = test::MakeDocument();
  test::RecordingUi ui;
  TDmojiDlg pal(*doc, ui, nullptr);
  // The chooser offers 37 preset entries, the last being the mark "*270".
  EXPECT_EQ(pal.Chooser()->name->count(), 37);
  EXPECT_EQ(pal.Chooser()->name->itemText(36).toStdString(), "*270");
  pal.name->setText(QString::fromUtf8("洋室"));
  QTimer::singleShot(0, [&] {
    // The palette's field text is what the chooser shows first, and the chooser's accepted text is
    // written back into the field.
    EXPECT_EQ(pal.Chooser()->name->currentText().toStdString(), "洋室");
    pal.Chooser()->name->setEditText(QString::fromUtf8("@押入"));
    pal.Chooser()->OKBtn->click();
  });
  EXPECT_EQ(PlaceMoji(*doc, ui, pal.Input(), 1, 1, 2, 2), 1);
  EXPECT_EQ(pal.name->text().toStdString(), "@押入");
  EXPECT_EQ(Utf8FromU16(TextOf(doc->model.Moji.rec[0][0][0].text)), "@押入");
  // Taking it back shows it in the field.
  pal.name->setText(QString());
  // Taking the text back by the opposite diagonal fills the emptied field with the erased text.
  EXPECT_EQ(PlaceMoji(*doc, ui, pal.Input(), 2, 2, 1, 1), 1);
  EXPECT_EQ(pal.name->text().toStdString(), "@押入");
}

}  // namespace
}  // namespace vk
