// The 2004 retrofit file (".ty2"): user facing rows, its own wall, opening
// and floor codes, the spare line kind, the mode line, the settings and
// the storey heights; damaged files change nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/datafile.h"
#include "model/datafile_older.h"
#include "model/text.h"
#include "support/full_house.h"
#include "support/old_layouts.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

using test::OldElements;
using test::RecordingUi;

// The body, without its first kMagicSize bytes, is what LoadDataFile2004Kaishu and the size and
// parse checks take. LoadHouseBytes takes the whole file, magic included.
std::span<const uint8_t> KaishuBody(const std::vector<uint8_t>& file) {
  return std::span<const uint8_t>(file).subspan(kMagicSize);
}

// Converting to UTF-8 lets text fields compare as std::string, and gtest prints them readably on
// failure.
std::string KaishuU8(std::u16string_view s) { return Utf8FromU16(s); }

// This is the house written into the test files; the loaded document must take over its values.
// TopStorey is set to p for each plan, so a plan read into the wrong slot shows.
std::unique_ptr<Document> KaishuSettingsHouse() {
  auto d = NewDocument();
  test::FillFullHouse(*d, 0);
  test::FitTextsToYta(*d, true);
  for (int p = 0; p < PlanCount; ++p) d->model.TopStorey[p] = p;
  d->settings.Jiban[0] = 1;
  return d;
}

// This is the document files are loaded onto. Its values differ from the file house, so a test can
// tell what the load replaced from what it kept. For example, Jiban[1], BalanceMode, Kouhou, row
// 44 and row 35's flags are kept, while PlanMode and Kaiteiban are reset to 0.
std::unique_ptr<Document> KaishuHouseInMemory() {
  auto d = NewDocument();
  test::FillFullHouse(*d, 3);
  d->settings.HitsuyouHouhou = 0;
  d->settings.BalanceMode = 1;
  d->settings.Kouhou = 1;
  d->settings.Jiban[1] = 1;
  d->settings.Kaiteiban = 1;
  CopyText(d->tables.MenzaiTable[44].symbol, u"残");
  d->tables.MenzaiTable[44].tairyoku = 4.4;
  d->tables.MenzaiTable[35].shindan = 1;
  d->tables.MenzaiTable[35].hyouji = 2;
  d->view.PlanMode = 1;
  return d;
}

// Ty2 builds the bytes of a ".ty2" file from house. It uses the small old grid, the elements e,
// the small facing rows and the three-number mode line. When `at` is given, the builder records
// the offset of each named field there.
std::vector<uint8_t> Ty2(const Document& house, const OldElements& e,
                         std::array<int32_t, 3> mode = {0, 0, 0},
                         test::FieldOffsets* at = nullptr) {
  return test::BuildTy2File(house, test::SmallOldGrid(), e, test::SmallFacingRows(), mode, at);
}

// Pinning the builder's offsets makes any shift in the fixture show up here, not as a misread
// field elsewhere. Ten facing rows of 79 bytes follow the 4-byte start, giving 794. Nine 51-byte
// count lines give 5411 + 459 = 5870. The nine 17-byte storey heights end the file.
TEST(Datafile2004Kaishu, TheFixtureFieldsLieWhereTheLayoutPutsThem) {
  test::FieldOffsets at;
  const std::vector<uint8_t> file = Ty2(*KaishuSettingsHouse(), {}, {0, 0, 0}, &at);
  EXPECT_EQ(at.at("FacingRows"), 4u);
  EXPECT_EQ(at.at("GridX"), 794u);  // 4 + 10 × (5 + 3 × 17 + 23)
  EXPECT_EQ(at.at("Counts"), 5411u);
  EXPECT_EQ(at.at("Lines"), 5870u);  // 5411 + 9 × 51
  EXPECT_EQ(at.at("Settings") - at.at("Mode"), 16u);
  EXPECT_EQ(at.at("Unused") - at.at("Settings"), 3008u);
  EXPECT_EQ(at.at("Kaidaka") - at.at("Unused"), 15194u);
  EXPECT_EQ(at.at("End") - at.at("Kaidaka"), 9u * 17);
  EXPECT_EQ(file.size(), 24241u);
  // The empty house's file is the same length as the loader's expected empty size.
  EXPECT_EQ(ty2::kEmptyFileSize, 24241);
}

class Ty2Small : public ::testing::Test {
 protected:
  void SetUp() override {
    house_ = KaishuSettingsHouse();
    file_ = Ty2(*house_, test::SmallTy2Elements(), {2, 1, 2});
    d_ = KaishuHouseInMemory();
    before_ = NewDocument();
    *before_ = *d_;
    RecordingUi ui;
    ASSERT_TRUE(LoadHouseBytes(file_, "house.Ty2", *d_, ui));
    EXPECT_TRUE(ui.messages.empty());
  }
  std::unique_ptr<Document> house_, d_, before_;
  std::vector<uint8_t> file_;
};

