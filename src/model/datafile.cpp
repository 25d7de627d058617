#include "model/datafile.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <ostream>
#include <system_error>
#include <type_traits>

#include "model/datafile_io.h"
#include "model/text.h"
#include "model/ui_hooks.h"

namespace vk {

const char* const kElementKindNames[ElementKindCount] = {
    "Hashira",        "Kabe",          "SpareLineA", "Yagiri", "YukaRect", "YukaTri",
    "YukaShiyouRect", "YukaShiyouTri", "Moji",       "Kiso",   "Sen",      "SpareLineB"};

namespace {

constexpr char kMarkerText[] = "[kihon]";  // 8 bytes with its NUL
constexpr int kCapacityOf[ElementKindCount] = {
    HashiraMax,        KabeMax,          SpareLineAMax, YagiriMax, YukaRectMax, YukaTriMax,
    YukaShiyouRectMax, YukaShiyouTriMax, MojiMax,       KisoMax,   SenMax,      SpareLineBMax};
constexpr int kGridMax = ToorishinnCountX - 1;
static_assert(ToorishinnCountX == ToorishinnCountY);

// Everything in Model after the element tables (grid, per-plan data) is
// copied as one block, so a field added there later is staged too.
static_assert(std::is_standard_layout_v<Model>);
static_assert(std::is_trivially_copyable_v<Model>);
static_assert(offsetof(Model, ToorishinnX) >=
                  offsetof(Model, SpareLineB) + sizeof(Model::SpareLineB),
              "the grid must follow the element tables");
constexpr std::size_t kModelTail = offsetof(Model, ToorishinnX);

void CopyModelTail(Model& dst, const Model& src) {
  std::memcpy(reinterpret_cast<char*>(&dst) + kModelTail,
              reinterpret_cast<const char*>(&src) + kModelTail, sizeof(Model) - kModelTail);
}

template <typename A, typename B, typename F>
void ForEachTablePair(A& a, B& b, F&& f) {
  f(a.Hashira, b.Hashira);
  f(a.Kabe, b.Kabe);
  f(a.SpareLineA, b.SpareLineA);
  f(a.Yagiri, b.Yagiri);
  f(a.YukaRect, b.YukaRect);
  f(a.YukaTri, b.YukaTri);
  f(a.YukaShiyouRect, b.YukaShiyouRect);
  f(a.YukaShiyouTri, b.YukaShiyouTri);
  f(a.Moji, b.Moji);
  f(a.Kiso, b.Kiso);
  f(a.Sen, b.Sen);
  f(a.SpareLineB, b.SpareLineB);
}

// Calls f(table) for the table of element kind `kind` (storage order).
template <typename M, typename F>
void WithTable(M& m, int kind, F&& f) {
  switch (kind) {
    case EK_Hashira:
      f(m.Hashira);
      break;
    case EK_Kabe:
      f(m.Kabe);
      break;
    case EK_SpareLineA:
      f(m.SpareLineA);
      break;
    case EK_Yagiri:
      f(m.Yagiri);
      break;
    case EK_YukaRect:
      f(m.YukaRect);
      break;
    case EK_YukaTri:
      f(m.YukaTri);
      break;
    case EK_YukaShiyouRect:
      f(m.YukaShiyouRect);
      break;
    case EK_YukaShiyouTri:
      f(m.YukaShiyouTri);
      break;
    case EK_Moji:
      f(m.Moji);
      break;
    case EK_Kiso:
      f(m.Kiso);
      break;
    case EK_Sen:
      f(m.Sen);
      break;
    case EK_SpareLineB:
      f(m.SpareLineB);
      break;
    default:
      break;
  }
}

// A count as far as it can be trusted: within 0..capacity.
template <typename Table>
int CountOf(const Table& t, int plan, int storey) {
  return std::clamp<int>(t.count[plan][storey], 0, Table::kCapacity);
}

// ---- Field visitors -------------------------------------------------------
//
// The writer and the reader walk the same field lists below, so the order
// and widths of the two can never drift apart. Out writes the fields of a
// const document; In reads them into a staged one and applies the cuts of
// the text fields.

enum class TextCut {
  Plain,   // up to the NUL, within the array
  Symbol,  // table symbol: at most 4 units; a blank in place 4, then 3, ends it
  Label,   // table label: at most 32 units
  Moji,    // plan text: at most 40 units, ended by its first ASCII blank
  Whole,   // may fill the array without a terminator
};

struct Out {
  static constexpr bool kReading = false;
  io::FieldWriter& w;

  void Int(int64_t v, int width) { w.Int(v, width); }
  void Int1(int64_t v) {  // "%5i" with its NUL
    w.Int(v, 5);
    w.Nul();
  }
  void Scaled(double v, int width, int scale = 1000) { w.Scaled(v, width, scale); }
  void Scaled1(double v) {  // "%16li" with its NUL
    w.Scaled(v, 16);
    w.Nul();
  }
  void Fixed(double v, int width, int decimals, bool leftAlign = false) {
    w.Fixed(v, width, decimals, leftAlign);
  }
  template <std::size_t N>
  void Text(const char16_t (&s)[N], int bytes, TextCut = TextCut::Plain) {
    w.Text16(TextOf(s), bytes);
  }
  void Nul() { w.Nul(); }
};

struct In {
  static constexpr bool kReading = true;
  io::FieldReader& r;

