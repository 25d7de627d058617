// Reader of the 2004 retrofit file (".ty2"): ten user facing rows, the
// grid and elements as in the 2004 diagnosis file with its own wall,
// opening and floor-board codes, a tenth element kind, a mode
// line, most building settings and the storey heights.
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "model/datafile_2004.h"
#include "model/datafile_older.h"
#include "model/house_ranges.h"

namespace vk {

using namespace datafile_2004;

namespace {

// ---- Codes of the walls --------------------------------------------------------

// Indexed by the opening code: 0 無開口, 1 窓, 2 戸, 3 全開口.
constexpr CodeTable<15> kOpening =
    CodeTable<15>().Set(1, 3, 1).Set(4, 6, 2).Set(8, 10, 1).Set(11, 13, 2).Set(14, 14, 3);

// Indexed by the brace code (the remainder of the brace-and-mud value by
// 128): 12 codes per brace-list position, the cross (たすき掛け) on every
// fourth code from 27, and the brace end (1 1.5, 3 規定).
constexpr int kBraceCodes = 84;
constexpr CodeTable<kBraceCodes> kBraceKind = [] {
  CodeTable<kBraceCodes> t;
  for (int b = 0; b < kBraceCodes; ++b) t.Set(b, b, b / 12);
  return t;
}();
constexpr CodeTable<kBraceCodes> kBraceCross = [] {
  CodeTable<kBraceCodes> t;
  for (int b = 27; b < kBraceCodes; ++b) t.Set(b, b, b % 4 == 3 ? 1 : 0);
  return t;
}();
constexpr CodeTable<kBraceCodes> kBraceEnd = CodeTable<kBraceCodes>()
                                                 .Set(24, 47, 3)
                                                 .Set(56, 59, 3)
                                                 .Set(64, 67, 1)
                                                 .Set(68, 71, 3)
                                                 .Set(76, 79, 1)
                                                 .Set(80, 83, 3);
// Indexed by the mud code (the quotient of the same value by 128).
constexpr CodeTable<6> kMudRow = CodeTable<6>().Set(1, 1, 1).Set(2, 2, 2).Set(3, 3, 3).Set(
    4, 4, 4).Set(5, 5, 5);
// Indexed by a facing code: the MenzaiTable row, and the furring (1 胴縁N75)
// of every odd code from 5 to 59.
constexpr int kFacingCodes = 70;
constexpr CodeTable<kFacingCodes> kFacingRow = CodeTable<kFacingCodes>()
                                                   .Set(2, 3, 1)
                                                   .Set(4, 5, 2)
                                                   .Set(6, 7, 3)
                                                   .Set(8, 9, 7)
                                                   .Set(10, 11, 10)
                                                   .Set(12, 13, 12)
                                                   .Set(16, 17, 11)
                                                   .Set(22, 23, 13)
                                                   .Set(24, 25, 14)
                                                   .Set(26, 27, 15)
                                                   .Set(28, 29, 16)
                                                   .Set(30, 31, 21)
                                                   .Set(32, 33, 29)
                                                   .Set(34, 35, 19)
                                                   .Set(36, 37, 6)
                                                   .Set(40, 41, 8)
                                                   .Set(42, 43, 24)
                                                   .Set(44, 45, 2)
                                                   .Set(46, 47, 26)
                                                   .Set(48, 49, 27)
                                                   .Set(50, 51, 5)
                                                   .Set(54, 55, 26)
                                                   .Set(56, 57, 27)
                                                   .Set(58, 59, 4);
constexpr CodeTable<kFacingCodes> kFurring = [] {
  CodeTable<kFacingCodes> t;
  for (int c = 5; c <= 59; c += 2) t.Set(c, c, 1);
  return t;
}();

// A wall line: x1, y1, x2, y2, opening, brace and mud, facing A, facing B,
// (unused), deterioration, (unused), (unused).
bool ReadWall(Reader& in, KabeRec& w) {
  int32_t v[12];
  ReadLine(in, v, 12);
  w.opening = kOpening[v[4]];
  const int32_t brace = v[5] % 128, mud = v[5] / 128;
  w.braceKind = kBraceKind[brace];
  w.braceEnd = kBraceEnd[brace];
  w.braceCross = kBraceCross[brace];
  w.mudRow = kMudRow[mud];
  w.facingRowA = kFacingRow[v[6]];
  w.facingRowB = kFacingRow[v[7]];
  w.furringA = kFurring[v[6]];
  w.furringB = kFurring[v[7]];
  w.deterioration = v[9];  // the packed bits, as the current layout keeps them
  return ShiftedEnds(v, w);
}

// The retrofit layout stores a horizontal brace row k (1 or more) as
// k + 16 in the code's multiples of 32; a code without one stays.
int32_t FloorCodeKaishu(int32_t c) {
  int64_t hiuchi = c / 32;
  if (hiuchi > 0) hiuchi -= 16;
  const int64_t code = c % 32 + 32 * hiuchi;
  return static_cast<int32_t>(code);
}

// A free-line line: x1, y1, x2, y2, four reals of 7 characters without a
// NUL (dx1, dy1, dx2, dy2 in m), then "%1i%8i": style and colour.
LoadFault ReadFreeLines(Reader& in, Model& m) {
  return ReadRecords(in, m.Sen, [&](SenRec& l) {
    int32_t v[4];
    for (int32_t& x : v) x = in.fields().Int(5);
    l.dx1 = in.fields().Fixed(7);
    l.dy1 = in.fields().Fixed(7);
    l.dx2 = in.fields().Fixed(7);
    l.dy2 = in.fields().Fixed(7);
    l.style = in.fields().Int(1);
    l.color = in.fields().Int(8);
    in.fields().Nul();
    return ShiftedEnds(v, l);
  });
}

// Every digit of a value, as the file held it.
std::string AllDigits(double v) {
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string();
}

// The offsets of the free lines keep the three decimals the house's own
// file keeps; a value the file holds in finer steps is rounded and told,
// as a value of more decimals is in every layout. The Ｙ offsets are
// stored negated and shown as typed.
void KeepOffsetsAsSaved(Model& m) {
  static constexpr const char* kNames[] = {"１点目オフセットのＸ座標", "１点目オフセットのＹ座標",
                                           "２点目オフセットのＸ座標", "２点目オフセットのＹ座標"};
  for (int p = 0; p < PlanCount; ++p)
    for (int st = 0; st < StoreyCount; ++st)
      for (int i = 0; i < m.Sen.count[p][st]; ++i) {
        SenRec& l = m.Sen.rec[p][st][i];
        double* offsets[] = {&l.dx1, &l.dy1, &l.dx2, &l.dy2};
        for (int k = 0; k < 4; ++k) {
          double& v = *offsets[k];
          const double kept = io::KeptFixed(v, 7, 3, true);
          if (std::memcmp(&kept, &v, sizeof v) == 0) continue;
          const double shown = k % 2 == 1 ? -1.0 : 1.0;
          NoteLoadChange(RecordPlace(EK_Sen, p, st, i) + "の" + kNames[k] + " " +
                         AllDigits(shown * v) + " を " + AllDigits(shown * kept) + " にしました。");
          v = kept;
        }
      }
}

LoadFault ReadSpareLines(Reader& in, Model& m) {
  return ReadRecords(in, m.SpareLineB, [&](SpareLineBRec& l) {
    int32_t v[5];
    ReadLine(in, v, 5);
    l.i4 = v[4];
    return ShiftedEnds(v, l);
  });
}

// The first word of an 8-bit field of `bytes` bytes, at most `maxBytes`
// of it; a field that holds none empties the text.
template <std::size_t N>
void WordField(Reader& in, char16_t (&dst)[N], int bytes, int maxBytes) {
  const std::string field = in.fields().Text8(bytes);
  CopyText(dst, N, U16FromCp932(io::FirstWord(field, static_cast<std::size_t>(maxBytes))));
}

// A table symbol keeps at most four bytes, as in every layout (a field of
// five holds four and its NUL; the current layout keeps no more).
constexpr int kSymbolBytes = 4;

// The user facing rows その他1 to その他10.
constexpr int kUserFacingRow = 34;
constexpr int kUserFacingRows = 10;

constexpr int kCountKinds[] = {EK_Hashira, EK_Kabe,          EK_YukaRect, EK_YukaShiyouRect,
                               EK_YukaTri, EK_YukaShiyouTri, EK_Moji,     EK_Kiso,
                               EK_Sen,     EK_SpareLineB};
constexpr int kLineSizes[] = {26, 61, 26, 26, 36, 36, 20 + 31, 26, 20 + 4 * 7 + 10, 26};

// The unused fields between the settings and the storey heights.
constexpr std::initializer_list<FieldRun> kUnusedFields = {
    {1, 6},   {1, 81},  {1, 6},   {1, 257}, {12, 81}, {1, 17}, {13, 11}, {4, 81},  {4, 6},
    {1, 11},  {1, 16},  {24, 257}, {6, 81}, {1, 6},   {1, 11}, {2, 81},  {2, 17},  {1, 11},
    {2, 81},  {2, 17},  {1, 6},   {1, 17},  {3, 11},  {5, 257}, {1, 6},  {3, 257}, {1, 6},
    {3, 257}, {1, 6},   {3, 257}, {1, 6},   {3, 257}, {12, 6}, {4, 257}, {24, 11}, {32, 6},
    {1, 31},  {7, 6},   {1, 41},  {2, 6},   {1, 26},  {1, 16}, {1, 11},  {1, 21},  {1, 16},
    {2, 21}};
static_assert(FieldsOf(kUnusedFields) == 197);
static_assert(BytesOf(kUnusedFields) == 15194);

}  // namespace

LoadFault CheckDataFile2004KaishuSize(std::span<const uint8_t> body) {
  return CheckSize(body, ty2::kCountsAt, kCountKinds, kLineSizes, ty2::kEmptyFileSize);
}

LoadFault ParseDataFile2004Kaishu(Document& staged, std::span<const uint8_t> body) {
  Settings& s = staged.settings;
  Model& m = staged.model;
  RekkaInputRec& ri = s.RekkaInput;
  RekkaTextRec& rt = s.RekkaText;
  Reader in(body);

  At(in, 4);
  in.Block("面材の表");
  for (int i = 0; i < kUserFacingRows; ++i) {
    YousoRec& row = staged.tables.MenzaiTable[kUserFacingRow + i];
    WordField(in, row.symbol, 5, kSymbolBytes);
    // Thousandths, as the house's own file keeps 耐力 and 剛性.
    row.tairyoku = io::KeptScaled(in.Real(), 8);
    row.gousei = io::KeptScaled(in.Real(), 8);
    row.bairitsu = in.Real();  // × 1000 in this layout
    WordField(in, row.name, 23, 23);
  }
  // The house keeps 壁倍率 in tenths: a row in finer steps is rounded to
  // them here, so that what is computed after the load is what is saved.
  for (int i = 0; i < kUserFacingRows && in.ok(); ++i) {
    double& b = staged.tables.MenzaiTable[kUserFacingRow + i].bairitsu;
    const double tenths = io::KeptScaled(b, 4, 10);
    if (tenths == b) continue;
    NoteLoadChange("面材の表 " + std::to_string(kUserFacingRow + i + 1) + " 行目の壁倍率 " +
                   ShownNumber(b) + " を " + ShownNumber(tenths) + " にしました。");
    b = tenths;
  }
  At(in, ty2::kGridAt);
  in.Block("通り芯");
  ReadGrid(in, m);
  At(in, ty2::kCountsAt);
  in.Block("要素の件数");
  if (LoadFault f = ReadCounts(in, m, kCountKinds); f != LoadFault::None) return f;
  At(in, ty2::kLinesAt);
  in.Block("要素");
  LoadFault f = ReadColumns(in, m, 5);
  if (f == LoadFault::None)
    f = ReadRecords(in, m.Kabe, [&](KabeRec& w) { return ReadWall(in, w); });
  if (f == LoadFault::None) f = ReadRoofAreas(in, m);
  if (f == LoadFault::None) f = ReadFloorSpecs(in, m, FloorCodeKaishu);
  if (f == LoadFault::None) f = ReadTexts(in, m);
  if (f == LoadFault::None) f = ReadFoundations(in, m);
  if (f == LoadFault::None) f = ReadFreeLines(in, m);
  if (f == LoadFault::None) f = ReadSpareLines(in, m);
  if (f != LoadFault::None) return f;
  KeepOffsetsAsSaved(m);

  // Mode line: the plan and the revision are not used; the method gives
  // the diagnosis method and the required-strength method.
  int32_t plan = 0, revision = 0, method = 0;
  in.Block("計算方法");
  in.Ints({&plan, &revision, &method});
  s.Kaiteiban = 0;  // 2012年改訂版
  staged.view.PlanMode = 0;
  switch (method) {
    case 0:
      s.ShindanHou = 1;  // 精密診断法１
      s.HitsuyouHouhou = 2;  // 必要耐力表
      break;
    case 1:
      s.ShindanHou = 2;  // 一般診断法
      s.HitsuyouHouhou = 2;
      break;
    case 2:
      s.ShindanHou = 2;
      s.HitsuyouHouhou = 3;  // 簡易耐力表
      break;
    default:
      s.ShindanHou = method;
      break;
  }

  // Settings.
  in.Block("基本データ");
  const std::size_t settingsAt = in.offset();
  in.Text(s.ShiAddr, 81);
  in.Text(s.ShiName, 81);
  in.Text(s.ShiTel, 17);
  in.Text(s.ShoAddr, 81);
  in.Text(s.TatemonoMei, 81);
  in.Text(s.ShoTel, 17);
  in.Text(s.ShozaAddr, 81);
  in.Text(s.ShozaChiban, 81);
  s.TatemonoKouzou = in.Int();
  s.Youto = in.Int();
  in.Text(s.YoutoSonota, 33);
  s.Gareiji = in.Int();
  s.Chika = in.Int();
  for (auto& t : s.ShunkouDate) in.Text(t, 11);
  for (auto& t : s.ShunkouMonth) in.Text(t, 11);
  for (auto& t : s.ShunkouSpare) in.Text(t, 11);
  for (auto& v : s.ShunkouFumei) v = in.Int();
  for (auto& v : s.ZouchikuFlag) v = in.Int();
  s.Konkouzou = in.Int();
  s.SnowLoad = in.Real();
  s.ChiikiZ = in.Real();
  for (int p = 0; p < PlanCount; ++p) m.TopStorey[p] = in.Int();
  for (int p = 0; p < PlanCount; ++p) m.Koyaura[p] = in.Int();
  for (int p = 0; p < PlanCount; ++p) m.Omosa[p] = in.Int();
  for (int p = 0; p < PlanCount; ++p) m.PlanSpare[p] = in.Int();
  for (int item = 0; item < 5; ++item)
    for (int p = 0; p < PlanCount; ++p) m.PlanMenseki[item][p] = in.Real();
  in.Skip({{1, 81}, {3, 11}});
  s.Jiban[0] = SoilClass(in.Int());
  in.Skip({{3, 81}, {1, 6}, {1, 81}, {1, 16}});
  s.KisoKeishiki = in.Int();
  s.KisoKiretsu = in.Int();
  s.KisoAshigatame = in.Int();
  in.Text(s.KisoMemo, 81);
  in.Text(s.HibiKasho, 81);
  in.Ints({&s.HibiGenin[0], &s.HibiGenin[1], &s.HibiGenin[2]});
  in.Text(s.HibiGeninText, 81);
  s.KisoKobetsu = in.Int();
  in.Skip({{1, 6}, {1, 21}, {1, 16}});
  in.Ints({&s.YukaZai, &s.YukaHiuchi, &s.Fukinuke, &s.YukaKobetsu});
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
  ri.Roshutsu = in.Int();
  ri.Balcony = in.Int();
  in.Text(rt.BalZai, 81);
  ri.BalTesuri = in.Int();
  ri.BalSetsugou = in.Int();
  ri.BalHaisui = in.Int();
  in.Text(rt.NaiShitaji, 81);
  in.Text(rt.NaiShiage, 81);
  ri.Naiheki = in.Int();
  in.Text(rt.NaiBasho, 81);
  ri.YokuShiage = in.Int();
  in.Text(rt.YokuText, 81);
  ri.Yoku = in.Int();
  in.Ints({&ri.YokuTile, &ri.YokuOther});
  in.Ints({&ri.Yukamen, &ri.Rouka});
  ri.Yukashita = in.Int();
  At(in, settingsAt + 3008);

  in.Skip(kUnusedFields);
  in.Block("階高");
  for (int p = 0; p < PlanCount; ++p)
    for (int st = 0; st < StoreyCount; ++st) m.Kaidaka[p][st] = in.Real();
  if (!in.ok()) return LoadFault::Short;
  if (!AtEndOfHouse(in.fields())) return LoadFault::Extra;
  return ValidateLoadedHouse(staged);
}

bool LoadDataFile2004Kaishu(Document& d, std::span<const uint8_t> body, UserInterface& ui) {
  return LoadStaged(d, body, ui, CheckDataFile2004KaishuSize, ParseDataFile2004Kaishu, false);
}

}  // namespace vk
