// Reader of the 2004 diagnosis file (".ty0"), and what both 2004 readers
// share.
#include "model/datafile_2004.h"

#include <algorithm>
#include <cmath>

#include "model/datafile_older.h"
#include "model/house_ranges.h"

namespace vk {

namespace datafile_2004 {

void ReadGrid(Reader& in, Model& m) {
  for (int j = 0; j < kOldGridLines; ++j)
    m.ToorishinnX[j + kGridShift] = in.Real() + kGridShiftMetres;
  for (int j = 0; j < kOldGridLines; ++j)
    m.ToorishinnY[j + kGridShift] = in.Real() + kGridShiftMetres;
  for (int j = 0; j < kOldGridLines; ++j) m.ToorishinnKindX[j + kGridShift] = in.Int();
  for (int j = 0; j < kOldGridLines; ++j) m.ToorishinnKindY[j + kGridShift] = in.Int();
  m.ModuleSize = in.Real();
  for (int i = kGridShift + kOldGridLines; i < ToorishinnCountX; ++i) {
    m.ToorishinnX[i] = m.ToorishinnX[i - 1] + m.ModuleSize;
    m.ToorishinnKindX[i] = 0;
  }
  for (int i = kGridShift + kOldGridLines; i < ToorishinnCountY; ++i) {
    m.ToorishinnY[i] = m.ToorishinnY[i - 1] + m.ModuleSize;
    m.ToorishinnKindY[i] = 0;
  }
  // A position is the file's millimetres plus 45.5 m, or a sum of
  // modules: the house keeps each as its own file keeps it, so that
  // 16.38 + 45.5 is 61.88 as the saved house reads it, not 61.88 less a
  // rounding error that the calculation then carries. Not a change the
  // file's values undergo, so nothing is told.
  for (double& x : m.ToorishinnX) x = io::KeptScaled(x, 8);
  for (double& y : m.ToorishinnY) y = io::KeptScaled(y, 8);
  m.ModuleSize = io::KeptScaled(m.ModuleSize, 8);
}

namespace {

// Calls f(table) for the table of element kind `kind`.
template <typename F>
void WithTable(Model& m, int kind, F&& f) {
  int k = 0;
  ForEachElementTable(m, [&](auto& t) {
    if (k++ == kind) f(t);
  });
}

}  // namespace

LoadFault ReadCounts(Reader& in, Model& m, std::span<const int> kinds) {
  // Kinds the layout does not hold have no elements.
  ForEachElementTable(m, [](auto& t) {
    for (int p = 0; p < PlanCount; ++p)
      for (int s = 0; s < StoreyCount; ++s) t.count[p][s] = 0;
  });
  LoadFault fault = LoadFault::None;
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s) {
      for (int kind : kinds) {
        const int32_t n = in.fields().Int(5);
        WithTable(m, kind, [&](auto& t) {
          if (io::InRange(n, 0, std::remove_reference_t<decltype(t)>::kCapacity))
            t.count[p][s] = n;
          else
            fault = LoadFault::Count;
        });
      }
      in.fields().Nul();
    }
  if (!in.ok()) return LoadFault::Short;
  return fault;
}

LoadFault ReadColumns(Reader& in, Model& m, int columnValues) {
  return ReadRecords(in, m.Hashira, [&](HashiraRec& c) {
    int32_t v[5] = {};
    ReadLine(in, v, columnValues);
    c.kind = v[2];
    c.setsu = v[3];
    // The old layouts know neither corners, species nor sections: 自動,
    // スギ, the smallest section and no deterioration.
    c.deterioration = 2;
    return ShiftedIndex(v[0], c.x) && ShiftedIndex(v[1], c.y);
  });
}

// A heavy roof (code 4) is of the heavy class, as every other layout
// loads it; the old layouts hold no class.
template <typename Rec>
void HeavyRoofClass(Rec& r) {
  if (r.specCode == 4) r.weightClass = 1;
}

LoadFault ReadRoofAreas(Reader& in, Model& m) {
  LoadFault f = ReadRecords(in, m.YukaRect, [&](YukaRectRec& r) {
    int32_t v[5];
    ReadLine(in, v, 5);
    r.specCode = v[4];
    HeavyRoofClass(r);
    return ShiftedEnds(v, r);
  });
  if (f != LoadFault::None) return f;
  return ReadRecords(in, m.YukaTri, [&](YukaTriRec& r) {
    int32_t v[7];
    ReadLine(in, v, 7);
    r.specCode = v[6];
    HeavyRoofClass(r);
    return ShiftedCorners(v, r);
  });
}

LoadFault ReadFloorSpecs(Reader& in, Model& m, int32_t (*floorCode)(int32_t)) {
  LoadFault f = ReadRecords(in, m.YukaShiyouRect, [&](YukaShiyouRectRec& r) {
    int32_t v[5];
    ReadLine(in, v, 5);
    r.code = floorCode(v[4]);
    return ShiftedEnds(v, r);
  });
  if (f != LoadFault::None) return f;
  return ReadRecords(in, m.YukaShiyouTri, [&](YukaShiyouTriRec& r) {
    int32_t v[7];
    ReadLine(in, v, 7);
    r.code = floorCode(v[6]);
    return ShiftedCorners(v, r);
  });
}

LoadFault ReadTexts(Reader& in, Model& m) {
  return ReadRecords(in, m.Moji, [&](MojiRec& t) {
    int32_t v[4];
    for (int32_t& x : v) x = in.fields().Int(5);
    // A text of 30 bytes and the line's NUL: its first word is the text.
    const std::string field = in.fields().Text8(31);
    CopyText(t.text, U16FromCp932(io::FirstWord(field, 30)));
    return ShiftedEnds(v, t);
  });
}

LoadFault ReadFoundations(Reader& in, Model& m) {
  return ReadRecords(in, m.Kiso, [&](KisoRec& k) {
    int32_t v[5];
    ReadLine(in, v, 5);
    k.kind = v[4];
    return ShiftedEnds(v, k);
  });
}

double WallLength(const Model& m, const KabeRec& w) {
  const double dx = m.ToorishinnX[w.x1] - m.ToorishinnX[w.x2];
  const double dy = m.ToorishinnY[w.y1] - m.ToorishinnY[w.y2];
  return std::sqrt(dx * dx + dy * dy);
}

LoadFault CheckSize(std::span<const uint8_t> body, int countsAt, std::span<const int> kinds,
                    std::span<const int> lineSizes, int fixedSize) {
  io::FieldReader r(body);
  r.Skip(static_cast<std::size_t>(countsAt - kMagicSize));
  int64_t need = fixedSize - kMagicSize;
  LoadFault fault = LoadFault::None;
  for (int line = 0; line < PlanCount * StoreyCount; ++line) {
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      const int32_t n = r.Int(5);
      if (r.ok() && !io::InRange(n, 0, kElementCapacity[kinds[k]])) {
        if (fault == LoadFault::None)
          NoteLoadFault(CountFaultText(kinds[k], line / StoreyCount, line % StoreyCount, n));
        fault = LoadFault::Count;
      } else {
        need += int64_t{n} * lineSizes[k];
      }
    }
    r.Nul();
  }
  const std::string size = "ファイルは " + std::to_string(body.size() + kMagicSize) + " バイト";
  if (!r.ok()) {
    if (r.fault() == io::FieldFault::Short)
      NoteLoadFault("ファイルが途中で切れています（" + size + "、要素がなくても " +
                    std::to_string(fixedSize) + " バイトあります）。");
    else
      NoteFieldFault(r, "要素の件数");
    return LoadFault::Short;
  }
  if (fault != LoadFault::None) return fault;
  if (static_cast<int64_t>(body.size()) >= need) return LoadFault::None;
  NoteLoadFault(static_cast<int64_t>(body.size()) < fixedSize - kMagicSize
                    ? "ファイルが途中で切れています（" + size + "、要素がなくても " +
                          std::to_string(fixedSize) + " バイトあります）。"
                    : "要素の件数がファイルにある要素より多くなっています（件数の分で " +
                          std::to_string(need + kMagicSize) + " バイト、" + size + "）。");
  return LoadFault::Short;
}