// The file's ten facing rows land at rows 34..43 of MenzaiTable, in order.
TEST_F(Ty2Small, UserFacingRowsReplaceRows34To43) {
  const YousoRec* t = d_->tables.MenzaiTable;
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(KaishuU8(TextOf(t[34 + i].symbol)), std::string("U").append(std::to_string(i)));
    EXPECT_EQ(t[34 + i].tairyoku, 1.0 + i);
    EXPECT_EQ(t[34 + i].gousei, 100.5 + i);
    EXPECT_EQ(t[34 + i].bairitsu, 0.5 * i);  // stored × 1000 here
    EXPECT_EQ(KaishuU8(TextOf(t[34 + i].name)), "面材" + std::to_string(i));
  }
  // Their flags, row 44 and the rows below 34 keep what they held.
  EXPECT_EQ(t[35].shindan, 1);
  EXPECT_EQ(t[35].hyouji, 2);
  EXPECT_EQ(KaishuU8(TextOf(t[44].symbol)), "残");
  EXPECT_EQ(t[44].tairyoku, 4.4);
  // Rows 0..33 are compared as raw bytes, so any field the load touched there, padding aside,
  // fails this check.
  EXPECT_EQ(0, std::memcmp(&t[0], &before_->tables.MenzaiTable[0], 34 * sizeof(YousoRec)));
  EXPECT_EQ(0, std::memcmp(d_->tables.SetsuTable, before_->tables.SetsuTable,
                           sizeof d_->tables.SetsuTable));
}

// After the load, the grid position at index 150 is 0.91 beyond index 149.
TEST_F(Ty2Small, ElementsAreShiftedAndTranslated) {
  const Model& m = d_->model;
  EXPECT_DOUBLE_EQ(m.ToorishinnX[50], 45.5);
  EXPECT_DOUBLE_EQ(m.ToorishinnX[150], m.ToorishinnX[149] + 0.91);

  ASSERT_EQ(m.Hashira.count[0][0], 1);
  const HashiraRec& c = m.Hashira.rec[0][0][0];
  // Coordinates arrive shifted; the spare line below shows the offset plainly, with 1..4 read as
  // 51..54.
  EXPECT_EQ(c.x, 62);
  EXPECT_EQ(c.y, 57);
  EXPECT_EQ(c.kind, 2);
  EXPECT_EQ(c.setsu, 5);
  EXPECT_EQ(c.deterioration, 2);
  EXPECT_EQ(c.corner, 0);

  // Opening 9 → 窓; brace/mud 163 = 128 + 35: brace code 35 → list
  // position 35 / 12 = 2, たすき (35 mod 4 = 3, 35 ≥ 27), 規定 (24..47);
  // mud 1; facing 9 → row 7 with furring (odd, 5..59), 10 → row 10
  // without; deterioration 137 as read; no fitting, flips or wings.
  ASSERT_EQ(m.Kabe.count[0][0], 1);
  const KabeRec& w = m.Kabe.rec[0][0][0];
  EXPECT_EQ(w.x1, 60);
  EXPECT_EQ(w.x2, 62);
  EXPECT_EQ(w.opening, 1);
  EXPECT_EQ(w.braceKind, 2);
  EXPECT_EQ(w.braceCross, 1);
  EXPECT_EQ(w.braceEnd, 3);
  EXPECT_EQ(w.mudRow, 1);
  EXPECT_EQ(w.facingRowA, 7);
  EXPECT_EQ(w.facingRowB, 10);
  EXPECT_EQ(w.furringA, 1);
  EXPECT_EQ(w.furringB, 0);
  EXPECT_EQ(w.deterioration, 137);
  EXPECT_EQ(w.fitting, 0);
  EXPECT_EQ(w.wingStart, 0.0);
  EXPECT_EQ(w.wingEnd, 0.0);
  EXPECT_EQ(w.flipInOut, 0);
  // Opening 14 → 全開口; brace code 64 → position 5, no cross, end 1.5;
  // facing 58 → row 4 (furring: odd codes only), 69 → not listed.
  ASSERT_EQ(m.Kabe.count[1][2], 1);
  const KabeRec& w2 = m.Kabe.rec[1][2][0];
  EXPECT_EQ(w2.opening, 3);
  EXPECT_EQ(w2.braceKind, 5);
  EXPECT_EQ(w2.braceCross, 0);
  EXPECT_EQ(w2.braceEnd, 1);
  EXPECT_EQ(w2.facingRowA, 4);
  EXPECT_EQ(w2.facingRowB, 0);
  EXPECT_EQ(w2.furringA, 0);
  EXPECT_EQ(w2.furringB, 0);
  EXPECT_EQ(w2.deterioration, 2);

  // 17 × 32 + 9 = 553: horizontal brace 17 − 16 = 1 → 41; 9 stays 9.
  EXPECT_EQ(m.YukaShiyouRect.rec[0][1][0].code, 41);
  EXPECT_EQ(m.YukaShiyouTri.rec[0][1][0].code, 9);
  // Rectangle and triangle floors, texts and foundations pass through with their codes as written.
  EXPECT_EQ(m.YukaRect.rec[0][1][0].specCode, 3);
  EXPECT_EQ(m.YukaTri.rec[2][0][0].specCode, 4);
  EXPECT_EQ(m.YukaTri.rec[2][0][0].weightClass, 1);  // a heavy roof
  EXPECT_EQ(KaishuU8(TextOf(m.Moji.rec[1][0][0].text)), "玄関");
  EXPECT_EQ(m.Kiso.rec[0][0][0].kind, 1);

  // The free line keeps its offsets, style and colour as read.
  ASSERT_EQ(m.Sen.count[2][2], 1);
  const SenRec& l = m.Sen.rec[2][2][0];
  EXPECT_EQ(l.x1, 55);
  EXPECT_EQ(l.dx1, 0.5);
  EXPECT_EQ(l.dy1, -1.25);
  EXPECT_EQ(l.dx2, 2.0);
  EXPECT_EQ(l.dy2, 0.0);
  EXPECT_EQ(l.style, 1);
  EXPECT_EQ(l.color, 123456);

  // The spare line 1, 2, 3, 4, 7 becomes 51, 52, 53, 54, 7.
  ASSERT_EQ(m.SpareLineB.count[1][1], 1);
  const SpareLineBRec& b = m.SpareLineB.rec[1][1][0];
  EXPECT_EQ(b.x1, 51);
  EXPECT_EQ(b.y1, 52);
  EXPECT_EQ(b.x2, 53);
  EXPECT_EQ(b.y2, 54);
  EXPECT_EQ(b.i4, 7);

  // Whatever the in-memory house held of these two kinds, after the load every plan and storey has
  // none.
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s) {
      EXPECT_EQ(m.Yagiri.count[p][s], 0);
      EXPECT_EQ(m.SpareLineA.count[p][s], 0);
    }
}

