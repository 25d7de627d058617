// The fields of the house data file in the layouts that share one field
// list: the current layout "ytc" and the older "ytb" and "yta". Each block
// is one list of fields, walked by the writer (Out) and by the reader (In),
// so the order and widths of writing and reading cannot drift apart; the
// reader of an older layout walks the same lists with the widths of its
// layout. Internal to the data-file readers and the writer.
#pragma once

#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "model/datafile.h"
#include "model/datafile_io.h"
#include "model/document.h"
#include "model/text.h"

namespace vk::datafile_fields {

inline constexpr char kMarkerText[] = "[kihon]";  // 8 bytes with its NUL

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
// const document in the current layout; In reads them, in the layout it
// is given, into a staged document and applies the cuts of the text
// fields.

// The layouts that share these field lists. "ytb" is the current layout
// without its last fields; "yta" keeps every text as 8-bit CP932 text in a
// narrower field and writes some numbers without their NUL.
enum class FieldLayout { Ytc, Ytb, Yta };

// The bytes of a text field: UTF-16 in "ytc" and "ytb", CP932 in "yta"
// (0 for the fields "yta" does not have).
struct TextWidth {
  int utf16;
  int cp932;
};
inline constexpr TextWidth kSymbolField{10, 5};   // table symbol
inline constexpr TextWidth kLabelField{66, 33};   // table label
inline constexpr TextWidth kMojiField{82, 40};    // plan text of a text line
inline constexpr TextWidth kLongField{162, 81};   // addresses, names, notes
inline constexpr TextWidth kTelField{66, 17};     // telephone numbers
inline constexpr TextWidth kYoutoField{130, 33};  // YoutoSonota
inline constexpr TextWidth kDateField{22, 11};    // the date texts
inline constexpr TextWidth kFloorNameField{66, 32};
inline constexpr TextWidth kDesignerField{162, 0};
inline constexpr TextWidth kSetsuNameField{32, 0};
inline constexpr TextWidth kSetsuSymbolField{16, 0};

enum class TextCut {
  Plain,   // up to the NUL, within the array
  Symbol,  // table symbol: at most 4 units; a blank in place 4, then 3, ends it
  Label,   // table label: at most 32 units
  Moji,    // plan text: at most 40 units, ended by its first ASCII blank
  Whole,   // may fill the array without a terminator
};

// The text of an 8-bit field (the bytes before its NUL) with the cuts of
// its kind, counted in bytes, then decoded. A cut never leaves the lead
// byte of a double-byte character without its second byte: such a byte is
// dropped.
inline std::u16string DecodeCp932Field(std::string_view t, TextCut cut) {
  switch (cut) {
    case TextCut::Plain:
    case TextCut::Whole:
      break;
    case TextCut::Symbol:
      t = io::Cp932Prefix(t, 4);
      if (t.size() >= 4 && t[3] == ' ') t = t.substr(0, 3);
      if (t.size() >= 3 && t[2] == ' ') t = t.substr(0, 2);
      break;
    case TextCut::Label:
      t = io::Cp932Prefix(t, 32);
      break;
    case TextCut::Moji: {
      t = io::Cp932Prefix(t, 40);
      const auto blank = t.find(' ');
      if (blank != std::string_view::npos) t = t.substr(0, blank);
      break;
    }
  }
  return U16FromCp932(io::Cp932Prefix(t, t.size()));
}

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
  void Text(const char16_t (&s)[N], TextWidth width, TextCut = TextCut::Plain) {
    w.Text16(TextOf(s), width.utf16);
  }
  void Nul() { w.Nul(); }
  // The NUL after a number that "yta" writes without one.
  void NulExceptYta() { w.Nul(); }
};

struct In {
  static constexpr bool kReading = true;
  io::FieldReader& r;
  FieldLayout layout = FieldLayout::Ytc;
  // Where the reader is, for the message of a damaged file: a block, or
  // a record of kind `kind` (-1: none); `first` counts the fields read
  // before it.
  const char* block = "";
  int kind = -1, plan = 0, storey = 0, index = 0;
  int first = 0;
  bool noted = false;

  void Block(const char* name) {
    Check();
    block = name;
    kind = -1;
    first = r.fieldsRead();
  }
  void Record(int k, int p, int s, int i) {
    Check();
    kind = k, plan = p, storey = s, index = i;
    first = r.fieldsRead();
  }
  // Notes the first failing field with its place.
  void Check() {
    if (r.ok() || noted) return;
    noted = true;
    const std::string where = kind >= 0 ? RecordPlace(kind, plan, storey, index) : block;
    NoteFieldFault(r, where + "の " + std::to_string(r.fieldsRead() - first) + " 番目");
  }