int32_t SoilClass(int32_t stored) {
  if (stored >= 0 && stored <= 2) return stored;
  NoteLoadChange("基本データの地盤 " + std::to_string(stored) + " を 2（悪い）にしました。");
  return 2;
}

}  // namespace datafile_2004

using namespace datafile_2004;

namespace {

// ---- Codes of the walls --------------------------------------------------------

// Indexed by the brace code, the remainder of the wall's brace-and-mud
// value by 128: the position in the brace list, the cross (たすき掛け) and
// the brace end (3 規定).
constexpr CodeTable<60> kBraceKind =
    CodeTable<60>().Set(1, 1, 1).Set(6, 7, 2).Set(8, 11, 3).Set(12, 15, 4).Set(16, 19, 5).Set(
        20, 23, 6);
constexpr CodeTable<60> kBraceCross = [] {
  CodeTable<60> t;
  for (int b = 7; b <= 23; b += 2) t.Set(b, b, 1);
  return t;
}();
constexpr CodeTable<60> kBraceEnd =
    CodeTable<60>().Set(10, 11, 3).Set(14, 15, 3).Set(18, 19, 3).Set(22, 23, 3);
// Indexed by the mud code, the quotient of the same value by 128.
constexpr CodeTable<60> kMudRow = CodeTable<60>().Set(1, 1, 1).Set(2, 2, 2).Set(3, 3, 3).Set(
    4, 4, 4).Set(5, 5, 5);
// Indexed by a facing code: the MenzaiTable row and the furring (1 胴縁N75).
constexpr CodeTable<60> kFacingRow = CodeTable<60>()
                                         .Set(1, 1, 1)
                                         .Set(24, 25, 2)
                                         .Set(26, 27, 3)
                                         .Set(28, 29, 7)
                                         .Set(30, 31, 10)
                                         .Set(32, 33, 12)
                                         .Set(36, 37, 11)
                                         .Set(42, 43, 13)
                                         .Set(44, 45, 14)
                                         .Set(46, 46, 15)
                                         .Set(47, 48, 16)
                                         .Set(49, 50, 26)
                                         .Set(51, 52, 27)
                                         .Set(53, 54, 6)
                                         .Set(55, 56, 27);
constexpr CodeTable<60> kFurring = [] {
  CodeTable<60> t;
  for (int c : {1, 25, 27, 29, 31, 33, 37, 43, 45, 48, 50, 52, 56}) t.Set(c, c, 1);
  return t;
}();

// A wall line: x1, y1, x2, y2, opening, brace and mud, facing A, facing B,
// (unused), fitting with flips and wing walls, (unused).
bool ReadWall(Reader& in, const Model& m, KabeRec& w) {
  int32_t v[11];
  ReadLine(in, v, 11);
  if (!ShiftedEnds(v, w))
    return false;
  w.opening = v[4];
  const int32_t brace = v[5] % 128, mud = v[5] / 128;
  w.braceKind = kBraceKind[brace];
  w.braceEnd = kBraceEnd[brace];
  w.braceCross = kBraceCross[brace];
  w.mudRow = kMudRow[mud];
  w.facingRowA = kFacingRow[v[6]];
  w.facingRowB = kFacingRow[v[7]];
  w.furringA = kFurring[v[6]];
  w.furringB = kFurring[v[7]];
  const int32_t packed = v[9];
  w.fitting = packed / 16;
  const int32_t low = packed % 16;
  w.flipInOut = (low & 4) != 0 ? 1 : 0;
  w.flipSide = (low & 8) != 0 ? 1 : 0;
  // The wing walls are a share of the wall's length, kept to the
  // millimetre as the house's own file keeps them.
  const double length = WallLength(m, w);
  const double half = io::KeptFixed(length / 2, 7, 3);
  switch (low % 4) {
    case 1:
      w.wingEnd = half;
      break;
    case 2:
      w.wingStart = half;
      break;
    case 3:
      w.wingStart = w.wingEnd = io::KeptFixed(length / 4, 7, 3);
      break;
    default:
      break;
  }
  w.deterioration = 2;  // 軸組 なし
  return true;
}

// 0 → 12 mm plywood on 転ばし joists; 1 → 杉 boards on 落込 joists with
// 火打 row 7; 2 → the same boards without 火打; any other code as read.
int32_t FloorCode2004(int32_t c) {
  switch (c) {
    case 0:
      return 3;
    case 1:
      return 7 * 32 + 9;
    case 2:
      return 9;
    default:
      return c;
  }
}

// A free-line line: x1, y1, x2, y2, then "%1i%8i": style and colour.
LoadFault ReadFreeLines(Reader& in, Model& m) {
  return ReadRecords(in, m.Sen, [&](SenRec& l) {
    int32_t v[4];
    for (int32_t& x : v) x = in.fields().Int(5);
    l.style = in.fields().Int(1);
    l.color = in.fields().Int(8);
    in.fields().Nul();
    return ShiftedEnds(v, l);
  });
}

// Kinds of a count line, and the bytes of their element lines.
constexpr int kCountKinds[] = {EK_Hashira, EK_Kabe,          EK_YukaRect, EK_YukaShiyouRect,
                               EK_YukaTri, EK_YukaShiyouTri, EK_Moji,     EK_Kiso,
                               EK_Sen};
constexpr int kLineSizes[] = {21, 56, 26, 26, 36, 36, 20 + 31, 26, 20 + 10};

// The unused fields after the element lines.
constexpr std::initializer_list<FieldRun> kTailFields = {{13, 11}, {1, 6},  {1, 81}, {1, 6},
                                                         {1, 257}, {10, 81}, {8, 257}};
static_assert(BytesOf(kTailFields) == ty0::kTail);

}  // namespace

