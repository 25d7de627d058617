/*
 * Builds a repeatable test house, with element tables filled and settings, tables, grid and view
 * given values within their ranges, and gives byte views for comparing documents. One Gen, seeded
 * the same on each call, supplies every value in a fixed order, so adding, removing or reordering
 * a draw changes every value after it. Decimal values are made as integer multiples of a power of
 * ten, so their text reads back to the same double. Settings first get distinct numbers so that a
 * field read into its neighbour shows, then are cut into their allowed sets or fixed.
 */
#include "support/full_house.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "model/text.h"
#include "support/house_compare.h"

namespace vk::test {

namespace {

// A fixed pseudo-random sequence, so every run builds the same house.
struct Gen {
  // A fresh Gen always starts here, so two calls to FillFullHouse draw the same sequence.
  uint32_t state = 20250611u;
  uint32_t Next() {
    // Unsigned arithmetic wraps modulo 2^32, so the step stays defined however large the product
    // grows.
    state = state * 1103515245u + 12345u;
    // The low bits of this kind of generator repeat with short periods, so the bottom eight are
    // dropped; Next therefore never exceeds 2^24-1 = 16777215.
    return state >> 8;
  }
  int Int(int lo, int hi) {
    // Both ends are included: Int(0, 2) takes Next() % 3. A span wider than 2^24 values could not
    // reach its top; the widest span used, colour's 0..16777215, is exactly 2^24.
    return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1));
  }
  // A value with `decimals` decimals in [lo, hi], as the nearest double:
  // exactly what reading its text back gives.
  double Real(double lo, double hi, int decimals) {
    // Real(-99.999, 999.999, 3) gives scale 1000, a = -99999 and b = 999999; a draw k = 12345
    // returns 12.345.
    const double scale = std::pow(10.0, decimals);
    const long a = std::lround(lo * scale), b = std::lround(hi * scale);
    const long k = a + static_cast<long>(Next() % static_cast<uint32_t>(b - a + 1));
    // k and scale are both exact doubles and the division rounds correctly, so the result is the
    // double nearest the decimal k / 10^decimals.
    return static_cast<double>(k) / scale;
  }
  // A text of exactly n units from a mix of kana, kanji, latin letters,
  // digits and the full-width blank; never an ASCII blank or a NUL.
  std::u16string Text(int n) {
    static const char16_t pool[] =
        u"あいうえおカキクケコ木造住宅耐震診断改修ABCXYZabcxyz0123456789－（）　";
    // The string literal ends in a NUL, which is left out of the count so it is never drawn.
    const int poolSize = static_cast<int>(sizeof pool / sizeof pool[0]) - 1;
    std::u16string s;
    for (int i = 0; i < n; ++i) s.push_back(pool[Int(0, poolSize - 1)]);
    return s;
  }
};

template <std::size_t N>
void SetText(Gen& g, char16_t (&dst)[N], int n = static_cast<int>(N) - 1) {
  // n defaults to N-1, the longest text that leaves one unit of the array free.
  CopyText(dst, g.Text(n));
}

void FillYousoRow(Gen& g, YousoRec& r) {
  SetText(g, r.symbol, 4);
  // Each range's last digit matches its decimals, so a value with the largest magnitude still has
  // no more decimals than the field shows.
  r.tairyoku = g.Real(0, 99.999, 3);
  r.gousei = g.Real(0, 9999.999, 3);
  r.bairitsu = g.Real(0, 99.9, 1);
  r.shindan = g.Int(0, 1);
  r.hyouji = g.Int(0, 2);
  SetText(g, r.name, 32);
}

template <typename Table, typename Make>
void FillKind(Table& t, int perStorey, Make make) {
  // Each plan and storey has its count set to zero before perStorey records are appended, so
  // records already in the table are not kept counted. make() runs once per record in
  // plan-then-storey order, which fixes which draws go to which record.
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s) {
      t.count[p][s] = 0;
      for (int i = 0; i < perStorey; ++i) AppendBytes(t, p, s, make());
    }
}

}  // namespace

