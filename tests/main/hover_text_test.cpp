// The status line over each kind of element, as the pointer finds it.
#include "main/hover_text.h"

#include <gtest/gtest.h>

#include "hover_fixture.h"
#include "model/text.h"
#include "support/calc_house.h"
#include "support/house.h"

namespace vk::test {
namespace {

class HoverText : public HoverSheet {};

// Sub-modes 0 and 1 give the X strips (add, change) and 2 and 3 the Y strips, all read at the same
// pointer position; only the heading word and the axis differ.
TEST_F(HoverText, GridStrips) {
  Mode(0);
  // Moving x4 to 3.91 makes the x3 to x4 gap read 0.910, which puts x3 at 3.0; the y5 to y6 gap
  // stays as the fixture left it, 1.000.
  d->model.ToorishinnX[4] = 3.91;
  struct Case {
    int sub;
    const char* text;
  } cases[] = {
      {0, "Ｘ座標追加　x3,x4　間隔:0.910"},
      {1, "Ｘ座標変更　x3,x4　間隔:0.910"},
      {2, "Ｙ座標追加　y6,y5　間隔:1.000"},  // the lower line first
      {3, "Ｙ座標変更　y6,y5　間隔:1.000"},
  };
  for (const Case& c : cases) {
    in.subMode = c.sub;
    EXPECT_EQ(Status(175, 300), c.text);  // 3.30 m, 5.66 m
  }
}

class HoverColumn : public HoverText {
 protected:
  // Mode 1 hovers columns: one column at (x4,y5) is added, and res points at the result record
  // that the column tests fill in for it.
  void SetUp() override {
    HoverText::SetUp();
    Mode(1);
    h = &AddHashira(*d, 0, 0, 4, 5);
    res = &d->results.HashiraResult[0][0][0];
  }
  HashiraRec* h = nullptr;
  HashiraResultRec* res = nullptr;
};

// With method 1 the force is read from ToX and ToY, so 3.4 shows as 3.400 and picks class (ろ);
// HashiraMinusFlag 1 adds the closing 折損の可能性あり.
TEST_F(HoverColumn, EveryFieldUnderTheConvertedNValueMethod) {
  d->settings.HikinukiMethod = 1;
  h->kind = 2, h->setsu = 5, h->corner = 1, h->species = 1, h->sectionX = 2, h->sectionY = 0;
  h->deterioration = 1;
  d->results.NodeGrid[0][0][4][5] = -260;  // external corner under a floor
  res->ToX = 3.4, res->ToY = 2.0;
  res->NchiX = 9.0;  // not read under this method
  res->HashiraMinusFlag = 1;
  EXPECT_EQ(Status(212, 265),
            "柱　(x4,y5)   柱の種類:通し柱(1-2)  金物仕様:ろ  出隅柱:指定(出隅柱)　"
            "位置:２階建ての１階　引き抜き力:3.400　接合部必要金物:(ろ)ＣＰＬ "
            "接合部取付金物:(ろ) 材種:ヒノキ 断面:≧135mm×≧135mm　劣化：部分　折損の可能性あり");
}

// ToX of 50 would pass every class under method 1, yet the text shows 0.000 and (い), so this
// method reads neither ToX nor ToY.
TEST_F(HoverColumn, EveryFieldUnderTheNValueMethod) {
  d->settings.HikinukiMethod = 0;
  h->kind = 1, h->setsu = 14, h->corner = 0, h->species = 0, h->sectionX = 2, h->sectionY = 4;
  h->deterioration = 2;
  res->ToX = 50;  // not read under this method
  EXPECT_EQ(Status(212, 265),
            "柱　(x4,y5)   柱の種類:管柱  金物仕様:ぬ+  出隅柱:自動(一般柱)　位置:最上階　"
            "引き抜き力:0.000　接合部必要金物:(い)カスガイ 接合部取付金物:(ぬ+) 材種:スギ "
            "断面:≧135mm×≧150mm　劣化：なし　");
}

TEST_F(HoverColumn, SymbolsComeFromTheTableTheColumnDialogsListed) {
  // Each of the 30 rows holds up to 8 characters and setsu picks row 5; the full-width space
  // padding the symbol is kept, so it shows before the two spaces.
  char16_t symbols[30][8] = {};
  CopyText(symbols[5], u"ろ\u3000");
  h->setsu = 5;
  in.setsuSymbols = symbols;
  EXPECT_NE(Status(212, 265).find("金物仕様:ろ\u3000  "), std::string::npos);
}

TEST(HoverRequiredHardware, StepsAreExceededStrictly) {
  struct Case {
    double v;
    bool byForce;
    int cls;
  } cases[] = {
      {0, true, 0},          {3.4, true, 1},   {3.41, true, 2},  {40, true, 10},
      {40.01, true, 11},     {0, false, 0},    {0.65, false, 1}, {0.650001, false, 1},
      {0.6500011, false, 2}, {7.6, false, 11}, {-1, true, 0},
  };
  // In the force cases 3.4 is still class 1 and 3.41 is class 2, while 40 is 10 and 40.01 is 11.
  // In the other cases 0.650001 stays class 1 and only 0.6500011 reaches 2, so a margin of about a
  // millionth is allowed above each step. A negative value gives 0.
  for (const Case& c : cases) EXPECT_EQ(RequiredJointClass(c.v, c.byForce), c.cls) << c.v;
}

// 40.5 is above the last step, so it is class 11 and reads 不可; 12 gives (と) and 35 gives (ぬ+).
TEST_F(HoverColumn, RequiredHardwareWords) {
  d->settings.HikinukiMethod = 1;
  struct Case {
    double t;
    const char* word;
  } cases[] = {{0, "接合部必要金物:(い)カスガイ "},
               {3.4, "接合部必要金物:(ろ)ＣＰＬ "},
               {12, "接合部必要金物:(と)Ｓ－ＨＤ１５ "},
               {35, "接合部必要金物:(ぬ+)Ｓ－ＨＤ２０×２ "},
               {40.5, "接合部必要金物:不可 "}};
  for (const Case& c : cases) {
    res->ToY = c.t;
    EXPECT_NE(Status(212, 265).find(c.word), std::string::npos) << c.t;
  }
}

TEST_F(HoverText, Wall) {
  Mode(2);
  KabeRec& w = AddKabe(*d, 0, 0, 2, 3, 6, 3);
  w.facingRowA = 3, w.facingRowB = 0, w.braceKind = 5, w.mudRow = 2;
  // Two fields are packed two bits apart; this value shows 軸組劣化 as 部分, while a plain 3 in the
  // empty-ranges test leaves the word empty.
  w.deterioration = 1 | (2 << 2);
  KabePropRec& kp = d->results.KabeProp[0][0][0][0];
  kp.KabeClass = 9, kp.UekaiYukaFlag = 1, kp.KisoClassKabe = 2;
  EXPECT_EQ(
      Status(200, 160),
      "壁　(x2,y3)-(x6,y3)　壁の評価:間仕切壁マド＜１ｍ　左上面材:構造用合板大壁四周N50　"
      "右下面材:無し　筋かい:45x90　土壁:4～5cm　軸組劣化:部分　位置:２階建ての１階　基礎:基Ⅲ");
  // The brace is named by its list position, whatever its end fixing.
  w.braceKind = 4, w.braceEnd = 0;
  EXPECT_NE(Status(200, 160).find("筋かい:30x90　"), std::string::npos);
  w.braceKind = 10;
  EXPECT_NE(Status(200, 160).find("筋かい:方杖添無　"), std::string::npos);
  // facingRowB 20 names a 真壁 facing, while row 3 named a 大壁 one. KabeClass, UekaiYukaFlag and
  // KisoClassKabe all at 0 give 外周壁無開口壁, 最上階 and 基Ⅰ.
  w.braceKind = 0, w.facingRowB = 20, w.mudRow = 0;
  kp.KabeClass = 0, kp.UekaiYukaFlag = 0, kp.KisoClassKabe = 0;
  EXPECT_EQ(Status(200, 160),
            "壁　(x2,y3)-(x6,y3)　壁の評価:外周壁無開口壁　左上面材:構造用合板大壁四周N50　"
            "右下面材:構造用合板真壁貫N50　筋かい:無し　土壁:無し　軸組劣化:部分　位置:最上階　"
            "基礎:基Ⅰ");
}

TEST_F(HoverText, RoofAndFloorAreas) {
  Mode(3);
  YukaRectRec& r = AddYukaRect(*d, 0, 0, 2, 2, 6, 5, 0);
  // The live load shows with its sign, padded to a fixed width, and the slope shows with two
  // decimals over 1.0; spec code 0 reads 軽い床.
  r.liveLoad = 1800, r.slope = 0.5;
  EXPECT_EQ(Status(200, 200),
            "床（矩形）　(x2,y2)-(x6,y5)　仕様:軽い床　積載荷重: +1800 勾配: 0.50/1.0");
  r.specCode = 1, r.liveLoad = 0, r.slope = 0, r.addedLoad = -300;
  EXPECT_EQ(Status(200, 200), "床（矩形）　(x2,y2)-(x6,y5)　仕様:吹抜部　追加荷重:  -300");

  // Emptying the rectangle list leaves only the triangle for the pointer to find.
  d->model.YukaRect.count[0][0] = 0;
  YukaTriRec& t = AddYukaTri(*d, 0, 0, 2, 2, 6, 2, 2, 6, 9);
  t.deadLoad = 1234.5;
  EXPECT_EQ(Status(150, 150),
            "床（三角形）　(x2,y2)-(x6,y2)-(x2,y6)　仕様:個別荷重の屋根 固定荷重:1234.50N/㎡");
  t.specCode = 18, t.deadLoad = 0, t.liveLoad = 600, t.addedLoad = 10, t.slope = 0.25;
  EXPECT_EQ(Status(150, 150),
            "床（三角形）　(x2,y2)-(x6,y2)-(x2,y6)　仕様:非常に重い跳出バルコニー　積載荷重:  +600"
            "　追加荷重:   +10 勾配: 0.25/1.0");
}

TEST_F(HoverText, FloorSpecifications) {
  Mode(4);
  YukaShiyouRectRec r{};
  // The code packs two list positions, 3 and 7, into one value. Code 0 gives 吹抜 with 火打なし, and -1
  // empties both words.
  r.x1 = 2, r.y1 = 2, r.x2 = 6, r.y2 = 5, r.code = 3 * 32 + 7;
  d->model.YukaShiyouRect.Append(0, 0, r);
  EXPECT_EQ(Status(200, 200),
            "床剛性（矩形）　(x2,y2)-(x6,y5)　仕様:構造用合板厚24mm4周釘打　火打ち:火打負担面積2."
            "5㎡梁成105");
  d->model.YukaShiyouRect.count[0][0] = 0;
  YukaShiyouTriRec t{};
  t.x1 = 2, t.y1 = 2, t.x2 = 6, t.y2 = 2, t.x3 = 2, t.y3 = 6, t.code = 0;
  d->model.YukaShiyouTri.Append(0, 0, t);
  EXPECT_EQ(Status(150, 150),
            "床剛性（三角形）　(x2,y2)-(x6,y2)-(x2,y6)　仕様:吹抜　火打ち:火打なし");
}

TEST_F(HoverText, TextFreeLineGableEndAndFoundation) {
  Mode(5);
  MojiRec m{};
  m.x1 = 2, m.y1 = 2, m.x2 = 6, m.y2 = 4;
  CopyText(m.text, u"和室@6");
  d->model.Moji.Append(0, 0, m);
  EXPECT_EQ(Status(212, 159), "室名等　(x2,y2)-(x6,y4)　和室@6");

  // Mode 7 finds free lines, mode 9 gable ends and mode 6 foundations; each record is added before
  // its mode is read.
  Mode(7);
  SenRec s{};
  s.x1 = 2, s.y1 = 3, s.x2 = 6, s.y2 = 3;
  d->model.Sen.Append(0, 0, s);
  EXPECT_EQ(Status(200, 160), "自由線　(x2,y3)-(x6,y3)");

  Mode(9);
  YagiriRec y{};
  y.x1 = 2, y.y1 = 3, y.x2 = 6, y.y2 = 3;
  y.weightClass = 1, y.shape = 2, y.weight = 600, y.slope = 0.5, y.height = 1.2;
  d->model.Yagiri.Append(0, 0, y);
  EXPECT_EQ(
      Status(200, 160),
      "矢切等　(x2,y3)-(x6,y3)　種類:軽いﾊﾟﾗﾍﾟｯﾄ 固定荷重:   600N/㎡ 勾配: 0.50/1.0 高さ: 1.20");
  // weightClass 0 turns the kind into the 個別荷重 parapet.
  d->model.Yagiri.rec[0][0][0].weightClass = 0;
  EXPECT_NE(Status(200, 160).find("種類:個別荷重のﾊﾟﾗﾍﾟｯﾄ "), std::string::npos);

  Mode(6);
  AddKiso(*d, 0, 0, 2, 3, 6, 3, 1);
  EXPECT_EQ(Status(200, 160), "基礎　(x2,y3)-(x6,y3)　基礎Ⅱ");
}

TEST_F(HoverText, ValuesOutsideTheirRangesShowEmptyWords) {
  Mode(2);
  KabeRec& w = AddKabe(*d, 0, 0, 2, 3, 6, 3);
  // Every index lies outside its list, so each word is empty. facingRowB is left unset and still
  // reads 無し.
  w.facingRowA = 99, w.braceKind = -3, w.mudRow = 40, w.deterioration = 3;
  d->results.KabeProp[0][0][0][0].KabeClass = 16;
  EXPECT_EQ(Status(200, 160),
            "壁　(x2,y3)-(x6,y3)　壁の評価:　左上面材:　右下面材:無し　筋かい:　土壁:　軸組劣化:　"
            "位置:最上階　基礎:基Ⅰ");
  Mode(4);
  YukaShiyouRectRec r{};
  r.x1 = 2, r.y1 = 2, r.x2 = 6, r.y2 = 5, r.code = -1;
  d->model.YukaShiyouRect.Append(0, 0, r);
  EXPECT_EQ(Status(200, 200), "床剛性（矩形）　(x2,y2)-(x6,y5)　仕様:　火打ち:");
}

}  // namespace
}  // namespace vk::test
