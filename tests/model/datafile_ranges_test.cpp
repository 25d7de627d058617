// What a house can hold: a file made from a sample house by changing one
// value to one no house holds is refused, the field and its place named,
// and leaves the house in memory alone; a value an edit takes loads as it
// was saved, and what loads computes finite results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "model/datafile.h"
#include "model/house_ranges.h"
#include "support/chain_fuzz_check.h"
#include "support/recording_ui.h"
#include "support/sample_houses.h"
#include "support/vkcalc_run.h"

namespace vk {
namespace {

using test::RecordingUi;

std::unique_ptr<Document> TwoStoreyHouse() {
  auto d = NewDocument();
  test::BuildTwoStoreyHouse(*d);
  return d;
}

// The two-storey house as a file of it opens (the reader gives a floor of
// code 4 the weight class 1 the floor dialog gives it).
std::unique_ptr<Document> OpenedTwoStoreyHouse() {
  auto d = NewDocument();
  SilentUserInterface ui;
  EXPECT_TRUE(LoadHouseBytes(SaveDataFile(*TwoStoreyHouse()), "house.tyc", *d, ui));
  return d;
}

struct RangeCase {
  const char* name;
  std::function<void(Document&)> change;
  // The reason on the last line of the message refusing the file; empty
  // for a value an edit takes, which loads as it was saved.
  std::string message;
};

// Each case changes one value of the two-storey house, then saves it: the
// writer keeps every one of these values as it is.
std::vector<RangeCase> RangeCases() {
  return {
      // What the edits take without a limit is a house value.
      {"a negative floor load", [](Document& d) { d.settings.UnitLoadTable[0][0] = -9999; }, ""},
      {"a negative added load of a roof/floor area",
       [](Document& d) { d.model.YukaRect.rec[0][0][0].addedLoad = -999999; }, ""},
      {"a negative live load of a roof/floor area",
       [](Document& d) { d.model.YukaRect.rec[0][0][0].liveLoad = -999999; }, ""},
      {"a storey height of 0", [](Document& d) { d.model.Kaidaka[0][1] = 0; }, ""},
      {"a negative storey height", [](Document& d) { d.model.Kaidaka[1][0] = -2.8; }, ""},
      {"a storey height of 150 m", [](Document& d) { d.model.Kaidaka[0][0] = 150; }, ""},
      {"a negative area", [](Document& d) { d.model.PlanMenseki[1][0] = -5; }, ""},
      {"a wall height of -999,999 m",
       [](Document& d) { d.model.Kabe.rec[0][0][0].height = -999999; }, ""},
      {"a facing height of 1,000 m",
       [](Document& d) { d.model.Kabe.rec[0][1][2].facingHeightA = 1000; }, ""},
      {"a negative facing strength", [](Document& d) { d.tables.MenzaiTable[7].tairyoku = -5; },
       ""},
      {"a ground class of 7 beside the soft-ground flag",
       [](Document& d) {
         d.settings.Jiban[0] = 7;
         d.settings.Jiban[1] = 1;
       },
       ""},
      // What no edit produces is refused.
      {"a module of 0", [](Document& d) { d.model.ModuleSize = 0; },
       "通り芯のモジュール 0 が範囲（0 より大 〜 99.999）の外です。"},
      {"a negative module", [](Document& d) { d.model.ModuleSize = -0.91; },
       "通り芯のモジュール -0.91 が範囲（0 より大 〜 99.999）の外です。"},
      {"Z of 0", [](Document& d) { d.settings.ChiikiZ = 0; },
       "基本データの地域係数 Z 0 が範囲（0 より大 〜 2）の外です。"},
      {"a negative Z", [](Document& d) { d.settings.ChiikiZ = -1; },
       "基本データの地域係数 Z -1 が範囲（0 より大 〜 2）の外です。"},
      {"a soft-soil flag of 2", [](Document& d) { d.settings.Jiban[1] = 2; },
       "基本データの地盤の割増（Jiban[1]） 2 が範囲（0 〜 1）の外です。"},
      {"a negative soil field", [](Document& d) { d.settings.Jiban[0] = -1; },
       "基本データの地盤（Jiban[0]） -1 が範囲（0 〜 7）の外です。"},
      {"KabeBairitsuMode 99999",
       [](Document& d) { d.settings.KabeBairitsuMode = 99999; },
       "基本データの壁倍率（KabeBairitsuMode） 99999 が範囲（0 〜 1）の外です。"},
      {"HikinukiMethod -1", [](Document& d) { d.settings.HikinukiMethod = -1; },
       "基本データの引抜力の算出（HikinukiMethod） -1 が範囲（0 〜 2）の外です。"},
      {"JushinMode 99999", [](Document& d) { d.settings.JushinMode = 99999; },
       "基本データの重心の計算（JushinMode） 99999 が範囲（0 〜 2）の外です。"},
      {"ShindanHou 7", [](Document& d) { d.settings.ShindanHou = 7; },
       "計算方法の診断法 7 が範囲（0 〜 3）の外です。"},
      {"a column kind of 9",
       [](Document& d) { d.model.Hashira.rec[1][0][0].kind = 9; },
       "改修案１ 1階 柱 1 件目の種類 9 が範囲（0 〜 3）の外です。"},
      {"a column deterioration of -1",
       [](Document& d) { d.model.Hashira.rec[0][1][0].deterioration = -1; },
       "現況 2階 柱 1 件目の劣化 -1 が範囲（0 〜 2）の外です。"},
      {"an opening kind of 99",
       [](Document& d) { d.model.Kabe.rec[0][0][1].opening = 99; },
       "現況 1階 壁 2 件目の開口の種類 99 が範囲（0 〜 14）の外です。"},
      {"a wall weight class of 3",
       [](Document& d) { d.model.Kabe.rec[0][0][0].weightClass = 3; },
       "現況 1階 壁 1 件目の重さの種類 3 が範囲（0 〜 2）の外です。"},
      {"a roof/floor weight class of -1",
       [](Document& d) { d.model.YukaRect.rec[0][0][0].weightClass = -1; },
       "現況 1階 屋根・床（長方形） 1 件目の重さの種類 -1 が範囲（0 〜 3）の外です。"},
      {"a gutter code of 99999", [](Document& d) { d.settings.RekkaInput.Toi = 99999; },
       "劣化度の雨どい（Toi） 99999 が範囲（0 〜 3）の外です。"},
  };
}

// Every stored code the checks know a list of, with the largest value of
// its list: one past it (and -1) is refused naming the place.
struct CodeCase {
  std::string place;  // "place" + "の" + field, as the message names it
  int hi;
  std::function<int32_t&(Document&)> code;
};

std::vector<CodeCase> CodeCases() {
  using D = Document;
  std::vector<CodeCase> c = {
      {"建物概要の建物構造（TatemonoKouzou）", 2, [](D& d) -> int32_t& { return d.settings.TatemonoKouzou; }},
      {"建物概要の用途（Youto）", 3, [](D& d) -> int32_t& { return d.settings.Youto; }},
      {"建物概要のガレージ（Gareiji）", 2, [](D& d) -> int32_t& { return d.settings.Gareiji; }},
      {"建物概要の地階（Chika）", 1, [](D& d) -> int32_t& { return d.settings.Chika; }},
      {"建物概要の竣工年の不明（ShunkouFumei[2]）", 1, [](D& d) -> int32_t& { return d.settings.ShunkouFumei[2]; }},
      {"建物概要の増築（ZouchikuFlag[3]）", 1, [](D& d) -> int32_t& { return d.settings.ZouchikuFlag[3]; }},
      {"建物概要の邸（TeiSuffix）", 1, [](D& d) -> int32_t& { return d.settings.TeiSuffix; }},
      {"建物概要の専用住宅では無い（HijuutakuFlag）", 1, [](D& d) -> int32_t& { return d.settings.HijuutakuFlag; }},
      {"基礎・床の基礎形式（KisoKeishiki）", 3, [](D& d) -> int32_t& { return d.settings.KisoKeishiki; }},
      {"基礎・床の基礎のひび割れ（KisoKiretsu）", 1, [](D& d) -> int32_t& { return d.settings.KisoKiretsu; }},
      {"基礎・床の足固め（KisoAshigatame）", 1, [](D& d) -> int32_t& { return d.settings.KisoAshigatame; }},
      {"基礎・床のひび割れの原因（HibiGenin[1]）", 1, [](D& d) -> int32_t& { return d.settings.HibiGenin[1]; }},
      {"基礎・床の基礎の個別入力（KisoKobetsu）", 1, [](D& d) -> int32_t& { return d.settings.KisoKobetsu; }},
      {"基礎・床の床材（YukaZai）", 2, [](D& d) -> int32_t& { return d.settings.YukaZai; }},
      {"基礎・床の火打（YukaHiuchi）", 2, [](D& d) -> int32_t& { return d.settings.YukaHiuchi; }},
      {"基礎・床の吹抜（Fukinuke）", 1, [](D& d) -> int32_t& { return d.settings.Fukinuke; }},
      {"基礎・床の床の個別入力（YukaKobetsu）", 1, [](D& d) -> int32_t& { return d.settings.YukaKobetsu; }},
      {"基本データ（続き）の壁量計算（OptionKaberyou）", 1, [](D& d) -> int32_t& { return d.settings.OptionKaberyou; }},
      {"基本データ（続き）の検証法（OptionKenshouhou）", 1, [](D& d) -> int32_t& { return d.settings.OptionKenshouhou; }},
      {"基本データ（続き）の通り芯の名前（ToorishinnNameBase）", 3, [](D& d) -> int32_t& { return d.settings.ToorishinnNameBase; }},
      {"表示の柱のＮ値（ShowHashiraN）", 1, [](D& d) -> int32_t& { return d.view.ShowHashiraN; }},
      {"表示の要素（ShowYouso）", 1, [](D& d) -> int32_t& { return d.view.ShowYouso; }},
      {"表示の壁の耐力（ShowKabeTairyoku）", 1, [](D& d) -> int32_t& { return d.view.ShowKabeTairyoku; }},
      {"表示の改修（ShowKaishu）", 1, [](D& d) -> int32_t& { return d.view.ShowKaishu; }},
      {"表示の高い壁（ShowTakaiKabe）", 1, [](D& d) -> int32_t& { return d.view.ShowTakaiKabe; }},
      {"表示の低減値（ShowTeigenchi）", 1, [](D& d) -> int32_t& { return d.view.ShowTeigenchi; }},
      {"表示の凹凸（ShowOuka）", 1, [](D& d) -> int32_t& { return d.view.ShowOuka; }},
      {"表示の改修の注意（ShowKaishuChuui）", 1, [](D& d) -> int32_t& { return d.view.ShowKaishuChuui; }},
      {"通り芯の X 51 本目の種類", 2, [](D& d) -> int32_t& { return d.model.ToorishinnKindX[50]; }},
      {"通り芯の Y 200 本目の種類", 2, [](D& d) -> int32_t& { return d.model.ToorishinnKindY[199]; }},
      {"現況 1階 壁 1 件目の内外の反転", 1, [](D& d) -> int32_t& { return d.model.Kabe.rec[0][0][0].flipInOut; }},
      {"現況 1階 壁 1 件目の左右の反転", 1, [](D& d) -> int32_t& { return d.model.Kabe.rec[0][0][0].flipSide; }},
      {"現況 1階 壁 1 件目の胴縁（左上）", 2, [](D& d) -> int32_t& { return d.model.Kabe.rec[0][0][0].furringA; }},
      {"現況 1階 壁 1 件目の胴縁（右下）", 2, [](D& d) -> int32_t& { return d.model.Kabe.rec[0][0][0].furringB; }},
  };
  const std::pair<const char*, int32_t RekkaInputRec::*> rekka[] = {
      {"屋根（Yane）", &RekkaInputRec::Yane},
      {"雨どい（Toi）", &RekkaInputRec::Toi},
      {"縦どい（Tatedoi）", &RekkaInputRec::Tatedoi},
      {"外壁（Gaiheki）", &RekkaInputRec::Gaiheki},
      {"露出した躯体（Roshutsu）", &RekkaInputRec::Roshutsu},
      {"バルコニー（Balcony）", &RekkaInputRec::Balcony},
      {"バルコニーの手すり壁（BalTesuri）", &RekkaInputRec::BalTesuri},
      {"バルコニーの接合部（BalSetsugou）", &RekkaInputRec::BalSetsugou},
      {"バルコニーの排水（BalHaisui）", &RekkaInputRec::BalHaisui},
      {"内壁（Naiheki）", &RekkaInputRec::Naiheki},
      {"浴室の仕上げ（YokuShiage）", &RekkaInputRec::YokuShiage},
      {"浴室（Yoku）", &RekkaInputRec::Yoku},
      {"浴室のタイル（YokuTile）", &RekkaInputRec::YokuTile},
      {"浴室のその他（YokuOther）", &RekkaInputRec::YokuOther},
      {"床面（Yukamen）", &RekkaInputRec::Yukamen},
      {"廊下（Rouka）", &RekkaInputRec::Rouka},
      {"床下（Yukashita）", &RekkaInputRec::Yukashita},
  };
  // The radios: 雨どい, 縦どい and 露出 have four, バルコニー two, the
  // bath's check boxes two; every other item 劣化無し, 有, 改.
  const int rekkaHi[] = {2, 3, 3, 2, 3, 1, 2, 2, 2, 2, 2, 2, 1, 1, 2, 2, 2};
  for (std::size_t i = 0; i < std::size(rekka); ++i) {
    const auto item = rekka[i].second;
    c.push_back({std::string("劣化度の") + rekka[i].first, rekkaHi[i],
                 [item](D& d) -> int32_t& { return d.settings.RekkaInput.*item; }});
  }
  return c;
}

// The two-storey house with one free line, for the case of its style.
std::unique_ptr<Document> HouseWithAFreeLine() {
  auto d = TwoStoreyHouse();
  SenRec r{};
  r.x1 = 60, r.y1 = 60, r.x2 = 62, r.y2 = 60;
  r.style = 5;
  d->model.Sen.rec[0][0][d->model.Sen.count[0][0]++] = r;
  return d;
}

TEST(DatafileRanges, AValueNoHouseHoldsRefusesTheFileNamingIt) {
  for (const RangeCase& c : RangeCases()) {
    SCOPED_TRACE(c.name);
    auto house = OpenedTwoStoreyHouse();
    c.change(*house);
    const std::vector<uint8_t> file = SaveDataFile(*house);
    auto d = TwoStoreyHouse();
    d->settings.ChiikiZ = 0.8;  // unlike the file, so a load would show
    const std::vector<uint8_t> before = SaveDataFile(*d);
    RecordingUi ui;
    const bool loaded = LoadHouseBytes(file, "house.tyc", *d, ui);
    if (c.message.empty()) {
      // Loaded as it was: not a word, nothing set back, not modified.
      EXPECT_TRUE(loaded);
      EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].text;
      EXPECT_EQ(d->view.DataModified, 0);
      EXPECT_TRUE(SaveDataFile(*d) == file);
      continue;
    }
    ASSERT_EQ(ui.messages.size(), 1u);
    const std::string& text = ui.messages[0].text;
    EXPECT_EQ(text.substr(text.rfind('\n') + 1), c.message) << text;
    EXPECT_FALSE(loaded);
    EXPECT_EQ(ui.messages[0].caption, "読込ファイルエラー");
    EXPECT_TRUE(SaveDataFile(*d) == before);
  }
}

TEST(DatafileRanges, EveryStoredCodePastItsListRefusesTheFile) {
  std::vector<CodeCase> cases = CodeCases();
  cases.push_back({"現況 1階 線 1 件目の線種", 5,
                   [](Document& d) -> int32_t& { return d.model.Sen.rec[0][0][0].style; }});
  auto house = HouseWithAFreeLine();
  ASSERT_EQ(house->model.Sen.count[0][0], 1);
  auto d = NewDocument();  // refused files leave it as it is
  for (const CodeCase& c : cases) {
    int32_t& code = c.code(*house);
    const int32_t kept = code;
    // The last value of the list is a house value.
    code = c.hi;
    EXPECT_EQ(FirstValueOutOfRange(*house), "") << c.place;
    for (int v : {c.hi + 1, -1}) {
      SCOPED_TRACE(c.place + " " + std::to_string(v));
      code = v;
      const std::vector<uint8_t> file = SaveDataFile(*house);
      RecordingUi ui;
      EXPECT_FALSE(LoadHouseBytes(file, "house.tyc", *d, ui));
      ASSERT_EQ(ui.messages.size(), 1u);
      const std::string& text = ui.messages[0].text;
      EXPECT_EQ(text.substr(text.rfind('\n') + 1),
                c.place + " " + std::to_string(v) + " が範囲（0 〜 " + std::to_string(c.hi) +
                    "）の外です。");
    }
    code = kept;
  }
}

// A negative part load made αi negative and every score NaN with the
// building-standard method; a storey height of 0 asks for the heights. The
// house computes with what it holds, and every result is finite.
TEST(DatafileRanges, ValuesTheEditsTakeComputeFiniteResults) {
  struct Case {
    const char* name;
    std::function<void(Document&)> change;
    bool asksForHeights;
  } cases[] = {
      {"a negative floor load", [](Document& d) { d.settings.UnitLoadTable[0][0] = -9999; },
       false},
      {"negative added loads",
       [](Document& d) {
         for (int s = 0; s < StoreyCount; ++s)
           for (int i = 0; i < d.model.YukaRect.count[0][s]; ++i)
             d.model.YukaRect.rec[0][s][i].addedLoad = -999999;
       },
       false},
      {"every storey height 0",
       [](Document& d) {
         for (double& h : d.model.Kaidaka[0]) h = 0;
       },
       true},
      {"a building height of -1/3 m in total (1 + 3T = 0)",
       [](Document& d) {
         d.model.Kaidaka[0][0] = 1;
         d.model.Kaidaka[0][1] = -1 - 1.0 / 9;
         d.model.Kaidaka[0][2] = 0;
       },
       false},
  };
  for (const Case& c : cases) {
    for (int method : {0, 1}) {
      SCOPED_TRACE(std::string(c.name) + ", method " + std::to_string(method));
      auto house = OpenedTwoStoreyHouse();
      house->settings.HitsuyouHouhou = method;
      c.change(*house);
      const std::vector<uint8_t> file = SaveDataFile(*house);
      auto d = NewDocument();
      RecordingUi ui;
      ASSERT_TRUE(LoadHouseBytes(file, "house.tyc", *d, ui));
      EXPECT_TRUE(ui.messages.empty());
      EXPECT_EQ(d->view.DataModified, 0);
      EXPECT_TRUE(SaveDataFile(*d) == file);
      vkcalc::FinishOpen(*d);
      RecordingUi paint;
      vkcalc::RunAsPaint(*d, 0, 1, paint);
      EXPECT_EQ(test::FirstNonFinite(vkcalc::DumpAllResults(*d, 0)), "");
      const bool asked = std::any_of(paint.messages.begin(), paint.messages.end(), [](auto& m) {
        return m.caption == "建物階高" && m.text == "建物階高を入力して下さい。";
      });
      EXPECT_EQ(asked, c.asksForHeights);
    }
  }
}

// The same values are what the fuzz targets stop on in a house that loaded.
TEST(DatafileRanges, TheSharedCheckNamesEveryCaseAndPassesTheSampleHouses) {
  auto house = TwoStoreyHouse();
  EXPECT_EQ(FirstValueOutOfRange(*house), "");
  auto capacity = NewDocument();
  test::BuildCapacityHouse(*capacity);
  EXPECT_EQ(FirstValueOutOfRange(*capacity), "");
  EXPECT_EQ(FirstValueOutOfRange(*NewDocument()), "");
  for (const RangeCase& c : RangeCases()) {
    SCOPED_TRACE(c.name);
    auto d = TwoStoreyHouse();
    c.change(*d);
    EXPECT_EQ(FirstValueOutOfRange(*d), c.message);
  }
}

// A number that runs into the NUL after it ("999999" in a five-digit field)
// and a group whose NUL holds something else are refused, not read cut.
TEST(DatafileRanges, ANumberRunningIntoItsNulIsRefused) {
  const std::vector<uint8_t> clean = SaveDataFile(*TwoStoreyHouse());
  // The mode block follows the marker: "%5i" × 8 and one NUL.
  std::size_t marker = 0;
  for (std::size_t i = 0; i + 8 <= clean.size(); ++i)
    if (std::memcmp(clean.data() + i, "[kihon]", 8) == 0) marker = i;
  ASSERT_GT(marker, 0u);
  const std::size_t modeNul = marker + 8 + 40;
  ASSERT_EQ(clean[modeNul], 0);
  // The first "%5i" field with its NUL after the mode block and the texts:
  // TatemonoKouzou, after eight texts.
  const std::size_t kouzou = modeNul + 1 + 162 * 2 + 66 + 162 * 2 + 66 + 162 * 2;
  ASSERT_EQ(clean[kouzou + 5], 0);
  struct Case {
    const char* name;
    std::size_t at;
    std::string bytes;
  } cases[] = {
      {"999999 in a five-digit field", kouzou, "999999"},
      {"a group's NUL holding a digit", modeNul, "7"},
      {"a group's NUL holding a blank", modeNul, " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> file = clean;
    std::memcpy(file.data() + c.at, c.bytes.data(), c.bytes.size());
    auto d = NewDocument();
    RecordingUi ui;
    EXPECT_FALSE(LoadHouseBytes(file, "house.tyc", *d, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("数値の後ろの区切り（NUL）が壊れています。"),
              std::string::npos)
        << ui.messages[0].text;
  }
}

// Values at the edges of what a house holds load, and every result vkcalc
// prints for them is a finite number.
TEST(DatafileRanges, HousesAtTheEdgesComputeFiniteResults) {
  struct Case {
    const char* name;
    std::function<void(Document&)> change;
  } cases[] = {
      {"every part load 0",
       [](Document& d) {
         for (auto& part : d.settings.UnitLoadTable)
           for (double& w : part) w = 0;
         for (int p = 0; p < PlanCount; ++p)
           for (int s = 0; s < StoreyCount; ++s)
             for (int i = 0; i < d.model.YukaRect.count[p][s]; ++i) {
               auto& r = d.model.YukaRect.rec[p][s][i];
               r.liveLoad = r.deadLoad = r.addedLoad = 0;
             }
       }},
      {"the smallest storey heights and module",
       [](Document& d) {
         for (auto& plan : d.model.Kaidaka)
           for (double& h : plan) h = 0.001;
         d.model.ModuleSize = 0.001;
       }},
      {"the largest loads and Z",
       [](Document& d) {
         for (auto& part : d.settings.UnitLoadTable)
           for (double& w : part) w = 99999;
         d.settings.ChiikiZ = 2;
         d.settings.SnowLoad = 2147483.647;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto house = TwoStoreyHouse();
    c.change(*house);
    ASSERT_EQ(FirstValueOutOfRange(*house), "");
    for (int plan : {0}) {
      const nlohmann::json j = test::VkcalcResults(*house, plan);
      ASSERT_FALSE(j.is_null());
      EXPECT_EQ(test::FirstNonFinite(j), "") << "plan " << plan;
    }
  }
}

}  // namespace
}  // namespace vk
