/*
 * Builds data files byte by byte: the current "ytb" and "yta" layouts, and the two "yt8" layouts
 * of 2004 (.ty0 and .ty2). It also makes the fixture houses, grids and element lists that feed
 * them, and the seed files made from them. A LayoutWriter or OldWriter wraps an io::FieldWriter
 * and sets each field's width and NUL. Each Build function calls the writer in the exact order of
 * its layout, and Take hands back the bytes. The old writers can record where a named field
 * starts, so a test can find or alter that one field. A house meant to come back whole from a
 * "yta" file goes through FitTextsToYta first, as SmallYtHouse does, since the 8-bit layout cuts
 * texts.
 */
#include "support/old_layouts.h"

#include <algorithm>
#include <cassert>

#include "model/datafile_io.h"
#include "model/text.h"
#include "support/full_house.h"

namespace vk::test {

namespace {

// The old X lines the house of many grid lines stands on.
constexpr int kManyLinesX = 58;

// True for a CP932 lead byte, the first byte of a two-byte character; every other byte counts as a
// one-byte character.
bool LeadByte(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// The CP932 bytes of a text, cut to at most n bytes between characters.
std::string Cp932Within(std::u16string_view text, std::size_t n) {
  const std::string b = Cp932FromU16(text);
  std::size_t i = 0;
  // Steps over whole characters and stops before the first one that would end past n, so a
  // two-byte character never loses its second byte: "a家" cut to 2 bytes gives "a" alone, 1 byte.
  while (i < b.size()) {
    const std::size_t len = LeadByte(static_cast<uint8_t>(b[i])) ? 2 : 1;
    if (i + len > n) break;
    i += len;
  }
  return b.substr(0, i);
}

// Writes fields in the order of a layout; `eightBit` selects the "yta"
// texts and widths.
struct LayoutWriter {
  // Receives every field in turn; Take at the end yields the bytes.
  io::FieldWriter w;
  // True for "yta": texts go as CP932 cut to their 8-bit width, and most numbers drop the NUL that
  // the UTF-16 "ytb" layout writes after them.
  bool eightBit = false;

  // A text field: UTF-16LE in `bytes16` bytes, or CP932 in `bytes8`.
  void Text(std::u16string_view t, int bytes16, int bytes8) {
    // In "yta" the CP932 text is cut, character by character, to the full bytes8 width before
    // Text8 lays it into a field of that width.
    if (eightBit)
      w.Text8(Cp932Within(t, static_cast<std::size_t>(bytes8)), bytes8);
    else
      w.Text16(t, bytes16);
  }
  void I(int64_t v) { w.Int(v, 5); }  // "%5i"
  void I1(int64_t v) {                // "%5i" and its NUL
    w.Int(v, 5);
    w.Nul();
  }
  void L1(double v) {  // "%16li" of v × 1000 and its NUL
    w.Scaled(v, 16);
    w.Nul();
  }
  // Seven characters with three decimals, the form used below for lengths, heights and loads.
  void F73(double v) { w.Fixed(v, 7, 3); }
  // The NUL after a number that only the UTF-16 layouts write.
  void NulUtf16() {
    if (!eightBit) w.Nul();
  }
};

// Views a fixed char16_t array of the model as text through TextOf, so each field is passed by
// name without spelling out its length.
template <std::size_t N>
std::u16string_view T(const char16_t (&s)[N]) {
  return TextOf(s);
}

// Writes one row of a wall-element table: symbol, tairyoku and gousei scaled, bairitsu in its own
// width, then the two small flags only where the table keeps them, then the name. Mud-wall rows
// have neither flag, brace rows only shindan, facing rows both.
void YousoRow(LayoutWriter& o, const YousoRec& r, bool shindan, bool hyouji) {
  o.Text(T(r.symbol), 10, 5);
  o.w.Scaled(r.tairyoku, 8);
  o.w.Scaled(r.gousei, 8);
  o.w.Scaled(r.bairitsu, 4, 10);
  if (shindan) o.w.Int(r.shindan, 2);
  if (hyouji) o.w.Int(r.hyouji, 2);
  o.Text(T(r.name), 66, 33);
}

// The fields of the current layout from the magic up to
// Houhou2HashiraMode, in "ytb" or "yta" form.
std::vector<uint8_t> BuildYtFamily(const Document& d, bool eightBit) {
  LayoutWriter o;
  o.eightBit = eightBit;
  io::FieldWriter& w = o.w;
  const Model& m = d.model;
  const Settings& s = d.settings;
  const SpecTables& t = d.tables;
  const ViewState& v = d.view;
  const RekkaTextRec& rt = s.RekkaText;
  const RekkaInputRec& ri = s.RekkaInput;

  // The three-letter magic goes with the literal's terminating NUL, since the view is 4 bytes
  // long.
  w.Raw(std::string_view(eightBit ? "yta" : "ytb", 4));

  // Wall-element tables: mud walls 0..5, braces 0..12, facings 0..43.
  for (int i = 0; i < 6; ++i) YousoRow(o, t.TsuchiTable[i], false, false);
  for (int i = 0; i < 13; ++i) YousoRow(o, t.SujiTable[i], true, false);
  for (int i = 0; i < 44; ++i) YousoRow(o, t.MenzaiTable[i], true, true);

  // Grid.
  for (double x : m.ToorishinnX) w.Scaled(x, 8);
  for (double y : m.ToorishinnY) w.Scaled(y, 8);
  for (int32_t k : m.ToorishinnKindX) o.I(k);
  for (int32_t k : m.ToorishinnKindY) o.I(k);
  w.Scaled(m.ModuleSize, 8);

  // Counts: Hashira, Kabe, SpareLineA, Yagiri, YukaRect, YukaShiyouRect,
  // YukaTri, YukaShiyouTri, Moji, Kiso, Sen, SpareLineB.
  for (int p = 0; p < PlanCount; ++p)
    for (int st = 0; st < StoreyCount; ++st)
      for (int n : {m.Hashira.count[p][st], m.Kabe.count[p][st], m.SpareLineA.count[p][st],
                    m.Yagiri.count[p][st], m.YukaRect.count[p][st],
                    m.YukaShiyouRect.count[p][st], m.YukaTri.count[p][st],
                    m.YukaShiyouTri.count[p][st], m.Moji.count[p][st], m.Kiso.count[p][st],
                    m.Sen.count[p][st], m.SpareLineB.count[p][st]})
        o.I(n);

  // Element lines, kind by kind in storage order.
  auto each = [&](const auto& table, auto line) {
    // Walks plan, storey and index in that order, up to each stored count, so the lines match the
    // counts written above; a zero or negative count writes no line. The counts list YukaRect,
    // YukaShiyouRect, YukaTri, YukaShiyouTri, but the lines below go YukaRect, YukaTri,
    // YukaShiyouRect, YukaShiyouTri.
    for (int p = 0; p < PlanCount; ++p)
      for (int st = 0; st < StoreyCount; ++st)
        for (int i = 0; i < table.count[p][st]; ++i) line(table.rec[p][st][i]);
  };
  // The section is packed into one field as sectionX + 16 × sectionY: sectionX 3 and sectionY 2 go
  // as 35.
  each(m.Hashira, [&](const HashiraRec& r) {
    for (int x : {r.reserved, r.x, r.y, r.kind, r.setsu, r.corner, r.species,
                  r.sectionX + 16 * r.sectionY, r.deterioration})
      o.I(x);
  });
  // A wall line: eight integers, the two wing lengths, ten integers of braces, mud and facings,
  // five heights and deterioration, with no NUL of its own in either layout.
  each(m.Kabe, [&](const KabeRec& r) {
    for (int x : {r.reserved, r.x1, r.y1, r.x2, r.y2, r.opening, r.noStrength, r.fitting}) o.I(x);
    o.F73(r.wingStart);
    o.F73(r.wingEnd);
    for (int x : {r.flipInOut, r.flipSide, r.braceKind, r.braceEnd, r.braceCross, r.mudRow,
                  r.facingRowA, r.facingRowB, r.furringA, r.furringB})
      o.I(x);
    for (double x : {r.height, r.braceHeight, r.mudHeight, r.facingHeightA, r.facingHeightB})
      o.F73(x);
    o.I(r.deterioration);
  });
  each(m.SpareLineA, [&](const SpareLineARec& r) {
    for (int x : {r.reserved, r.x1, r.y1, r.x2, r.y2, r.i5, r.i6}) o.I(x);
    o.F73(r.d8);
    o.F73(r.d10);
  });
  each(m.Yagiri, [&](const YagiriRec& r) {
    for (int x : {r.reserved, r.x1, r.y1, r.x2, r.y2, r.weightClass, r.shape}) o.I(x);
    // Yagiri reals take two decimals, not the three of F73.
    for (double x : {r.weight, r.slope, r.height}) w.Fixed(x, 7, 2);
  });
  each(m.YukaRect, [&](const YukaRectRec& r) {
    for (int x : {r.reserved, r.x1, r.y1, r.x2, r.y2, r.specCode, r.outside}) o.I(x);
    o.F73(r.liveLoad);
  });
  each(m.YukaTri, [&](const YukaTriRec& r) {
    for (int x : {r.reserved, r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.specCode, r.outside}) o.I(x);
    o.F73(r.liveLoad);
  });
  each(m.YukaShiyouRect, [&](const YukaShiyouRectRec& r) {
    for (int x : {r.reserved, r.x1, r.y1, r.x2, r.y2, r.code}) o.I(x);
  });
  each(m.YukaShiyouTri, [&](const YukaShiyouTriRec& r) {
    for (int x : {r.reserved, r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.code}) o.I(x);
  });
  each(m.Moji, [&](const MojiRec& r) {
    for (int x : {r.reserved, r.x1, r.y1, r.x2, r.y2}) o.I(x);
    o.Text(T(r.text), 82, 40);
  });
  each(m.Kiso, [&](const KisoRec& r) {
    for (int x : {r.reserved, r.x1, r.y1, r.x2, r.y2, r.kind}) o.I(x);
  });
  each(m.Sen, [&](const SenRec& r) {
    for (int x : {r.reserved, r.x1, r.y1, r.x2, r.y2}) o.I(x);
    for (double x : {r.dx1, r.dy1, r.dx2, r.dy2}) w.Fixed(x, 7, 3, true);
    o.I(r.style);
    // The colour takes eight digits, the widest integer of the line.
    w.Int(r.color, 8);
  });
  each(m.SpareLineB, [&](const SpareLineBRec& r) {
    // SpareLineB alone has no reserved field, so its first value is x1.
    for (int x : {r.x1, r.y1, r.x2, r.y2, r.i4}) o.I(x);
  });

  // A section mark of seven letters and its NUL, 8 bytes.
  w.Raw(std::string_view("[kihon]", 8));

  // Modes.
  for (int x : {v.PlanMode, s.Kaiteiban, s.ShindanHou, s.HitsuyouHouhou, s.BalanceMode, s.Kouhou,
                s.KaikouMode, s.ModeSpare})
    o.I(x);
  // One NUL closes the eight modes, which go as one 40-byte string.
  w.Nul();

  // Settings, first part. Texts of 162 bytes take 81 in "yta".
  auto text162 = [&](std::u16string_view x) { o.Text(x, 162, 81); };
  text162(T(s.ShiAddr));
  text162(T(s.ShiName));
  // Telephone fields take 66 bytes in "ytb" and 17 in "yta".
  o.Text(T(s.ShiTel), 66, 17);
  text162(T(s.ShoAddr));
  text162(T(s.TatemonoMei));
  o.Text(T(s.ShoTel), 66, 17);
  text162(T(s.ShozaAddr));
  text162(T(s.ShozaChiban));
  o.I1(s.TatemonoKouzou);
  o.I1(s.Youto);
  o.Text(T(s.YoutoSonota), 130, 33);
  o.I1(s.Gareiji);
  o.I1(s.Chika);
  for (const auto& x : s.ShunkouDate) o.Text(T(x), 22, 11);
  for (const auto& x : s.ShunkouMonth) o.Text(T(x), 22, 11);
  for (const auto& x : s.ShunkouSpare) o.Text(T(x), 22, 11);
  for (int x : s.ShunkouFumei) o.I1(x);
  for (int x : s.ZouchikuFlag) o.I1(x);
  o.I1(s.Konkouzou);
  // SnowLoad and ChiikiZ go as thousandths in 16 digits, each followed by a NUL.
  o.L1(s.SnowLoad);
  o.L1(s.ChiikiZ);
  for (int x : m.TopStorey) o.I1(x);
  for (int x : m.Koyaura) o.I1(x);
  for (int x : m.Omosa) o.I1(x);
  for (int x : m.PlanSpare) o.I1(x);
  // Written item by item, all plans of one item before the next item.
  for (int item = 0; item < 5; ++item)
    for (int p = 0; p < PlanCount; ++p) o.L1(m.PlanMenseki[item][p]);
  // The two soil classes share one field as Jiban[0] + 8 × Jiban[1]: 2 and 1 go as 10.
  o.I1(s.Jiban[0] + 8 * s.Jiban[1]);
  o.I1(s.KisoKeishiki);
  o.I1(s.KisoKiretsu);
  o.I1(s.KisoAshigatame);
  text162(T(s.KisoMemo));
  text162(T(s.HibiKasho));
  // The HibiGenin values go as one string, and a single NUL closes it.
  for (int x : s.HibiGenin) o.I(x);
  w.Nul();
  text162(T(s.HibiGeninText));
  o.I1(s.KisoKobetsu);
  for (int x : {s.YukaZai, s.YukaHiuchi, s.Fukinuke, s.YukaKobetsu}) o.I(x);
  w.Nul();
  text162(T(rt.YaneShiage));
  o.I1(ri.Yane);
  text162(T(rt.YaneBasho));
  text162(T(rt.YaneJoukyou));
  o.I(ri.Toi);
  o.I(ri.Tatedoi);
  w.Nul();
  text162(T(rt.GaiShitaji));
  text162(T(rt.GaiShiage));
  o.I1(ri.Gaiheki);
  text162(T(rt.GaiBasho));
  text162(T(rt.GaiJoukyou));
  o.I1(ri.Roshutsu);
  o.I1(ri.Balcony);
  text162(T(rt.BalZai));
  o.I1(ri.BalTesuri);
  o.I1(ri.BalSetsugou);
  o.I1(ri.BalHaisui);
  text162(T(rt.NaiShitaji));
  text162(T(rt.NaiShiage));
  o.I1(ri.Naiheki);
  text162(T(rt.NaiBasho));
  o.I1(ri.YokuShiage);
  text162(T(rt.YokuText));
  o.I1(ri.Yoku);
  o.I(ri.YokuTile);
  o.I(ri.YokuOther);
  w.Nul();
  o.I(ri.Yukamen);
  o.I(ri.Rouka);
  w.Nul();
  o.I1(ri.Yukashita);
  // Heights plan by plan, the storey values inside each plan, each with its NUL.
  for (const auto& plan : m.Kaidaka)
    for (double h : plan) o.L1(h);
  for (const auto& plan : m.JuuryouChoice)
    for (int x : plan) o.I1(x);
  // Only the user rows are written: YukaShiyou rows 17..21 and Hiuchi rows 10..14, interleaved row
  // by row, each as a name and its value.
  for (int r = 0; r < 5; ++r) {
    // The values of the user rows go without their NUL in "yta".
    o.Text(T(t.YukaShiyouNames[17 + r]), 66, 32);
    w.Scaled(t.YukaShiyouBai[17 + r], 16);
    o.NulUtf16();
    o.Text(T(t.HiuchiNames[10 + r]), 66, 32);
    w.Scaled(t.HiuchiBai[10 + r], 16);
    o.NulUtf16();
  }
  // Modes and display switches, each with its own NUL; the Show switches and SnowCase come from
  // the view, the rest from the settings.
  for (int x : {s.KaishuRekkaMode, s.SujikaiDirMode, s.NanameKabeMode, s.ToushiMode, s.JushinMode,
                s.KijunTairyokuMode, s.HikinukiMethod, s.KabeBairitsuMode, s.HenshinOptions,
                s.GeyaMode, v.ShowHashiraN, v.ShowYouso, v.ShowKabeTairyoku, v.ShowKaishu,
                v.ShowTakaiKabe, v.ShowTeigenchi, v.ShowOuka, v.ShowKaishuChuui, v.SnowCase})
    o.I1(x);

  // Extension block: per wall "%5i%7.3f", per roof/floor area
  // "%5i%7.3f%7.3f", each with its NUL in "ytb" only.
  each(m.Kabe, [&](const KabeRec& r) {
    // Walls go in the same plan, storey and index order as their lines, so the n-th entry here
    // belongs to the n-th wall line.
    o.I(r.weightClass);
    o.F73(r.weight);
    o.NulUtf16();
  });
  // Shared by both floor kinds, each of which holds weightClass, deadLoad and slope.
  auto extension = [&](const auto& r) {
    o.I(r.weightClass);
    o.F73(r.deadLoad);
    o.F73(r.slope);
    o.NulUtf16();
  };
  // YukaRect entries come before YukaTri, as in the element lines.
  each(m.YukaRect, extension);
  each(m.YukaTri, extension);

  // Settings, second part, up to Houhou2HashiraMode.
  for (const auto& part : s.UnitLoadTable)
    for (double x : part) {
      // Unit loads go as whole numbers of five characters.
      w.Fixed(x, 5, 0);
      o.NulUtf16();
    }
  // A third pass over the floor kinds, again rectangles before triangles, this time for the added
  // load.
  auto added = [&](const auto& r) {
    o.F73(r.addedLoad);
    o.NulUtf16();
  };
  each(m.YukaRect, added);
  each(m.YukaTri, added);
  o.I(s.TeiSuffix);
  o.I(s.HijuutakuFlag);
  w.Nul();
  text162(T(s.HijuutakuYouto));
  o.I1(s.OptionKaberyou);
  o.I1(s.ManualYukamenFlag);
  for (int p = 0; p < PlanCount; ++p)
    for (int st = 0; st < StoreyCount; ++st) {
      // For each plan and storey, the manual floor area and then its four regions.
      o.L1(s.YukamenManual[p][st]);
      for (int r = 0; r < 4; ++r) o.L1(s.YukamenRegionManual[r][p][st]);
    }
  for (int x : {s.OptionKenshouhou, s.ShinRekkado, s.YuukaikouMode, s.Teigen2knMode,
                s.MukaikouMode, s.ToorishinnNameBase, s.Houhou2HashiraMode})
    o.I1(x);
  return w.Take();
}

// Drops UTF-16 units from the end until the CP932 form is at most `bytes`, then stores the shorter
// text back, so the "yta" writer finds nothing left to cut. For example, a name of 20 家 (40 bytes)
// fitted to 31 keeps 15 家 (30 bytes).
template <std::size_t N>
void FitText(char16_t (&s)[N], std::size_t bytes) {
  std::u16string t(TextOf(s));
  while (Cp932FromU16(t).size() > bytes) t.pop_back();
  CopyText(s, t);
}

// ---- 2004 files ------------------------------------------------------------------

// Writes the fields of a 2004 file: each ends with its NUL inside its width.
struct OldWriter {
  io::FieldWriter w;
  // The map where Mark records field offsets; when it is null, nothing is recorded.
  FieldOffsets* offsets = nullptr;

  // Stores under `name` the number of bytes written so far, which is the offset of the next field;
  // a name marked twice keeps the later offset.
  void Mark(const std::string& name) {
    if (offsets) (*offsets)[name] = w.size();
  }
  void I(int64_t v) {  // "%5i" and its NUL: 6 bytes
    w.Int(v, 5);
    w.Nul();
  }
  // {1, 2} gives ten digits and one NUL, 11 bytes.
  void Is(std::initializer_list<int64_t> v) {  // n "%5i" as one string: 5n + 1
    for (int64_t x : v) w.Int(x, 5);
    w.Nul();
  }
  void R(double v) {  // "%16li" of v × 1000 and its NUL: 17 bytes
    w.Scaled(v, 16);
    w.Nul();
  }
  // A text of at most bytes − 1 bytes of CP932 and its NUL.
  void Text(std::u16string_view t, int bytes) {
    // The text is cut one byte short of the width so the NUL always fits: a width of 81 holds at
    // most 80 bytes of text.
    w.Text8(Cp932Within(t, static_cast<std::size_t>(bytes - 1)), bytes);
  }
  // Unused fields: nines, so a field read out of place cannot go unseen.
  void Noise(int count, int width) {
    // Each field is width − 1 nines and a NUL, so Noise(2, 17) writes 34 bytes.
    for (int i = 0; i < count; ++i) {
      w.Raw(std::string(static_cast<std::size_t>(width - 1), '9'));
      w.Nul();
    }
  }
};

// Writes the grid in the same order in both old layouts: X then Y positions in thousandths, their
// kinds, then the module, each part marked for the tests.
void OldGridFields(OldWriter& o, const OldGrid& g) {
  o.Mark("GridX");
  for (double x : g.x) o.R(x);
  o.Mark("GridY");
  for (double y : g.y) o.R(y);
  o.Mark("KindX");
  for (int k : g.kindX) o.I(k);
  o.Mark("KindY");
  for (int k : g.kindY) o.I(k);
  o.Mark("Module");
  o.R(g.module);
}

// For each plan and storey, one string of the counts of the given kinds, five digits each, closed
// by a NUL: nine kinds make 46 bytes.
void OldCounts(OldWriter& o, const OldElements& e, std::initializer_list<int> kinds) {
  o.Mark("Counts");
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s) {
      for (int kind : kinds) o.w.Int(static_cast<int64_t>(e.lines[kind][p][s].size()), 5);
      o.w.Nul();
    }
}

// Element lines, kinds in the order given: each line its "%5i" values (a
// text line its four coordinates and a 31-byte text field, a free line
// its four coordinates, the .ty2 reals, "%1i%8i") and one NUL.
void OldLines(OldWriter& o, const OldElements& e, std::initializer_list<int> kinds, bool ty2) {
  o.Mark("Lines");
  for (int kind : kinds)
    for (int p = 0; p < PlanCount; ++p)
      for (int s = 0; s < StoreyCount; ++s)
        for (const OldLine& l : e.lines[kind][p][s]) {
          // A text line keeps the CP932 bytes of OldLine::text as given, and no NUL is written
          // here; the 31-byte text field ends the line.
          if (kind == EK_Moji) {
            for (int i = 0; i < 4; ++i) o.w.Int(l.ints.at(i), 5);
            o.w.Text8(l.text, 31);
          } else if (kind == EK_Sen) {
            for (int i = 0; i < 4; ++i) o.w.Int(l.ints.at(i), 5);
            if (ty2)
              for (double x : l.reals) o.w.Fixed(x, 7, 3);
            o.w.Int(l.ints.at(4), 1);
            o.w.Int(l.ints.at(5), 8);
            o.w.Nul();
          } else {
            // Every other kind writes all its integers, however many, then one NUL.
            for (int32_t x : l.ints) o.w.Int(x, 5);
            o.w.Nul();
          }
        }
}

}  // namespace

// The two current layouts differ only in eightBit.
std::vector<uint8_t> BuildYtbFile(const Document& d) { return BuildYtFamily(d, false); }
std::vector<uint8_t> BuildYtaFile(const Document& d) { return BuildYtFamily(d, true); }

// Shortens in place every text the "yta" writer cuts, to the CP932 bytes its field keeps, one byte
// fewer when withNul. Only the Moji records within each count are touched.
void FitTextsToYta(Document& d, bool withNul) {
  const std::size_t nul = withNul ? 1 : 0;
  Settings& s = d.settings;
  SpecTables& t = d.tables;
  // The stored rows: mud walls 0..5, braces 0..12, facings 0..43.
  auto rows = [nul](YousoRec* table, int n) {
    for (int i = 0; i < n; ++i) {
      // Symbols are fitted to 4 bytes and names to 32, less the NUL when asked.
      FitText(table[i].symbol, 4 - nul);
      FitText(table[i].name, 32 - nul);
    }
  };
  rows(t.TsuchiTable, 6);
  rows(t.SujiTable, 13);
  rows(t.MenzaiTable, 44);
  for (int p = 0; p < PlanCount; ++p)
    for (int st = 0; st < StoreyCount; ++st)
      for (int i = 0; i < d.model.Moji.count[p][st]; ++i)
        FitText(d.model.Moji.rec[p][st][i].text, 40 - nul);
  // The 162-byte texts of BuildYtFamily, which keep 81 bytes in "yta".
  for (auto* x : {&s.ShiAddr, &s.ShiName, &s.ShoAddr, &s.TatemonoMei, &s.ShozaAddr,
                  &s.ShozaChiban, &s.KisoMemo, &s.HibiKasho, &s.HibiGeninText, &s.HijuutakuYouto,
                  &s.RekkaText.YaneShiage, &s.RekkaText.YaneBasho, &s.RekkaText.YaneJoukyou,
                  &s.RekkaText.GaiShitaji, &s.RekkaText.GaiShiage, &s.RekkaText.GaiBasho,
                  &s.RekkaText.GaiJoukyou, &s.RekkaText.BalZai, &s.RekkaText.NaiShitaji,
                  &s.RekkaText.NaiShiage, &s.RekkaText.NaiBasho, &s.RekkaText.YokuText})
    FitText(*x, 81 - nul);
  FitText(s.ShiTel, 17 - nul);
  FitText(s.ShoTel, 17 - nul);
  FitText(s.YoutoSonota, 33 - nul);
  for (int i = 0; i < 4; ++i) {
    FitText(s.ShunkouDate[i], 11 - nul);
    FitText(s.ShunkouMonth[i], 11 - nul);
    FitText(s.ShunkouSpare[i], 11 - nul);
  }
  for (int r = 0; r < 5; ++r) {
    FitText(t.YukaShiyouNames[17 + r], 32 - nul);
    FitText(t.HiuchiNames[10 + r], 32 - nul);
  }
}

// Builds a .ty0 file: the magic, settings mixed with nine-filled unused fields, the grid, the
// counts and lines of nine kinds, and a nine-filled tail. Field sizes follow OldWriter, and each
// Mark lets a test find its field.
std::vector<uint8_t> BuildTy0File(const Document& house, const OldGrid& grid,
                                  const OldElements& elements, FieldOffsets* offsets) {
  const Settings& s = house.settings;
  const Model& m = house.model;
  const RekkaTextRec& rt = s.RekkaText;
  const RekkaInputRec& ri = s.RekkaInput;
  OldWriter o;
  o.offsets = offsets;
  // .ty0 and .ty2 files share the magic "yt8" and its NUL.
  o.w.Raw(std::string_view("yt8", 4));
  o.Mark("ShiAddr");
  o.Text(T(s.ShiAddr), 81);
  o.Mark("ShiName");
  o.Text(T(s.ShiName), 81);
  o.Mark("ShiTel");
  o.Text(T(s.ShiTel), 17);
  o.Noise(1, 17);
  o.Mark("YoutoSonota");
  o.Text(T(s.YoutoSonota), 33);
  // The comma operator only chains the calls; each one writes its fields in turn.
  o.Noise(1, 81), o.Noise(1, 33), o.Noise(1, 81), o.Noise(2, 17), o.Noise(2, 33);
  o.Noise(1, 81), o.Noise(3, 11);
  o.Mark("ShozaAddr");
  o.Text(T(s.ShozaAddr), 81);
  o.Mark("TopStorey");
  for (int x : m.TopStorey) o.I(x);
  o.Noise(1, 6), o.Noise(6, 81);
  o.Mark("Omosa");
  for (int x : m.Omosa) o.I(x);
  o.Noise(6, 6);
  o.Mark("ShunkouDate");
  for (const auto& x : s.ShunkouDate) o.Text(T(x), 11);
  o.Mark("ShunkouMonth");
  for (const auto& x : s.ShunkouMonth) o.Text(T(x), 11);
  o.Mark("ShunkouSpare");
  for (const auto& x : s.ShunkouSpare) o.Text(T(x), 11);
  o.Mark("ShunkouFumei");
  for (int x : s.ShunkouFumei) o.I(x);
  o.Mark("ZouchikuFlag");
  for (int x : s.ZouchikuFlag) o.I(x);
  o.Mark("PlanMenseki");
  for (int item = 0; item < 5; ++item)
    for (int p = 0; p < PlanCount; ++p) o.R(m.PlanMenseki[item][p]);
  o.Mark("Youto");
  o.I(s.Youto);
  o.Noise(1, 6);
  o.Mark("ChiikiZ");
  o.R(s.ChiikiZ);
  o.Noise(1, 17);
  o.Mark("SnowLoad");
  o.R(s.SnowLoad);
  o.Noise(12, 11), o.Noise(4, 81), o.Noise(5, 6);
  o.Mark("Jiban");
  // Only the first soil class goes to .ty0, written as it is; Jiban[1] is not packed in.
  o.I(s.Jiban[0]);
  o.Noise(4, 81), o.Noise(1, 6), o.Noise(1, 81), o.Noise(1, 16);
  o.Mark("KisoKeishiki");
  o.I(s.KisoKeishiki);
  o.I(s.KisoKiretsu);
  o.I(s.KisoAshigatame);
  o.Mark("KisoMemo");
  o.Text(T(s.KisoMemo), 81);
  o.Text(T(s.HibiKasho), 81);
  o.Mark("HibiGenin");
  // The first three HibiGenin values as one 16-byte string.
  o.Is({s.HibiGenin[0], s.HibiGenin[1], s.HibiGenin[2]});
  o.Mark("HibiGeninText");
  o.Text(T(s.HibiGeninText), 81);
  o.Mark("YukaZai");
  o.I(s.YukaZai);
  o.Noise(1, 81);
  o.Mark("YaneShiage");
  o.Text(T(rt.YaneShiage), 81);
  o.Mark("Yane");
  o.I(ri.Yane);
  o.Mark("YaneBasho");
  o.Text(T(rt.YaneBasho), 81);
  o.Text(T(rt.YaneJoukyou), 81);
  o.Mark("Toi");
  o.Is({ri.Toi, ri.Tatedoi});
  o.Mark("GaiShitaji");
  o.Text(T(rt.GaiShitaji), 81);
  o.Text(T(rt.GaiShiage), 81);
  o.Mark("Gaiheki");
  o.I(ri.Gaiheki);
  o.Mark("GaiBasho");
  o.Text(T(rt.GaiBasho), 81);
  o.Text(T(rt.GaiJoukyou), 81);
  o.Mark("Roshutsu");
  o.I(ri.Roshutsu);
  o.I(ri.Balcony);
  o.I(ri.BalTesuri);
  o.Mark("BalZai");
  o.Text(T(rt.BalZai), 81);
  o.Mark("BalHaisui");
  o.I(ri.BalHaisui);
  o.Mark("NaiShitaji");
  o.Text(T(rt.NaiShitaji), 81);
  o.Text(T(rt.NaiShiage), 81);
  o.Mark("Naiheki");
  o.I(ri.Naiheki);
  o.Mark("NaiBasho");
  o.Text(T(rt.NaiBasho), 81);
  o.Mark("YokuText");
  o.Text(T(rt.YokuText), 81);
  o.Mark("YokuShiage");
  o.I(ri.YokuShiage);
  o.I(ri.Yoku);
  o.Mark("YokuTile");
  o.Is({ri.YokuTile, ri.YokuOther});
  o.Mark("Yukamen");
  o.Is({ri.Yukamen, ri.Rouka});
  o.Mark("Koyaura");
  // Only the first plan's Koyaura is written.
  o.I(m.Koyaura[0]);
  o.Noise(2, 81), o.Noise(1, 6), o.Noise(1, 81), o.Noise(1, 16), o.Noise(1, 81);
  o.Mark("Yukashita");
  // Nines fill the last two places of this four-value string.
  o.Is({ri.Yukashita, s.YukaHiuchi, 9999, 9999});
  o.Noise(1, 21), o.Noise(17, 257);
  OldGridFields(o, grid);
  // Counts list YukaShiyouRect before YukaTri.
  OldCounts(o, elements,
            {EK_Hashira, EK_Kabe, EK_YukaRect, EK_YukaShiyouRect, EK_YukaTri, EK_YukaShiyouTri,
             EK_Moji, EK_Kiso, EK_Sen});
  // The lines put YukaTri before YukaShiyouRect, unlike the counts above, and carry no .ty2 reals.
  OldLines(o, elements,
           {EK_Hashira, EK_Kabe, EK_YukaRect, EK_YukaTri, EK_YukaShiyouRect, EK_YukaShiyouTri,
            EK_Moji, EK_Kiso, EK_Sen},
           false);
  o.Mark("Tail");
  o.Noise(13, 11), o.Noise(1, 6), o.Noise(1, 81), o.Noise(1, 6), o.Noise(1, 257);
  o.Noise(10, 81), o.Noise(8, 257);
  // End marks the total length of the file.
  o.Mark("End");
  return o.w.Take();
}

// Builds a .ty2 file: the magic, ten facing rows, the grid, and the counts and lines of ten kinds
// with their reals. Then come the mode line, the settings, a long run of unused fields and, at the
// very end, the storey heights.
std::vector<uint8_t> BuildTy2File(const Document& house, const OldGrid& grid,
                                  const OldElements& elements,
                                  const std::array<OldFacingRow, 10>& facingRows,
                                  const std::array<int32_t, 3>& modeLine, FieldOffsets* offsets) {
  const Settings& s = house.settings;
  const Model& m = house.model;
  const RekkaTextRec& rt = s.RekkaText;
  const RekkaInputRec& ri = s.RekkaInput;
  OldWriter o;
  o.offsets = offsets;
  o.w.Raw(std::string_view("yt8", 4));
  o.Mark("FacingRows");
  // Each facing row is a 5-byte symbol, three 17-byte reals and a 23-byte label, 79 bytes in all;
  // symbol and label go as the CP932 bytes given.
  for (const OldFacingRow& r : facingRows) {
    o.w.Text8(r.symbol, 5);
    o.R(r.tairyoku);
    o.R(r.gousei);
    o.R(r.bairitsu);
    o.w.Text8(r.label, 23);
  }
  OldGridFields(o, grid);
  OldCounts(o, elements,
            {EK_Hashira, EK_Kabe, EK_YukaRect, EK_YukaShiyouRect, EK_YukaTri, EK_YukaShiyouTri,
             EK_Moji, EK_Kiso, EK_Sen, EK_SpareLineB});
  OldLines(o, elements,
           {EK_Hashira, EK_Kabe, EK_YukaRect, EK_YukaTri, EK_YukaShiyouRect, EK_YukaShiyouTri,
            EK_Moji, EK_Kiso, EK_Sen, EK_SpareLineB},
           true);
  o.Mark("Mode");
  // The mode line is three integers in one 16-byte string.
  o.Is({modeLine[0], modeLine[1], modeLine[2]});
  o.Mark("Settings");
  o.Text(T(s.ShiAddr), 81);
  o.Text(T(s.ShiName), 81);
  o.Text(T(s.ShiTel), 17);
  o.Text(T(s.ShoAddr), 81);
  o.Text(T(s.TatemonoMei), 81);
  o.Text(T(s.ShoTel), 17);
  o.Text(T(s.ShozaAddr), 81);
  o.Text(T(s.ShozaChiban), 81);
  o.I(s.TatemonoKouzou);
  o.I(s.Youto);
  o.Text(T(s.YoutoSonota), 33);
  o.I(s.Gareiji);
  o.I(s.Chika);
  for (const auto& x : s.ShunkouDate) o.Text(T(x), 11);
  for (const auto& x : s.ShunkouMonth) o.Text(T(x), 11);
  for (const auto& x : s.ShunkouSpare) o.Text(T(x), 11);
  for (int x : s.ShunkouFumei) o.I(x);
  for (int x : s.ZouchikuFlag) o.I(x);
  o.I(s.Konkouzou);
  // SnowLoad comes before ChiikiZ here, the reverse of .ty0.
  o.R(s.SnowLoad);
  o.R(s.ChiikiZ);
  for (int x : m.TopStorey) o.I(x);
  for (int x : m.Koyaura) o.I(x);
  for (int x : m.Omosa) o.I(x);
  for (int x : m.PlanSpare) o.I(x);
  for (int item = 0; item < 5; ++item)
    for (int p = 0; p < PlanCount; ++p) o.R(m.PlanMenseki[item][p]);
  o.Noise(1, 81), o.Noise(3, 11);
  // Only the first soil class, as in .ty0.
  o.I(s.Jiban[0]);
  o.Noise(3, 81), o.Noise(1, 6), o.Noise(1, 81), o.Noise(1, 16);
  o.I(s.KisoKeishiki);
  o.I(s.KisoKiretsu);
  o.I(s.KisoAshigatame);
  o.Text(T(s.KisoMemo), 81);
  o.Text(T(s.HibiKasho), 81);
  o.Is({s.HibiGenin[0], s.HibiGenin[1], s.HibiGenin[2]});
  o.Text(T(s.HibiGeninText), 81);
  o.I(s.KisoKobetsu);
  o.Noise(1, 6), o.Noise(1, 21), o.Noise(1, 16);
  o.Is({s.YukaZai, s.YukaHiuchi, s.Fukinuke, s.YukaKobetsu});
  o.Text(T(rt.YaneShiage), 81);
  o.I(ri.Yane);
  o.Text(T(rt.YaneBasho), 81);
  o.Text(T(rt.YaneJoukyou), 81);
  o.Is({ri.Toi, ri.Tatedoi});
  o.Text(T(rt.GaiShitaji), 81);
  o.Text(T(rt.GaiShiage), 81);
  o.I(ri.Gaiheki);
  o.Text(T(rt.GaiBasho), 81);
  o.Text(T(rt.GaiJoukyou), 81);
  o.I(ri.Roshutsu);
  o.I(ri.Balcony);
  o.Text(T(rt.BalZai), 81);
  o.I(ri.BalTesuri);
  o.I(ri.BalSetsugou);
  o.I(ri.BalHaisui);
  o.Text(T(rt.NaiShitaji), 81);
  o.Text(T(rt.NaiShiage), 81);
  o.I(ri.Naiheki);
  o.Text(T(rt.NaiBasho), 81);
  o.I(ri.YokuShiage);
  o.Text(T(rt.YokuText), 81);
  o.I(ri.Yoku);
  o.Is({ri.YokuTile, ri.YokuOther});
  o.Is({ri.Yukamen, ri.Rouka});
  o.I(ri.Yukashita);
  // From here on every field is nines, up to Kaidaka.
  o.Mark("Unused");
  o.Noise(1, 6), o.Noise(1, 81), o.Noise(1, 6), o.Noise(1, 257), o.Noise(12, 81);
  o.Noise(1, 17), o.Noise(13, 11), o.Noise(4, 81), o.Noise(4, 6), o.Noise(1, 11);
  o.Noise(1, 16), o.Noise(24, 257), o.Noise(6, 81), o.Noise(1, 6), o.Noise(1, 11);
  o.Noise(2, 81), o.Noise(2, 17), o.Noise(1, 11), o.Noise(2, 81), o.Noise(2, 17);
  o.Noise(1, 6), o.Noise(1, 17), o.Noise(3, 11), o.Noise(5, 257);
  for (int i = 0; i < 4; ++i) o.Noise(1, 6), o.Noise(3, 257);
  o.Noise(12, 6), o.Noise(4, 257), o.Noise(24, 11), o.Noise(32, 6), o.Noise(1, 31);
  o.Noise(7, 6), o.Noise(1, 41), o.Noise(2, 6), o.Noise(1, 26), o.Noise(1, 16);
  o.Noise(1, 11), o.Noise(1, 21), o.Noise(1, 16), o.Noise(2, 21);
  o.Mark("Kaidaka");
  // Kaidaka plan by plan, each storey height as a 17-byte real.
  for (const auto& plan : m.Kaidaka)
    for (double h : plan) o.R(h);
  o.Mark("End");
  return o.w.Take();
}

// ---- Fixture houses -----------------------------------------------------------

std::unique_ptr<Document> SmallYtHouse() {
  // A full house from FillFullHouse with argument 1, its texts fitted so the "yta" layout keeps
  // them whole.
  auto d = NewDocument();
  FillFullHouse(*d, 1);
  FitTextsToYta(*d);
  return d;
}

OldGrid SmallOldGrid() {
  OldGrid g;
  for (int j = 0; j < 100; ++j) {
    // Each position is j × 0.91 computed afresh, not summed, so no error builds up along the grid.
    g.x[j] = 0.91 * j;
    g.y[j] = 0.91 * j;
    // Kinds cycle 0, 1, 2, with the Y kinds one step ahead.
    g.kindX[j] = j % 3;
    g.kindY[j] = (j + 1) % 3;
  }
  g.module = 0.91;
  return g;
}

OldElements SmallTy0Elements() {
  OldElements e;
  // Add takes the kind, plan, storey and the line's integers; a .ty0 column has four integers and
  // a wall eleven.
  e.Add(EK_Hashira, 0, 0, {12, 7, 2, 5});
  e.Add(EK_Kabe, 0, 0, {10, 10, 12, 10, 1, 139, 24, 25, 99, 37, 99});
  e.Add(EK_Kabe, 1, 1, {0, 0, 0, 2, 0, 7, 46, 56, 99, 0x1B, 99});
  e.Add(EK_YukaRect, 0, 1, {0, 0, 10, 10, 3});
  e.Add(EK_YukaTri, 2, 0, {0, 0, 10, 0, 0, 10, 4});
  e.Add(EK_YukaShiyouRect, 0, 1, {1, 1, 9, 9, 5});
  e.Add(EK_YukaShiyouTri, 0, 1, {1, 1, 9, 1, 1, 9, 1});
  // The text field gets the CP932 bytes of the text, leading spaces included.
  e.Add(EK_Moji, 1, 0, {3, 4, 3, 4}).text = Cp932FromU16(u"  居間 和室");
  e.Add(EK_Kiso, 0, 0, {0, 0, 10, 0, 2});
  // The free line's last two values are the one-digit style and the eight-digit colour.
  e.Add(EK_Sen, 2, 2, {5, 5, 20, 5, 3, 255});
  return e;
}

OldElements SmallTy2Elements() {
  OldElements e;
  // In .ty2, column and wall lines take one integer more than in .ty0.
  e.Add(EK_Hashira, 0, 0, {12, 7, 2, 5, 99});
  e.Add(EK_Kabe, 0, 0, {10, 10, 12, 10, 9, 163, 9, 10, 99, 137, 99, 99});
  e.Add(EK_Kabe, 1, 2, {0, 0, 0, 2, 14, 64, 58, 69, 99, 2, 99, 99});
  e.Add(EK_YukaRect, 0, 1, {0, 0, 10, 10, 3});
  e.Add(EK_YukaTri, 2, 0, {0, 0, 10, 0, 0, 10, 4});
  e.Add(EK_YukaShiyouRect, 0, 1, {1, 1, 9, 9, 17 * 32 + 9});
  e.Add(EK_YukaShiyouTri, 0, 1, {1, 1, 9, 1, 1, 9, 9});
  e.Add(EK_Moji, 1, 0, {3, 4, 3, 4}).text = Cp932FromU16(u"玄関");
  e.Add(EK_Kiso, 0, 0, {0, 0, 10, 0, 1});
  // The .ty2 free line carries four reals, one of them negative.
  e.Add(EK_Sen, 2, 2, {5, 5, 20, 5, 1, 123456}).reals = {0.5, -1.25, 2.0, 0.0};
  // SpareLineB lines appear only in .ty2, whose counts list that kind.
  e.Add(EK_SpareLineB, 1, 1, {1, 2, 3, 4, 7});
  return e;
}

std::array<OldFacingRow, 10> SmallFacingRows() {
  std::array<OldFacingRow, 10> rows;
  for (int i = 0; i < 10; ++i) {
    // Symbols run U0..U9, tairyoku 1..10, gousei 100.5..109.5 and bairitsu 0, 0.5 … 4.5.
    rows[i].symbol = std::string("U").append(std::to_string(i));
    rows[i].tairyoku = 1.0 + i;
    rows[i].gousei = 100.5 + i;
    rows[i].bairitsu = 0.5 * i;
    // Labels are the CP932 bytes of 面材 followed by the digit.
    rows[i].label = Cp932FromU16(u"面材") + std::to_string(i);
  }
  return rows;
}

OldGrid ManyLinesOldGrid() {
  OldGrid g;
  for (int j = 1; j < 100; ++j) {
    // Before line kManyLinesX, X steps alternate 0.91 (odd j) and 0.455 (even j); from that line
    // on, every step is 0.91. Positions are running sums, so rounding errors add up: x[2] is x[0]
    // + 0.91 + 0.455.
    g.x[j] = g.x[j - 1] + (j < kManyLinesX ? (j % 2 == 1 ? 0.91 : 0.455) : 0.91);
    g.y[j] = g.y[j - 1] + 0.91;
  }
  for (int j = 0; j < 100; ++j) {
    g.kindX[j] = j % 2;
    // Y lines of kind 0 every third line, kind 2 between them.
    g.kindY[j] = j % 3 == 0 ? 0 : 2;
  }
  g.module = 0.91;
  return g;
}

std::unique_ptr<Document> ManyLinesHouse() {
  // Only the top storeys and floor areas differ from a new house.
  auto d = NewDocument();
  for (int& top : d->model.TopStorey) top = 1;
  for (int p = 0; p < PlanCount; ++p) {
    d->model.PlanMenseki[0][p] = 359.45;
    d->model.PlanMenseki[1][p] = 359.45;
    d->model.PlanMenseki[2][p] = 359.45;
    // Item 4 is twice items 0..2; item 3 stays as NewDocument left it.
    d->model.PlanMenseki[4][p] = 718.9;
  }
  return d;
}

OldElements ManyLinesElements(bool ty2) {
  OldElements e;
  constexpr int kLastX = kManyLinesX - 1, kDepth = 8;
  // Two storeys, both in plan 0, built alike.
  for (int s = 0; s < 2; ++s) {
    // Columns at both ends of every X line.
    for (int j = 0; j <= kLastX; ++j)
      for (int y : {0, kDepth}) {
        std::vector<int32_t> c = {j, y, 0, 5};
        // A .ty2 column takes a fifth integer.
        if (ty2) c.push_back(0);
        e.Add(EK_Hashira, 0, s, c);
      }
    // Walls along both long sides but in every fourth bay, every third of
    // them with wing walls of a quarter (.ty0: wing code 3), and along two
    // X lines of three with braces of two kinds in turn: line loads that
    // differ from line to line.
    auto wall = [&](int x1, int y1, int x2, int y2, bool other, bool wings) {
      if (ty2)
        e.Add(EK_Kabe, 0, s, {x1, y1, x2, y2, 0, other ? 3 * 12 + 3 : 163, 9, 10, 0, 2, 0, 0});
      else
        e.Add(EK_Kabe, 0, s, {x1, y1, x2, y2, 0, other ? 7 : 139, 24, 25, 0, wings ? 3 : 0, 0});
    };
    for (int j = 0; j < kLastX; ++j)
      for (int y : {0, kDepth})
        if (j % 4 != 3) wall(j, y, j + 1, y, false, j % 3 == 0);
    // Cross walls go on every X line except 1, 4, …, 55, which is 39 of the 58; the brace kind
    // switches with the parity of the line.
    for (int j = 0; j <= kLastX; ++j)
      if (j % 3 != 1) wall(j, 0, j, kDepth, j % 2 == 0, false);
    // The roof or floor over the whole storey, the floor boards (屋根床仕様)
    // in strips of two bays (old codes 0, 1 and 2 in turn).
    e.Add(EK_YukaRect, 0, s, {0, 0, kLastX, kDepth, s == 0 ? 3 : 4});
    for (int j = 0; j < kLastX; j += 2) {
      const int code = ty2 ? (j / 2 % 2 == 0 ? 9 : 17 * 32 + 9) : j / 2 % 3;
      e.Add(EK_YukaShiyouRect, 0, s, {j, 0, std::min(j + 2, kLastX), kDepth, code});
    }
  }
  return e;
}

// Makes the seeds: an empty and a small house for each format, then cases the current layout
// stores otherwise, then the many-lines house in .ty0 and .ty2.
std::vector<SeedFile> OldLayoutSeeds() {
  std::vector<SeedFile> seeds;
  auto empty = NewDocument();
  auto small = SmallYtHouse();
  seeds.push_back({"ytb", "seed_empty_house.ytb", BuildYtbFile(*empty)});
  seeds.push_back({"ytb", "seed_small_house.ytb", BuildYtbFile(*small)});
  seeds.push_back({"yta", "seed_empty_house.yta", BuildYtaFile(*empty)});
  seeds.push_back({"yta", "seed_small_house.yta", BuildYtaFile(*small)});
  const OldGrid grid = SmallOldGrid();
  // The empty .ty0 and .ty2 seeds carry the small grid but no element lines.
  seeds.push_back({"ty0", "seed_empty_house.ty0", BuildTy0File(*empty, grid, OldElements{})});
  seeds.push_back({"ty0", "seed_small_house.ty0", BuildTy0File(*small, grid, SmallTy0Elements())});
  seeds.push_back({"ty2", "seed_empty_house.ty2",
                   BuildTy2File(*empty, grid, OldElements{}, SmallFacingRows(), {0, 0, 0})});
  seeds.push_back({"ty2", "seed_small_house.ty2",
                   BuildTy2File(*small, grid, SmallTy2Elements(), SmallFacingRows(), {0, 1, 2})});
  // What the current layout keeps otherwise: a soil class past the three
  // of the radios, and a facing row's 壁倍率 in thousandths.
  auto soft = SmallYtHouse();
  soft->settings.Jiban[0] = 9;
  seeds.push_back({"ty0", "seed_soil_class_9.ty0", BuildTy0File(*soft, grid, SmallTy0Elements())});
  // The .ty0 seed is already built, so this change reaches only the .ty2 seed.
  soft->settings.Jiban[0] = 10;
  std::array<OldFacingRow, 10> rows = SmallFacingRows();
  // R writes 1.234 as 1234 thousandths.
  rows[1].bairitsu = 1.234;
  seeds.push_back({"ty2", "seed_soil_class_10_bairitsu_1234.ty2",
                   BuildTy2File(*soft, grid, SmallTy2Elements(), rows, {0, 1, 2})});
  // Grid positions that the old millimetres and 45.5 m add up to with a
  // rounding error, under a house that computes with every one of them.
  auto many = ManyLinesHouse();
  seeds.push_back({"ty0", "seed_many_grid_lines.ty0",
                   BuildTy0File(*many, ManyLinesOldGrid(), ManyLinesElements(false))});
  // Mode line {0, 1, 1}, unlike the {0, 1, 2} of the small seed.
  seeds.push_back({"ty2", "seed_many_grid_lines.ty2",
                   BuildTy2File(*many, ManyLinesOldGrid(), ManyLinesElements(true),
                                SmallFacingRows(), {0, 1, 1})});
  return seeds;
}

}  // namespace vk::test