// Here e is the file's house, a the loaded settings and b the settings before loading.
TEST_F(Ty2Small, TheModeLineAndTheSettingsAreTaken) {
  const Settings& e = house_->settings;
  const Settings& a = d_->settings;
  const Settings& b = before_->settings;
  // Mode line 2, 1, 2: the plan and revision are not used; method 2 →
  // 一般診断法 with 簡易耐力表.
  EXPECT_EQ(d_->view.PlanMode, 0);
  EXPECT_EQ(a.Kaiteiban, 0);
  EXPECT_EQ(a.ShindanHou, 2);
  EXPECT_EQ(a.HitsuyouHouhou, 3);

  // A list of pointers to members lets one loop compare each text field.
  for (auto f : {&Settings::ShiAddr, &Settings::ShiName, &Settings::ShoAddr,
                 &Settings::TatemonoMei, &Settings::ShozaAddr, &Settings::ShozaChiban,
                 &Settings::KisoMemo, &Settings::HibiKasho, &Settings::HibiGeninText})
    EXPECT_EQ(KaishuU8(TextOf(a.*f)), KaishuU8(TextOf(e.*f)));
  EXPECT_EQ(KaishuU8(TextOf(a.ShiTel)), KaishuU8(TextOf(e.ShiTel)));
  EXPECT_EQ(KaishuU8(TextOf(a.ShoTel)), KaishuU8(TextOf(e.ShoTel)));
  EXPECT_EQ(KaishuU8(TextOf(a.YoutoSonota)), KaishuU8(TextOf(e.YoutoSonota)));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(KaishuU8(TextOf(a.ShunkouDate[i])), KaishuU8(TextOf(e.ShunkouDate[i])));
    EXPECT_EQ(KaishuU8(TextOf(a.ShunkouMonth[i])), KaishuU8(TextOf(e.ShunkouMonth[i])));
    EXPECT_EQ(KaishuU8(TextOf(a.ShunkouSpare[i])), KaishuU8(TextOf(e.ShunkouSpare[i])));
    EXPECT_EQ(a.ShunkouFumei[i], e.ShunkouFumei[i]);
    EXPECT_EQ(a.ZouchikuFlag[i], e.ZouchikuFlag[i]);
  }
  for (auto f : {&RekkaTextRec::YaneShiage, &RekkaTextRec::YaneBasho, &RekkaTextRec::YaneJoukyou,
                 &RekkaTextRec::GaiShitaji, &RekkaTextRec::GaiShiage, &RekkaTextRec::GaiBasho,
                 &RekkaTextRec::GaiJoukyou, &RekkaTextRec::BalZai, &RekkaTextRec::NaiShitaji,
                 &RekkaTextRec::NaiShiage, &RekkaTextRec::NaiBasho, &RekkaTextRec::YokuText})
    EXPECT_EQ(KaishuU8(TextOf(a.RekkaText.*f)), KaishuU8(TextOf(e.RekkaText.*f)));
  for (auto f : {&Settings::TatemonoKouzou, &Settings::Youto, &Settings::Gareiji, &Settings::Chika,
                 &Settings::Konkouzou, &Settings::KisoKeishiki, &Settings::KisoKiretsu,
                 &Settings::KisoAshigatame, &Settings::KisoKobetsu, &Settings::YukaZai,
                 &Settings::YukaHiuchi, &Settings::Fukinuke, &Settings::YukaKobetsu})
    EXPECT_EQ(a.*f, e.*f);
  // Every deterioration choice, BalSetsugou included.
  EXPECT_EQ(0, std::memcmp(&a.RekkaInput, &e.RekkaInput, sizeof a.RekkaInput));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(a.HibiGenin[i], e.HibiGenin[i]);
  EXPECT_EQ(a.SnowLoad, e.SnowLoad);
  EXPECT_EQ(a.ChiikiZ, e.ChiikiZ);
  EXPECT_EQ(a.Jiban[0], 1);
  const Model& m = d_->model;
  const Model& h = house_->model;
  for (int p = 0; p < PlanCount; ++p) {
    EXPECT_EQ(m.TopStorey[p], p);
    EXPECT_EQ(m.Koyaura[p], h.Koyaura[p]);
    EXPECT_EQ(m.Omosa[p], h.Omosa[p]);
    EXPECT_EQ(m.PlanSpare[p], h.PlanSpare[p]);
    for (int item = 0; item < 5; ++item) EXPECT_EQ(m.PlanMenseki[item][p], h.PlanMenseki[item][p]);
    // Storey heights: the (3p + s + 1)-th of the last nine fields.
    for (int s = 0; s < StoreyCount; ++s) EXPECT_EQ(m.Kaidaka[p][s], h.Kaidaka[p][s]);
  }

  // Not in the layout: kept.
  EXPECT_EQ(a.Jiban[1], 1);
  EXPECT_EQ(a.BalanceMode, 1);
  EXPECT_EQ(a.Kouhou, 1);
  // Fields the layout lacks are compared with before_, not with the file house.
  EXPECT_EQ(KaishuU8(TextOf(a.Sekkeisha)), KaishuU8(TextOf(b.Sekkeisha)));
  EXPECT_EQ(KaishuU8(TextOf(a.HijuutakuYouto)), KaishuU8(TextOf(b.HijuutakuYouto)));
  EXPECT_EQ(a.TeiSuffix, b.TeiSuffix);
  for (int part = 0; part < 6; ++part)
    for (int w = 0; w < 3; ++w) EXPECT_EQ(a.UnitLoadTable[part][w], b.UnitLoadTable[part][w]);
  for (int p = 0; p < PlanCount; ++p)
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(m.JuuryouChoice[p][i], before_->model.JuuryouChoice[p][i]);
  EXPECT_EQ(KaishuU8(TextOf(d_->tables.YukaShiyouNames[17])),
            KaishuU8(TextOf(before_->tables.YukaShiyouNames[17])));
}

