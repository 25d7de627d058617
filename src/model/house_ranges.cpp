/*
 * Checks every stored value of a Document against the range that its fixed-width field in a house
 * file can hold, and reports only the first value that falls outside. A Checker holds the first
 * message. FirstValueOutOfRange passes one Checker through CheckModel, CheckSettings, CheckRecords
 * and CheckTables in that order, and once a message is stored every later check returns at once.
 * Messages are built by OutOfRange, with numbers formatted by Num. The single-value entry points
 * at the end each use a fresh Checker with the same bounds, so editors and table files refuse
 * exactly what the loader would refuse.
 */
#include "model/house_ranges.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>
#include <cstdio>
#include <string_view>
#include <utility>

#include "model/datafile.h"

namespace vk {

namespace {

// A number as the message shows it: up to three decimals, no trailing
// zeros.
std::string Num(double v) {
  // NaN and the infinities get fixed words before any formatting, so the zero-stripping below
  // never sees them. A NaN can reach this point as a shown value because it fails every range test
  // in Real.
  if (!std::isfinite(v)) return std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
  char buf[64];
  // A value far beyond every field (one typed as 9e99) in its exponent form,
  // not in a hundred digits.
  if (std::fabs(v) >= 1e15) {
    // "%.15g" keeps at most fifteen significant digits, so a typed 9e99 prints as "9e+99" and
    // easily fits the 64-byte buffer.
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
  }
  // Trailing zeros and then a bare point are stripped. For example, 2.500 becomes "2.5" and 3.000
  // becomes "3".
  std::snprintf(buf, sizeof buf, "%.3f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A small negative such as -0.0004 prints as "-0.000", is stripped to "-0." and then "-0", and
  // is shown here as "0".
  if (s == "-0") s = "0";
  return s;
}

std::string OutOfRange(std::string_view place, std::string_view field, const std::string& value,
                       const std::string& lo, const std::string& hi) {
  std::string s(place);
  // With an empty place, as TypedValueOutOfRange passes, the message starts with the field name
  // and no "の" is added.
  if (!s.empty()) s += "の";
  // A name in Latin letters stands apart: "の Ta".
  if (!s.empty() && !field.empty() && static_cast<unsigned char>(field[0]) < 0x80) s += ' ';
  s += field;
  s += " " + value + " が範囲（" + lo + " 〜 " + hi + "）の外です。";
  return s;
}

// Collects the first value outside its range; later checks are skipped.
struct Checker {
  // An empty string means nothing has failed so far. Each check returns false without looking once
  // this is set, so the message always names the earliest failing check in call order.
  std::string found;

  // The value and bounds are taken as int64_t, so any int32_t field and bound compare without
  // overflow. The result is true only when the value is inside the range and no earlier check has
  // failed.
  bool Int(std::string_view place, std::string_view field, int64_t v, int64_t lo, int64_t hi) {
    if (!found.empty()) return false;
    if (v >= lo && v <= hi) return true;
    found = OutOfRange(place, field, std::to_string(v), std::to_string(lo), std::to_string(hi));
    return false;
  }
  // Within [lo, hi] (a NaN never is).
  bool Real(std::string_view place, std::string_view field, double v, double lo, double hi) {
    if (!found.empty()) return false;
    // A NaN fails both comparisons and lands here. Its text comes from Outside, so a value that
    // rounds to an end is not shown as that end.
    if (v >= lo && v <= hi) return true;
    found = OutOfRange(place, field, Outside(v, lo, hi), Num(lo), Num(hi));
    return false;
  }
  // A value just past an end in all its digits ("99999.9991"), so that it
  // does not read as the end itself.
  static std::string Outside(double v, double lo, double hi) {
    // Take hi = 99999.999 and v = 99999.9991. Num(v) gives "99999.999", the same text as Num(hi),
    // so std::to_chars writes the shortest form that reads back as v, "99999.9991". If to_chars
    // fails, the rounded text is kept.
    std::string s = Num(v);
    if (s != Num(lo) && s != Num(hi)) return s;
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : s;
  }
  // Above 0 and at most hi.
  bool Positive(std::string_view place, std::string_view field, double v, double hi) {
    if (!found.empty()) return false;
    if (v > 0 && v <= hi) return true;
    // Zero itself fails here, and the message words the lower end as "0 より大" instead of giving a
    // number.
    found = OutOfRange(place, field, Num(v), "0 より大", Num(hi));
    return false;
  }
};

// The real fields of seven characters: what a house file can hold of an
// element's length, load or slope.
constexpr double kFixed7Max = kElementValueMax;
// The limits of the seven-character element fields, taken from the header's kElementValueMin and
// kElementValueMax.
constexpr double kFixed7Min = kElementValueMin;
// Smallest value of 壁倍率's "%4i" of the value × 10.
constexpr double kBairitsuMin = -99.9;
// Storey heights, wall heights and the module: lengths of a house.
constexpr double kLengthMax = 99.999;
// Part loads ("%5.0f").
constexpr double kUnitLoadMax = 99999;
constexpr double kUnitLoadMin = -9999;

// Stored table rows are held only to what their fields keep, negatives included;
// YousoRowOutOfRange is stricter and refuses values below 0. Row numbers in messages count from 1.
void CheckTables(Checker& c, const SpecTables& t) {
  // The rows a file keeps: mud walls 0..5, braces 0..12, facings 0..43.
  // The table editors take any number: a row holds what its fields keep.
  auto rows = [&](const YousoRec* r, int n, const char* table) {
    for (int i = 0; i < n; ++i) {
      const std::string at = std::string(table) + " " + std::to_string(i + 1) + " 行目";
      c.Real(at, "耐力", r[i].tairyoku, kScaled8Min, kScaled8Max);
      c.Real(at, "剛性", r[i].gousei, kScaled8Min, kScaled8Max);
      c.Real(at, "壁倍率", r[i].bairitsu, kBairitsuMin, kBairitsuMax);
    }
  };
  rows(t.TsuchiTable, 6, "土壁の表");
  rows(t.SujiTable, 13, "筋かいの表");
  rows(t.MenzaiTable, 44, "面材の表");
  for (int i = 0; i < SetsuRows; ++i)
    c.Real("接合金物の表 " + std::to_string(i + 1) + " 行目", "Ta", t.SetsuTable[i].Ta, kScaled8Min,
           kScaled8Max);
  // Only floor-table rows from index 17 (shown as "18 行目") and brace-block rows from index 10 up
  // are looked at here.
  for (int r = 17; r < YukaShiyouRows; ++r)
    c.Real("床仕様の表 " + std::to_string(r + 1) + " 行目", "倍率", t.YukaShiyouBai[r],
           kScaled16Min, kScaled16Max);
  for (int r = 10; r < HiuchiRows; ++r)
    c.Real("火打ちの表 " + std::to_string(r + 1) + " 行目", "倍率", t.HiuchiBai[r], kScaled16Min,
           kScaled16Max);
}

// The order of the calls below decides which bad value is reported when several are bad. SnowCase
// and the Show flags come from the ViewState, not from Settings.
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
  // The zone factor must be above 0 and at most 2.0; a Z of 0 is refused.
  c.Positive(kBase, "地域係数 Z", s.ChiikiZ, 2.0);
  // Files of the current layout and its forerunners hold ground classes
  // past the three the radios show (up to 7, what the soil field keeps
  // beside the flag); the calculation takes them as 悪い. The 2004 readers
  // turn theirs into 2.
  c.Int(kBase, "地盤（Jiban[0]）", s.Jiban[0], 0, 7);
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
  // There are six parts by three columns, labelled from 1: part index 1 with column index 2 is
  // shown as "部位の荷重（2-3）".
  for (int part = 0; part < 6; ++part)
    for (int w = 0; w < 3; ++w)
      c.Real(kSecond,
             "部位の荷重（" + std::to_string(part + 1) + "-" + std::to_string(w + 1) + "）",
             s.UnitLoadTable[part][w], kUnitLoadMin, kUnitLoadMax);
  c.Int(kSecond, "床面積の手入力（ManualYukamenFlag）", s.ManualYukamenFlag, 0, 1);
  // The place reads as the plan's label plus a storey counted from 1, for example kPlanLabels[0] +
  // " 1階".
  for (int p = 0; p < PlanCount; ++p)
    for (int st = 0; st < StoreyCount; ++st) {
      const std::string where =
          std::string(kPlanLabels[p]) + " " + std::to_string(st + 1) + "階";
      c.Real(where, "床面積（手入力）", s.YukamenManual[p][st], kScaled16Min, kScaled16Max);
      for (int region = 0; region < 4; ++region)
        c.Real(where, "４分割の床面積（手入力）", s.YukamenRegionManual[region][p][st],
               kScaled16Min, kScaled16Max);
    }
  c.Int(kSecond, "有開口壁（YuukaikouMode）", s.YuukaikouMode, 0, 1);
  c.Int(kSecond, "2kN 未満の壁（Teigen2knMode）", s.Teigen2knMode, 0, 1);
  c.Int(kSecond, "無開口壁（MukaikouMode）", s.MukaikouMode, 0, 1);
  c.Int(kSecond, "方法２の柱（Houhou2HashiraMode）", s.Houhou2HashiraMode, 0, 2);
  c.Int(kSecond, "壁量計算（OptionKaberyou）", s.OptionKaberyou, 0, 1);
  c.Int(kSecond, "検証法（OptionKenshouhou）", s.OptionKenshouhou, 0, 1);
  c.Int(kSecond, "通り芯の名前（ToorishinnNameBase）", s.ToorishinnNameBase, 0, 3);

  const char* kBuilding = "建物概要";
  c.Int(kBuilding, "建物構造（TatemonoKouzou）", s.TatemonoKouzou, 0, 2);
  c.Int(kBuilding, "用途（Youto）", s.Youto, 0, 3);
  c.Int(kBuilding, "ガレージ（Gareiji）", s.Gareiji, 0, 2);
  c.Int(kBuilding, "地階（Chika）", s.Chika, 0, 1);
  for (int i = 0; i < 4; ++i)
    c.Int(kBuilding, "竣工年の不明（ShunkouFumei[" + std::to_string(i) + "]）", s.ShunkouFumei[i],
          0, 1);
  for (int i = 0; i < 4; ++i)
    c.Int(kBuilding, "増築（ZouchikuFlag[" + std::to_string(i) + "]）", s.ZouchikuFlag[i], 0, 1);
  c.Int(kBuilding, "邸（TeiSuffix）", s.TeiSuffix, 0, 1);
  c.Int(kBuilding, "専用住宅では無い（HijuutakuFlag）", s.HijuutakuFlag, 0, 1);

  const char* kKiso = "基礎・床";
  c.Int(kKiso, "基礎形式（KisoKeishiki）", s.KisoKeishiki, 0, 3);
  c.Int(kKiso, "基礎のひび割れ（KisoKiretsu）", s.KisoKiretsu, 0, 1);
  c.Int(kKiso, "足固め（KisoAshigatame）", s.KisoAshigatame, 0, 1);
  for (int i = 0; i < 3; ++i)
    c.Int(kKiso, "ひび割れの原因（HibiGenin[" + std::to_string(i) + "]）", s.HibiGenin[i], 0, 1);
  c.Int(kKiso, "基礎の個別入力（KisoKobetsu）", s.KisoKobetsu, 0, 1);
  c.Int(kKiso, "床材（YukaZai）", s.YukaZai, 0, 2);
  c.Int(kKiso, "火打（YukaHiuchi）", s.YukaHiuchi, 0, 2);
  c.Int(kKiso, "吹抜（Fukinuke）", s.Fukinuke, 0, 1);
  c.Int(kKiso, "床の個別入力（YukaKobetsu）", s.YukaKobetsu, 0, 1);

  // The deterioration inputs: 0 劣化無し, 1 有, 2 改 on most items.
  const char* kRekka = "劣化度";
  const RekkaInputRec& ri = s.RekkaInput;
  c.Int(kRekka, "屋根（Yane）", ri.Yane, 0, 2);
  c.Int(kRekka, "雨どい（Toi）", ri.Toi, 0, 3);
  c.Int(kRekka, "縦どい（Tatedoi）", ri.Tatedoi, 0, 3);
  c.Int(kRekka, "外壁（Gaiheki）", ri.Gaiheki, 0, 2);
  c.Int(kRekka, "露出した躯体（Roshutsu）", ri.Roshutsu, 0, 3);
  c.Int(kRekka, "バルコニー（Balcony）", ri.Balcony, 0, 1);
  c.Int(kRekka, "バルコニーの手すり壁（BalTesuri）", ri.BalTesuri, 0, 2);
  c.Int(kRekka, "バルコニーの接合部（BalSetsugou）", ri.BalSetsugou, 0, 2);
  c.Int(kRekka, "バルコニーの排水（BalHaisui）", ri.BalHaisui, 0, 2);
  c.Int(kRekka, "内壁（Naiheki）", ri.Naiheki, 0, 2);
  c.Int(kRekka, "浴室の仕上げ（YokuShiage）", ri.YokuShiage, 0, 2);
  c.Int(kRekka, "浴室（Yoku）", ri.Yoku, 0, 2);
  c.Int(kRekka, "浴室のタイル（YokuTile）", ri.YokuTile, 0, 1);
  c.Int(kRekka, "浴室のその他（YokuOther）", ri.YokuOther, 0, 1);
  c.Int(kRekka, "床面（Yukamen）", ri.Yukamen, 0, 2);
  c.Int(kRekka, "廊下（Rouka）", ri.Rouka, 0, 2);
  c.Int(kRekka, "床下（Yukashita）", ri.Yukashita, 0, 2);

  const char* kView = "表示";
  // Each view flag is paired with its label so that one loop checks them all, in the order listed,
  // against 0..1.
  const std::pair<const char*, int32_t> shown[] = {
      {"柱のＮ値（ShowHashiraN）", v.ShowHashiraN},
      {"要素（ShowYouso）", v.ShowYouso},
      {"壁の耐力（ShowKabeTairyoku）", v.ShowKabeTairyoku},
      {"改修（ShowKaishu）", v.ShowKaishu},
      {"高い壁（ShowTakaiKabe）", v.ShowTakaiKabe},
      {"低減値（ShowTeigenchi）", v.ShowTeigenchi},
      {"凹凸（ShowOuka）", v.ShowOuka},
      {"改修の注意（ShowKaishuChuui）", v.ShowKaishuChuui},
  };
  for (const auto& [field, value] : shown) c.Int(kView, field, value, 0, 1);
}

// This runs first, so a bad module or grid line is reported before any setting.
void CheckModel(Checker& c, const Model& m) {
  // The module must be above 0 m and at most 99.999 m.
  c.Positive("通り芯", "モジュール", m.ModuleSize, kLengthMax);
  // 0 main, 1 sub, 2 faint.
  for (int i = 0; i < ToorishinnCountX; ++i)
    c.Int("通り芯", "X " + std::to_string(i + 1) + " 本目の種類", m.ToorishinnKindX[i], 0, 2);
  for (int i = 0; i < ToorishinnCountY; ++i)
    c.Int("通り芯", "Y " + std::to_string(i + 1) + " 本目の種類", m.ToorishinnKindY[i], 0, 2);
  // "%8li": the minus sign takes one of the eight characters.
  for (int i = 0; i < ToorishinnCountX; ++i)
    c.Real("通り芯", "X " + std::to_string(i + 1) + " 本目の位置", m.ToorishinnX[i],
           kScaled8Min, kScaled8Max);
  for (int i = 0; i < ToorishinnCountY; ++i)
    c.Real("通り芯", "Y " + std::to_string(i + 1) + " 本目の位置", m.ToorishinnY[i],
           kScaled8Min, kScaled8Max);
  // Note the index order: PlanMenseki is indexed [item][plan], while JuuryouChoice is
  // [plan][item].
  for (int p = 0; p < PlanCount; ++p) {
    const std::string plan = kPlanLabels[p];
    c.Int(plan, "小屋裏", m.Koyaura[p], 0, 1);
    c.Int(plan, "建物の重さ", m.Omosa[p], 0, 2);
    for (int i = 0; i < 5; ++i) {
      c.Int(plan, "部位別重量の選択（" + std::to_string(i + 1) + "）", m.JuuryouChoice[p][i], 0,
            2);
      c.Real(plan, "面積（" + std::to_string(i + 1) + "）", m.PlanMenseki[i][p], kScaled16Min,
             kScaled16Max);
    }
    // 0 is the height of a storey not entered yet (the chain asks for it).
    for (int s = 0; s < StoreyCount; ++s)
      c.Real(plan + " " + std::to_string(s + 1) + "階", "階高", m.Kaidaka[p][s], kScaled16Min,
             kScaled16Max);
  }
}

// Each count is clamped to [0, capacity], so a damaged count can neither run past the record array
// nor go negative. Each loop also stops as soon as a message exists, which saves building
// RecordPlace texts that would never be used.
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
        c.Real(at, "袖壁（始点）", r.wingStart, kFixed7Min, kFixed7Max);
        c.Real(at, "袖壁（終点）", r.wingEnd, kFixed7Min, kFixed7Max);
        c.Int(at, "内外の反転", r.flipInOut, 0, 1);
        c.Int(at, "左右の反転", r.flipSide, 0, 1);
        c.Int(at, "胴縁（左上）", r.furringA, 0, 2);
        c.Int(at, "胴縁（右下）", r.furringB, 0, 2);
        c.Int(at, "筋かいの端部", r.braceEnd, 0, 3);
        c.Int(at, "たすき掛け", r.braceCross, 0, 1);
        c.Real(at, "高さ", r.height, kFixed7Min, kFixed7Max);
        c.Real(at, "筋かいの高さ", r.braceHeight, kFixed7Min, kFixed7Max);
        c.Real(at, "土壁の高さ", r.mudHeight, kFixed7Min, kFixed7Max);
        c.Real(at, "面材の高さ（左上）", r.facingHeightA, kFixed7Min, kFixed7Max);
        c.Real(at, "面材の高さ（右下）", r.facingHeightB, kFixed7Min, kFixed7Max);
        // The whole byte is allowed: RotateBuildingLeft treats bits 4–5 and 6–7 of this word as
        // two 2-bit facing fields.
        c.Int(at, "劣化", r.deterioration, 0, 255);
        c.Int(at, "重さの種類", r.weightClass, 0, 2);
        c.Real(at, "重さ", r.weight, kFixed7Min, kFixed7Max);
      }
      for (int i = 0, n = std::clamp(m.Yagiri.count[p][s], 0, YagiriMax); i < n && c.found.empty(); ++i) {
        const YagiriRec& r = m.Yagiri.rec[p][s][i];
        const std::string at = RecordPlace(EK_Yagiri, p, s, i);
        c.Int(at, "重さの種類", r.weightClass, 0, 2);
        c.Int(at, "形", r.shape, 0, 2);
        c.Real(at, "重さ", r.weight, kFixed7Min, kFixed7Max);
        c.Real(at, "勾配", r.slope, kFixed7Min, kFixed7Max);
        c.Real(at, "高さ", r.height, kFixed7Min, kFixed7Max);
      }
      // A generic lambda serves both floor-record tables, which share these field names.
      // remove_cvref_t removes the const reference from t's type so that kCapacity can be read as
      // the clamp bound.
      auto yuka = [&](const auto& t, int kind) {
        for (int i = 0, n = std::clamp<int>(t.count[p][s], 0, std::remove_cvref_t<decltype(t)>::kCapacity); i < n && c.found.empty(); ++i) {
          const auto& r = t.rec[p][s][i];
          const std::string at = RecordPlace(kind, p, s, i);
          c.Int(at, "外周壁に囲まれない部分", r.outside, 0, 1);
          c.Real(at, "積載荷重", r.liveLoad, kFixed7Min, kFixed7Max);
          c.Int(at, "重さの種類", r.weightClass, 0, 3);
          c.Real(at, "固定荷重", r.deadLoad, kFixed7Min, kFixed7Max);
          c.Real(at, "勾配", r.slope, kFixed7Min, kFixed7Max);
          c.Real(at, "追加荷重", r.addedLoad, kFixed7Min, kFixed7Max);
        }
      };
      yuka(m.YukaRect, EK_YukaRect);
      yuka(m.YukaTri, EK_YukaTri);
      // 0 細線, 1 太線, 2 点線, 3 鎖線, 4 １点鎖線, 5 ２点鎖線.
      for (int i = 0, n = std::clamp(m.Sen.count[p][s], 0, SenMax); i < n && c.found.empty(); ++i) {
        const SenRec& r = m.Sen.rec[p][s][i];
        const std::string at = RecordPlace(EK_Sen, p, s, i);
        c.Int(at, "線種", r.style, 0, 5);
        c.Real(at, "１点目のオフセット（dx1）", r.dx1, kFixed7Min, kFixed7Max);
        c.Real(at, "１点目のオフセット（dy1）", r.dy1, kFixed7Min, kFixed7Max);
        c.Real(at, "２点目のオフセット（dx2）", r.dx2, kFixed7Min, kFixed7Max);
        c.Real(at, "２点目のオフセット（dy2）", r.dy2, kFixed7Min, kFixed7Max);
      }
    }
}

}  // namespace