  void Int(int32_t& v, int width) { v = r.Int(width); }
  void Int1(int32_t& v) {
    v = r.Int(5);
    r.Skip(1);
  }
  void Scaled(double& v, int width, int scale = 1000) { v = r.Scaled(width, scale); }
  void Scaled1(double& v) {
    v = r.Scaled(16);
    r.Skip(1);
  }
  void Fixed(double& v, int width, int, bool = false) { v = r.Fixed(width); }
  template <std::size_t N>
  void Text(char16_t (&s)[N], int bytes, TextCut cut = TextCut::Plain) {
    std::u16string t = r.Text16(bytes);
    switch (cut) {
      case TextCut::Plain:
        break;
      case TextCut::Symbol:
        if (t.size() > 4) t.resize(4);
        if (t.size() >= 4 && t[3] == u' ') t.resize(3);
        if (t.size() >= 3 && t[2] == u' ') t.resize(2);
        break;
      case TextCut::Label:
        if (t.size() > 32) t.resize(32);
        break;
      case TextCut::Moji: {
        if (t.size() > 40) t.resize(40);
        const auto blank = t.find(u' ');
        if (blank != std::u16string::npos) t.resize(blank);
        break;
      }
      case TextCut::Whole: {
        const std::size_t n = std::min(t.size(), N);
        std::fill(std::begin(s), std::end(s), u'\0');
        std::copy_n(t.begin(), n, s);
        return;
      }
    }
    CopyText(s, N, t);
  }
  void Nul() { r.Skip(1); }
};

template <typename T, typename U>
concept RecordOf = std::same_as<std::remove_const_t<T>, U>;

// ---- Element lines (block 4) ----------------------------------------------

template <typename IO, typename R>
requires RecordOf<R, HashiraRec>
void Line(IO& io, R& r) {
  io.Int(r.reserved, 5);
  io.Int(r.x, 5);
  io.Int(r.y, 5);
  io.Int(r.kind, 5);
  io.Int(r.setsu, 5);
  io.Int(r.corner, 5);
  io.Int(r.species, 5);
  if constexpr (IO::kReading) {
    int32_t packed = 0;
    io.Int(packed, 5);
    r.sectionY = packed / 16;
    r.sectionX = packed % 16;
  } else {
    io.Int(int64_t{r.sectionX} + 16 * int64_t{r.sectionY}, 5);
  }
  io.Int(r.deterioration, 5);
}

template <typename IO, typename R>
requires RecordOf<R, KabeRec>
void Line(IO& io, R& r) {
  io.Int(r.reserved, 5);
  io.Int(r.x1, 5);
  io.Int(r.y1, 5);
  io.Int(r.x2, 5);
  io.Int(r.y2, 5);
  io.Int(r.opening, 5);
  io.Int(r.noStrength, 5);
  io.Int(r.fitting, 5);
  io.Fixed(r.wingStart, 7, 3);
  io.Fixed(r.wingEnd, 7, 3);
  io.Int(r.flipInOut, 5);
  io.Int(r.flipSide, 5);
  io.Int(r.braceKind, 5);
  io.Int(r.braceEnd, 5);
  io.Int(r.braceCross, 5);
  io.Int(r.mudRow, 5);
  io.Int(r.facingRowA, 5);
  io.Int(r.facingRowB, 5);
  io.Int(r.furringA, 5);
  io.Int(r.furringB, 5);
  io.Fixed(r.height, 7, 3);
  io.Fixed(r.braceHeight, 7, 3);
  io.Fixed(r.mudHeight, 7, 3);
  io.Fixed(r.facingHeightA, 7, 3);
  io.Fixed(r.facingHeightB, 7, 3);
  io.Int(r.deterioration, 5);
}

template <typename IO, typename R>
requires RecordOf<R, SpareLineARec>
void Line(IO& io, R& r) {
  io.Int(r.reserved, 5);
  io.Int(r.x1, 5);
  io.Int(r.y1, 5);
  io.Int(r.x2, 5);
  io.Int(r.y2, 5);
  io.Int(r.i5, 5);
  io.Int(r.i6, 5);
  io.Fixed(r.d8, 7, 3);
  io.Fixed(r.d10, 7, 3);
}

template <typename IO, typename R>
requires RecordOf<R, YagiriRec>
void Line(IO& io, R& r) {
  io.Int(r.reserved, 5);
  io.Int(r.x1, 5);
  io.Int(r.y1, 5);
  io.Int(r.x2, 5);
  io.Int(r.y2, 5);
  io.Int(r.weightClass, 5);
  io.Int(r.shape, 5);
  io.Fixed(r.weight, 7, 2);
  io.Fixed(r.slope, 7, 2);
  io.Fixed(r.height, 7, 2);
}

template <typename IO, typename R>
requires RecordOf<R, YukaRectRec>
void Line(IO& io, R& r) {
  io.Int(r.reserved, 5);
  io.Int(r.x1, 5);
  io.Int(r.y1, 5);
  io.Int(r.x2, 5);
  io.Int(r.y2, 5);
  io.Int(r.specCode, 5);
  io.Int(r.outside, 5);
  io.Fixed(r.liveLoad, 7, 3);
}

template <typename IO, typename R>
requires RecordOf<R, YukaTriRec>
void Line(IO& io, R& r) {
  io.Int(r.reserved, 5);
  io.Int(r.x1, 5);
  io.Int(r.y1, 5);
  io.Int(r.x2, 5);
  io.Int(r.y2, 5);
  io.Int(r.x3, 5);
  io.Int(r.y3, 5);
  io.Int(r.specCode, 5);
  io.Int(r.outside, 5);
  io.Fixed(r.liveLoad, 7, 3);
}

template <typename IO, typename R>
requires RecordOf<R, YukaShiyouRectRec>
void Line(IO& io, R& r) {
  io.Int(r.reserved, 5);
  io.Int(r.x1, 5);
  io.Int(r.y1, 5);
  io.Int(r.x2, 5);
  io.Int(r.y2, 5);
  io.Int(r.code, 5);
}

template <typename IO, typename R>
requires RecordOf<R, YukaShiyouTriRec>
void Line(IO& io, R& r) {
  io.Int(r.reserved, 5);
  io.Int(r.x1, 5);
  io.Int(r.y1, 5);
  io.Int(r.x2, 5);
  io.Int(r.y2, 5);
  io.Int(r.x3, 5);
  io.Int(r.y3, 5);
  io.Int(r.code, 5);
}

template <typename IO, typename R>
requires RecordOf<R, MojiRec>
void Line(IO& io, R& r) {
  io.Int(r.reserved, 5);
  io.Int(r.x1, 5);
  io.Int(r.y1, 5);
  io.Int(r.x2, 5);
  io.Int(r.y2, 5);
  io.Text(r.text, 82, TextCut::Moji);
}

template <typename IO, typename R>
requires RecordOf<R, KisoRec>
void Line(IO& io, R& r) {
  io.Int(r.reserved, 5);
  io.Int(r.x1, 5);
  io.Int(r.y1, 5);
  io.Int(r.x2, 5);
  io.Int(r.y2, 5);
  io.Int(r.kind, 5);
}

template <typename IO, typename R>
requires RecordOf<R, SenRec>
void Line(IO& io, R& r) {
  io.Int(r.reserved, 5);
  io.Int(r.x1, 5);
  io.Int(r.y1, 5);
  io.Int(r.x2, 5);
  io.Int(r.y2, 5);
  io.Fixed(r.dx1, 7, 3, true);
  io.Fixed(r.dy1, 7, 3, true);
  io.Fixed(r.dx2, 7, 3, true);
  io.Fixed(r.dy2, 7, 3, true);
  io.Int(r.style, 5);
  io.Int(r.color, 8);
}

template <typename IO, typename R>
requires RecordOf<R, SpareLineBRec>
void Line(IO& io, R& r) {
  io.Int(r.x1, 5);
  io.Int(r.y1, 5);
  io.Int(r.x2, 5);
  io.Int(r.y2, 5);
  io.Int(r.i4, 5);
}

// The lines of one kind, plan 0..2, storey 0..2, index 0..count-1. A
// record is read whole into a zeroed record first, so its padding and the
// fields later blocks fill are defined.
template <typename IO, typename Table>
void TableLines(IO& io, Table& t) {
  using Rec = std::remove_cvref_t<decltype(t.rec[0][0][0])>;
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s) {
      const int n = CountOf(t, p, s);
      for (int i = 0; i < n; ++i) {
        if constexpr (IO::kReading) {
          Rec rec;
          std::memset(&rec, 0, sizeof rec);
          Line(io, rec);
          std::memcpy(&t.rec[p][s][i], &rec, sizeof rec);
        } else {
          Line(io, t.rec[p][s][i]);
        }
      }
    }
}

// ---- Blocks ---------------------------------------------------------------

template <typename IO, typename R>
void YousoRow(IO& io, R& r, bool withShindan, bool withHyouji) {
  io.Text(r.symbol, 10, TextCut::Symbol);
  io.Scaled(r.tairyoku, 8);
  io.Scaled(r.gousei, 8);
  io.Scaled(r.bairitsu, 4, 10);
  if (withShindan) io.Int(r.shindan, 2);
  if (withHyouji) io.Int(r.hyouji, 2);
  io.Text(r.name, 66, TextCut::Label);
}

// Block 1: the wall-element tables as far as the file keeps them.
template <typename IO, typename Doc>
void YousoTableBlock(IO& io, Doc& d) {
  auto& t = d.tables;
  for (int i = 0; i < 6; ++i) YousoRow(io, t.TsuchiTable[i], false, false);
  for (int i = 0; i < 13; ++i) YousoRow(io, t.SujiTable[i], true, false);
  for (int i = 0; i < 44; ++i) YousoRow(io, t.MenzaiTable[i], true, true);
}

// Block 2.
template <typename IO, typename Doc>
void GridBlock(IO& io, Doc& d) {
  auto& m = d.model;
  for (int i = 0; i < ToorishinnCountX; ++i) io.Scaled(m.ToorishinnX[i], 8);
  for (int i = 0; i < ToorishinnCountY; ++i) io.Scaled(m.ToorishinnY[i], 8);
  for (int i = 0; i < ToorishinnCountX; ++i) io.Int(m.ToorishinnKindX[i], 5);
  for (int i = 0; i < ToorishinnCountY; ++i) io.Int(m.ToorishinnKindY[i], 5);
  io.Scaled(m.ModuleSize, 8);
}

// Block 6.
template <typename IO, typename Doc>
void ModeBlock(IO& io, Doc& d) {
  auto& s = d.settings;
  io.Int(d.view.PlanMode, 5);
  io.Int(s.Kaiteiban, 5);
  io.Int(s.ShindanHou, 5);
  io.Int(s.HitsuyouHouhou, 5);
  io.Int(s.BalanceMode, 5);
  io.Int(s.Kouhou, 5);
  io.Int(s.KaikouMode, 5);
  io.Int(s.ModeSpare, 5);
  io.Nul();
}

// Block 7: the first part of the settings.
template <typename IO, typename Doc>
void KihonFirst(IO& io, Doc& d) {
  auto& s = d.settings;
  auto& m = d.model;
  auto& v = d.view;
  auto& t = d.tables;
  auto& rt = s.RekkaText;
  auto& ri = s.RekkaInput;

  io.Text(s.ShiAddr, 162);
  io.Text(s.ShiName, 162);
  io.Text(s.ShiTel, 66);
  io.Text(s.ShoAddr, 162);
  io.Text(s.TatemonoMei, 162);
  io.Text(s.ShoTel, 66);
  io.Text(s.ShozaAddr, 162);
  io.Text(s.ShozaChiban, 162);
  io.Int1(s.TatemonoKouzou);
  io.Int1(s.Youto);
  io.Text(s.YoutoSonota, 130);
  io.Int1(s.Gareiji);
  io.Int1(s.Chika);
  for (int i = 0; i < 4; ++i) io.Text(s.ShunkouDate[i], 22);
  for (int i = 0; i < 4; ++i) io.Text(s.ShunkouMonth[i], 22);
  for (int i = 0; i < 4; ++i) io.Text(s.ShunkouSpare[i], 22);
  for (int i = 0; i < 4; ++i) io.Int1(s.ShunkouFumei[i]);
  for (int i = 0; i < 4; ++i) io.Int1(s.ZouchikuFlag[i]);
  io.Int1(s.Konkouzou);
  io.Scaled1(s.SnowLoad);
  io.Scaled1(s.ChiikiZ);
  for (int p = 0; p < PlanCount; ++p) io.Int1(m.TopStorey[p]);
  if constexpr (IO::kReading) {
    if (m.TopStorey[0] > 2)
      for (int p = 0; p < PlanCount; ++p) m.TopStorey[p] = 2;
  }
  for (int p = 0; p < PlanCount; ++p) io.Int1(m.Koyaura[p]);
  for (int p = 0; p < PlanCount; ++p) io.Int1(m.Omosa[p]);
  for (int p = 0; p < PlanCount; ++p) io.Int1(m.PlanSpare[p]);
  for (int item = 0; item < 5; ++item)
    for (int p = 0; p < PlanCount; ++p) io.Scaled1(m.PlanMenseki[item][p]);
  if constexpr (IO::kReading) {
    int32_t soil = 0;
    io.Int1(soil);
    s.Jiban[1] = soil / 8;
    s.Jiban[0] = soil % 8;
  } else {
    io.Int1(int64_t{s.Jiban[0]} + 8 * int64_t{s.Jiban[1]});
  }
  io.Int1(s.KisoKeishiki);
  io.Int1(s.KisoKiretsu);
  io.Int1(s.KisoAshigatame);
  io.Text(s.KisoMemo, 162);
  io.Text(s.HibiKasho, 162);
  io.Int(s.HibiGenin[0], 5);
  io.Int(s.HibiGenin[1], 5);
  io.Int(s.HibiGenin[2], 5);
  io.Nul();
  io.Text(s.HibiGeninText, 162);
  io.Int1(s.KisoKobetsu);
  io.Int(s.YukaZai, 5);
  io.Int(s.YukaHiuchi, 5);
  io.Int(s.Fukinuke, 5);
  io.Int(s.YukaKobetsu, 5);
  io.Nul();
  io.Text(rt.YaneShiage, 162);
  io.Int1(ri.Yane);
  io.Text(rt.YaneBasho, 162);
  io.Text(rt.YaneJoukyou, 162);
  io.Int(ri.Toi, 5);
  io.Int(ri.Tatedoi, 5);
  io.Nul();
  io.Text(rt.GaiShitaji, 162);
  io.Text(rt.GaiShiage, 162);
  io.Int1(ri.Gaiheki);
  io.Text(rt.GaiBasho, 162);
  io.Text(rt.GaiJoukyou, 162);
  io.Int1(ri.Roshutsu);
  io.Int1(ri.Balcony);
  io.Text(rt.BalZai, 162);
  io.Int1(ri.BalTesuri);
  io.Int1(ri.BalSetsugou);
  io.Int1(ri.BalHaisui);
  io.Text(rt.NaiShitaji, 162);
  io.Text(rt.NaiShiage, 162);
  io.Int1(ri.Naiheki);
  io.Text(rt.NaiBasho, 162);
  io.Int1(ri.YokuShiage);
  io.Text(rt.YokuText, 162);
  io.Int1(ri.Yoku);
  io.Int(ri.YokuTile, 5);
  io.Int(ri.YokuOther, 5);
  io.Nul();
  io.Int(ri.Yukamen, 5);
  io.Int(ri.Rouka, 5);
  io.Nul();
  io.Int1(ri.Yukashita);
  for (int p = 0; p < PlanCount; ++p)
    for (int st = 0; st < StoreyCount; ++st) io.Scaled1(m.Kaidaka[p][st]);
  for (int p = 0; p < PlanCount; ++p)
    for (int i = 0; i < 5; ++i) io.Int1(m.JuuryouChoice[p][i]);
  for (int r = 0; r < 5; ++r) {
    io.Text(t.YukaShiyouNames[17 + r], 66);
    io.Scaled1(t.YukaShiyouBai[17 + r]);
    io.Text(t.HiuchiNames[10 + r], 66);
    io.Scaled1(t.HiuchiBai[10 + r]);
  }
  io.Int1(s.KaishuRekkaMode);
  io.Int1(s.SujikaiDirMode);
  io.Int1(s.NanameKabeMode);
  io.Int1(s.ToushiMode);
  io.Int1(s.JushinMode);
  io.Int1(s.KijunTairyokuMode);
  io.Int1(s.HikinukiMethod);
  io.Int1(s.KabeBairitsuMode);
  io.Int1(s.HenshinOptions);
  io.Int1(s.GeyaMode);
  io.Int1(v.ShowHashiraN);
  io.Int1(v.ShowYouso);
  io.Int1(v.ShowKabeTairyoku);
  io.Int1(v.ShowKaishu);
  io.Int1(v.ShowTakaiKabe);
  io.Int1(v.ShowTeigenchi);
  io.Int1(v.ShowOuka);
  io.Int1(v.ShowKaishuChuui);
  io.Int1(v.SnowCase);
}

// Block 8: the fields of walls and roof/floor areas added after the
// element lines were fixed.
template <typename IO, typename Doc>
void ExtensionBlock(IO& io, Doc& d) {
  auto& m = d.model;
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s)
      for (int i = 0, n = CountOf(m.Kabe, p, s); i < n; ++i) {
        auto& r = m.Kabe.rec[p][s][i];
        io.Int(r.weightClass, 5);
        io.Fixed(r.weight, 7, 3);
        io.Nul();
      }
  auto yuka = [&](auto& table) {
    for (int p = 0; p < PlanCount; ++p)
      for (int s = 0; s < StoreyCount; ++s)
        for (int i = 0, n = CountOf(table, p, s); i < n; ++i) {
          auto& r = table.rec[p][s][i];
          io.Int(r.weightClass, 5);
          // A heavy roof is always of the heavy class, whatever was stored.
          if constexpr (IO::kReading) {
            if (r.specCode == 4) r.weightClass = 1;
          }
          io.Fixed(r.deadLoad, 7, 3);
          io.Fixed(r.slope, 7, 3);
          io.Nul();
        }
  };
  yuka(m.YukaRect);
  yuka(m.YukaTri);
}

