// The empty house's file, byte for byte, against a golden image built
// here from the layout's tables: block order, field formats and widths,
// which fields carry a NUL, and where the marker and every block start.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "model/datafile.h"
#include "model/text.h"
#include "support/full_house.h"

namespace vk {
namespace {

// printf of the layout's formats, written independently of the writer.
struct Golden {
  std::string b;

  void Fmt(const char* fmt, long v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    b += buf;
  }
  void I5(long v) { Fmt("%5ld", v); }
  // "%<w>li" of the integer part of v × scale + 0.5; a negative value
  // rounds away from zero (− 0.5) so that it reads back as itself.
  void L(double v, int w, int scale = 1000) {
    char buf[64];
    const double x = v * scale;
    std::snprintf(buf, sizeof buf, "%*ld", w, static_cast<long>(x >= 0 ? x + 0.5 : x - 0.5));
    b += buf;
  }
  void F(const char* fmt, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    b += buf;
  }
  void Nul() { b.push_back('\0'); }
  // UTF-16LE, the first bytes/2 units, zeros after the text.
  void T(std::u16string_view s, int bytes) {
    int n = 0;
    for (; n < static_cast<int>(s.size()) && n < bytes / 2; ++n) {
      b.push_back(static_cast<char>(s[n] & 0xff));
      b.push_back(static_cast<char>(s[n] >> 8));
    }
    b.append(bytes - 2 * n, '\0');
  }
};

std::string GoldenEmptyHouse(const Document& d) {
  const Settings& s = d.settings;
  const Model& m = d.model;
  const SpecTables& t = d.tables;
  Golden g;
  g.b.append("ytc", 4);  // with its NUL

  // YousoTableBlock.
  auto row = [&](const YousoRec& r, int flags) {
    g.T(TextOf(r.symbol), 10);
    g.L(r.tairyoku, 8);
    g.L(r.gousei, 8);
    g.L(r.bairitsu, 4, 10);
    if (flags >= 1) g.Fmt("%2ld", r.shindan);
    if (flags >= 2) g.Fmt("%2ld", r.hyouji);
    g.T(TextOf(r.name), 66);
  };
  for (int i = 0; i < 6; ++i) row(t.TsuchiTable[i], 0);
  for (int i = 0; i < 13; ++i) row(t.SujiTable[i], 1);
  for (int i = 0; i < 44; ++i) row(t.MenzaiTable[i], 2);
  EXPECT_EQ(g.b.size(), 4u + 6250u);

  // GridBlock.
  for (double x : m.ToorishinnX) g.L(x, 8);
  for (double y : m.ToorishinnY) g.L(y, 8);
  for (int k : m.ToorishinnKindX) g.I5(k);
  for (int k : m.ToorishinnKindY) g.I5(k);
  g.L(m.ModuleSize, 8);
  EXPECT_EQ(g.b.size(), 4u + 6250u + 5208u);

  // ElementCountBlock: nine lines of twelve zeros. No ElementBlock.
  for (int line = 0; line < 9 * 12; ++line) g.I5(0);
  EXPECT_EQ(g.b.size(), 12002u);

  g.b.append("[kihon]", 8);

  // ModeBlock.
  for (long v :
       {long{d.view.PlanMode}, long{s.Kaiteiban}, long{s.ShindanHou}, long{s.HitsuyouHouhou},
        long{s.BalanceMode}, long{s.Kouhou}, long{s.KaikouMode}, long{s.ModeSpare}})
    g.I5(v);
  g.Nul();
  EXPECT_EQ(g.b.size(), 12051u);

  // KihonSection, first part: every number field with its NUL.
  auto i1 = [&](long v) { g.I5(v), g.Nul(); };
  auto l1 = [&](double v) { g.L(v, 16), g.Nul(); };
  g.T(TextOf(s.ShiAddr), 162);
  g.T(TextOf(s.ShiName), 162);
  g.T(TextOf(s.ShiTel), 66);
  g.T(TextOf(s.ShoAddr), 162);
  g.T(TextOf(s.TatemonoMei), 162);
  g.T(TextOf(s.ShoTel), 66);
  g.T(TextOf(s.ShozaAddr), 162);
  g.T(TextOf(s.ShozaChiban), 162);
  i1(s.TatemonoKouzou);
  i1(s.Youto);
  g.T(TextOf(s.YoutoSonota), 130);
  i1(s.Gareiji);
  i1(s.Chika);
  for (auto& x : s.ShunkouDate) g.T(TextOf(x), 22);
  for (auto& x : s.ShunkouMonth) g.T(TextOf(x), 22);
  for (auto& x : s.ShunkouSpare) g.T(TextOf(x), 22);
  for (int v : s.ShunkouFumei) i1(v);
  for (int v : s.ZouchikuFlag) i1(v);
  i1(s.Konkouzou);
  l1(s.SnowLoad);
  l1(s.ChiikiZ);
  for (int v : m.TopStorey) i1(v);
  for (int v : m.Koyaura) i1(v);
  for (int v : m.Omosa) i1(v);
  for (int v : m.PlanSpare) i1(v);
  for (int item = 0; item < 5; ++item)
    for (int p = 0; p < 3; ++p) l1(m.PlanMenseki[item][p]);
  i1(s.Jiban[0] + 8 * s.Jiban[1]);
  i1(s.KisoKeishiki);
  i1(s.KisoKiretsu);
  i1(s.KisoAshigatame);
  g.T(TextOf(s.KisoMemo), 162);
  g.T(TextOf(s.HibiKasho), 162);
  g.I5(s.HibiGenin[0]), g.I5(s.HibiGenin[1]), g.I5(s.HibiGenin[2]), g.Nul();
  g.T(TextOf(s.HibiGeninText), 162);
  i1(s.KisoKobetsu);
  g.I5(s.YukaZai), g.I5(s.YukaHiuchi), g.I5(s.Fukinuke), g.I5(s.YukaKobetsu), g.Nul();
  const RekkaTextRec& rt = s.RekkaText;
  const RekkaInputRec& ri = s.RekkaInput;
  g.T(TextOf(rt.YaneShiage), 162);
  i1(ri.Yane);
  g.T(TextOf(rt.YaneBasho), 162);
  g.T(TextOf(rt.YaneJoukyou), 162);
  g.I5(ri.Toi), g.I5(ri.Tatedoi), g.Nul();
  g.T(TextOf(rt.GaiShitaji), 162);
  g.T(TextOf(rt.GaiShiage), 162);
  i1(ri.Gaiheki);
  g.T(TextOf(rt.GaiBasho), 162);
  g.T(TextOf(rt.GaiJoukyou), 162);
  i1(ri.Roshutsu);
  i1(ri.Balcony);
  g.T(TextOf(rt.BalZai), 162);
  i1(ri.BalTesuri);
  i1(ri.BalSetsugou);
  i1(ri.BalHaisui);
  g.T(TextOf(rt.NaiShitaji), 162);
  g.T(TextOf(rt.NaiShiage), 162);
  i1(ri.Naiheki);
  g.T(TextOf(rt.NaiBasho), 162);
  i1(ri.YokuShiage);
  g.T(TextOf(rt.YokuText), 162);
  i1(ri.Yoku);
  g.I5(ri.YokuTile), g.I5(ri.YokuOther), g.Nul();
  g.I5(ri.Yukamen), g.I5(ri.Rouka), g.Nul();
  i1(ri.Yukashita);
  for (int p = 0; p < 3; ++p)
    for (int st = 0; st < 3; ++st) l1(m.Kaidaka[p][st]);
  for (int p = 0; p < 3; ++p)
    for (int i = 0; i < 5; ++i) i1(m.JuuryouChoice[p][i]);
  for (int r = 0; r < 5; ++r) {
    g.T(TextOf(t.YukaShiyouNames[17 + r]), 66);
    l1(t.YukaShiyouBai[17 + r]);
    g.T(TextOf(t.HiuchiNames[10 + r]), 66);
    l1(t.HiuchiBai[10 + r]);
  }
  for (long v :
       {long{s.KaishuRekkaMode}, long{s.SujikaiDirMode}, long{s.NanameKabeMode}, long{s.ToushiMode},
        long{s.JushinMode}, long{s.KijunTairyokuMode}, long{s.HikinukiMethod},
        long{s.KabeBairitsuMode}, long{s.HenshinOptions}, long{s.GeyaMode},
        long{d.view.ShowHashiraN}, long{d.view.ShowYouso}, long{d.view.ShowKabeTairyoku},
        long{d.view.ShowKaishu}, long{d.view.ShowTakaiKabe}, long{d.view.ShowTeigenchi},
        long{d.view.ShowOuka}, long{d.view.ShowKaishuChuui}, long{d.view.SnowCase}})
    i1(v);
  EXPECT_EQ(g.b.size(), 12051u + 5720u);

  // No ExtensionBlock without elements. KihonSection, second part.
  for (int part = 0; part < 6; ++part)
    for (int w = 0; w < 3; ++w) g.F("%5.0f", s.UnitLoadTable[part][w]), g.Nul();
  g.I5(s.TeiSuffix), g.I5(s.HijuutakuFlag), g.Nul();
  g.T(TextOf(s.HijuutakuYouto), 162);
  i1(s.OptionKaberyou);
  i1(s.ManualYukamenFlag);
  for (int p = 0; p < 3; ++p)
    for (int st = 0; st < 3; ++st) {
      l1(s.YukamenManual[p][st]);
      for (int r = 0; r < 4; ++r) l1(s.YukamenRegionManual[r][p][st]);
    }
  for (long v :
       {long{s.OptionKenshouhou}, long{s.ShinRekkado}, long{s.YuukaikouMode}, long{s.Teigen2knMode},
        long{s.MukaikouMode}, long{s.ToorishinnNameBase}, long{s.Houhou2HashiraMode}})
    i1(v);
  g.T(TextOf(s.Sekkeisha), 162);
  EXPECT_EQ(g.b.size(), 12051u + 5720u + 108u + 1154u);

  // SetsuTableBlock, no NULs.
  for (const SetsuRec& r : t.SetsuTable) {
    g.T(TextOf(r.name), 32);
    g.T(TextOf(r.symbol), 16);
    g.L(r.Ta, 8);
  }
  return g.b;
}

// A house with a few known texts and values so that the golden image is
// not all blanks and zeros.
std::unique_ptr<Document> KnownEmptyHouse() {
  auto d = NewDocument();
  CopyText(d->tables.TsuchiTable[1].symbol, u"不明");
  d->tables.TsuchiTable[1].tairyoku = 0.7;
  d->tables.SujiTable[6].bairitsu = 2.0;
  d->tables.SujiTable[6].shindan = 1;
  d->tables.MenzaiTable[3].hyouji = 2;
  CopyText(d->tables.MenzaiTable[3].name, u"構造用合板");
  CopyText(d->tables.SetsuTable[4].name, u"い");
  d->tables.SetsuTable[5].Ta = 3.4;
  CopyText(d->settings.TatemonoMei, u"耐震　太郎");
  d->settings.Jiban[0] = 2;
  d->settings.Jiban[1] = 1;
  d->view.PlanMode = 1;
  return d;
}

void ExpectGolden(const Document& d) {
  const std::vector<uint8_t> bytes = SaveDataFile(d);
  const std::string golden = GoldenEmptyHouse(d);
  ASSERT_EQ(bytes.size(), 20713u);  // the fixed block sizes added up
  ASSERT_EQ(golden.size(), 20713u);
  for (size_t i = 0; i < golden.size(); ++i)
    ASSERT_EQ(static_cast<char>(bytes[i]), golden[i]) << "first difference at byte " << i;
}

TEST(DatafileLayout, EmptyHouseMatchesTheGoldenImage) {
  ExpectGolden(*KnownEmptyHouse());
  // Every setting, grid line and table row different from its neighbours,
  // so that two fields written in each other's place show.
  auto d = NewDocument();
  test::FillFullHouse(*d, 0);
  ExpectGolden(*d);
}

TEST(DatafileLayout, BlocksStartWhereTheirSizesPutThem) {
  auto d = KnownEmptyHouse();
  const std::vector<uint8_t> bytes = SaveDataFile(*d);
  const std::string s(bytes.begin(), bytes.end());
  EXPECT_EQ(s.substr(0, 4), std::string("ytc", 4));
  // Grid: X line 1 at 0.91 m right after the element tables (4 + 6250).
  EXPECT_EQ(s.substr(4 + 6250 + 8, 8), "     910");
  // The module closes the grid block, 5208 bytes on.
  EXPECT_EQ(s.substr(4 + 6250 + 5208 - 8, 8), "     910");
  // Marker at 4 + 6250 + 5208 + 540 = 12002.
  EXPECT_EQ(s.substr(12002, 8), std::string("[kihon]", 8));
  // PlanMode 1, 2012 edition, 精密診断法１, 必要耐力表, then zeros and a NUL.
  EXPECT_EQ(s.substr(12010, 41),
            std::string("    1    0    1    2    0    0    0    0", 40) + '\0');
  // Soil packed 2 + 8 × 1 = 10, after 8 texts, 2 ints, 1 text, 2 ints,
  // 12 dates, 9 ints, 2 scaled, 12 ints and 15 scaled:
  // 1104 + 12 + 130 + 12 + 264 + 54 + 34 + 72 + 255 = 1937.
  EXPECT_EQ(s.substr(12051 + 1937, 6), std::string("   10", 5) + '\0');
  // The joint-hardware table closes the file: 30 rows of 56 bytes.
  EXPECT_EQ(s.substr(20713 - 1680 + 5 * 56 + 48, 8), "    3400");
}

TEST(DatafileLayout, EachElementAddsItsLineAndExtensionBytes) {
  // Line sizes: 45 column, 144 wall (+13), 49, 56, 42 rectangle (+28),
  // 52 triangle (+28), 30, 40, 107 text, 30, 66, 25.
  const int line[] = {45, 144 + 13, 49, 56, 42 + 28, 52 + 28, 30, 40, 107, 30, 66, 25};
  for (int kind = 0; kind < ElementKindCount; ++kind) {
    auto d = NewDocument();
    int k = 0;
    ForEachElementTable(d->model, [&](auto& t) {
      if (k++ == kind) t.count[2][1] = 1;
    });
    EXPECT_EQ(SaveDataFile(*d).size(), 20713u + line[kind]) << kElementKindNames[kind];
  }
}

}  // namespace
}  // namespace vk

