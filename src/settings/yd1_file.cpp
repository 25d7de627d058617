#include "settings/yd1_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

#include "model/datafile.h"
#include "model/datafile_fields.h"
#include "model/datafile_io.h"
#include "model/text.h"
#include "platform/ui.h"

namespace vk {

namespace {

using datafile_fields::DecodeCp932Field;
using datafile_fields::TextCut;

constexpr int kSymbolBytes = 5;
constexpr int kNumberWidth = 16;
constexpr int kFlagWidth = 2;
constexpr int kNameBytes = 32;

// A text in CP932, cut to the field without splitting a double-byte
// character; the writer pads it with NUL bytes.
std::string FieldText(std::u16string_view text, int bytes) {
  const std::string cp932 = Cp932FromU16(text);
  return std::string(io::Cp932Prefix(cp932, static_cast<std::size_t>(bytes)));
}

void WriteRow(io::FieldWriter& w, const YousoRec& r, bool withHyouji) {
  w.Text8(FieldText(TextOf(r.symbol), kSymbolBytes), kSymbolBytes);
  w.Scaled(r.tairyoku, kNumberWidth);
  w.Scaled(r.gousei, kNumberWidth);
  w.Scaled(r.bairitsu, kNumberWidth);
  w.Int(r.shindan, kFlagWidth);
  if (withHyouji) w.Int(r.hyouji, kFlagWidth);
  w.Text8(FieldText(TextOf(r.name), kNameBytes), kNameBytes);
}

// One row read whole; its fields replace those of `r` only when `open`.
// Hidden fields a row does not carry (表示 of brace and mud rows) stay.
void ReadRow(io::FieldReader& in, YousoRec& r, bool withHyouji, bool open) {
  const std::u16string symbol = DecodeCp932Field(in.Text8(kSymbolBytes), TextCut::Symbol);
  const double tairyoku = in.Scaled(kNumberWidth);
  const double gousei = in.Scaled(kNumberWidth);
  const double bairitsu = in.Scaled(kNumberWidth);
  const int32_t shindan = in.Int(kFlagWidth);
  const int32_t hyouji = withHyouji ? in.Int(kFlagWidth) : r.hyouji;
  const std::u16string name = DecodeCp932Field(in.Text8(kNameBytes), TextCut::Plain);
  if (!open) return;
  CopyText(r.symbol, symbol);
  r.tairyoku = tairyoku;
  r.gousei = gousei;
  r.bairitsu = bairitsu;
  r.shindan = shindan;
  r.hyouji = hyouji;
  // Facing names use 64 units of the field, mud and brace names all 66; a
  // name from the file is at most 32 units either way.
  CopyText(r.name, withHyouji ? MenzaiNameLen : YousoNameLen, name);
}

bool IsUserFacingRow(int i) { return i >= 34; }           // No.35 .. No.45
bool IsUserBraceRow(int i) { return i == 9 || i == 10; }  // No.10, No.11

}  // namespace

void CopyTablesToWork(const SpecTables& t, YousoWork& w) {
  std::copy(std::begin(t.TsuchiTable), std::end(t.TsuchiTable), w.Tsuchi);
  std::copy(std::begin(t.SujiTable), std::end(t.SujiTable), w.Suji);
  std::copy(std::begin(t.MenzaiTable), std::end(t.MenzaiTable), w.Menzai);
}

void CopyWorkToTables(const YousoWork& w, SpecTables& t) {
  std::copy(std::begin(w.Tsuchi), std::end(w.Tsuchi), t.TsuchiTable);
  std::copy(std::begin(w.Suji), std::end(w.Suji), t.SujiTable);
  std::copy(std::begin(w.Menzai), std::end(w.Menzai), t.MenzaiTable);
}

std::vector<uint8_t> WriteYd1(const YousoWork& work, const SpecTables& floor) {
  io::FieldWriter w;
  w.Text8(kMagicYd1, yd1::kMagicSize);
  for (const YousoRec& r : work.Menzai) WriteRow(w, r, true);
  for (const YousoRec& r : work.Suji) WriteRow(w, r, false);
  for (const YousoRec& r : work.Tsuchi) WriteRow(w, r, false);
  for (int i = 0; i < yd1::kFloorRows; ++i) {
    const int y = yd1::kFirstYukaShiyouUserRow + i, h = yd1::kFirstHiuchiUserRow + i;
    w.Text8(FieldText(TextOf(floor.YukaShiyouNames[y]), kNameBytes), kNameBytes);
    w.Scaled(floor.YukaShiyouBai[y], kNumberWidth);
    w.Text8(FieldText(TextOf(floor.HiuchiNames[h]), kNameBytes), kNameBytes);
    w.Scaled(floor.HiuchiBai[h], kNumberWidth);
  }
  return w.Take();
}

Yd1Fault ReadYd1(std::span<const uint8_t> file, const YousoLocks& locks, YousoWork& work,
                 SpecTables& floor) {
  if (file.size() < static_cast<std::size_t>(yd1::kMagicSize) ||
      std::memcmp(file.data(), kMagicYd1, yd1::kMagicSize) != 0)
    return Yd1Fault::Magic;
  // The layout has one size; anything else was cut off or is not a table
  // file, and a half-read table would mix two sets of rows.
  if (file.size() != static_cast<std::size_t>(yd1::kFileSize)) return Yd1Fault::Size;

  // Staged, so that nothing changes unless the whole file was read.
  YousoWork staged = work;
  io::FieldReader in(file.subspan(yd1::kMagicSize));
  for (int i = 0; i < MenzaiRows; ++i)
    ReadRow(in, staged.Menzai[i], true, IsUserFacingRow(i) || locks.menzai);
  for (int i = 0; i < SujiRows; ++i)
    ReadRow(in, staged.Suji[i], false, IsUserBraceRow(i) || locks.suji);
  for (int i = 0; i < TsuchiRows; ++i) ReadRow(in, staged.Tsuchi[i], false, locks.tsuchi);

  struct FloorRow {
    std::u16string yukaName, hiuchiName;
    double yukaBai, hiuchiBai;
  } rows[yd1::kFloorRows];
  for (FloorRow& f : rows) {
    f.yukaName = DecodeCp932Field(in.Text8(kNameBytes), TextCut::Plain);
    f.yukaBai = in.Scaled(kNumberWidth);
    f.hiuchiName = DecodeCp932Field(in.Text8(kNameBytes), TextCut::Plain);
    f.hiuchiBai = in.Scaled(kNumberWidth);
  }
  if (!in.ok()) return Yd1Fault::Field;

  work = staged;
  for (int i = 0; i < yd1::kFloorRows; ++i) {
    const int y = yd1::kFirstYukaShiyouUserRow + i, h = yd1::kFirstHiuchiUserRow + i;
    // The name arrays keep their terminator: 32 single-byte characters
    // become 31.
    CopyText(floor.YukaShiyouNames[y], rows[i].yukaName);
    floor.YukaShiyouBai[y] = rows[i].yukaBai;
    CopyText(floor.HiuchiNames[h], rows[i].hiuchiName);
    floor.HiuchiBai[h] = rows[i].hiuchiBai;
  }
  return Yd1Fault::None;
}

bool LoadYd1File(const std::filesystem::path& path, const YousoLocks& locks, YousoWork& work,
                 SpecTables& floor, UserInterface& ui) {
  std::vector<uint8_t> bytes;
  std::ifstream f(path, std::ios::binary);
  if (f) {
    // One byte more than the layout is enough to tell a longer file.
    bytes.resize(yd1::kFileSize + 1);
    f.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(f.gcount(), 0)));
  }
  switch (ReadYd1(bytes, locks, work, floor)) {
    case Yd1Fault::None:
      return true;
    case Yd1Fault::Magic:
      ui.Message("読み込みエラー", "Quellin2012の\n\nデータファイルではありません。",
                 MsgIcon::Information, MsgButtons::Ok);
      return false;
    case Yd1Fault::Size:
    case Yd1Fault::Field:
      ShowDamagedFileMessage(ui);
      return false;
  }
  return false;
}

bool SaveYd1File(const std::filesystem::path& path, const YousoWork& work, const SpecTables& floor,
                 UserInterface& ui) {
  const std::vector<uint8_t> bytes = WriteYd1(work, floor);
  int error = 0;
  if (WriteFileReplacing(path, bytes, true, &error)) return true;
  ShowSaveFailedMessage(ui, path, error);
  return false;
}

}  // namespace vk