// Block 9: the second part of the settings.
template <typename IO, typename Doc>
void KihonSecond(IO& io, Doc& d) {
  auto& s = d.settings;
  auto& m = d.model;
  for (int part = 0; part < 6; ++part)
    for (int w = 0; w < 3; ++w) {
      if constexpr (IO::kReading) {
        // A part load stored as 0 keeps the value the table holds.
        double value = 0.0;
        io.Fixed(value, 5, 0);
        if (value != 0.0) s.UnitLoadTable[part][w] = value;
      } else {
        io.Fixed(s.UnitLoadTable[part][w], 5, 0);
      }
      io.Nul();
    }
  auto added = [&](auto& table) {
    for (int p = 0; p < PlanCount; ++p)
      for (int st = 0; st < StoreyCount; ++st)
        for (int i = 0, n = CountOf(table, p, st); i < n; ++i) {
          io.Fixed(table.rec[p][st][i].addedLoad, 7, 3);
          io.Nul();
        }
  };
  added(m.YukaRect);
  added(m.YukaTri);
  io.Int(s.TeiSuffix, 5);
  io.Int(s.HijuutakuFlag, 5);
  io.Nul();
  io.Text(s.HijuutakuYouto, 162);
  io.Int1(s.OptionKaberyou);
  io.Int1(s.ManualYukamenFlag);
  for (int p = 0; p < PlanCount; ++p)
    for (int st = 0; st < StoreyCount; ++st) {
      io.Scaled1(s.YukamenManual[p][st]);
      for (int region = 0; region < 4; ++region) io.Scaled1(s.YukamenRegionManual[region][p][st]);
    }
  io.Int1(s.OptionKenshouhou);
  io.Int1(s.ShinRekkado);
  io.Int1(s.YuukaikouMode);
  io.Int1(s.Teigen2knMode);
  io.Int1(s.MukaikouMode);
  io.Int1(s.ToorishinnNameBase);
  io.Int1(s.Houhou2HashiraMode);
  io.Text(s.Sekkeisha, 162);
}