LoadFault CheckDataFile2004ShindanSize(std::span<const uint8_t> body) {
  return CheckSize(body, ty0::kCountsAt, kCountKinds, kLineSizes, ty0::kEmptyFileSize);
}

LoadFault ParseDataFile2004Shindan(Document& staged, std::span<const uint8_t> body) {
  Settings& s = staged.settings;
  Model& m = staged.model;
  RekkaInputRec& ri = s.RekkaInput;
  RekkaTextRec& rt = s.RekkaText;
  Reader in(body);

  // What a 2004 diagnosis file implies.
  s.Kaiteiban = 0;   // 2012年改訂版
  s.ShindanHou = 2;  // 一般診断法
  s.Konkouzou = 0;   // なし
  staged.view.PlanMode = 0;

  At(in, 4);
  in.Block("基本データ");
  in.Text(s.ShiAddr, 81);
  in.Text(s.ShiName, 81);
  in.Text(s.ShiTel, 17);
  in.Skip({{1, 17}});
  in.Text(s.YoutoSonota, 33);
  in.Skip({{1, 81}, {1, 33}, {1, 81}, {2, 17}, {2, 33}, {1, 81}, {3, 11}});
  At(in, 642);
  in.Text(s.ShozaAddr, 81);
  for (int p = 0; p < PlanCount; ++p) m.TopStorey[p] = in.Int();
  in.Skip({{1, 6}, {6, 81}});
  At(in, 1233);
  for (int p = 0; p < PlanCount; ++p) m.Omosa[p] = in.Int();
  in.Skip({{6, 6}});
  At(in, 1287);
  for (auto& t : s.ShunkouDate) in.Text(t, 11);
  for (auto& t : s.ShunkouMonth) in.Text(t, 11);
  for (auto& t : s.ShunkouSpare) in.Text(t, 11);
  for (auto& v : s.ShunkouFumei) v = in.Int();
  for (auto& v : s.ZouchikuFlag) v = in.Int();
  At(in, 1467);
  for (int item = 0; item < 5; ++item)
    for (int p = 0; p < PlanCount; ++p) m.PlanMenseki[item][p] = in.Real();
  s.Youto = in.Int();
  in.Skip({{1, 6}});
  s.ChiikiZ = in.Real();
  in.Skip({{1, 17}});
  s.SnowLoad = in.Real();
  in.Skip({{12, 11}, {4, 81}, {5, 6}});
  At(in, 2271);
  s.Jiban[0] = SoilClass(in.Int());
  in.Skip({{4, 81}, {1, 6}, {1, 81}, {1, 16}});
  At(in, 2704);
  s.KisoKeishiki = in.Int();
  s.KisoKiretsu = in.Int();
  s.KisoAshigatame = in.Int();
  in.Text(s.KisoMemo, 81);
  in.Text(s.HibiKasho, 81);
  in.Ints({&s.HibiGenin[0], &s.HibiGenin[1], &s.HibiGenin[2]});
  in.Text(s.HibiGeninText, 81);
  s.YukaZai = in.Int();
  in.Skip({{1, 81}});
  At(in, 3068);
  in.Text(rt.YaneShiage, 81);
  ri.Yane = in.Int();
  in.Text(rt.YaneBasho, 81);
  in.Text(rt.YaneJoukyou, 81);
  in.Ints({&ri.Toi, &ri.Tatedoi});
  in.Text(rt.GaiShitaji, 81);
  in.Text(rt.GaiShiage, 81);
  ri.Gaiheki = in.Int();
  in.Text(rt.GaiBasho, 81);
  in.Text(rt.GaiJoukyou, 81);
  At(in, 3658);
  ri.Roshutsu = in.Int();
  ri.Balcony = in.Int();
  ri.BalTesuri = in.Int();
  in.Text(rt.BalZai, 81);
  ri.BalHaisui = in.Int();  // this layout has no BalSetsugou
  in.Text(rt.NaiShitaji, 81);
  in.Text(rt.NaiShiage, 81);
  ri.Naiheki = in.Int();
  in.Text(rt.NaiBasho, 81);
  At(in, 4012);
  in.Text(rt.YokuText, 81);
  ri.YokuShiage = in.Int();
  ri.Yoku = in.Int();
  in.Ints({&ri.YokuTile, &ri.YokuOther});
  in.Ints({&ri.Yukamen, &ri.Rouka});
  m.Koyaura[0] = in.Int();  // of 現況 only
  in.Skip({{2, 81}, {1, 6}, {1, 81}, {1, 16}, {1, 81}});
  At(in, 4479);
  int32_t unused[2];
  in.Ints({&ri.Yukashita, &s.YukaHiuchi, &unused[0], &unused[1]});
  in.Skip({{1, 21}, {17, 257}});

  At(in, ty0::kGridAt);
  in.Block("通り芯");
  ReadGrid(in, m);
  At(in, ty0::kCountsAt);
  in.Block("要素の件数");
  if (LoadFault f = ReadCounts(in, m, kCountKinds); f != LoadFault::None) return f;
  At(in, ty0::kLinesAt);
  in.Block("要素");
  LoadFault f = ReadColumns(in, m, 4);
  if (f == LoadFault::None)
    f = ReadRecords(in, m.Kabe, [&](KabeRec& w) { return ReadWall(in, m, w); });
  if (f == LoadFault::None) f = ReadRoofAreas(in, m);
  if (f == LoadFault::None) f = ReadFloorSpecs(in, m, FloorCode2004);
  if (f == LoadFault::None) f = ReadTexts(in, m);
  if (f == LoadFault::None) f = ReadFoundations(in, m);
  if (f == LoadFault::None) f = ReadFreeLines(in, m);
  if (f != LoadFault::None) return f;
  in.Block("要素の後の欄");
  in.Skip(kTailFields);
  if (!in.ok()) return LoadFault::Short;
  if (!AtEndOfHouse(in.fields())) return LoadFault::Extra;
  return ValidateLoadedHouse(staged);
}

bool LoadDataFile2004Shindan(Document& d, std::span<const uint8_t> body, UserInterface& ui) {
  return LoadStaged(d, body, ui, CheckDataFile2004ShindanSize, ParseDataFile2004Shindan, false);
}

}  // namespace vk