  void Int(int32_t& v, int width) {
    v = r.Int(width);
    Check();
  }
  void Int1(int32_t& v) {
    v = r.Int(5);
    r.Nul();
    Check();
  }
  void Scaled(double& v, int width, int scale = 1000) {
    v = r.Scaled(width, scale);
    Check();
  }
  void Scaled1(double& v) {
    v = r.Scaled(16);
    r.Nul();
    Check();
  }
  void Fixed(double& v, int width, int decimals, bool leftAlign = false) {
    const std::size_t at = r.pos();
    v = r.Fixed(width);
    Check();
    if (r.ok()) KeepAsWritten(v, width, decimals, leftAlign, at);
  }
  // Every digit the value has (a shown number is rounded to fewer).
  static std::string Shortest(double v) {
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string();
  }
  // A real field may hold more decimals than the current layout writes
  // ("2.26433" where "%7.3f" writes "2.264"; an older layout, or a file
  // the program did not write): the house keeps the value its own file
  // keeps, so that what is computed after the load is what is computed
  // after a save, and the change is told.
  void KeepAsWritten(double& v, int width, int decimals, bool leftAlign, std::size_t at) {
    io::FieldWriter w;
    w.Fixed(v, width, decimals, leftAlign);
    const std::vector<uint8_t> text = w.Take();
    const double kept =
        io::StrictRealField(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()))
            .value_or(0.0);
    if (kept == v) return;
    const std::string where = kind >= 0 ? RecordPlace(kind, plan, storey, index) : block;
    NoteLoadChange(where + "の " + std::to_string(r.fieldsRead() - first) + " 番目の欄（ファイルの " +
                   std::to_string(at + 1 + kMagicSize) + " バイト目）の値 " + Shortest(v) + " を " +
                   Shortest(kept) + " にしました。");
    v = kept;
  }
  template <std::size_t N>
  void Text(char16_t (&s)[N], TextWidth width, TextCut cut = TextCut::Plain) {
    Check();
    if (layout == FieldLayout::Yta) {
      CopyText(s, N, DecodeCp932Field(r.Text8(width.cp932), cut));
      return;
    }
    std::u16string t = r.Text16(width.utf16);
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
  void Nul() {
    r.Nul();
    Check();
  }
  void NulExceptYta() {
    if (layout != FieldLayout::Yta) r.Nul();
    Check();
  }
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
  io.Text(r.text, kMojiField, TextCut::Moji);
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
          io.Record(KindOf<Rec>(), p, s, i);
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
  io.Text(r.symbol, kSymbolField, TextCut::Symbol);
  io.Scaled(r.tairyoku, 8);
  io.Scaled(r.gousei, 8);
  io.Scaled(r.bairitsu, 4, 10);
  if (withShindan) io.Int(r.shindan, 2);
  if (withHyouji) io.Int(r.hyouji, 2);
  io.Text(r.name, kLabelField, TextCut::Label);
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

  io.Text(s.ShiAddr, kLongField);
  io.Text(s.ShiName, kLongField);
  io.Text(s.ShiTel, kTelField);
  io.Text(s.ShoAddr, kLongField);
  io.Text(s.TatemonoMei, kLongField);
  io.Text(s.ShoTel, kTelField);
  io.Text(s.ShozaAddr, kLongField);
  io.Text(s.ShozaChiban, kLongField);
  io.Int1(s.TatemonoKouzou);
  io.Int1(s.Youto);
  io.Text(s.YoutoSonota, kYoutoField);
  io.Int1(s.Gareiji);
  io.Int1(s.Chika);
  for (int i = 0; i < 4; ++i) io.Text(s.ShunkouDate[i], kDateField);
  for (int i = 0; i < 4; ++i) io.Text(s.ShunkouMonth[i], kDateField);
  for (int i = 0; i < 4; ++i) io.Text(s.ShunkouSpare[i], kDateField);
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
  io.Text(s.KisoMemo, kLongField);
  io.Text(s.HibiKasho, kLongField);
  io.Int(s.HibiGenin[0], 5);
  io.Int(s.HibiGenin[1], 5);
  io.Int(s.HibiGenin[2], 5);
  io.Nul();
  io.Text(s.HibiGeninText, kLongField);
  io.Int1(s.KisoKobetsu);
  io.Int(s.YukaZai, 5);
  io.Int(s.YukaHiuchi, 5);
  io.Int(s.Fukinuke, 5);
  io.Int(s.YukaKobetsu, 5);
  io.Nul();
  io.Text(rt.YaneShiage, kLongField);
  io.Int1(ri.Yane);
  io.Text(rt.YaneBasho, kLongField);
  io.Text(rt.YaneJoukyou, kLongField);
  io.Int(ri.Toi, 5);
  io.Int(ri.Tatedoi, 5);
  io.Nul();
  io.Text(rt.GaiShitaji, kLongField);
  io.Text(rt.GaiShiage, kLongField);
  io.Int1(ri.Gaiheki);
  io.Text(rt.GaiBasho, kLongField);
  io.Text(rt.GaiJoukyou, kLongField);
  io.Int1(ri.Roshutsu);
  io.Int1(ri.Balcony);
  io.Text(rt.BalZai, kLongField);
  io.Int1(ri.BalTesuri);
  io.Int1(ri.BalSetsugou);
  io.Int1(ri.BalHaisui);
  io.Text(rt.NaiShitaji, kLongField);
  io.Text(rt.NaiShiage, kLongField);
  io.Int1(ri.Naiheki);
  io.Text(rt.NaiBasho, kLongField);
  io.Int1(ri.YokuShiage);
  io.Text(rt.YokuText, kLongField);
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
    io.Text(t.YukaShiyouNames[17 + r], kFloorNameField);
    io.Scaled(t.YukaShiyouBai[17 + r], 16);
    io.NulExceptYta();
    io.Text(t.HiuchiNames[10 + r], kFloorNameField);
    io.Scaled(t.HiuchiBai[10 + r], 16);
    io.NulExceptYta();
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
        io.NulExceptYta();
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
          io.NulExceptYta();
        }
  };
  yuka(m.YukaRect);
  yuka(m.YukaTri);
}