// Block 10.
template <typename IO, typename Doc>
void SetsuTableBlock(IO& io, Doc& d) {
  for (auto& row : d.tables.SetsuTable) {
    io.Text(row.name, 32);
    io.Text(row.symbol, 16, TextCut::Whole);
    io.Scaled(row.Ta, 8);
  }
}

// ---- Validation -------------------------------------------------------------

bool GridOk(int32_t i) { return io::InRange(i, 0, kGridMax); }

bool RecordOk(const HashiraRec& r) {
  return GridOk(r.x) && GridOk(r.y) && io::InRange(r.setsu, 0, SetsuRows - 1) &&
         io::InRange(r.sectionX, 0, 5) && io::InRange(r.sectionY, 0, 6);
}
bool RecordOk(const KabeRec& r) {
  return GridOk(r.x1) && GridOk(r.y1) && GridOk(r.x2) && GridOk(r.y2) &&
         io::InRange(r.braceKind, 0, 10) && io::InRange(r.mudRow, 0, 5) &&
         io::InRange(r.facingRowA, 0, MenzaiRows - 1) &&
         io::InRange(r.facingRowB, 0, MenzaiRows - 1);
}
bool RecordOk(const SpareLineARec& r) {
  return GridOk(r.x1) && GridOk(r.y1) && GridOk(r.x2) && GridOk(r.y2);
}
bool RecordOk(const YagiriRec& r) {
  return GridOk(r.x1) && GridOk(r.y1) && GridOk(r.x2) && GridOk(r.y2);
}
bool YukaSpecOk(int32_t code) { return io::InRange(code, 0, 19); }
bool RecordOk(const YukaRectRec& r) {
  return GridOk(r.x1) && GridOk(r.y1) && GridOk(r.x2) && GridOk(r.y2) && YukaSpecOk(r.specCode);
}
bool RecordOk(const YukaTriRec& r) {
  return GridOk(r.x1) && GridOk(r.y1) && GridOk(r.x2) && GridOk(r.y2) && GridOk(r.x3) &&
         GridOk(r.y3) && YukaSpecOk(r.specCode);
}
// hiuchi × 32 + spec, with a floor-board row and a horizontal-brace row.
bool FloorSpecCodeOk(int32_t code) {
  return code >= 0 && code % 32 < YukaShiyouRows && code / 32 < HiuchiRows;
}
bool RecordOk(const YukaShiyouRectRec& r) {
  return GridOk(r.x1) && GridOk(r.y1) && GridOk(r.x2) && GridOk(r.y2) && FloorSpecCodeOk(r.code);
}
bool RecordOk(const YukaShiyouTriRec& r) {
  return GridOk(r.x1) && GridOk(r.y1) && GridOk(r.x2) && GridOk(r.y2) && GridOk(r.x3) &&
         GridOk(r.y3) && FloorSpecCodeOk(r.code);
}
bool RecordOk(const MojiRec& r) {
  return GridOk(r.x1) && GridOk(r.y1) && GridOk(r.x2) && GridOk(r.y2);
}
bool RecordOk(const KisoRec& r) {
  return GridOk(r.x1) && GridOk(r.y1) && GridOk(r.x2) && GridOk(r.y2) && io::InRange(r.kind, 0, 2);
}
bool RecordOk(const SenRec& r) {
  return GridOk(r.x1) && GridOk(r.y1) && GridOk(r.x2) && GridOk(r.y2);
}
bool RecordOk(const SpareLineBRec& r) {
  return GridOk(r.x1) && GridOk(r.y1) && GridOk(r.x2) && GridOk(r.y2);
}

