#include "model/house_ranges.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <cstdio>
#include <string_view>

#include "model/datafile.h"

namespace vk {

namespace {

// A number as the message shows it: up to three decimals, no trailing
// zeros.
std::string Num(double v) {
  if (!std::isfinite(v)) return std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

std::string OutOfRange(std::string_view place, std::string_view field, const std::string& value,
                       const std::string& lo, const std::string& hi) {
  std::string s(place);
  if (!s.empty()) s += "の";
  // A name in Latin letters stands apart: "の Ta".
  if (!s.empty() && !field.empty() && static_cast<unsigned char>(field[0]) < 0x80) s += ' ';
  s += field;
  s += " " + value + " が範囲（" + lo + " 〜 " + hi + "）の外です。";
  return s;
}

// Collects the first value outside its range; later checks are skipped.
struct Checker {
  std::string found;

  bool Int(std::string_view place, std::string_view field, int64_t v, int64_t lo, int64_t hi) {
    if (!found.empty()) return false;
    if (v >= lo && v <= hi) return true;
    found = OutOfRange(place, field, std::to_string(v), std::to_string(lo), std::to_string(hi));
    return false;
  }
  // Within [lo, hi] (a NaN never is).
  bool Real(std::string_view place, std::string_view field, double v, double lo, double hi) {
    if (!found.empty()) return false;
    if (v >= lo && v <= hi) return true;
    found = OutOfRange(place, field, Num(v), Num(lo), Num(hi));
    return false;
  }
  // Above 0 and at most hi.
  bool Positive(std::string_view place, std::string_view field, double v, double hi) {
    if (!found.empty()) return false;
    if (v > 0 && v <= hi) return true;
    found = OutOfRange(place, field, Num(v), "0 より大", Num(hi));
    return false;
  }
};

// Largest value of a real field of seven characters ("%7.3f", "%7.2f":
// a value too long for its decimals keeps fewer) and of a "%16li" field
// scaled by 1000: what a house file can hold of a length, a load or an area.
constexpr double kFixed7Max = 9999999;
constexpr double kScaled16Max = 2147483.647;
// Storey heights, wall heights and the module: lengths of a house.
constexpr double kLengthMax = 99.999;
// Part loads ("%5.0f").
constexpr double kUnitLoadMax = 99999;

void CheckTables(Checker& c, const SpecTables& t) {
  // The rows a file keeps: mud walls 0..5, braces 0..12, facings 0..43.
  for (int i = 0; i < 6; ++i)
    c.found = c.found.empty() ? YousoRowOutOfRange(t.TsuchiTable[i],
                                                   "土壁の表 " + std::to_string(i + 1) + " 行目")
                              : c.found;
  for (int i = 0; i < 13; ++i)
    if (c.found.empty())
      c.found = YousoRowOutOfRange(t.SujiTable[i], "筋かいの表 " + std::to_string(i + 1) + " 行目");
  for (int i = 0; i < 44; ++i)
    if (c.found.empty())
      c.found = YousoRowOutOfRange(t.MenzaiTable[i], "面材の表 " + std::to_string(i + 1) + " 行目");
  for (int i = 0; i < SetsuRows; ++i)
    if (c.found.empty())
      c.found = SetsuTaOutOfRange(t.SetsuTable[i].Ta, "接合金物の表 " + std::to_string(i + 1) + " 行目");
  for (int r = 17; r < YukaShiyouRows; ++r)
    c.Real("床仕様の表 " + std::to_string(r + 1) + " 行目", "倍率", t.YukaShiyouBai[r], 0,
           kScaled16Max);
  for (int r = 10; r < HiuchiRows; ++r)
    c.Real("火打ちの表 " + std::to_string(r + 1) + " 行目", "倍率", t.HiuchiBai[r], 0, kScaled16Max);
}

void CheckSettings(Checker& c, const Settings& s, const ViewState& v) {
  const char* kMode = "計算方法";
  c.Int(kMode, "改訂版", s.Kaiteiban, 0, 2);
  c.Int(kMode, "診断法", s.ShindanHou, 0, 3);
  c.Int(kMode, "必要耐力の算出方法", s.HitsuyouHouhou, 0, 3);
  c.Int(kMode, "バランスの計算方法", s.BalanceMode, 0, 1);
  c.Int(kMode, "工法", s.Kouhou, 0, 1);
  c.Int(kMode, "開口壁の扱い", s.KaikouMode, 0, 1);
  const char* kBase = "基本データ";
  c.Int(kBase, "混構造", s.Konkouzou, 0, 2);
  c.Real(kBase, "積雪深", s.SnowLoad, 0, kScaled16Max);
  c.Positive(kBase, "地域係数 Z", s.ChiikiZ, 2.0);
  // Older files hold ground classes past the three the radios show (up to
  // 9); the calculation takes them as the softest.
  c.Int(kBase, "地盤（Jiban[0]）", s.Jiban[0], 0, 9);
  c.Int(kBase, "地盤の割増（Jiban[1]）", s.Jiban[1], 0, 1);
  c.Int(kBase, "劣化度による低減（ShinRekkado）", s.ShinRekkado, 0, 100);
  c.Int(kBase, "改修案の劣化低減（KaishuRekkaMode）", s.KaishuRekkaMode, 0, 1);
  c.Int(kBase, "筋かいの向き（SujikaiDirMode）", s.SujikaiDirMode, 0, 1);
  c.Int(kBase, "斜め壁（NanameKabeMode）", s.NanameKabeMode, 0, 1);
  c.Int(kBase, "通し柱（ToushiMode）", s.ToushiMode, 0, 1);
  c.Int(kBase, "重心の計算（JushinMode）", s.JushinMode, 0, 2);
  c.Int(kBase, "基準耐力（KijunTairyokuMode）", s.KijunTairyokuMode, 0, 1);
  c.Int(kBase, "引抜力の算出（HikinukiMethod）", s.HikinukiMethod, 0, 2);
  c.Int(kBase, "壁倍率（KabeBairitsuMode）", s.KabeBairitsuMode, 0, 1);
  c.Int(kBase, "偏心率の計算（HenshinOptions）", s.HenshinOptions, 0, 63);
  c.Int(kBase, "下屋（GeyaMode）", s.GeyaMode, 0, 1);
  c.Int(kBase, "積雪時（SnowCase）", v.SnowCase, 0, 1);
  const char* kSecond = "基本データ（続き）";
  for (int part = 0; part < 6; ++part)
    for (int w = 0; w < 3; ++w)
      c.Real(kSecond,
             "部位の荷重（" + std::to_string(part + 1) + "-" + std::to_string(w + 1) + "）",
             s.UnitLoadTable[part][w], 0, kUnitLoadMax);
  c.Int(kSecond, "床面積の手入力（ManualYukamenFlag）", s.ManualYukamenFlag, 0, 1);
  for (int p = 0; p < PlanCount; ++p)
    for (int st = 0; st < StoreyCount; ++st) {
      const std::string where =
          std::string(kPlanLabels[p]) + " " + std::to_string(st + 1) + "階";
      c.Real(where, "床面積（手入力）", s.YukamenManual[p][st], 0, kScaled16Max);
      for (int region = 0; region < 4; ++region)
        c.Real(where, "４分割の床面積（手入力）", s.YukamenRegionManual[region][p][st], 0,
               kScaled16Max);
    }
  c.Int(kSecond, "有開口壁（YuukaikouMode）", s.YuukaikouMode, 0, 1);
  c.Int(kSecond, "2kN 未満の壁（Teigen2knMode）", s.Teigen2knMode, 0, 1);
  c.Int(kSecond, "無開口壁（MukaikouMode）", s.MukaikouMode, 0, 1);
  c.Int(kSecond, "方法２の柱（Houhou2HashiraMode）", s.Houhou2HashiraMode, 0, 2);
}

void CheckModel(Checker& c, const Model& m) {
  c.Positive("通り芯", "モジュール", m.ModuleSize, kLengthMax);
  for (int i = 0; i < ToorishinnCountX; ++i)
    c.Real("通り芯", "X " + std::to_string(i + 1) + " 本目の位置", m.ToorishinnX[i],
           -kScaled8Max, kScaled8Max);
  for (int i = 0; i < ToorishinnCountY; ++i)
    c.Real("通り芯", "Y " + std::to_string(i + 1) + " 本目の位置", m.ToorishinnY[i],
           -kScaled8Max, kScaled8Max);
  for (int p = 0; p < PlanCount; ++p) {
    const std::string plan = kPlanLabels[p];
    c.Int(plan, "小屋裏", m.Koyaura[p], 0, 1);
    c.Int(plan, "建物の重さ", m.Omosa[p], 0, 2);
    for (int i = 0; i < 5; ++i) {
      c.Int(plan, "部位別重量の選択（" + std::to_string(i + 1) + "）", m.JuuryouChoice[p][i], 0,
            2);
      c.Real(plan, "面積（" + std::to_string(i + 1) + "）", m.PlanMenseki[i][p], 0,
             kScaled16Max);
    }
    for (int s = 0; s < StoreyCount; ++s)
      c.Positive(plan + " " + std::to_string(s + 1) + "階", "階高", m.Kaidaka[p][s], kLengthMax);
  }
}

void CheckRecords(Checker& c, const Model& m) {
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s) {
      for (int i = 0, n = std::clamp(m.Hashira.count[p][s], 0, HashiraMax); i < n && c.found.empty(); ++i) {
        const HashiraRec& r = m.Hashira.rec[p][s][i];
        const std::string at = RecordPlace(EK_Hashira, p, s, i);
        c.Int(at, "種類", r.kind, 0, 3);
        c.Int(at, "出隅", r.corner, 0, 2);
        c.Int(at, "樹種", r.species, 0, 2);
        c.Int(at, "劣化", r.deterioration, 0, 2);
      }
      for (int i = 0, n = std::clamp(m.Kabe.count[p][s], 0, KabeMax); i < n && c.found.empty(); ++i) {
        const KabeRec& r = m.Kabe.rec[p][s][i];
        const std::string at = RecordPlace(EK_Kabe, p, s, i);
        c.Int(at, "開口の種類", r.opening, 0, 14);
        c.Int(at, "耐力無", r.noStrength, 0, 1);
        c.Int(at, "建具", r.fitting, 0, 15);
        c.Real(at, "袖壁（始点）", r.wingStart, 0, kFixed7Max);
        c.Real(at, "袖壁（終点）", r.wingEnd, 0, kFixed7Max);
        c.Int(at, "筋かいの端部", r.braceEnd, 0, 3);
        c.Int(at, "たすき掛け", r.braceCross, 0, 1);
        c.Real(at, "高さ", r.height, 0, kLengthMax);
        c.Real(at, "筋かいの高さ", r.braceHeight, 0, kLengthMax);
        c.Real(at, "土壁の高さ", r.mudHeight, 0, kLengthMax);
        c.Real(at, "面材の高さ（左上）", r.facingHeightA, 0, kLengthMax);
        c.Real(at, "面材の高さ（右下）", r.facingHeightB, 0, kLengthMax);
        c.Int(at, "劣化", r.deterioration, 0, 255);
        c.Int(at, "重さの種類", r.weightClass, 0, 2);
        c.Real(at, "重さ", r.weight, 0, kFixed7Max);
      }
      for (int i = 0, n = std::clamp(m.Yagiri.count[p][s], 0, YagiriMax); i < n && c.found.empty(); ++i) {
        const YagiriRec& r = m.Yagiri.rec[p][s][i];
        const std::string at = RecordPlace(EK_Yagiri, p, s, i);
        c.Int(at, "重さの種類", r.weightClass, 0, 2);
        c.Int(at, "形", r.shape, 0, 2);
        c.Real(at, "重さ", r.weight, 0, kFixed7Max);
        c.Real(at, "勾配", r.slope, 0, kFixed7Max);
        c.Real(at, "高さ", r.height, 0, kFixed7Max);
      }
      auto yuka = [&](const auto& t, int kind) {
        for (int i = 0, n = std::clamp<int>(t.count[p][s], 0, std::remove_cvref_t<decltype(t)>::kCapacity); i < n && c.found.empty(); ++i) {
          const auto& r = t.rec[p][s][i];
          const std::string at = RecordPlace(kind, p, s, i);
          c.Int(at, "外周壁に囲まれない部分", r.outside, 0, 1);
          c.Real(at, "積載荷重", r.liveLoad, 0, kFixed7Max);
          c.Int(at, "重さの種類", r.weightClass, 0, 3);
          c.Real(at, "固定荷重", r.deadLoad, 0, kFixed7Max);
          c.Real(at, "勾配", r.slope, 0, kFixed7Max);
          c.Real(at, "追加荷重", r.addedLoad, 0, kFixed7Max);
        }
      };
      yuka(m.YukaRect, EK_YukaRect);
      yuka(m.YukaTri, EK_YukaTri);
    }
}

}  // namespace

std::string YousoRowOutOfRange(const YousoRec& r, const std::string& place) {
  Checker c;
  c.Real(place, "耐力", r.tairyoku, 0, kScaled8Max);
  c.Real(place, "剛性", r.gousei, 0, kScaled8Max);
  c.Real(place, "壁倍率", r.bairitsu, 0, kBairitsuMax);
  // The house file keeps 壁倍率 in tenths.
  if (c.found.empty() && std::fabs(r.bairitsu * 10 - std::round(r.bairitsu * 10)) > 1e-6)
    c.found = place + "の壁倍率 " + Num(r.bairitsu) + " は 0.1 刻みではありません。";
  return c.found;
}

std::string SetsuTaOutOfRange(double ta, const std::string& place) {
  Checker c;
  c.Real(place, "Ta", ta, 0, kScaled8Max);
  return c.found;
}

std::string FirstValueOutOfRange(const Document& d) {
  Checker c;
  CheckModel(c, d.model);
  CheckSettings(c, d.settings, d.view);
  CheckRecords(c, d.model);
  CheckTables(c, d.tables);
  return c.found;
}

namespace {

struct SetBack {
  std::vector<std::string>& lines;
  // Sets `v` to `sound` unless lo <= v (and v <= hi); NaN never stays.
  void AtLeast(const std::string& place, std::string_view field, double& v, double lo,
               double sound, double hi = 1e300) {
    if (v >= lo && v <= hi) return;
    std::string s = place;
    if (!s.empty()) s += "の";
    s += field;
    s += " " + Num(v) + " を " + Num(sound) + " にしました。";
    lines.push_back(std::move(s));
    v = sound;
  }
};

}  // namespace

std::vector<std::string> SetBackUnlimitedValues(Document& d) {
  std::vector<std::string> lines;
  SetBack b{lines};
  Model& m = d.model;
  Settings& st = d.settings;
  for (int p = 0; p < PlanCount; ++p) {
    const std::string plan = kPlanLabels[p];
    for (int s = 0; s < StoreyCount; ++s) {
      // A storey of no height (0 too) gets the height a new house has.
      double& h = m.Kaidaka[p][s];
      if (!(h > 0 && h <= kLengthMax)) {
        const double sound = s == 0 ? 3.0 : 2.8;
        lines.push_back(plan + " " + std::to_string(s + 1) + "階の階高 " + Num(h) + " を " +
                        Num(sound) + " にしました。");
        h = sound;
      }
    }
    for (int i = 0; i < 5; ++i)
      b.AtLeast(plan, "面積（" + std::to_string(i + 1) + "）", m.PlanMenseki[i][p], 0, 0);
  }
  for (int part = 0; part < 6; ++part)
    for (int w = 0; w < 3; ++w)
      b.AtLeast("基本データ（続き）",
                "部位の荷重（" + std::to_string(part + 1) + "-" + std::to_string(w + 1) + "）",
                st.UnitLoadTable[part][w], 0, 0);
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s) {
      const std::string where = std::string(kPlanLabels[p]) + " " + std::to_string(s + 1) + "階";
      b.AtLeast(where, "床面積（手入力）", st.YukamenManual[p][s], 0, 0);
      for (int region = 0; region < 4; ++region)
        b.AtLeast(where, "４分割の床面積（手入力）", st.YukamenRegionManual[region][p][s], 0, 0);
    }
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s) {
      for (int i = 0, n = std::clamp(m.Kabe.count[p][s], 0, KabeMax); i < n; ++i) {
        KabeRec& r = m.Kabe.rec[p][s][i];
        const std::string at = RecordPlace(EK_Kabe, p, s, i);
        b.AtLeast(at, "袖壁（始点）", r.wingStart, 0, 0);
        b.AtLeast(at, "袖壁（終点）", r.wingEnd, 0, 0);
        // 0 stands for the storey height.
        b.AtLeast(at, "高さ", r.height, 0, 0, kLengthMax);
        b.AtLeast(at, "筋かいの高さ", r.braceHeight, 0, 0, kLengthMax);
        b.AtLeast(at, "土壁の高さ", r.mudHeight, 0, 0, kLengthMax);
        b.AtLeast(at, "面材の高さ（左上）", r.facingHeightA, 0, 0, kLengthMax);
        b.AtLeast(at, "面材の高さ（右下）", r.facingHeightB, 0, 0, kLengthMax);
        b.AtLeast(at, "重さ", r.weight, 0, 0);
      }
      for (int i = 0, n = std::clamp(m.Yagiri.count[p][s], 0, YagiriMax); i < n; ++i) {
        YagiriRec& r = m.Yagiri.rec[p][s][i];
        const std::string at = RecordPlace(EK_Yagiri, p, s, i);
        b.AtLeast(at, "重さ", r.weight, 0, 0);
        b.AtLeast(at, "勾配", r.slope, 0, 0);
        b.AtLeast(at, "高さ", r.height, 0, 0);
      }
      auto yuka = [&](auto& t, int kind) {
        for (int i = 0, n = std::clamp<int>(t.count[p][s], 0,
                                            std::remove_cvref_t<decltype(t)>::kCapacity);
             i < n; ++i) {
          auto& r = t.rec[p][s][i];
          const std::string at = RecordPlace(kind, p, s, i);
          b.AtLeast(at, "積載荷重", r.liveLoad, 0, 0);
          b.AtLeast(at, "固定荷重", r.deadLoad, 0, 0);
          b.AtLeast(at, "勾配", r.slope, 0, 0);
          b.AtLeast(at, "追加荷重", r.addedLoad, 0, 0);
        }
      };
      yuka(m.YukaRect, EK_YukaRect);
      yuka(m.YukaTri, EK_YukaTri);
    }
  SpecTables& t = d.tables;
  auto rows = [&](YousoRec* r, int n, const char* table) {
    for (int i = 0; i < n; ++i) {
      const std::string at = std::string(table) + " " + std::to_string(i + 1) + " 行目";
      b.AtLeast(at, "耐力", r[i].tairyoku, 0, 0);
      b.AtLeast(at, "剛性", r[i].gousei, 0, 0);
      b.AtLeast(at, "壁倍率", r[i].bairitsu, 0, 0);
    }
  };
  rows(t.TsuchiTable, 6, "土壁の表");
  rows(t.SujiTable, 13, "筋かいの表");
  rows(t.MenzaiTable, 44, "面材の表");
  for (int i = 0; i < SetsuRows; ++i)
    b.AtLeast("接合金物の表 " + std::to_string(i + 1) + " 行目", "Ta", t.SetsuTable[i].Ta, 0, 0);
  for (int r = 17; r < YukaShiyouRows; ++r)
    b.AtLeast("床仕様の表 " + std::to_string(r + 1) + " 行目", "倍率", t.YukaShiyouBai[r], 0, 0);
  for (int r = 10; r < HiuchiRows; ++r)
    b.AtLeast("火打ちの表 " + std::to_string(r + 1) + " 行目", "倍率", t.HiuchiBai[r], 0, 0);
  return lines;
}

}  // namespace vk