// Exposes Num, so load messages format numbers the same way the range messages do.
std::string ShownNumber(double v) { return Num(v); }

std::string YousoRowOutOfRange(const YousoRec& r, const std::string& place, bool withHyouji) {
  Checker c;
  c.Real(place, "耐力", r.tairyoku, 0, kScaled8Max);
  c.Real(place, "剛性", r.gousei, 0, kScaled8Max);
  // Tenths are checked only after all three range checks pass. The 1e-6 tolerance absorbs binary
  // rounding: 2.5 × 10 gives 25 and passes, while 2.55 × 10 is about 25.5 and fails.
  c.Real(place, "壁倍率", r.bairitsu, 0, kBairitsuMax);
  // The house file keeps 壁倍率 in tenths.
  if (c.found.empty() && std::fabs(r.bairitsu * 10 - std::round(r.bairitsu * 10)) > 1e-6)
    c.found = place + "の壁倍率 " + Num(r.bairitsu) + " は 0.1 刻みではありません。";
  // 表示 is checked only when withHyouji is set.
  c.Int(place, "診断", r.shindan, kYousoFlagMin, kYousoFlagMax);
  if (withHyouji) c.Int(place, "表示", r.hyouji, kYousoFlagMin, kYousoFlagMax);
  return c.found;
}

std::string TypedValueOutOfRange(std::string_view field, double v, double lo, double hi) {
  Checker c;
  // The place is empty, so the text begins with the field itself, as in the header's 積載荷重 example.
  c.Real({}, field, v, lo, hi);
  return c.found;
}

std::string SetsuTaOutOfRange(double ta, const std::string& place) {
  Checker c;
  // These are the same bounds CheckTables uses for the stored 接合金物 rows.
  c.Real(place, "Ta", ta, kScaled8Min, kScaled8Max);
  return c.found;
}

std::string FloorBaiOutOfRange(double bai, const std::string& place, std::string_view field) {
  Checker c;
  // These are the same bounds CheckTables uses for the stored floor-table and brace-block rows.
  c.Real(place, field, bai, kScaled16Min, kScaled16Max);
  return c.found;
}

// Checks run in the order model, settings, element records, tables. The first value found outside
// its range stops all later checks, and its message is returned.
std::string FirstValueOutOfRange(const Document& d) {
  Checker c;
  CheckModel(c, d.model);
  CheckSettings(c, d.settings, d.view);
  CheckRecords(c, d.model);
  CheckTables(c, d.tables);
  return c.found;
}

}  // namespace vk