// Reads the count block into `m` (slots 0..2) and checks every count.
LoadFault ReadCounts(io::FieldReader& r, Model& m) {
  LoadFault fault = LoadFault::None;
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s)
      for (int kind : ytc::kCountLineOrder) {
        const int32_t n = r.Int(5);
        WithTable(m, kind, [&](auto& t) {
          if (!io::InRange(n, 0, std::remove_reference_t<decltype(t)>::kCapacity)) {
            fault = LoadFault::Count;
            t.count[p][s] = 0;
          } else {
            t.count[p][s] = n;
          }
        });
      }
  if (!r.ok()) return LoadFault::Short;
  return fault;
}

void WriteCounts(io::FieldWriter& w, const Model& m) {
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s)
      for (int kind : ytc::kCountLineOrder)
        WithTable(m, kind, [&](const auto& t) { w.Int(CountOf(t, p, s), 5); });
}

}  // namespace

// ---- Writing ------------------------------------------------------------------

std::vector<uint8_t> SaveDataFile(const Document& d) {
  io::FieldWriter w;
  Out out{w};
  w.Raw(std::string_view(kMagicYtc, sizeof kMagicYtc));  // "ytc" and its NUL
  YousoTableBlock(out, d);
  GridBlock(out, d);
  WriteCounts(w, d.model);
  ForEachElementTable(d.model, [&](const auto& t) { TableLines(out, t); });
  w.Raw(std::string_view(kMarkerText, sizeof kMarkerText));
  ModeBlock(out, d);
  KihonFirst(out, d);
  ExtensionBlock(out, d);
  KihonSecond(out, d);
  SetsuTableBlock(out, d);
  return w.Take();
}