// The in-memory house starts with HitsuyouHouhou 0. Method 3 leaving it at 0 shows that value is
// kept, not set. Every method resets Kaiteiban and PlanMode to 0.
TEST(Datafile2004Kaishu, TheMethodOfTheModeLineChoosesTheMethods) {
  struct Case {
    int32_t method;
    int shindan, hitsuyou;
  } cases[] = {
      {0, 1, 2},  // 精密診断法１, 必要耐力表
      {1, 2, 2},  // 一般診断法, 必要耐力表
      {2, 2, 3},  // 一般診断法, 簡易耐力表
      {3, 3, 0},  // as read, the required-strength method kept
  };
  for (const Case& c : cases) {
    auto d = KaishuHouseInMemory();  // HitsuyouHouhou 0
    RecordingUi ui;
    ASSERT_TRUE(LoadDataFile2004Kaishu(*d, KaishuBody(Ty2(*KaishuSettingsHouse(), {}, {2, 0, c.method})), ui));
    EXPECT_EQ(d->settings.ShindanHou, c.shindan) << c.method;
    EXPECT_EQ(d->settings.HitsuyouHouhou, c.hitsuyou) << c.method;
    EXPECT_EQ(d->settings.Kaiteiban, 0);
    EXPECT_EQ(d->view.PlanMode, 0);
  }
}