// perStorey sets how many records each element table gets per plan and storey.
void FillFullHouse(Document& d, int perStorey) {
  Gen g;
  Model& m = d.model;
  Settings& s = d.settings;
  ViewState& v = d.view;
  SpecTables& t = d.tables;

  // Tables: the rows a file stores.
  for (int i = 0; i < 6; ++i) FillYousoRow(g, t.TsuchiTable[i]);
  for (int i = 0; i < 13; ++i) FillYousoRow(g, t.SujiTable[i]);
  for (int i = 0; i < 44; ++i) FillYousoRow(g, t.MenzaiTable[i]);
  for (int r = 0; r < 5; ++r) {
    // Only five rows of each of these two tables, from index 17 and from index 10, are written;
    // the rows before them keep what the document already held.
    SetText(g, t.YukaShiyouNames[17 + r]);
    t.YukaShiyouBai[17 + r] = g.Real(0, 9.999, 3);
    SetText(g, t.HiuchiNames[10 + r]);
    t.HiuchiBai[10 + r] = g.Real(0, 9.999, 3);
  }
  for (auto& row : t.SetsuTable) {
    SetText(g, row.name, 16);
    // The symbol may fill its array: eight units without a terminator.
    std::u16string sym = g.Text(8);
    std::copy(sym.begin(), sym.end(), row.symbol);
    row.Ta = g.Real(0, 99.999, 3);
  }

  // Grid and per-plan data.
  for (int i = 0; i < ToorishinnCountX; ++i) {
    // X lines rise by 0.91 per line plus up to 0.5, while Y lines below take any value in -50..500
    // with no order between them.
    m.ToorishinnX[i] = i * 0.91 + g.Real(0, 0.5, 3);
    m.ToorishinnKindX[i] = g.Int(0, 2);
  }
  for (int i = 0; i < ToorishinnCountY; ++i) {
    m.ToorishinnY[i] = g.Real(-50, 500, 3);
    m.ToorishinnKindY[i] = g.Int(0, 2);
  }
  // Grid positions come back as (integer / 1000): make them exactly that.
  for (int i = 0; i < ToorishinnCountX; ++i)
    m.ToorishinnX[i] = std::lround(m.ToorishinnX[i] * 1000) / 1000.0;
  m.ModuleSize = g.Real(0.6, 1.82, 3);
  for (int p = 0; p < PlanCount; ++p) {
    m.TopStorey[p] = g.Int(0, 2);
    m.Koyaura[p] = g.Int(0, 1);
    m.Omosa[p] = g.Int(0, 2);
    m.PlanSpare[p] = g.Int(-9999, 99999);
    for (int i = 0; i < 5; ++i) m.JuuryouChoice[p][i] = g.Int(0, 2);
    // The indices run [area][plan] here, the reverse of JuuryouChoice's [plan][choice].
    for (int i = 0; i < 5; ++i) m.PlanMenseki[i][p] = g.Real(0, 99999, 3);
    for (int st = 0; st < StoreyCount; ++st) m.Kaidaka[p][st] = g.Real(2, 4, 3);
  }

  // Modes, options and the display state the file keeps.
  v.PlanMode = g.Int(1, 2);
  v.SnowCase = 1;
  v.ShowKaishuChuui = 0, v.ShowOuka = 1, v.ShowYouso = 0, v.ShowKabeTairyoku = 1;
  v.ShowTeigenchi = 0, v.ShowHashiraN = 0, v.ShowKaishu = 1, v.ShowTakaiKabe = 0;
  int32_t* ints[] = {&s.Kaiteiban,
                     &s.ShindanHou,
                     &s.HitsuyouHouhou,
                     &s.BalanceMode,
                     &s.Kouhou,
                     &s.KaikouMode,
                     &s.ModeSpare,
                     &s.Houhou2HashiraMode,
                     &s.HikinukiMethod,
                     &s.KaishuRekkaMode,
                     &s.SujikaiDirMode,
                     &s.NanameKabeMode,
                     &s.HenshinOptions,
                     &s.GeyaMode,
                     &s.JushinMode,
                     &s.ToushiMode,
                     &s.KijunTairyokuMode,
                     &s.KabeBairitsuMode,
                     &s.YuukaikouMode,
                     &s.Teigen2knMode,
                     &s.MukaikouMode,
                     &s.OptionKaberyou,
                     &s.OptionKenshouhou,
                     &s.Youto,
                     &s.Gareiji,
                     &s.Chika,
                     &s.TatemonoKouzou,
                     &s.Konkouzou,
                     &s.ShinRekkado,
                     &s.ToorishinnNameBase,
                     &s.TeiSuffix,
                     &s.HijuutakuFlag,
                     &s.KisoKeishiki,
                     &s.KisoKiretsu,
                     &s.KisoAshigatame,
                     &s.KisoKobetsu,
                     &s.YukaZai,
                     &s.YukaHiuchi,
                     &s.Fukinuke,
                     &s.YukaKobetsu,
                     &s.ManualYukamenFlag,
                     &s.RekkaInput.Yane,
                     &s.RekkaInput.Toi,
                     &s.RekkaInput.Tatedoi,
                     &s.RekkaInput.Gaiheki,
                     &s.RekkaInput.Roshutsu,
                     &s.RekkaInput.Balcony,
                     &s.RekkaInput.BalTesuri,
                     &s.RekkaInput.BalSetsugou,
                     &s.RekkaInput.BalHaisui,
                     &s.RekkaInput.Naiheki,
                     &s.RekkaInput.YokuShiage,
                     &s.RekkaInput.Yoku,
                     &s.RekkaInput.YokuTile,
                     &s.RekkaInput.YokuOther,
                     &s.RekkaInput.Yukamen,
                     &s.RekkaInput.Rouka,
                     &s.RekkaInput.Yukashita};
  // Distinct values: a field read into its neighbour cannot go unseen.
  int next = 11;
  // Values count up from 11 in list order, so no two listed fields share a value before the
  // reductions below.
  for (int32_t* p : ints) *p = next++;
  // ShunkouFumei and ZouchikuFlag take turns, so entry i of the two arrays holds neighbouring
  // numbers.
  for (int i = 0; i < 4; ++i) s.ShunkouFumei[i] = next++, s.ZouchikuFlag[i] = next++;
  for (int i = 0; i < 3; ++i) s.HibiGenin[i] = next++;
  // The codes of a set take values within it, each unlike its neighbours
  // in the file where the set allows: the codes of a list 0..n-1 the
  // distinct value modulo n.
  const std::pair<int32_t*, int> lists[] = {
      {&s.OptionKaberyou, 2},        {&s.OptionKenshouhou, 2},       {&s.Youto, 4},
      {&s.Gareiji, 3},               {&s.Chika, 2},                  {&s.TatemonoKouzou, 3},
      {&s.ToorishinnNameBase, 4},    {&s.TeiSuffix, 2},              {&s.HijuutakuFlag, 2},
      {&s.KisoKeishiki, 4},          {&s.KisoKiretsu, 2},            {&s.KisoAshigatame, 2},
      {&s.KisoKobetsu, 2},           {&s.YukaZai, 3},                {&s.YukaHiuchi, 3},
      {&s.Fukinuke, 2},              {&s.YukaKobetsu, 2},            {&s.RekkaInput.Yane, 3},
      {&s.RekkaInput.Toi, 4},        {&s.RekkaInput.Tatedoi, 4},     {&s.RekkaInput.Gaiheki, 3},
      {&s.RekkaInput.Roshutsu, 4},   {&s.RekkaInput.Balcony, 2},     {&s.RekkaInput.BalTesuri, 3},
      {&s.RekkaInput.BalSetsugou, 3}, {&s.RekkaInput.BalHaisui, 3},  {&s.RekkaInput.Naiheki, 3},
      {&s.RekkaInput.YokuShiage, 3}, {&s.RekkaInput.Yoku, 3},        {&s.RekkaInput.YokuTile, 2},
      {&s.RekkaInput.YokuOther, 2},  {&s.RekkaInput.Yukamen, 3},     {&s.RekkaInput.Rouka, 3},
      {&s.RekkaInput.Yukashita, 3},
  };
  // A code given 35 in a list of 4 becomes 3. Neighbours in the list may now be equal where their
  // sets are small.
  for (const auto& [code, n] : lists) *code %= n;
  for (int i = 0; i < 4; ++i) s.ShunkouFumei[i] %= 2, s.ZouchikuFlag[i] %= 2;
  for (int i = 0; i < 3; ++i) s.HibiGenin[i] %= 2;
  // These fields take fixed values that overwrite their distinct numbers; their places in the list
  // above still use up a number, so the fields after them keep the same values.
  s.Kaiteiban = 1, s.ShindanHou = 3, s.HitsuyouHouhou = 2, s.BalanceMode = 0, s.Kouhou = 1,
  s.KaikouMode = 0;
  s.KaishuRekkaMode = 1, s.SujikaiDirMode = 0, s.NanameKabeMode = 1, s.ToushiMode = 0,
  s.JushinMode = 2, s.KijunTairyokuMode = 1, s.HikinukiMethod = 2, s.KabeBairitsuMode = 1,
  s.HenshinOptions = 53, s.GeyaMode = 0;
  s.YuukaikouMode = 1, s.Teigen2knMode = 0, s.MukaikouMode = 1, s.Houhou2HashiraMode = 2;
  s.Konkouzou = 2, s.ShinRekkado = 85, s.ManualYukamenFlag = 1;
  s.Jiban[0] = 2;
  s.Jiban[1] = 1;
  s.SnowLoad = 0.52;
  s.ChiikiZ = 0.9;
  for (int part = 0; part < 6; ++part)
    for (int w = 0; w < 3; ++w) s.UnitLoadTable[part][w] = 100 * part + 10 * w + 7;
  for (int p = 0; p < PlanCount; ++p)
    for (int st = 0; st < StoreyCount; ++st) {
      s.YukamenManual[p][st] = g.Real(0, 500, 3);
      for (int r = 0; r < 4; ++r) s.YukamenRegionManual[r][p][st] = g.Real(0, 500, 3);
    }
  SetText(g, s.YoutoSonota);
  SetText(g, s.ShiAddr);
  SetText(g, s.ShiName);
  SetText(g, s.ShiTel);
  SetText(g, s.Sekkeisha);
  SetText(g, s.ShoAddr);
  SetText(g, s.TatemonoMei);
  SetText(g, s.ShoTel);
  SetText(g, s.ShozaAddr);
  SetText(g, s.ShozaChiban);
  for (int i = 0; i < 4; ++i) {
    SetText(g, s.ShunkouDate[i]);
    SetText(g, s.ShunkouMonth[i]);
    SetText(g, s.ShunkouSpare[i]);
  }
  SetText(g, s.HijuutakuYouto);
  SetText(g, s.KisoMemo);
  SetText(g, s.HibiKasho);
  SetText(g, s.HibiGeninText);
  RekkaTextRec& rt = s.RekkaText;
  for (char16_t* f :
       {rt.YaneShiage, rt.YaneBasho, rt.YaneJoukyou, rt.GaiShitaji, rt.GaiShiage, rt.GaiBasho,
        rt.GaiJoukyou, rt.BalZai, rt.NaiShiage, rt.NaiShitaji, rt.NaiBasho, rt.YokuText})
    CopyText(f, 80, g.Text(79));

  // Elements.
  auto grid = [&] { return g.Int(0, 199); };
  auto i5 = [&] { return g.Int(-9999, 99999); };
  FillKind(m.Hashira, perStorey, [&] {
    auto r = ZeroRecord<HashiraRec>();
    r.reserved = i5();
    r.x = grid(), r.y = grid();
    r.kind = g.Int(1, 3);
    r.setsu = g.Int(0, 29);
    r.corner = g.Int(0, 2);
    r.species = g.Int(0, 2);
    r.sectionX = g.Int(0, 5);
    r.sectionY = g.Int(0, 6);
    r.deterioration = g.Int(0, 2);
    return r;
  });
  FillKind(m.Kabe, perStorey, [&] {
    auto r = ZeroRecord<KabeRec>();
    r.reserved = i5();
    r.x1 = grid(), r.y1 = grid(), r.x2 = grid(), r.y2 = grid();
    r.opening = g.Int(0, 3);
    r.noStrength = g.Int(0, 1);
    r.fitting = g.Int(0, 11);
    r.wingStart = g.Real(0, 9.999, 3);
    r.wingEnd = g.Real(0, 999.999, 3);
    r.flipInOut = g.Int(0, 1);
    r.flipSide = g.Int(0, 1);
    r.braceKind = g.Int(0, 10);
    r.braceEnd = g.Int(0, 3);
    r.braceCross = g.Int(0, 1);
    r.mudRow = g.Int(0, 5);
    r.facingRowA = g.Int(0, 44);
    r.facingRowB = g.Int(0, 44);
    r.furringA = g.Int(0, 2);
    r.furringB = g.Int(0, 2);
    r.height = g.Real(0, 9.999, 3);
    r.braceHeight = g.Real(0, 9.999, 3);
    r.mudHeight = g.Real(0, 9.999, 3);
    r.facingHeightA = g.Real(0, 9.999, 3);
    r.facingHeightB = g.Real(0, 9.999, 3);
    // Deterioration here covers 0..255, a wider range than the column's deterioration of 0..2.
    r.deterioration = g.Int(0, 255);
    r.weightClass = g.Int(0, 2);
    r.weight = g.Real(0, 999.999, 3);
    return r;
  });
  FillKind(m.SpareLineA, perStorey, [&] {
    auto r = ZeroRecord<SpareLineARec>();
    r.reserved = i5();
    r.x1 = grid(), r.y1 = grid(), r.x2 = grid(), r.y2 = grid();
    r.i5 = i5(), r.i6 = i5();
    r.d8 = g.Real(-99.999, 999.999, 3);
    r.d10 = g.Real(-99.999, 999.999, 3);
    return r;
  });
  FillKind(m.Yagiri, perStorey, [&] {
    auto r = ZeroRecord<YagiriRec>();
    r.reserved = i5();
    r.x1 = grid(), r.y1 = grid(), r.x2 = grid(), r.y2 = grid();
    r.weightClass = g.Int(0, 2);
    r.shape = g.Int(0, 2);
    r.weight = g.Real(0, 9999.99, 2);
    r.slope = g.Real(0, 9.99, 2);
    r.height = g.Real(0, 99.99, 2);
    return r;
  });
  // The lambda is generic so one set of floor fields serves both the rectangle and the triangle
  // records; it takes the record by value and returns the filled copy.
  auto yuka = [&](auto r) {
    r.specCode = g.Int(0, 19);
    r.outside = g.Int(0, 1);
    r.liveLoad = g.Real(0, 999.999, 3);
    // A heavy roof (code 4) always loads as the heavy class.
    r.weightClass = r.specCode == 4 ? 1 : g.Int(0, 3);
    r.deadLoad = g.Real(0, 999.999, 3);
    r.slope = g.Real(0, 9.999, 3);
    r.addedLoad = g.Real(0, 999.999, 3);
    return r;
  };
  FillKind(m.YukaRect, perStorey, [&] {
    auto r = ZeroRecord<YukaRectRec>();
    r.reserved = i5();
    r.x1 = grid(), r.y1 = grid(), r.x2 = grid(), r.y2 = grid();
    return yuka(r);
  });
  FillKind(m.YukaTri, perStorey, [&] {
    auto r = ZeroRecord<YukaTriRec>();
    r.reserved = i5();
    r.x1 = grid(), r.y1 = grid(), r.x2 = grid(), r.y2 = grid(), r.x3 = grid(), r.y3 = grid();
    return yuka(r);
  });
  // Two numbers share one code: the first in multiples of 32 and the second in 0..21, below 32. A
  // first number of 3 and a second of 5 give 3 * 32 + 5 = 101.
  auto floorCode = [&] { return g.Int(0, 14) * 32 + g.Int(0, 21); };
  FillKind(m.YukaShiyouRect, perStorey, [&] {
    auto r = ZeroRecord<YukaShiyouRectRec>();
    r.reserved = i5();
    r.x1 = grid(), r.y1 = grid(), r.x2 = grid(), r.y2 = grid();
    r.code = floorCode();
    return r;
  });
  FillKind(m.YukaShiyouTri, perStorey, [&] {
    auto r = ZeroRecord<YukaShiyouTriRec>();
    r.reserved = i5();
    r.x1 = grid(), r.y1 = grid(), r.x2 = grid(), r.y2 = grid(), r.x3 = grid(), r.y3 = grid();
    r.code = floorCode();
    return r;
  });
  FillKind(m.Moji, perStorey, [&] {
    auto r = ZeroRecord<MojiRec>();
    r.reserved = i5();
    r.x1 = grid(), r.y1 = grid(), r.x2 = grid(), r.y2 = grid();
    // Texts are 1 to 40 units long, so no label is empty.
    CopyText(r.text, g.Text(g.Int(1, 40)));
    return r;
  });
  FillKind(m.Kiso, perStorey, [&] {
    auto r = ZeroRecord<KisoRec>();
    r.reserved = i5();
    r.x1 = grid(), r.y1 = grid(), r.x2 = grid(), r.y2 = grid();
    r.kind = g.Int(0, 2);
    return r;
  });
  FillKind(m.Sen, perStorey, [&] {
    auto r = ZeroRecord<SenRec>();
    r.reserved = i5();
    r.x1 = grid(), r.y1 = grid(), r.x2 = grid(), r.y2 = grid();
    r.dx1 = g.Real(-99.999, 999.999, 3);
    r.dy1 = g.Real(-99.999, 999.999, 3);
    r.dx2 = g.Real(-99.999, 999.999, 3);
    r.dy2 = g.Real(-99.999, 999.999, 3);
    r.style = g.Int(0, 5);
    // The colour takes any of 2^24 values, the full range that Gen's Next can reach.
    r.color = g.Int(0, 16777215);
    return r;
  });
  FillKind(m.SpareLineB, perStorey, [&] {
    auto r = ZeroRecord<SpareLineBRec>();
    // Only this kind leaves reserved at its zero value; i4 takes a number from the i5 range
    // instead.
    r.x1 = grid(), r.y1 = grid(), r.x2 = grid(), r.y2 = grid();
    r.i4 = i5();
    return r;
  });
}

// ---- Comparison -------------------------------------------------------------

void ExpectSameFileContents(const Document& expected, const Document& actual) {
  // Each difference becomes a separate non-fatal failure, so one comparison reports every field
  // that differs and the test goes on.
  for (const std::string& difference : FileContentsDifferences(expected, actual))
    ADD_FAILURE() << difference;
}

std::vector<unsigned char> DocumentBytes(const Document& d) {
  // The raw object representation is copied, padding bytes included, so two documents equal field
  // by field match here only when their padding bytes match too.
  const auto* p = reinterpret_cast<const unsigned char*>(&d);
  return std::vector<unsigned char>(p, p + sizeof d);
}

std::vector<unsigned char> HouseBytes(const Document& d) {
  // The bytes of these five members are joined in a fixed order: model, settings, tables, view,
  // grid. Any other member of Document is not part of the result.
  std::vector<unsigned char> out;
  auto add = [&out](const auto& part) {
    const auto* p = reinterpret_cast<const unsigned char*>(&part);
    out.insert(out.end(), p, p + sizeof part);
  };
  add(d.model);
  add(d.settings);
  add(d.tables);
  add(d.view);
  add(d.grid);
  return out;
}

}  // namespace vk::test