void SaveDataFile(const Document& d, std::ostream& out) {
  const std::vector<uint8_t> bytes = SaveDataFile(d);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

bool WriteFileReplacing(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                        bool makeBackup) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path tmp = path;
  tmp += ".vktmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    f.flush();
    f.close();
    if (f.fail()) {
      fs::remove(tmp, ec);
      return false;
    }
  }
  // Only a file is ever replaced; a folder of that name stays.
  if (fs::exists(path, ec) && !fs::is_regular_file(path, ec)) {
    fs::remove(tmp, ec);
    return false;
  }
  fs::path backup;
  if (makeBackup && fs::exists(path, ec)) {
    backup = path;
    backup.replace_extension(".BAK");
    if (backup != path) {
      fs::remove(backup, ec);
      if (ec) {
        fs::remove(tmp, ec);
        return false;
      }
      fs::rename(path, backup, ec);
      if (ec) {
        fs::remove(tmp, ec);
        return false;
      }
    } else {
      backup.clear();
    }
  }
  fs::rename(tmp, path, ec);
  if (ec) {
    std::error_code ignored;
    // Put the old file back where it was.
    if (!backup.empty()) fs::rename(backup, path, ignored);
    fs::remove(tmp, ignored);
    return false;
  }
  return true;
}

bool SaveDataFileToPath(Document& d, const std::filesystem::path& path, UserInterface& ui,
                        bool makeBackup) {
  const std::vector<uint8_t> bytes = SaveDataFile(d);
  if (!WriteFileReplacing(path, bytes, makeBackup)) {
    const std::u8string name = path.u8string();
    ui.Message("保存エラー",
               "ファイルを保存できませんでした。\n\n" + std::string(name.begin(), name.end()),
               MsgIcon::Warning, MsgButtons::Ok);
    return false;
  }
  d.view.DataModified = 0;
  return true;
}