// A method past the four, taken as read, is a diagnosis method no house
// has: the file is refused, naming it.
TEST(Datafile2004Kaishu, AMethodOutsideTheFourIsRefused) {
  for (int32_t method : {-4, 4, 99999}) {
    auto d = KaishuHouseInMemory();
    // The document is serialized before and after: identical bytes show that the refused load
    // changed nothing.
    const std::vector<uint8_t> before = SaveDataFile(*d);
    RecordingUi ui;
    EXPECT_FALSE(LoadDataFile2004Kaishu(*d, KaishuBody(Ty2(*KaishuSettingsHouse(), {}, {2, 0, method})), ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    // The message must name the method read and the allowed range of 0 to 3.
    EXPECT_NE(ui.messages[0].text.find("診断法 " + std::to_string(method) + " が範囲（0 〜 3）の外"),
              std::string::npos)
        << ui.messages[0].text;
    EXPECT_TRUE(SaveDataFile(*d) == before);
  }
}

// One wall is placed on plan 0, storey 0 with the given opening, brace/mud and facing codes. It is
// loaded into a fresh document from an otherwise empty house, and that single wall is returned.
KabeRec KaishuLoadWall(int32_t opening, int32_t braceMud, int32_t facingA, int32_t facingB) {
  OldElements e;
  e.Add(EK_Kabe, 0, 0, {1, 1, 3, 1, opening, braceMud, facingA, facingB, 0, 2, 0, 0});
  auto d = NewDocument();
  RecordingUi ui;
  EXPECT_TRUE(LoadDataFile2004Kaishu(*d, KaishuBody(Ty2(*NewDocument(), e)), ui));
  EXPECT_EQ(d->model.Kabe.count[0][0], 1);
  return d->model.Kabe.rec[0][0][0];
}

TEST(Datafile2004Kaishu, OpeningCodesAreTranslated) {
  // 1..3 and 8..10 → 窓, 4..6 and 11..13 → 戸, 14 → 全開口; 0, 7 and any
  // code outside the 15 entries → 無開口.
  const int want[15] = {0, 1, 1, 1, 2, 2, 2, 0, 1, 1, 1, 2, 2, 2, 3};
  // Codes 0..14 are read through the want table. Code 15, a large code and a negative code all
  // give 無開口 (0).
  for (int code = 0; code < 15; ++code) EXPECT_EQ(KaishuLoadWall(code, 0, 0, 0).opening, want[code]);
  for (int code : {15, 99999, -1}) EXPECT_EQ(KaishuLoadWall(code, 0, 0, 0).opening, 0) << code;
}

// The value is the brace code plus 128 times the mud code. For example 71 + 5 × 128 gives brace
// 71, which is kind 71 / 12 = 5, crossed and end 3, with mud 5. When either part leaves its table,
// or the value is negative, every field stays 0.
TEST(Datafile2004Kaishu, BraceAndMudCodesAreTranslated) {
  struct Case {
    int32_t value;
    int braceKind, braceCross, braceEnd, mudRow;
  } cases[] = {
      {23, 1, 0, 0, 0},       // below 27: no cross
      {27, 2, 1, 3, 0},       // 27 mod 4 = 3
      {35 + 128, 2, 1, 3, 1},
      {47, 3, 1, 3, 0},
      {48, 4, 0, 0, 0},       // 48..55 end くぎ打
      {59, 4, 1, 3, 0},
      {64, 5, 0, 1, 0},       // 64..67 end 1.5
      {71 + 5 * 128, 5, 1, 3, 5},
      {79, 6, 1, 1, 0},
      {83, 6, 1, 3, 0},
      {84, 0, 0, 0, 0},       // outside the 84 entries
      {127 + 6 * 128, 0, 0, 0, 0},  // and mud code 6 outside its 6
      {-163, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const KabeRec w = KaishuLoadWall(0, c.value, 0, 0);
    EXPECT_EQ(w.braceKind, c.braceKind);
    EXPECT_EQ(w.braceCross, c.braceCross);
    EXPECT_EQ(w.braceEnd, c.braceEnd);
    EXPECT_EQ(w.mudRow, c.mudRow);
  }
}

// Row and furring come from separate rules. Code 15 has furring but row 0, and even codes have no
// furring. Codes of 61 or more, and negative codes, give neither.
TEST(Datafile2004Kaishu, FacingCodesAreTranslated) {
  // Code → row as the retrofit layout codes facings; furring on odd codes 5..59.
  struct Case {
    int32_t code;
    int row, furring;
  } cases[] = {
      {0, 0, 0},   {1, 0, 0},   {2, 1, 0},   {3, 1, 0},   {5, 2, 1},   {7, 3, 1},
      {12, 12, 0}, {15, 0, 1},  {17, 11, 1}, {31, 21, 1}, {33, 29, 1}, {35, 19, 1},
      {37, 6, 1},  {39, 0, 1},  {41, 8, 1},  {43, 24, 1}, {45, 2, 1},  {47, 26, 1},
      {49, 27, 1}, {51, 5, 1},  {53, 0, 1},  {55, 26, 1}, {57, 27, 1}, {59, 4, 1},
      {61, 0, 0},  {69, 0, 0},  {70, 0, 0},  {-5, 0, 0},  {99999, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const KabeRec w = KaishuLoadWall(0, 0, c.code, c.code);
    EXPECT_EQ(w.facingRowA, c.row);
    EXPECT_EQ(w.facingRowB, c.row);
    EXPECT_EQ(w.furringA, c.furring);
    EXPECT_EQ(w.furringB, c.furring);
  }
}

// A code of 16 × 32 or more loses 16 × 32. For example 553 = 17 × 32 + 9 becomes 41, and 30 × 32 +
// 21 becomes 14 × 32 + 21. Codes below 512, such as 9, are unchanged.
TEST(Datafile2004Kaishu, FloorCodesLoseTheirBraceOffset) {
  // A horizontal brace row k ≥ 1 is stored as (k + 16) × 32 + spec.
  const std::pair<int32_t, int32_t> cases[] = {
      {9, 9}, {17 * 32 + 9, 41}, {16 * 32 + 5, 5}, {30 * 32 + 21, 14 * 32 + 21}};
  for (const auto& [old, code] : cases) {
    OldElements e;
    e.Add(EK_YukaShiyouRect, 2, 0, {0, 0, 1, 1, old});
    e.Add(EK_YukaShiyouTri, 2, 0, {0, 0, 1, 0, 0, 1, old});
    auto d = NewDocument();
    RecordingUi ui;
    ASSERT_TRUE(LoadDataFile2004Kaishu(*d, KaishuBody(Ty2(*NewDocument(), e)), ui)) << old;
    EXPECT_EQ(d->model.YukaShiyouRect.rec[2][0][0].code, code) << old;
    EXPECT_EQ(d->model.YukaShiyouTri.rec[2][0][0].code, code) << old;
  }
}

// Three spare lines on plan 0, storey 2 are read because the tenth count says three. Each one gets
// its first four values shifted by 50, as in the fixture.
TEST(Datafile2004Kaishu, SpareLinesFollowTheTenthCount) {
  OldElements e;
  for (int i = 0; i < 3; ++i) e.Add(EK_SpareLineB, 0, 2, {1, 2, 3, 4, 7});
  auto d = NewDocument();
  RecordingUi ui;
  ASSERT_TRUE(LoadDataFile2004Kaishu(*d, KaishuBody(Ty2(*NewDocument(), e)), ui));
  ASSERT_EQ(d->model.SpareLineB.count[0][2], 3);
  for (int i = 0; i < 3; ++i) {
    const SpareLineBRec& b = d->model.SpareLineB.rec[0][2][i];
    EXPECT_EQ(b.x1, 51);
    EXPECT_EQ(b.y1, 52);
    EXPECT_EQ(b.x2, 53);
    EXPECT_EQ(b.y2, 54);
    EXPECT_EQ(b.i4, 7);
  }
}

// A free line's offsets are decimal texts of seven characters, which may
// hold more decimals than the house's own file keeps ("%-7.3f"): such an
// offset is kept as the saved house keeps it, and told, as a value of more
// decimals is in every layout; one of three decimals or fewer is not.
TEST(Datafile2004Kaishu, FreeLineOffsetsOfMoreDecimalsAreKeptAsSavedAndTold) {
  OldElements e;
  e.Add(EK_Sen, 2, 2, {5, 5, 20, 5, 1, 255});
  test::FieldOffsets at;
  std::vector<uint8_t> file = Ty2(*NewDocument(), e, {0, 1, 0}, &at);
  // dx1, dy1 (stored negated), dx2, dy2 after the four coordinates.
  std::memcpy(file.data() + at.at("Lines") + 20, "1.23456-0.1234  2.5  -3.0005", 28);
  auto d = NewDocument();
  RecordingUi ui;
  ASSERT_TRUE(LoadHouseBytes(file, "house.ty2", *d, ui));
  const SenRec& l = d->model.Sen.rec[2][2][0];
  // Each offset is rounded to three decimals. 2.5 has only one decimal, so it is not reported, as
  // the check at 783 confirms.
  EXPECT_EQ(l.dx1, 1.235);
  EXPECT_EQ(l.dy1, -0.123);
  EXPECT_EQ(l.dx2, 2.5);
  EXPECT_EQ(l.dy2, -3.001);  // the double nearest -3.0005 lies just beyond it
  ASSERT_EQ(ui.messages.size(), 1u);
  const std::string& text = ui.messages[0].text;
  EXPECT_NE(text.find("改修案２ 3階 線 1 件目の１点目オフセットのＸ座標 1.23456 を 1.235 にしました。"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("改修案２ 3階 線 1 件目の１点目オフセットのＹ座標 0.1234 を 0.123 にしました。"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("２点目オフセットのＹ座標 3.0005 を 3.001 にしました。"), std::string::npos)
      << text;
  EXPECT_EQ(text.find("２点目オフセットのＸ座標"), std::string::npos) << text;
  // The values read were changed, so the house is marked modified.
  EXPECT_EQ(d->view.DataModified, 1);
  // Saved, the house opens again as it was read.
  auto again = NewDocument();
  RecordingUi quiet;
  ASSERT_TRUE(LoadDataFile(*again, KaishuBody(SaveDataFile(*d)), quiet));
  EXPECT_TRUE(quiet.messages.empty());
  test::ExpectSameFileContents(*d, *again);
}

TEST(Datafile2004Kaishu, FacingRowTextsAreTheirFirstWord) {
  std::array<test::OldFacingRow, 10> rows = test::SmallFacingRows();
  rows[0].symbol = " AB C";  // a word after a blank
  rows[0].label = "  " + Cp932FromU16(u"石膏ボード") + " 12mm";
  // A NUL as the first byte gives an empty symbol, whatever bytes follow it.
  rows[1].symbol = std::string("\0XY", 3);  // NUL first: empty
  rows[1].label = "";
  // With no NUL, only four bytes of the symbol are taken; the label's 23 bytes are all kept.
  rows[2].symbol = "ABCDE";  // no NUL: a symbol keeps four bytes
  rows[2].label = std::string(23, 'L');
  // "A居間" is 5 bytes: the lead byte of 間 is the 4th, whether the field
  // ends after it or holds all five.
  rows[3].symbol = "A" + Cp932FromU16(u"居間");
  // Cut to four bytes, this symbol ends on a lone lead byte, which is dropped; the five-byte field
  // is cut the same way.
  rows[4].symbol = rows[3].symbol.substr(0, 4);
  const std::vector<uint8_t> file = test::BuildTy2File(*NewDocument(), test::SmallOldGrid(), {},
                                                       rows, {0, 0, 0});
  auto d = NewDocument();
  RecordingUi ui;
  ASSERT_TRUE(LoadDataFile2004Kaishu(*d, KaishuBody(file), ui));
  const YousoRec* t = d->tables.MenzaiTable;
  EXPECT_EQ(KaishuU8(TextOf(t[34].symbol)), "AB");
  EXPECT_EQ(KaishuU8(TextOf(t[34].name)), "石膏ボード");
  EXPECT_EQ(KaishuU8(TextOf(t[35].symbol)), "");
  EXPECT_EQ(KaishuU8(TextOf(t[35].name)), "");
  EXPECT_EQ(KaishuU8(TextOf(t[36].symbol)), "ABCD");
  EXPECT_EQ(KaishuU8(TextOf(t[36].name)), std::string(23, 'L'));
  EXPECT_EQ(KaishuU8(TextOf(t[37].symbol)), "A居");
  EXPECT_EQ(KaishuU8(TextOf(t[38].symbol)), "A居");
}

// ---- Damaged files -----------------------------------------------------------------

void ExpectKaishuDamaged(const RecordingUi& ui) {
  // A damaged file gives one message: the fixed text, then at least ten more characters that name
  // the fault.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "読込ファイルエラー");
  // Then what is wrong, on a line of its own.
  const std::string damaged = "データが異常です。\n\n読み込みを中止します。\n\n";
  EXPECT_TRUE(ui.messages[0].text.starts_with(damaged)) << ui.messages[0].text;
  EXPECT_GT(ui.messages[0].text.size(), damaged.size() + 10) << ui.messages[0].text;
}

// A code past its table does not refuse the file. It opens with one 確認 message, and the code is
// kept as read.
TEST(Datafile2004Kaishu, CodesPastTheirTablesOpenWithOneMessage) {
  struct Case {
    const char* name;
    int kind;
    std::vector<int32_t> line;
    int32_t code;  // the value kept
  } cases[] = {
      {"hardware row 30", EK_Hashira, {0, 0, 1, 30, 0}, 30},
      // Brace row 1 is stored as 17: a 1 alone translates to row -15.
      {"floor code with a brace row below 16", EK_YukaShiyouRect, {0, 0, 1, 1, 33}, 1 - 15 * 32},
      {"floor board row 25", EK_YukaShiyouTri, {0, 0, 1, 1, 0, 1, 25}, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OldElements e;
    e.Add(c.kind, 2, 2, c.line);
    auto d = NewDocument();
    RecordingUi ui;
    ASSERT_TRUE(LoadHouseBytes(Ty2(*NewDocument(), e), "a.ty2", *d, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "読込ファイル確認");
    const Model& m = d->model;
    // Floor code 33 is 1 × 32 + 1. Brace row 1 minus 16 is −15, so the kept code is −15 × 32 + 1 =
    // −479.
    const int32_t kept = c.kind == EK_Hashira          ? m.Hashira.rec[2][2][0].setsu
                         : c.kind == EK_YukaShiyouRect ? m.YukaShiyouRect.rec[2][2][0].code
                                                       : m.YukaShiyouTri.rec[2][2][0].code;
    EXPECT_EQ(kept, c.code);
  }
}

// Each case passes the size check but fails the parse with LoadFault::Index. LoadHouseBytes then
// refuses it with the damaged message, and the document's bytes stay as they were.
TEST(Datafile2004Kaishu, DamagedFilesAreRefusedAndChangeNothing) {
  struct Case {
    const char* name;
    int kind;
    std::vector<int32_t> line;
  } cases[] = {
      {"column beyond the old grid", EK_Hashira, {100, 0, 1, 0, 0}},
      {"wall end", EK_Kabe, {0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"spare line end", EK_SpareLineB, {0, 0, 0, 100, 7}},
      {"free line end", EK_Sen, {0, 0, 0, 100, 1, 0}},
  };
  auto d = KaishuHouseInMemory();
  const std::vector<unsigned char> before = test::DocumentBytes(*d);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OldElements e;
    e.Add(c.kind, 2, 2, c.line);
    const std::vector<uint8_t> file = Ty2(*NewDocument(), e);
    ASSERT_EQ(CheckDataFile2004KaishuSize(KaishuBody(file)), LoadFault::None);
    auto staged = BeginLoad(*d, false);
    EXPECT_EQ(ParseDataFile2004Kaishu(*staged, KaishuBody(file)), LoadFault::Index);
    // The staged load on d is released before LoadHouseBytes works on the same document.
    staged.reset();
    RecordingUi ui;
    EXPECT_FALSE(LoadHouseBytes(file, "a.ty2", *d, ui));
    ExpectKaishuDamaged(ui);
    EXPECT_TRUE(test::DocumentBytes(*d) == before);
  }
  test::FieldOffsets at;
  const std::vector<uint8_t> file = Ty2(*NewDocument(), {}, {0, 0, 0}, &at);
  // Count lines of ten "%5i" and a NUL; the tenth is SpareLineB (100).
  for (auto [offset, value] : std::vector<std::pair<size_t, std::string>>{
           {45, "  101"}, {51 * 4 + 5, "  301"}, {51 * 8 + 45, "   -1"}, {45, "   20"}}) {
    std::vector<uint8_t> f = file;
    std::memcpy(f.data() + at.at("Counts") + offset, value.data(), 5);
    RecordingUi ui;
    EXPECT_FALSE(LoadHouseBytes(f, "a.ty2", *d, ui)) << offset << value;
    ExpectKaishuDamaged(ui);
  }
  // A top storey of −1 in the file is refused like an index fault.
  auto house = NewDocument();
  house->model.TopStorey[2] = -1;
  RecordingUi ui;
  EXPECT_FALSE(LoadHouseBytes(Ty2(*house, {}), "a.ty2", *d, ui));
  ExpectKaishuDamaged(ui);
  EXPECT_TRUE(test::DocumentBytes(*d) == before);
}

// Every strict prefix of the body must fail the size check. The parse itself must report Short for
// every seventh length and for the last 64 lengths. A file one byte short is then refused as a
// whole, and the document is left unchanged.
TEST(Datafile2004Kaishu, TruncatedFilesAreRefusedAndChangeNothing) {
  const std::vector<uint8_t> file = Ty2(*KaishuSettingsHouse(), test::SmallTy2Elements(), {0, 0, 1});
  auto d = KaishuHouseInMemory();
  const std::vector<unsigned char> before = test::DocumentBytes(*d);
  auto staged = BeginLoad(*d, false);
  // n runs over every body length shorter than the full body, from 0 up.
  for (size_t n = 0; n + kMagicSize < file.size(); ++n) {
    const auto body = std::span<const uint8_t>(file).subspan(kMagicSize, n);
    ASSERT_NE(CheckDataFile2004KaishuSize(body), LoadFault::None) << n;
    if (n % 7 == 0 || n + kMagicSize + 64 > file.size()) {
      ASSERT_EQ(ParseDataFile2004Kaishu(*staged, body), LoadFault::Short) << n;
    }
  }
  staged.reset();
  RecordingUi ui;
  EXPECT_FALSE(LoadHouseBytes(std::vector<uint8_t>(file.begin(), file.end() - 1), "a.ty2", *d, ui));
  ExpectKaishuDamaged(ui);
  EXPECT_TRUE(test::DocumentBytes(*d) == before);
}

}  // namespace
}  // namespace vk
