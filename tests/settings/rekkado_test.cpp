// The deterioration view: the boxes and sums of the current state's items
// and the factor it shows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

#include "model/document.h"
#include "settings/rekkado.h"

namespace vk::test {
namespace {

struct ViewCase {
  const char* name;
  RekkaInputRec input;
  const char* exist;   // boxes checked in the 存在点数 column, items 1..13
  const char* points;  // boxes shown and checked in the 劣化点数 column
  const char* sums[2];
  const char* factor;
};

// Inputs in the record's order: Yane, Toi, Tatedoi, Gaiheki, Roshutsu,
// Balcony, BalTesuri, BalSetsugou, BalHaisui, Naiheki, YokuShiage, Yoku,
// YokuTile, YokuOther, Yukamen, Rouka, Yukashita.
const ViewCase kRekkadoCases[] = {
    {"all present and sound",
     {0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     "1111111111111",
     "0000000000000",
     {" 24", "  0"},
     " 1.00"},
    {"roof and walls deteriorated",
     {1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     "1111111111111",
     "1001000000000",
     {" 24", "  6"},
     " 0.75"},
    // 9 of 24: 0.625, raised to 0.7.
    {"nine of twenty-four",
     {1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
     "1111111111111",
     "1001011100000",
     {" 24", "  9"},
     " 0.70"},
    // No gutters, downpipe, exposed frame, balcony or bathroom.
    {"thirteen points",
     {0, 3, 3, 0, 0, 0, 1, 1, 1, 0, 2, 1, 0, 0, 0, 0, 0},
     "1001000010111",
     "0000000000000",
     {" 13", "  0"},
     " 1.00"},
    // A repaired corridor still counts for the current state.
    {"corridor repaired",
     {0, 3, 3, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0},
     "1001111111111",
     "0000000000010",
     {" 20", "  1"},
     " 0.95"},
};

TEST(RekkadoView, BoxesSumsAndFactorOfTheCurrentState) {
  auto doc = NewDocument();
  TDrekkadoDlg view(*doc);
  for (const ViewCase& c : kRekkadoCases) {
    SCOPED_TRACE(c.name);
    doc->settings.RekkaInput = c.input;
    CalcRekkaFactor(doc->settings);
    view.refresh();
    for (int i = 0; i < RekkaItemCount; ++i) {
      EXPECT_EQ(view.rs[i]->isChecked(), c.exist[i] == '1') << "item " << i + 1;
      EXPECT_EQ(!view.rr[i]->isHidden(), c.exist[i] == '1') << "item " << i + 1;
      if (c.exist[i] == '1') {
        EXPECT_EQ(view.rr[i]->isChecked(), c.points[i] == '1') << i + 1;
      }
      EXPECT_FALSE(view.rs[i]->isEnabled());
      EXPECT_FALSE(view.rr[i]->isEnabled());
    }
    EXPECT_EQ(view.rssum->text().toStdString(), c.sums[0]);
    EXPECT_EQ(view.rrsum->text().toStdString(), c.sums[1]);
    EXPECT_EQ(view.rekkakeisu->text().toStdString(), c.factor);
  }
  EXPECT_EQ(view.rs[3]->text(), QStringLiteral("4"));
  EXPECT_EQ(view.findChild<QCheckBox*>(QStringLiteral("rr13")), view.rr[12]);
}

TEST(RekkadoView, NothingExistingShowsNoFactor) {
  auto doc = NewDocument();
  for (int& e : doc->settings.RekkaExist) e = 0;
  TDrekkadoDlg view(*doc);
  view.show();
  EXPECT_EQ(view.rekkakeisu->text(), QStringLiteral("-.--"));
  EXPECT_EQ(view.rssum->text(), QStringLiteral("  0"));
  // The view reads what the reset stored: 19 points exist, none lost.
  ResetDocument(*doc, ResetNew);
  view.refresh();
  EXPECT_EQ(view.rssum->text(), QStringLiteral(" 19"));
  EXPECT_EQ(view.rekkakeisu->text(), QStringLiteral(" 1.00"));
}

}  // namespace
}  // namespace vk::test