// ---- Reading ------------------------------------------------------------------

void ShowDamagedFileMessage(UserInterface& ui) {
  ui.Message("読込ファイルエラー", "データが異常です。\n\n読み込みを中止します。",
             MsgIcon::Question, MsgButtons::Ok);
}

void ShowUnreadableFileMessage(UserInterface& ui) {
  ui.Message("読み込みエラー", "読み込み出来ないファイルです。", MsgIcon::Information,
             MsgButtons::Ok);
}

namespace {
thread_local std::unique_ptr<Document> spareStaging;
}  // namespace

void StagingRelease::operator()(Document* d) const {
  if (keep && !spareStaging)
    spareStaging.reset(d);
  else
    delete d;
}

StagedHouse BeginLoad(const Document& d, bool resetBeforeLoad) {
  // Default-initialised: the element records and results are not touched
  // (they are large); the reader writes the records it reads and the
  // commit copies only those.
  StagedHouse s(spareStaging ? spareStaging.release() : new Document,
                StagingRelease{!resetBeforeLoad});
  ForEachTablePair(s->model, d.model, [](auto& dst, const auto& src) {
    std::memcpy(dst.count, src.count, sizeof dst.count);
  });
  CopyModelTail(s->model, d.model);
  s->settings = d.settings;
  s->tables = d.tables;
  s->view = d.view;
  s->grid = d.grid;
  if (resetBeforeLoad) ResetDocument(*s, ResetBeforeLoad);
  return s;
}

void CommitLoad(Document& d, const Document& staged, bool resetBeforeLoad) {
  // The staged copy went through the same reset; resetting the document
  // itself clears what the copy does not carry (the results).
  if (resetBeforeLoad) ResetDocument(d, ResetBeforeLoad);
  ForEachTablePair(d.model, staged.model, [](auto& dst, const auto& src) {
    std::memcpy(dst.count, src.count, sizeof dst.count);
    for (int p = 0; p < PlanCount; ++p)
      for (int s = 0; s < StoreyCount; ++s) {
        const int n = CountOf(src, p, s);
        std::memcpy(dst.rec[p][s], src.rec[p][s], sizeof(src.rec[p][s][0]) * n);
      }
  });
  CopyModelTail(d.model, staged.model);
  d.settings = staged.settings;
  d.tables = staged.tables;
  d.view = staged.view;
  d.grid = staged.grid;
}

LoadFault ValidateLoadedHouse(const Document& staged) {
  const Model& m = staged.model;
  if (!io::InRange(staged.view.PlanMode, 0, PlanCount - 1)) return LoadFault::Index;
  for (int p = 0; p < PlanCount; ++p)
    if (!io::InRange(m.TopStorey[p], 0, StoreyCount - 1)) return LoadFault::Index;
  LoadFault fault = LoadFault::None;
  ForEachElementTable(m, [&](const auto& t) {
    for (int p = 0; p < PlanCount; ++p)
      for (int s = 0; s < StoreyCount; ++s) {
        if (!io::InRange(t.count[p][s], 0, std::remove_reference_t<decltype(t)>::kCapacity)) {
          fault = LoadFault::Count;
          continue;
        }
        for (int i = 0; i < t.count[p][s]; ++i)
          if (!RecordOk(t.rec[p][s][i]) && fault == LoadFault::None) fault = LoadFault::Index;
      }
  });
  return fault;
}

LoadFault CheckDataFileYtcSize(std::span<const uint8_t> body) {
  io::FieldReader r(body);
  r.Skip(ytc::kYousoTableBlock + ytc::kGridBlock);
  int64_t count[PlanCount][StoreyCount][ElementKindCount] = {};
  LoadFault fault = LoadFault::None;
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s)
      for (int kind : ytc::kCountLineOrder) {
        const int32_t n = r.Int(5);
        if (!io::InRange(n, 0, kCapacityOf[kind])) fault = LoadFault::Count;
        count[p][s][kind] = n;
      }
  if (!r.ok()) return LoadFault::Short;
  if (fault != LoadFault::None) return fault;
  int64_t need = ytc::kEmptyFileSize - kMagicSize;
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s) {
      for (int kind = 0; kind < ElementKindCount; ++kind)
        need += count[p][s][kind] * ytc::kLineSize[kind];
      need += count[p][s][EK_Kabe] * ytc::kPerWallExtra;
      need += (count[p][s][EK_YukaRect] + count[p][s][EK_YukaTri]) * ytc::kPerYukaExtra;
    }
  return static_cast<int64_t>(body.size()) < need ? LoadFault::Short : LoadFault::None;
}