namespace vk {
namespace {

std::string P(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string P(const char* fmt, ...) {
  char buf[512];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  return buf;
}

std::string Utf16Field(std::u16string_view s, int bytes) {
  Golden g;
  g.T(s, bytes);
  return g.b;
}

// Element lines, the count line, the extension block and the added loads
// of a house with elements, each line written here from the layout table.
TEST(DatafileLayout, ElementLinesFollowTheLayout) {
  auto d = NewDocument();
  Model& m = d->model;
  const int p = 1, s = 2;  // 改修案１, 3F
  std::string lines;       // expected element block
  std::string walls, yuka, added;

  // Storage order; kind k gets (k % 3) + 1 records, so a count written
  // in the wrong place shows.
  for (int i = 0; i < 1; ++i) {
    HashiraRec r{};
    r.reserved = 9, r.x = 3 + i, r.y = 4, r.kind = 2, r.setsu = 5, r.corner = 1, r.species = 2;
    r.sectionX = 3, r.sectionY = 1, r.deterioration = 2;
    m.Hashira.Append(p, s, r);
    lines += P("%5d%5d%5d%5d%5d%5d%5d%5d%5d", 9, 3 + i, 4, 2, 5, 1, 2, 3 + 16 * 1, 2);
  }
  for (int i = 0; i < 2; ++i) {
    KabeRec r{};
    r.x1 = 1, r.y1 = 2, r.x2 = 3 + i, r.y2 = 4, r.opening = 1, r.noStrength = 0, r.fitting = 5;
    r.wingStart = 0.455, r.wingEnd = 12.5, r.flipInOut = 1, r.flipSide = 0, r.braceKind = 6;
    r.braceEnd = 3, r.braceCross = 1, r.mudRow = 2, r.facingRowA = 17, r.facingRowB = 44;
    r.furringA = 1, r.furringB = 2, r.height = 2.7, r.braceHeight = 0, r.mudHeight = 1.8;
    r.facingHeightA = 2.4, r.facingHeightB = 0.9, r.deterioration = 0x96;
    r.weightClass = 2, r.weight = 1250.5;  // 1250.500 would not fit in 7
    m.Kabe.Append(p, s, r);
    lines +=
        P("%5d%5d%5d%5d%5d%5d%5d%5d%7.3f%7.3f%5d%5d%5d%5d%5d%5d%5d%5d%5d%5d"
          "%7.3f%7.3f%7.3f%7.3f%7.3f%5d",
          0, 1, 2, 3 + i, 4, 1, 0, 5, 0.455, 12.5, 1, 0, 6, 3, 1, 2, 17, 44, 1, 2, 2.7, 0.0, 1.8,
          2.4, 0.9, 0x96);
    walls += P("%5d%7.2f", 2, 1250.5) + '\0';
  }
  for (int i = 0; i < 3; ++i) {
    SpareLineARec r{};
    r.x1 = i, r.i5 = 7, r.i6 = -8, r.d8 = 1.25, r.d10 = -3.5;
    m.SpareLineA.Append(p, s, r);
    lines += P("%5d%5d%5d%5d%5d%5d%5d%7.3f%7.3f", 0, i, 0, 0, 0, 7, -8, 1.25, -3.5);
  }
  for (int i = 0; i < 1; ++i) {
    YagiriRec r{};
    r.x1 = 5, r.y1 = 6, r.x2 = 7, r.y2 = 8, r.weightClass = 2, r.shape = 1;
    r.weight = 950, r.slope = 0.45, r.height = 1.35;
    m.Yagiri.Append(p, s, r);
    lines += P("%5d%5d%5d%5d%5d%5d%5d%7.2f%7.2f%7.2f", 0, 5, 6, 7, 8, 2, 1, 950.0, 0.45, 1.35);
  }
  for (int i = 0; i < 2; ++i) {
    YukaRectRec r{};
    r.x1 = 1, r.y1 = 1, r.x2 = 9, r.y2 = 9, r.specCode = 4, r.outside = 1, r.liveLoad = 600;
    r.weightClass = 1, r.deadLoad = 1500, r.slope = 0.4, r.addedLoad = 120.5 + i;
    m.YukaRect.Append(p, s, r);
    lines += P("%5d%5d%5d%5d%5d%5d%5d%7.3f", 0, 1, 1, 9, 9, 4, 1, 600.0);
    // 1500.000 takes 8 characters: two decimals keep the slope in place.
    yuka += P("%5d%7.2f%7.3f", 1, 1500.0, 0.4) + '\0';
    added += P("%7.3f", 120.5 + i) + '\0';
  }
  std::string yukaTri, addedTri;
  for (int i = 0; i < 3; ++i) {
    YukaTriRec r{};
    r.x1 = 1, r.y1 = 2, r.x2 = 3, r.y2 = 4, r.x3 = 5, r.y3 = 6 + i, r.specCode = 16;
    r.outside = 0, r.liveLoad = 1800, r.weightClass = 3, r.deadLoad = 250.25, r.slope = 0;
    r.addedLoad = -5;
    m.YukaTri.Append(p, s, r);
    lines += P("%5d%5d%5d%5d%5d%5d%5d%5d%5d%7.2f", 0, 1, 2, 3, 4, 5, 6 + i, 16, 0, 1800.0);
    yukaTri += P("%5d%7.3f%7.3f", 3, 250.25, 0.0) + '\0';
    addedTri += P("%7.3f", -5.0) + '\0';
  }
  for (int i = 0; i < 1; ++i) {
    YukaShiyouRectRec r{};
    r.x1 = 2, r.y1 = 3, r.x2 = 4, r.y2 = 5, r.code = 7 * 32 + 9;
    m.YukaShiyouRect.Append(p, s, r);
    lines += P("%5d%5d%5d%5d%5d%5d", 0, 2, 3, 4, 5, 233);
  }
  for (int i = 0; i < 2; ++i) {
    YukaShiyouTriRec r{};
    r.x1 = 2, r.y1 = 3, r.x2 = 4, r.y2 = 5, r.x3 = 6, r.y3 = 7, r.code = 21 + i;
    m.YukaShiyouTri.Append(p, s, r);
    lines += P("%5d%5d%5d%5d%5d%5d%5d%5d", 0, 2, 3, 4, 5, 6, 7, 21 + i);
  }
  for (int i = 0; i < 3; ++i) {
    MojiRec r{};
    r.x1 = 10, r.y1 = 11, r.x2 = 10, r.y2 = 11;
    CopyText(r.text, i == 0 ? u"居間" : u"和室 六帖");
    m.Moji.Append(p, s, r);
    // The field holds 41 units of the text: the writer does not cut at the
    // blank (the reader does).
    lines +=
        P("%5d%5d%5d%5d%5d", 0, 10, 11, 10, 11) + Utf16Field(i == 0 ? u"居間" : u"和室 六帖", 82);
  }
  for (int i = 0; i < 1; ++i) {
    KisoRec r{};
    r.x1 = 0, r.y1 = 1, r.x2 = 0, r.y2 = 9, r.kind = 2;
    m.Kiso.Append(p, s, r);
    lines += P("%5d%5d%5d%5d%5d%5d", 0, 0, 1, 0, 9, 2);
  }
  for (int i = 0; i < 2; ++i) {
    SenRec r{};
    r.x1 = 1, r.y1 = 2, r.x2 = 3, r.y2 = 4, r.dx1 = 0.1, r.dy1 = -0.25, r.dx2 = 10, r.dy2 = 0;
    r.style = 3, r.color = 0xff8040;
    m.Sen.Append(p, s, r);
    lines += P("%5d%5d%5d%5d%5d%-7.3f%-7.3f%-7.3f%-7.3f%5d%8d", 0, 1, 2, 3, 4, 0.1, -0.25, 10.0,
               0.0, 3, 0xff8040);
  }
  for (int i = 0; i < 3; ++i) {
    SpareLineBRec r{};
    r.x1 = 1, r.y1 = 2, r.x2 = 3, r.y2 = 4, r.i4 = i;
    m.SpareLineB.Append(p, s, r);
    lines += P("%5d%5d%5d%5d%5d", 1, 2, 3, 4, i);
  }

  const std::vector<uint8_t> bytes = SaveDataFile(*d);
  const std::string f(bytes.begin(), bytes.end());

  // Count line of plan 1, storey 2 (the sixth line) in the count order
  // Hashira, Kabe, SpareLineA, Yagiri, YukaRect, YukaShiyouRect, YukaTri,
  // YukaShiyouTri, Moji, Kiso, Sen, SpareLineB.
  const size_t counts = 4 + 6250 + 5208;
  EXPECT_EQ(f.substr(counts + 5 * 60, 60),
            P("%5d%5d%5d%5d%5d%5d%5d%5d%5d%5d%5d%5d", 1, 2, 3, 1, 2, 1, 3, 2, 3, 1, 2, 3));
  EXPECT_EQ(f.substr(counts + 4 * 60, 60),
            P("%60s", "0    0    0    0    0    0    0    0    0    0    0    0"));

  const size_t elements = counts + 540;
  ASSERT_GE(f.size(), elements + lines.size());
  EXPECT_EQ(f.substr(elements, lines.size()), lines);
  EXPECT_EQ(f.substr(elements + lines.size(), 8), std::string("[kihon]", 8));

  const size_t extension = elements + lines.size() + 8 + 41 + 5720;
  const std::string ext = walls + yuka + yukaTri;
  EXPECT_EQ(f.substr(extension, ext.size()), ext);
  // After the 18 part loads of 6 bytes: the added loads of rectangles,
  // then of triangles.
  const std::string add = added + addedTri;
  EXPECT_EQ(f.substr(extension + ext.size() + 108, add.size()), add);
  // 13 bytes per wall and 20 + 8 per roof/floor area on top of the lines.
  EXPECT_EQ(f.size(), 20713 + lines.size() + 2 * 13 + 5 * 28);
}

}  // namespace
}  // namespace vk
