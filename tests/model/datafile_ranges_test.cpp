// What a house can hold: a file made from a sample house by changing one
// value to one no house holds is refused, the field and its place named,
// and leaves the house in memory alone, or, for a value an edit box takes
// without a limit, loads with it set back and told; what loads computes
// finite results.
#include <gtest/gtest.h>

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

struct RangeCase {
  const char* name;
  std::function<void(Document&)> change;
  // The reason on the last line of the message refusing the file, or, for
  // a value an edit box takes without a limit, the line telling the value
  // that was set back.
  std::string message;
  bool setBack = false;
};

// Each case changes one value of the two-storey house, then saves it: the
// writer keeps every one of these values as it is.
std::vector<RangeCase> RangeCases() {
  return {
      {"a negative floor load",
       [](Document& d) { d.settings.UnitLoadTable[0][0] = -9999; },
       "基本データ（続き）の部位の荷重（1-1） -9999 を 0 にしました。", true},
      {"a negative added load of a roof/floor area",
       [](Document& d) { d.model.YukaRect.rec[0][0][0].addedLoad = -999999; },
       "現況 1階 屋根・床（長方形） 1 件目の追加荷重 -999999 を 0 にしました。", true},
      {"a negative live load of a roof/floor area",
       [](Document& d) { d.model.YukaRect.rec[0][0][0].liveLoad = -999999; },
       "現況 1階 屋根・床（長方形） 1 件目の積載荷重 -999999 を 0 にしました。", true},
      {"a storey height of 0",
       [](Document& d) { d.model.Kaidaka[0][1] = 0; },
       "現況 2階の階高 0 を 2.8 にしました。", true},
      {"a negative storey height",
       [](Document& d) { d.model.Kaidaka[1][0] = -2.8; },
       "改修案１ 1階の階高 -2.8 を 3 にしました。", true},
      {"a module of 0", [](Document& d) { d.model.ModuleSize = 0; },
       "通り芯のモジュール 0 が範囲（0 より大 〜 99.999）の外です。"},
      {"a negative module", [](Document& d) { d.model.ModuleSize = -0.91; },
       "通り芯のモジュール -0.91 が範囲（0 より大 〜 99.999）の外です。"},
      {"Z of 0", [](Document& d) { d.settings.ChiikiZ = 0; },
       "基本データの地域係数 Z 0 が範囲（0 より大 〜 2）の外です。"},
      {"a negative Z", [](Document& d) { d.settings.ChiikiZ = -1; },
       "基本データの地域係数 Z -1 が範囲（0 より大 〜 2）の外です。"},
      {"a wall height of -999,999 m",
       [](Document& d) { d.model.Kabe.rec[0][0][0].height = -999999; },
       "現況 1階 壁 1 件目の高さ -999999 を 0 にしました。", true},
      {"a facing height of 1,000 m",
       [](Document& d) { d.model.Kabe.rec[0][1][2].facingHeightA = 1000; },
       "現況 2階 壁 3 件目の面材の高さ（左上） 1000 を 0 にしました。", true},
      {"a negative facing strength",
       [](Document& d) { d.tables.MenzaiTable[7].tairyoku = -5; },
       "面材の表 8 行目の耐力 -5 を 0 にしました。", true},
      {"a soft-soil flag of 2", [](Document& d) { d.settings.Jiban[1] = 2; },
       "基本データの地盤の割増（Jiban[1]） 2 が範囲（0 〜 1）の外です。"},
      {"a negative soil field", [](Document& d) { d.settings.Jiban[0] = -1; },
       "基本データの地盤（Jiban[0]） -1 が範囲（0 〜 9）の外です。"},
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
  };
}

TEST(DatafileRanges, AValueNoHouseHoldsRefusesTheFileOrIsSetBackNamingIt) {
  for (const RangeCase& c : RangeCases()) {
    SCOPED_TRACE(c.name);
    auto house = TwoStoreyHouse();
    c.change(*house);
    const std::vector<uint8_t> file = SaveDataFile(*house);
    auto d = TwoStoreyHouse();
    d->settings.ChiikiZ = 0.8;  // unlike the file, so a load would show
    const std::vector<uint8_t> before = SaveDataFile(*d);
    RecordingUi ui;
    const bool loaded = LoadHouseBytes(file, "house.tyc", *d, ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    const std::string& text = ui.messages[0].text;
    EXPECT_EQ(text.substr(text.rfind('\n') + 1), c.message) << text;
    if (!c.setBack) {
      EXPECT_FALSE(loaded);
      EXPECT_EQ(ui.messages[0].caption, "読込ファイルエラー");
      EXPECT_TRUE(SaveDataFile(*d) == before);
      continue;
    }
    // Loaded with the value set back, told, and marked as not the file.
    EXPECT_TRUE(loaded);
    EXPECT_EQ(ui.messages[0].caption, "読込ファイル確認");
    EXPECT_EQ(text, "範囲外の値を次のように直して読み込みました。\n" + c.message);
    EXPECT_EQ(d->view.DataModified, 1);
    EXPECT_EQ(FirstValueOutOfRange(*d), "");
  }
}

// The negative floor load of the two-storey house (which made αi negative
// and every score NaN) loads as 0, and the house computes finite results.
TEST(DatafileRanges, ANegativeFloorLoadSetBackComputesFiniteResults) {
  auto house = TwoStoreyHouse();
  house->settings.UnitLoadTable[0][0] = -9999;
  const std::vector<uint8_t> file = SaveDataFile(*house);
  auto d = NewDocument();
  SilentUserInterface ui;
  ASSERT_TRUE(LoadHouseBytes(file, "house.tyc", *d, ui));
  EXPECT_EQ(d->settings.UnitLoadTable[0][0], 0);
  const nlohmann::json j = test::VkcalcResults(*d, 0);
  ASSERT_FALSE(j.is_null());
  EXPECT_EQ(test::FirstNonFinite(j), "");
}

// The same values are what the fuzz targets stop on in a house that loaded;
// the values set back are set back before the check.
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
    if (!c.setBack) {
      EXPECT_TRUE(SetBackUnlimitedValues(*d).empty());
      EXPECT_EQ(FirstValueOutOfRange(*d), c.message);
      continue;
    }
    EXPECT_EQ(SetBackUnlimitedValues(*d), std::vector<std::string>{c.message});
    EXPECT_EQ(FirstValueOutOfRange(*d), "");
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