LoadFault ParseDataFileYtc(Document& staged, std::span<const uint8_t> body) {
  io::FieldReader r(body);
  In in{r};
  YousoTableBlock(in, staged);
  GridBlock(in, staged);
  if (LoadFault f = ReadCounts(r, staged.model); f != LoadFault::None) return f;
  ForEachElementTable(staged.model, [&](auto& t) { TableLines(in, t); });
  auto marker = r.Raw(sizeof kMarkerText);
  if (!r.ok()) return LoadFault::Short;
  // Compared as a text: "[kihon]" and its NUL.
  if (std::memcmp(marker.data(), kMarkerText, sizeof kMarkerText) != 0) return LoadFault::Marker;
  ModeBlock(in, staged);
  KihonFirst(in, staged);
  ExtensionBlock(in, staged);
  KihonSecond(in, staged);
  SetsuTableBlock(in, staged);
  if (!r.ok()) return LoadFault::Short;
  return ValidateLoadedHouse(staged);
}

bool LoadDataFile(Document& d, std::span<const uint8_t> body, UserInterface& ui) {
  LoadFault fault = CheckDataFileYtcSize(body);
  StagedHouse staged;
  if (fault == LoadFault::None) {
    staged = BeginLoad(d, false);
    fault = ParseDataFileYtc(*staged, body);
  }
  if (fault != LoadFault::None) {
    ShowDamagedFileMessage(ui);
    return false;
  }
  CommitLoad(d, *staged, false);
  ui.RefillYousoCombos(d.tables);
  return true;
}

// ---- Choosing the reader --------------------------------------------------------

namespace {

struct LayoutReader {
  const char* magic;
  const char* extension;  // lower case; nullptr: any extension
  LoadFault (*checkSize)(std::span<const uint8_t> body);
  LoadFault (*parse)(Document& staged, std::span<const uint8_t> body);
  bool refillsCombos;
};

// A "yt8" file of neither 2004 extension is read by nobody: the document
// is only reset, as the open command has always left it.
LoadFault ReadNothing(Document&, std::span<const uint8_t>) { return LoadFault::None; }

// Every layout the program reads, first match wins. The older layouts'
// readers plug in here: "ytb" and "yta" whatever the extension, and
// "yt8" by the extension (.ty0 the 2004 diagnosis file, .ty2 the 2004
// retrofit file). A layout without a reader yet is refused as unreadable.
constexpr LayoutReader kLayoutReaders[] = {
    {kMagicYtc, nullptr, CheckDataFileYtcSize, ParseDataFileYtc, true},
    {kMagicYtb, nullptr, nullptr, nullptr, false},
    {kMagicYta, nullptr, nullptr, nullptr, false},
    {kMagicYt8, ".ty0", nullptr, nullptr, false},
    {kMagicYt8, ".ty2", nullptr, nullptr, false},
    {kMagicYt8, nullptr, nullptr, ReadNothing, false},
};

std::string LowerAscii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Files are read whole, up to a size far beyond anything a layout holds
// (a full current-layout house is under 2 MB); bytes past it are ignored.
constexpr std::size_t kMaxHouseFileSize = 64u << 20;

}  // namespace

bool LoadHouseBytes(std::span<const uint8_t> file, const std::filesystem::path& name, Document& d,
                    UserInterface& ui, std::string* magicOut) {
  if (file.size() < static_cast<std::size_t>(kMagicSize)) {
    ShowUnreadableFileMessage(ui);
    return false;
  }
  const std::string magic(reinterpret_cast<const char*>(file.data()), 3);
  if (magicOut) *magicOut = magic;
  const std::string ext = LowerAscii(name.extension().string());
  const LayoutReader* reader = nullptr;
  for (const LayoutReader& l : kLayoutReaders)
    if (magic == l.magic && (l.extension == nullptr || ext == l.extension)) {
      reader = &l;
      break;
    }
  if (reader == nullptr || reader->parse == nullptr) {
    ShowUnreadableFileMessage(ui);
    return false;
  }
  const auto body = file.subspan(kMagicSize);
  LoadFault fault = reader->checkSize ? reader->checkSize(body) : LoadFault::None;
  StagedHouse staged;
  if (fault == LoadFault::None) {
    staged = BeginLoad(d, true);
    fault = reader->parse(*staged, body);
  }
  if (fault != LoadFault::None) {
    ShowDamagedFileMessage(ui);
    return false;
  }
  CommitLoad(d, *staged, true);
  if (reader->refillsCombos) ui.RefillYousoCombos(d.tables);
  return true;
}

bool LoadHouseFile(const std::filesystem::path& path, Document& d, UserInterface& ui,
                   std::string* magicOut) {
  std::ifstream f(path, std::ios::binary);
  std::vector<uint8_t> bytes;
  if (f) {
    std::vector<char> buf(1 << 16);
    while (bytes.size() < kMaxHouseFileSize) {
      f.read(buf.data(), static_cast<std::streamsize>(buf.size()));
      const auto got = f.gcount();
      if (got <= 0) break;
      bytes.insert(bytes.end(), buf.begin(), buf.begin() + got);
    }
  }
  if (!f && !f.eof()) {
    // Could not be opened or read (a folder, no permission, an I/O error).
    if (magicOut) magicOut->clear();
    ShowUnreadableFileMessage(ui);
    return false;
  }
  return LoadHouseBytes(bytes, path, d, ui, magicOut);
}

}  // namespace vk
