/*
 * Compares two documents field by field over everything the data file holds: the spec tables, the
 * model (grid lines, per-plan values, every element table), the view flags and the settings.
 * FileContentsDifferences walks these four parts in that order and feeds one shared Differences
 * list. Every helper stops once that list holds `limit` entries, so the first differences met are
 * the ones reported and later texts are never built. Each entry names the field and where it lies,
 * then shows the expected and actual values as text.
 */
#include "house_compare.h"

#include <charconv>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>

#include "model/text.h"

namespace vk::test {

namespace {

// The differences found so far; full once `limit` are listed, after which
// nothing more is looked at that would cost a text.
struct Differences {
  // A limit of zero makes the list full from the start, so nothing is reported;
  // FirstFileContentsDifference passes 1.
  std::size_t limit;
  std::vector<std::string> list;
  bool Full() const { return list.size() >= limit; }
  // Drops any text past the limit instead of growing the list, so a caller may add without
  // checking Full first.
  void Add(std::string s) {
    if (!Full()) list.push_back(std::move(s));
  }
};

// Text for one side of a difference. A float is widened to double, an integer is written in
// decimal, a char16_t array becomes its text in UTF-8, and anything else shows only as (bytes).
template <typename T>
std::string Show(const T& v) {
  if constexpr (std::is_floating_point_v<T>) {
    // The shortest text that reads back as the same double: two values
    // that differ show differently, and 0.1 shows as 0.1.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v));
    return std::string(buf, r.ptr);
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(v);
  } else if constexpr (std::is_array_v<T> &&
                       std::is_same_v<std::remove_cv_t<std::remove_extent_t<T>>, char16_t>) {
    // Quotes make an empty text show as "" and leading or trailing spaces visible.
    std::string s = "\"";
    s += Utf8FromU16(TextOf(v));
    s += '"';
    return s;
  } else {
    // A struct or other array gets no value text; the field name alone tells where the two sides
    // differ.
    return "(bytes)";
  }
}

// A field compared as stored: numbers by their bytes (a double bit for
// bit, a NaN equal to itself), texts up to their first NUL.
template <typename T>
bool SameValue(const T& x, const T& y) {
  // Two char16_t buffers that both read "ab" count as equal even when the characters left after
  // their NUL differ.
  if constexpr (std::is_array_v<T> &&
                std::is_same_v<std::remove_cv_t<std::remove_extent_t<T>>, char16_t>)
    return TextOf(x) == TextOf(y);
  else
    return std::memcmp(&x, &y, sizeof x) == 0;
}

// The name is put together only for a field that differs: "Kaidaka[1][2]",
// "SujiTable[3].bairitsu".
template <typename T>
void Same(Differences& out, const T& e, const T& a, std::string_view name,
          std::initializer_list<int> index = {}, std::string_view field = {}) {
  // Equal values return before any string is built, and once the list is full nothing more is
  // compared.
  if (out.Full() || SameValue(e, a)) return;
  std::string s(name);
  // With no index and no field only the name is left, as for ModuleSize.
  for (int i : index) {
    s += '[';
    s += std::to_string(i);
    s += ']';
  }
  if (!field.empty()) {
    s += '.';
    s += field;
  }
  // The line reads name, then expected / actual, for example "SujiTable[3].bairitsu: 1.5 / 2".
  out.Add(s + ": " + Show(e) + " / " + Show(a));
}

// Where a field lies, made into a text only when it differs.
template <typename... Parts>
std::string Place(const char* head, Parts... parts) {
  // Labels are taken in order, so Place("Hashira", 0, 1, 2) gives "Hashira plan 0 storey 1 index
  // 2", and two parts stop after the storey.
  std::string s = head;
  const char* labels[] = {" plan ", " storey ", " index "};
  int k = 0;
  ((s += labels[k++], s += std::to_string(parts)), ...);
  return s;
}

// One record compared field by field, each field's bytes as stored. The bytes between fields that
// alignment leaves hold nothing the file keeps and may differ; `Padding`
// says how many there are, so a field added to a record and not listed
// here stops the build instead of going unchecked.
template <std::size_t Padding, typename R, typename... M>
void SameFields(Differences& out, const R& e, const R& a, const char* kind, int p, int s, int i,
                const char* names, M R::*... field) {
  // A field listed twice pushes the sum past sizeof(R) and fails the build just as a missing one
  // does.
  static_assert((sizeof(M) + ... + 0) + Padding == sizeof(R),
                "every field of the record is compared");
  // `names` is one space-separated string read in step with the member pointers: each call of
  // `one` takes the next word. The words must therefore match the pointers in order and number,
  // and once the words run out the remaining fields get an empty name.
  const char* name = names;
  auto one = [&](const auto& x, const auto& y) {
    const char* end = name;
    while (*end != '\0' && *end != ' ') ++end;
    const std::string_view fieldName(name, static_cast<std::size_t>(end - name));
    // Steps past the space; at the final NUL the cursor stays put, so later fields read an empty
    // word.
    name = *end == ' ' ? end + 1 : end;
    // The name is advanced before this check, so a field that is skipped or equal still uses up
    // its own word.
    if (out.Full() || std::memcmp(&x, &y, sizeof x) == 0) return;
    out.Add(Place(kind, p, s, i) + " field " + std::string(fieldName) + ": " + Show(x) + " / " +
            Show(y));
  };
  (one(e.*field, a.*field), ...);
}

// Defines one SameRecord overload per record type, which SameTable picks by its element type. The
// Rec alias lets the member pointers be written as &Rec::x.
#define VK_FIELDS(Padding, R, names, ...)                                                   \
  void SameRecord(Differences& out, const R& e, const R& a, const char* kind, int p, int s, \
                  int i) {                                                                  \
    using Rec = R;                                                                          \
    SameFields<Padding>(out, e, a, kind, p, s, i, names, __VA_ARGS__);                      \
  }

VK_FIELDS(0, HashiraRec, "reserved x y kind setsu corner species sectionX sectionY deterioration",
          &Rec::reserved, &Rec::x, &Rec::y, &Rec::kind, &Rec::setsu, &Rec::corner, &Rec::species,
          &Rec::sectionX, &Rec::sectionY, &Rec::deterioration)
VK_FIELDS(0, KabeRec,
          "reserved x1 y1 x2 y2 opening noStrength fitting wingStart wingEnd flipInOut flipSide "
          "braceKind braceEnd braceCross mudRow facingRowA facingRowB furringA furringB height "
          "braceHeight mudHeight facingHeightA facingHeightB deterioration weightClass weight",
          &Rec::reserved, &Rec::x1, &Rec::y1, &Rec::x2, &Rec::y2, &Rec::opening, &Rec::noStrength,
          &Rec::fitting, &Rec::wingStart, &Rec::wingEnd, &Rec::flipInOut, &Rec::flipSide,
          &Rec::braceKind, &Rec::braceEnd, &Rec::braceCross, &Rec::mudRow, &Rec::facingRowA,
          &Rec::facingRowB, &Rec::furringA, &Rec::furringB, &Rec::height, &Rec::braceHeight,
          &Rec::mudHeight, &Rec::facingHeightA, &Rec::facingHeightB, &Rec::deterioration,
          &Rec::weightClass, &Rec::weight)
VK_FIELDS(4, SpareLineARec, "reserved x1 y1 x2 y2 i5 i6 d8 d10", &Rec::reserved, &Rec::x1, &Rec::y1,
          &Rec::x2, &Rec::y2, &Rec::i5, &Rec::i6, &Rec::d8, &Rec::d10)
VK_FIELDS(4, YagiriRec, "reserved x1 y1 x2 y2 weightClass shape weight slope height",
          &Rec::reserved, &Rec::x1, &Rec::y1, &Rec::x2, &Rec::y2, &Rec::weightClass, &Rec::shape,
          &Rec::weight, &Rec::slope, &Rec::height)
VK_FIELDS(8, YukaRectRec,
          "reserved x1 y1 x2 y2 specCode outside liveLoad weightClass deadLoad slope addedLoad",
          &Rec::reserved, &Rec::x1, &Rec::y1, &Rec::x2, &Rec::y2, &Rec::specCode, &Rec::outside,
          &Rec::liveLoad, &Rec::weightClass, &Rec::deadLoad, &Rec::slope, &Rec::addedLoad)
VK_FIELDS(8, YukaTriRec,
          "reserved x1 y1 x2 y2 x3 y3 specCode outside liveLoad weightClass deadLoad slope "
          "addedLoad",
          &Rec::reserved, &Rec::x1, &Rec::y1, &Rec::x2, &Rec::y2, &Rec::x3, &Rec::y3,
          &Rec::specCode, &Rec::outside, &Rec::liveLoad, &Rec::weightClass, &Rec::deadLoad,
          &Rec::slope, &Rec::addedLoad)
VK_FIELDS(0, YukaShiyouRectRec, "reserved x1 y1 x2 y2 code", &Rec::reserved, &Rec::x1, &Rec::y1,
          &Rec::x2, &Rec::y2, &Rec::code)
VK_FIELDS(0, YukaShiyouTriRec, "reserved x1 y1 x2 y2 x3 y3 code", &Rec::reserved, &Rec::x1,
          &Rec::y1, &Rec::x2, &Rec::y2, &Rec::x3, &Rec::y3, &Rec::code)
VK_FIELDS(0, MojiRec, "reserved x1 y1 x2 y2 text", &Rec::reserved, &Rec::x1, &Rec::y1, &Rec::x2,
          &Rec::y2, &Rec::text)
VK_FIELDS(0, KisoRec, "reserved x1 y1 x2 y2 kind", &Rec::reserved, &Rec::x1, &Rec::y1, &Rec::x2,
          &Rec::y2, &Rec::kind)
VK_FIELDS(4, SenRec, "reserved x1 y1 x2 y2 dx1 dy1 dx2 dy2 style color", &Rec::reserved, &Rec::x1,
          &Rec::y1, &Rec::x2, &Rec::y2, &Rec::dx1, &Rec::dy1, &Rec::dx2, &Rec::dy2, &Rec::style,
          &Rec::color)
VK_FIELDS(0, SpareLineBRec, "x1 y1 x2 y2 i4", &Rec::x1, &Rec::y1, &Rec::x2, &Rec::y2, &Rec::i4)

#undef VK_FIELDS

// The counts and the records in use of the slots a file keeps.
template <typename Table>
void SameTable(Differences& out, const Table& e, const Table& a, const char* kind) {
  // Walks every plan slot and storey. A count that differs is reported once and that slot's
  // records are skipped, since their indices would no longer pair up.
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s) {
      // Checked per slot so that a full list stops the walk without building any Place text.
      if (out.Full()) return;
      const int n = e.count[p][s];
      if (n != a.count[p][s]) {
        out.Add(Place(kind, p, s) + " count: " + Show(n) + " / " + Show(a.count[p][s]));
        continue;
      }
      // Only records below the count are compared, so data left past it never shows. Capping at
      // kCapacity bounds the loop even if a count is above capacity, and a negative count compares
      // no records.
      for (int i = 0; i < n && i < Table::kCapacity; ++i)
        SameRecord(out, e.rec[p][s][i], a.rec[p][s][i], kind, p, s, i);
    }
}

// A row of a wall-element table with the flags the file keeps: 診断 for
// braces and facings, 表示 for facings.
void SameYouso(Differences& out, const YousoRec& e, const YousoRec& a, const char* table, int row,
               bool withShindan, bool withHyouji) {
  // Each Same also checks Full; this early return only saves the calls.
  if (out.Full()) return;
  Same(out, e.symbol, a.symbol, table, {row}, "symbol");
  Same(out, e.tairyoku, a.tairyoku, table, {row}, "tairyoku");
  Same(out, e.gousei, a.gousei, table, {row}, "gousei");
  Same(out, e.bairitsu, a.bairitsu, table, {row}, "bairitsu");
  // The flags differ per table: TsuchiTable compares neither, SujiTable compares shindan,
  // MenzaiTable compares both.
  if (withShindan) Same(out, e.shindan, a.shindan, table, {row}, "shindan");
  if (withHyouji) Same(out, e.hyouji, a.hyouji, table, {row}, "hyouji");
  Same(out, e.name, a.name, table, {row}, "name");
}

void SameTables(Differences& out, const SpecTables& e, const SpecTables& a) {
  for (int i = 0; i < 6; ++i)
    SameYouso(out, e.TsuchiTable[i], a.TsuchiTable[i], "TsuchiTable", i, false, false);
  for (int i = 0; i < 13; ++i)
    SameYouso(out, e.SujiTable[i], a.SujiTable[i], "SujiTable", i, true, false);
  for (int i = 0; i < 44; ++i)
    SameYouso(out, e.MenzaiTable[i], a.MenzaiTable[i], "MenzaiTable", i, true, true);
  // YukaShiyou rows are compared only from 17 up, and Hiuchi rows from 10 up; the rows below are
  // never compared here.
  for (int r = 17; r < YukaShiyouRows; ++r) {
    Same(out, e.YukaShiyouNames[r], a.YukaShiyouNames[r], "YukaShiyouNames", {r});
    Same(out, e.YukaShiyouBai[r], a.YukaShiyouBai[r], "YukaShiyouBai", {r});
  }
  for (int r = 10; r < HiuchiRows; ++r) {
    Same(out, e.HiuchiNames[r], a.HiuchiNames[r], "HiuchiNames", {r});
    Same(out, e.HiuchiBai[r], a.HiuchiBai[r], "HiuchiBai", {r});
  }
  // Every SetsuTable row is compared, but only its name, symbol and Ta.
  for (int r = 0; r < SetsuRows; ++r) {
    Same(out, e.SetsuTable[r].name, a.SetsuTable[r].name, "SetsuTable", {r}, "name");
    Same(out, e.SetsuTable[r].symbol, a.SetsuTable[r].symbol, "SetsuTable", {r}, "symbol");
    Same(out, e.SetsuTable[r].Ta, a.SetsuTable[r].Ta, "SetsuTable", {r}, "Ta");
  }
}

// Uses the field expression as its name, so VK_SAME(RekkaInput.Yane) reports "RekkaInput.Yane". It
// needs locals named out, e and a.
#define VK_SAME(field) Same(out, e.field, a.field, #field)

void SameModel(Differences& out, const Model& e, const Model& a) {
  // X and Y grid lines are checked in pairs of position and kind, returning as soon as the list
  // fills.
  for (int i = 0; i < ToorishinnCountX; ++i) {
    Same(out, e.ToorishinnX[i], a.ToorishinnX[i], "ToorishinnX", {i});
    Same(out, e.ToorishinnKindX[i], a.ToorishinnKindX[i], "ToorishinnKindX", {i});
    if (out.Full()) return;
  }
  for (int i = 0; i < ToorishinnCountY; ++i) {
    Same(out, e.ToorishinnY[i], a.ToorishinnY[i], "ToorishinnY", {i});
    Same(out, e.ToorishinnKindY[i], a.ToorishinnKindY[i], "ToorishinnKindY", {i});
    if (out.Full()) return;
  }
  VK_SAME(ModuleSize);
  // PlanMenseki is stored with the plan index second and is reported in that same order, as
  // PlanMenseki[i][p].
  for (int p = 0; p < PlanCount; ++p) {
    Same(out, e.TopStorey[p], a.TopStorey[p], "TopStorey", {p});
    Same(out, e.Koyaura[p], a.Koyaura[p], "Koyaura", {p});
    Same(out, e.Omosa[p], a.Omosa[p], "Omosa", {p});
    Same(out, e.PlanSpare[p], a.PlanSpare[p], "PlanSpare", {p});
    for (int i = 0; i < 5; ++i)
      Same(out, e.JuuryouChoice[p][i], a.JuuryouChoice[p][i], "JuuryouChoice", {p, i});
    for (int i = 0; i < 5; ++i)
      Same(out, e.PlanMenseki[i][p], a.PlanMenseki[i][p], "PlanMenseki", {i, p});
    for (int s = 0; s < StoreyCount; ++s)
      Same(out, e.Kaidaka[p][s], a.Kaidaka[p][s], "Kaidaka", {p, s});
  }
  // This fixed order decides which table's differences fill a short list first.
  SameTable(out, e.Hashira, a.Hashira, "Hashira");
  SameTable(out, e.Kabe, a.Kabe, "Kabe");
  SameTable(out, e.SpareLineA, a.SpareLineA, "SpareLineA");
  SameTable(out, e.Yagiri, a.Yagiri, "Yagiri");
  SameTable(out, e.YukaRect, a.YukaRect, "YukaRect");
  SameTable(out, e.YukaTri, a.YukaTri, "YukaTri");
  SameTable(out, e.YukaShiyouRect, a.YukaShiyouRect, "YukaShiyouRect");
  SameTable(out, e.YukaShiyouTri, a.YukaShiyouTri, "YukaShiyouTri");
  SameTable(out, e.Moji, a.Moji, "Moji");
  SameTable(out, e.Kiso, a.Kiso, "Kiso");
  SameTable(out, e.Sen, a.Sen, "Sen");
  SameTable(out, e.SpareLineB, a.SpareLineB, "SpareLineB");
}

void SameView(Differences& out, const ViewState& e, const ViewState& a) {
  VK_SAME(PlanMode);
  VK_SAME(SnowCase);
  VK_SAME(ShowKaishuChuui);
  VK_SAME(ShowOuka);
  VK_SAME(ShowYouso);
  VK_SAME(ShowKabeTairyoku);
  VK_SAME(ShowTeigenchi);
  VK_SAME(ShowHashiraN);
  VK_SAME(ShowKaishu);
  VK_SAME(ShowTakaiKabe);
}

// Settings are compared in the order listed, so with limit 1 the earliest listed setting that
// differs is the one reported.
void SameSettings(Differences& out, const Settings& e, const Settings& a) {
  VK_SAME(Kaiteiban);
  VK_SAME(ShindanHou);
  VK_SAME(HitsuyouHouhou);
  VK_SAME(BalanceMode);
  VK_SAME(Kouhou);
  VK_SAME(KaikouMode);
  VK_SAME(ModeSpare);
  VK_SAME(Houhou2HashiraMode);
  VK_SAME(HikinukiMethod);
  VK_SAME(KaishuRekkaMode);
  VK_SAME(SujikaiDirMode);
  VK_SAME(NanameKabeMode);
  VK_SAME(HenshinOptions);
  VK_SAME(GeyaMode);
  VK_SAME(JushinMode);
  VK_SAME(ToushiMode);
  VK_SAME(KijunTairyokuMode);
  VK_SAME(KabeBairitsuMode);
  VK_SAME(YuukaikouMode);
  VK_SAME(Teigen2knMode);
  VK_SAME(MukaikouMode);
  VK_SAME(OptionKaberyou);
  VK_SAME(OptionKenshouhou);
  VK_SAME(Youto);
  VK_SAME(YoutoSonota);
  VK_SAME(Gareiji);
  VK_SAME(Chika);
  VK_SAME(TatemonoKouzou);
  VK_SAME(Konkouzou);
  VK_SAME(SnowLoad);
  VK_SAME(ChiikiZ);
  VK_SAME(ShinRekkado);
  VK_SAME(ToorishinnNameBase);
  VK_SAME(ShiAddr);
  VK_SAME(ShiName);
  VK_SAME(ShiTel);
  VK_SAME(Sekkeisha);
  VK_SAME(ShoAddr);
  VK_SAME(TatemonoMei);
  VK_SAME(ShoTel);
  VK_SAME(ShozaAddr);
  VK_SAME(ShozaChiban);
  // Each of the four entries compares its five per-entry values before moving to the next entry.
  for (int i = 0; i < 4; ++i) {
    Same(out, e.ShunkouDate[i], a.ShunkouDate[i], "ShunkouDate", {i});
    Same(out, e.ShunkouMonth[i], a.ShunkouMonth[i], "ShunkouMonth", {i});
    Same(out, e.ShunkouSpare[i], a.ShunkouSpare[i], "ShunkouSpare", {i});
    Same(out, e.ShunkouFumei[i], a.ShunkouFumei[i], "ShunkouFumei", {i});
    Same(out, e.ZouchikuFlag[i], a.ZouchikuFlag[i], "ZouchikuFlag", {i});
  }
  VK_SAME(TeiSuffix);
  VK_SAME(HijuutakuFlag);
  VK_SAME(HijuutakuYouto);
  VK_SAME(KisoKeishiki);
  VK_SAME(KisoKiretsu);
  VK_SAME(KisoAshigatame);
  VK_SAME(KisoMemo);
  VK_SAME(HibiKasho);
  for (int i = 0; i < 3; ++i) Same(out, e.HibiGenin[i], a.HibiGenin[i], "HibiGenin", {i});
  VK_SAME(HibiGeninText);
  VK_SAME(KisoKobetsu);
  VK_SAME(YukaZai);
  VK_SAME(YukaHiuchi);
  VK_SAME(Fukinuke);
  VK_SAME(YukaKobetsu);
  // Only the first two Jiban entries are compared.
  Same(out, e.Jiban[0], a.Jiban[0], "Jiban", {0});
  Same(out, e.Jiban[1], a.Jiban[1], "Jiban", {1});
  VK_SAME(RekkaInput.Yane);
  VK_SAME(RekkaInput.Toi);
  VK_SAME(RekkaInput.Tatedoi);
  VK_SAME(RekkaInput.Gaiheki);
  VK_SAME(RekkaInput.Roshutsu);
  VK_SAME(RekkaInput.Balcony);
  VK_SAME(RekkaInput.BalTesuri);
  VK_SAME(RekkaInput.BalSetsugou);
  VK_SAME(RekkaInput.BalHaisui);
  VK_SAME(RekkaInput.Naiheki);
  VK_SAME(RekkaInput.YokuShiage);
  VK_SAME(RekkaInput.Yoku);
  VK_SAME(RekkaInput.YokuTile);
  VK_SAME(RekkaInput.YokuOther);
  VK_SAME(RekkaInput.Yukamen);
  VK_SAME(RekkaInput.Rouka);
  VK_SAME(RekkaInput.Yukashita);
  VK_SAME(RekkaText.YaneShiage);
  VK_SAME(RekkaText.YaneBasho);
  VK_SAME(RekkaText.YaneJoukyou);
  VK_SAME(RekkaText.GaiShitaji);
  VK_SAME(RekkaText.GaiShiage);
  VK_SAME(RekkaText.GaiBasho);
  VK_SAME(RekkaText.GaiJoukyou);
  VK_SAME(RekkaText.BalZai);
  VK_SAME(RekkaText.NaiShiage);
  VK_SAME(RekkaText.NaiShitaji);
  VK_SAME(RekkaText.NaiBasho);
  VK_SAME(RekkaText.YokuText);
  // UnitLoadTable is compared over 6 parts by 3 entries each.
  for (int part = 0; part < 6; ++part)
    for (int w = 0; w < 3; ++w)
      Same(out, e.UnitLoadTable[part][w], a.UnitLoadTable[part][w], "UnitLoadTable", {part, w});
  VK_SAME(ManualYukamenFlag);
  // Each plan and storey compares its manual value, then its four region values; the region index
  // comes first in storage and in the reported name.
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s) {
      Same(out, e.YukamenManual[p][s], a.YukamenManual[p][s], "YukamenManual", {p, s});
      for (int r = 0; r < 4; ++r)
        Same(out, e.YukamenRegionManual[r][p][s], a.YukamenRegionManual[r][p][s],
             "YukamenRegionManual", {r, p, s});
    }
}

#undef VK_SAME

}  // namespace

// The four parts are checked in order: tables, model, view, settings. A small limit therefore
// reports differences in that order, and the list is moved out rather than copied.
std::vector<std::string> FileContentsDifferences(const Document& expected, const Document& actual,
                                                 std::size_t limit) {
  Differences out{limit, {}};
  SameTables(out, expected.tables, actual.tables);
  SameModel(out, expected.model, actual.model);
  SameView(out, expected.view, actual.view);
  SameSettings(out, expected.settings, actual.settings);
  return std::move(out.list);
}

// Gives an empty string when the documents agree on every field; otherwise gives the first
// difference in FileContentsDifferences order.
std::string FirstFileContentsDifference(const Document& expected, const Document& actual) {
  std::vector<std::string> first = FileContentsDifferences(expected, actual, 1);
  return first.empty() ? std::string() : std::move(first.front());
}

}  // namespace vk::test
