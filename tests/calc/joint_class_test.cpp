// Column-joint classes: the steps of each classing, the value each page
// classes under each setting, and the hardware's class.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/joint_class.h"
#include "model/text.h"

namespace vk {
namespace {

// Converts class symbol k to UTF-8 so the tests can compare it against plain string literals.
std::string Sym(int k) { return Utf8FromU16(JointClassSymbols[k]); }

// A force exactly on a step stays in the lower class: 7.5 gives 3 but 7.51 gives 4, and 40 gives
// 10 but 40.0001 gives 11. Zero, negative and NaN forces all give 0, and anything above 40 gives
// 11.
TEST(JointClass, ForceStepsCountStrictlyBelow) {
  struct Case {
    double kn;
    int cls;
  } cases[] = {{-3, 0}, {0, 0}, {0.01, 1}, {3.4, 1}, {3.42, 2}, {5.1, 2}, {7.5, 3}, {7.51, 4},
               {30, 9}, {30.1, 10}, {40, 10}, {40.0001, 11}, {1e9, 11}};
  for (const Case& c : cases) EXPECT_EQ(JointClassOfForce(c.kn), c.cls) << c.kn;
  EXPECT_EQ(JointClassOfForce(std::numeric_limits<double>::quiet_NaN()), 0);
}

// The bool chooses whether a value on a step already counts as the next class. 0.650001 is 1 under
// the strict rule but 2 under the at-or-below rule, while 0.6500015 is 2 under both, so values
// just past a step are still taken as lying on it.
TEST(JointClass, NStepsBelowOrAtAStep) {
  struct Case {
    double n;
    int below, atOrBelow;
  } cases[] = {{0, 0, 0},        {0.65, 1, 1},     {0.650001, 1, 2}, {0.6500015, 2, 2},
               {1.000001, 2, 3}, {6.0, 10, 10},    {7.5, 10, 10},    {8.0, 11, 11},
               {-1, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(JointClassOfN(c.n, false), c.below) << c.n;
    EXPECT_EQ(JointClassOfN(c.n, true), c.atOrBelow) << c.n;
  }
}

// The converted table steps put 3.42 one class lower than the force classing does. Both table
// classings stop at class 10, so an N of 8.0 names the top hardware rather than 不可.
TEST(JointClass, TablesUseTheConvertedStepsAndStopAtTheTopClass) {
  EXPECT_EQ(JointClassConvertedOf(3.42), 1);  // (ろ) in the tables, (は) elsewhere
  EXPECT_EQ(JointClassOfForce(3.42), 2);
  EXPECT_EQ(JointClassConvertedOf(29.64), 9);
  EXPECT_EQ(JointClassConvertedOf(29.65), 10);
  EXPECT_EQ(JointClassConvertedOf(500), 10);
  EXPECT_EQ(JointClassNTableOf(1.000001), 3);
  EXPECT_EQ(JointClassNTableOf(6.0), 10);
  EXPECT_EQ(JointClassNTableOf(8.0), 10);  // never 不可
  EXPECT_EQ(Utf8FromU16(JointClassNames[JointClassNTableOf(8.0)]), "(ぬ+)Ｓ－ＨＤ２０×２");
}

TEST(JointClass, SymbolsAreAsciiParenthesesAndTimesSign) {
  EXPECT_EQ(Sym(0), "(い)");
  EXPECT_EQ(Sym(10), "(ぬ+)");
  EXPECT_EQ(Sym(11), "(\u00D7)");
  EXPECT_EQ(Utf8FromU16(JointClassNames[11]), "不可");
}

// Starts every test from input mode 1, with N values shown, edition 0 and method 0, so each test
// can vary one setting at a time.
struct Fixture : ::testing::Test {
  std::unique_ptr<Document> doc = NewDocument();
  Document& d = *doc;
  void SetUp() override {
    d.view.InputMode = 1;
    d.view.ShowHashiraN = 1;
    d.settings.Kaiteiban = 0;
    d.settings.HikinukiMethod = 0;
  }
};

using JointClassFigure = Fixture;

// At an N of 1.000001 the colour uses the strict step rule (2) and the symbol uses at-or-below
// (3). Under method 1, a T of 3.4 gives both the same class.
TEST_F(JointClassFigure, ColourAndSymbolDifferOnlyAtAStep) {
  ColumnJointValues v;
  v.N = 1.000001;
  EXPECT_EQ(FigureColourClass(d, v), 2);  // (は)
  EXPECT_EQ(FigureSymbolClass(d, v), 3);  // (に)
  d.settings.HikinukiMethod = 1;
  v.T = 3.4;
  EXPECT_EQ(FigureColourClass(d, v), 1);
  EXPECT_EQ(FigureSymbolClass(d, v), 1);
}

TEST_F(JointClassFigure, SymbolOnlyInColumnAndWallModes) {
  ColumnJointValues v;
  v.N = 2.0;
  for (int mode : {-1, 0, 3, 4, 5, 6, 7, 9}) {
    d.view.InputMode = mode;
    EXPECT_EQ(FigureSymbolClass(d, v), -1) << mode;
  }
  d.view.InputMode = 2;
  EXPECT_EQ(FigureSymbolClass(d, v), 6);
}

// With N values hidden, edition 1 classes the demand D instead (12 kN gives 6). Edition 0 still
// colours by N and shows no symbol.
TEST_F(JointClassFigure, The2025DemandReplacesTheClassWhenNValuesAreHidden) {
  ColumnJointValues v;
  v.N = 0.5;
  v.D = 12;
  d.view.ShowHashiraN = 0;
  EXPECT_EQ(FigureColourClass(d, v), 1);   // 2012 edition: still the N value
  EXPECT_EQ(FigureSymbolClass(d, v), -1);  // and no symbol
  d.settings.Kaiteiban = 1;
  EXPECT_EQ(FigureColourClass(d, v), 6);   // (と) for 12 kN
  EXPECT_EQ(FigureSymbolClass(d, v), 6);
}

// The mark is set when the hardware's Ta class falls below the required class. Ta 5.0 gives 2,
// below the 3 that N 1.2 needs, while 7.5 reaches 3. Method 2 with N values shown requires
// nothing, so nothing is short.
TEST_F(JointClassFigure, HardwareClassAndItsRedMark) {
  struct Case {
    double ta;
    int cls;
  } rows[] = {{5.0, 2}, {10, 5}, {7.5, 3}, {0, 0}, {45, 11}};
  for (const Case& c : rows) EXPECT_EQ(JointClassOfForce(c.ta), c.cls) << c.ta;
  ColumnJointValues v;
  v.N = 1.2;  // needs (に) as the symbol shows it
  v.Ta = 5.0;  // VP: (は)
  EXPECT_TRUE(HardwareClassShort(d, v));
  v.Ta = 7.5;
  EXPECT_FALSE(HardwareClassShort(d, v));
  // 許容応力度計算 with the N values shown: nothing required, black.
  d.settings.HikinukiMethod = 2;
  v.Ta = 0;
  EXPECT_FALSE(HardwareClassShort(d, v));
  EXPECT_EQ(FigureSymbolClass(d, v), -1);
}

using JointClassElevation = Fixture;

// Method 2 requires 0 unless N values are hidden under edition 1. Then only Y lines (true) take D
// 26, which gives class 9.
TEST_F(JointClassElevation, RequiredClassByMethodAndLine) {
  ColumnJointValues v;
  v.N = 1.000001;
  v.T = 3.42;
  v.D = 26;
  EXPECT_EQ(ElevationRequiredClass(d, v, false), 2);
  d.settings.HikinukiMethod = 1;
  EXPECT_EQ(ElevationRequiredClass(d, v, false), 2);
  d.settings.HikinukiMethod = 2;
  EXPECT_EQ(ElevationRequiredClass(d, v, true), 0);
  d.view.ShowHashiraN = 0;
  d.settings.Kaiteiban = 1;
  EXPECT_EQ(ElevationRequiredClass(d, v, true), 9);   // Y lines take the 2025 demand
  EXPECT_EQ(ElevationRequiredClass(d, v, false), 0);  // X lines never do
}

// Classes 0 and 1 share pen 1, and classes 9 and 10 share pen 9.
TEST(JointClass, ElevationPens) {
  const int expected[12] = {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 10};
  for (int k = 0; k < 12; ++k) EXPECT_EQ(ElevationPenIndex(k), expected[k]) << k;
}

// T is the larger of ToX and ToY, and the snow flag reads N from the snow results. A setsu row
// outside the table, whether 30 or -1, gives Ta 0. Snow classing needs both a positive snow load
// and the snow case.
TEST_F(JointClassFigure, ValuesOfAColumnTakeTheLargerDirectionAndItsHardware) {
  HashiraRec& h = d.model.Hashira.rec[1][0][4];
  h.setsu = 3;
  d.results.HashiraResult[1][0][4].ToX = 2.0;
  d.results.HashiraResult[1][0][4].ToY = 6.5;
  d.results.HashiraResult[1][0][4].NchiX = 1.7;
  d.results.HashiraResultSnow[1][0][4].NchiY = 2.9;
  ColumnJointValues v = ColumnJointValuesOf(d, 1, 0, 4, false);
  EXPECT_DOUBLE_EQ(v.T, 6.5);
  EXPECT_DOUBLE_EQ(v.N, 1.7);
  EXPECT_DOUBLE_EQ(v.Ta, d.tables.SetsuTable[3].Ta);
  EXPECT_DOUBLE_EQ(ColumnJointValuesOf(d, 1, 0, 4, true).N, 2.9);
  h.setsu = 30;  // a row past the table gives no capacity
  EXPECT_DOUBLE_EQ(ColumnJointValuesOf(d, 1, 0, 4, false).Ta, 0);
  h.setsu = -1;
  EXPECT_DOUBLE_EQ(ColumnJointValuesOf(d, 1, 0, 4, false).Ta, 0);
  d.settings.SnowLoad = 0.26;
  d.view.SnowCase = 1;
  EXPECT_TRUE(JointClassesUseSnow(d));
  d.settings.SnowLoad = 0;
  EXPECT_FALSE(JointClassesUseSnow(d));
}

TEST_F(JointClassFigure, TableNamesByMethod) {
  ColumnJointValues v;
  v.T = 3.42;
  v.N = 6.0;
  EXPECT_EQ(Utf8FromU16(TableJointClassName(d, v)), "(ぬ+)Ｓ－ＨＤ２０×２");
  d.settings.HikinukiMethod = 1;
  EXPECT_EQ(Utf8FromU16(TableJointClassName(d, v)), "(ろ)ＣＰＬ");
  d.settings.HikinukiMethod = 2;
  EXPECT_EQ(TableJointClassName(d, v), nullptr);
}

}  // namespace
}  // namespace vk