// Block 9: the second part of the settings, up to the last field the
// older layouts "ytb" and "yta" hold; the designer's name follows in the
// current layout only.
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
      io.NulExceptYta();
    }
  auto added = [&](auto& table) {
    for (int p = 0; p < PlanCount; ++p)
      for (int st = 0; st < StoreyCount; ++st)
        for (int i = 0, n = CountOf(table, p, st); i < n; ++i) {
          io.Fixed(table.rec[p][st][i].addedLoad, 7, 3);
          io.NulExceptYta();
        }
  };
  added(m.YukaRect);
  added(m.YukaTri);
  io.Int(s.TeiSuffix, 5);
  io.Int(s.HijuutakuFlag, 5);
  io.Nul();
  io.Text(s.HijuutakuYouto, kLongField);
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
}

// The last field of block 9, in the current layout only.
template <typename IO, typename Doc>
void DesignerField(IO& io, Doc& d) {
  io.Text(d.settings.Sekkeisha, kDesignerField);
}

// Block 10.
template <typename IO, typename Doc>
void SetsuTableBlock(IO& io, Doc& d) {
  for (auto& row : d.tables.SetsuTable) {
    io.Text(row.name, kSetsuNameField);
    io.Text(row.symbol, kSetsuSymbolField, TextCut::Whole);
    io.Scaled(row.Ta, 8);
  }
}


// Sizes of a layout that shares these field lists, in bytes.
struct FieldLayoutSizes {
  int countBlockAt;  // where the count block starts in the body
  int emptyBody;     // a body without elements (the magic not counted)
  int lineSize[ElementKindCount];  // element lines, by kind in storage order
  int perWallExtra;  // extension block
  int perYukaExtra;  // extension block and added load, per roof/floor area
};

// Checks the counts of a body and that the body is long enough for them,
// before anything is parsed.
LoadFault CheckFieldLayoutSize(std::span<const uint8_t> body, const FieldLayoutSizes& sizes);
// Parses a body of the layout into `staged` and validates the house.
LoadFault ParseFieldLayout(Document& staged, std::span<const uint8_t> body, FieldLayout layout);

// Reads the count block into `m` (slots 0..2) and checks every count.
inline LoadFault ReadCounts(io::FieldReader& r, Model& m) {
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

}  // namespace vk::datafile_fields
