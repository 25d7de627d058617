#include "settings/yd1_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

#include "model/datafile.h"
#include "model/datafile_fields.h"
#include "model/datafile_io.h"
#include "model/file_store.h"
#include "model/house_ranges.h"
#include "model/text.h"
#include "platform/number_text.h"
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

// A number as the load message shows it: up to three decimals, no
// trailing zeros.
std::string Num(double v) {
  std::string s = FormatC("%.3f", v);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// One row read whole; its fields replace those of `r` only when `open`.
// Hidden fields a row does not carry (表示 of brace and mud rows) stay.
// `read` receives the row's numbers as a house would keep them (壁倍率 in
// tenths, unless it is beyond what a house holds: then as the file holds
// it, so that the refusal names it); `fileBairitsu` the 壁倍率 of the file.
void ReadRow(io::FieldReader& in, YousoRec& r, bool withHyouji, bool open, YousoRec& read,
             double& fileBairitsu) {
  const std::u16string symbol = DecodeCp932Field(in.Text8(kSymbolBytes), TextCut::Symbol);
  const double tairyoku = in.Scaled(kNumberWidth);
  const double gousei = in.Scaled(kNumberWidth);
  fileBairitsu = in.Scaled(kNumberWidth);
  const double tenths = BairitsuInTenths(fileBairitsu);
  const double bairitsu = tenths <= kBairitsuMax ? tenths : fileBairitsu;
  const int32_t shindan = in.Int(kFlagWidth);
  const int32_t hyouji = withHyouji ? in.Int(kFlagWidth) : r.hyouji;
  const std::u16string name = DecodeCp932Field(in.Text8(kNameBytes), TextCut::Plain);
  read = r;
  read.tairyoku = tairyoku, read.gousei = gousei, read.bairitsu = bairitsu;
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

double BairitsuInTenths(double v) {
  // As the house file's writer takes it: the integer part of v × 10 + 0.5.
  return v >= 0 ? std::trunc(v * 10 + 0.5) / 10 : v;
}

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
                 SpecTables& floor, std::string* reason, std::vector<std::string>* rounded) {
  std::string dummy;
  std::string& why = reason ? *reason : dummy;
  why.clear();
  if (rounded) rounded->clear();
  std::vector<std::string> roundedRows;
  if (file.size() < static_cast<std::size_t>(yd1::kMagicSize) ||
      std::memcmp(file.data(), kMagicYd1, yd1::kMagicSize) != 0) {
    why = "先頭の 4 バイトが「yd1」ではありません。";
    return Yd1Fault::Magic;
  }
  // The layout has one size; anything else was cut off or is not a table
  // file, and a half-read table would mix two sets of rows.
  if (file.size() != static_cast<std::size_t>(yd1::kFileSize)) {
    why = std::string(file.size() < static_cast<std::size_t>(yd1::kFileSize)
                          ? "ファイルが途中で切れています"
                          : "ファイルが長すぎます") +
          "（ファイルは " + std::to_string(file.size()) + " バイト、正しくは " +
          std::to_string(yd1::kFileSize) + " バイト）。";
    return Yd1Fault::Size;
  }

  // Staged, so that nothing changes unless the whole file was read.
  YousoWork staged = work;
  io::FieldReader in(file.subspan(yd1::kMagicSize));
  // The first failing field, named by its row and place in the row.
  auto failed = [&](const std::string& row, int first, std::initializer_list<const char*> names) {
    if (in.ok() || !why.empty()) return;
    const int k = in.fieldsRead() - first - 1;
    const std::string field = k >= 0 && k < static_cast<int>(names.size())
                                  ? std::string(names.begin()[k])
                                  : std::to_string(k + 1) + " 番目";
    why = FieldFaultText(in, row + " の" + field, in.faultAt() + yd1::kMagicSize);
  };
  auto rows = [&](const char* table, YousoRec* r, int n, bool withHyouji, auto open) {
    for (int i = 0; i < n; ++i) {
      const int first = in.fieldsRead();
      YousoRec read;
      double fileBairitsu = 0;
      std::string row = table;
      row += " No.";
      row += std::to_string(i + 1);
      std::string place = row;
      place += ' ';
      ReadRow(in, r[i], withHyouji, open(i), read, fileBairitsu);
      // A value the house file could not keep would change when a house is
      // saved: the file is refused, naming it.
      if (in.ok() && why.empty()) why = YousoRowOutOfRange(read, place, withHyouji);
      if (in.ok() && open(i) && read.bairitsu != fileBairitsu)
        roundedRows.push_back(place + "の壁倍率 " + Num(fileBairitsu) + " を " +
                              Num(read.bairitsu) + " にしました。");
      if (withHyouji)
        failed(row, first, {"記号", "耐力", "剛性", "壁倍率", "診断", "表示", "名称"});
      else
        failed(row, first, {"記号", "耐力", "剛性", "壁倍率", "診断", "名称"});
    }
  };
  rows("面材", staged.Menzai, MenzaiRows, true,
       [&](int i) { return IsUserFacingRow(i) || locks.menzai; });
  rows("筋かい", staged.Suji, SujiRows, false,
       [&](int i) { return IsUserBraceRow(i) || locks.suji; });
  rows("土塗り壁", staged.Tsuchi, TsuchiRows, false, [&](int) { return locks.tsuchi; });

  struct FloorRow {
    std::u16string yukaName, hiuchiName;
    double yukaBai, hiuchiBai;
  } rowsRead[yd1::kFloorRows];
  for (int i = 0; i < yd1::kFloorRows; ++i) {
    FloorRow& f = rowsRead[i];
    const int first = in.fieldsRead();
    f.yukaName = DecodeCp932Field(in.Text8(kNameBytes), TextCut::Plain);
    f.yukaBai = in.Scaled(kNumberWidth);
    f.hiuchiName = DecodeCp932Field(in.Text8(kNameBytes), TextCut::Plain);
    f.hiuchiBai = in.Scaled(kNumberWidth);
    failed("床のユーザー定義 " + std::to_string(i + 1) + " 行目", first,
           {"床仕様の名称", "床倍率", "火打ちの名称", "火打ちの倍率"});
    // Every 床倍率 a house keeps is taken, whatever its sign: the file
    // carries the tables' floor rows, which a house may have brought.
    const std::string place = "床のユーザー定義 " + std::to_string(i + 1) + " 行目";
    if (in.ok() && why.empty()) why = FloorBaiOutOfRange(f.yukaBai, place, "床倍率");
    if (in.ok() && why.empty()) why = FloorBaiOutOfRange(f.hiuchiBai, place, "火打ちの倍率");
  }
  if (!in.ok() || !why.empty()) return Yd1Fault::Field;

  work = staged;
  if (rounded) *rounded = std::move(roundedRows);
  for (int i = 0; i < yd1::kFloorRows; ++i) {
    const int y = yd1::kFirstYukaShiyouUserRow + i, h = yd1::kFirstHiuchiUserRow + i;
    // The name arrays keep their terminator: 32 single-byte characters
    // become 31.
    CopyText(floor.YukaShiyouNames[y], rowsRead[i].yukaName);
    floor.YukaShiyouBai[y] = rowsRead[i].yukaBai;
    CopyText(floor.HiuchiNames[h], rowsRead[i].hiuchiName);
    floor.HiuchiBai[h] = rowsRead[i].hiuchiBai;
  }
  return Yd1Fault::None;
}

bool LoadYd1File(const std::filesystem::path& path, const YousoLocks& locks, YousoWork& work,
                 SpecTables& floor, UserInterface& ui) {
  std::vector<uint8_t> bytes;
  int error = 0;
  // One byte more than the layout is enough to tell a longer file.
  if (!ReadWholeFile(path, yd1::kFileSize + 1, bytes, &error)) {
    ui.Message(kUnreadableCaption, FileMessageText(kUnreadableText, path, error),
               MsgIcon::Information, MsgButtons::Ok);
    return false;
  }
  std::string reason;
  std::vector<std::string> rounded;
  switch (ReadYd1(bytes, locks, work, floor, &reason, &rounded)) {
    case Yd1Fault::None:
      if (!rounded.empty()) {
        // The rows now differ from the file: say how.
        std::string text = "壁倍率を次のように 0.1 刻みに直して読み込みました。";
        constexpr std::size_t kShown = 10;
        for (std::size_t i = 0; i < rounded.size() && i < kShown; ++i) text += "\n" + rounded[i];
        if (rounded.size() > kShown)
          text += "\nほかに " + std::to_string(rounded.size() - kShown) + " 件あります。";
        ui.Message("読込ファイル確認", FileMessageText(text, path), MsgIcon::Information,
                   MsgButtons::Ok);
      }
      return true;
    case Yd1Fault::Magic:
      ui.Message("読み込みエラー",
                 FileMessageText("Quellin2012の\n\nデータファイルではありません。", path,
                                 std::string_view(reason)),
                 MsgIcon::Information, MsgButtons::Ok);
      return false;
    case Yd1Fault::Size:
    case Yd1Fault::Field:
      ShowDamagedFileMessage(ui, path, reason);
      return false;
  }
  return false;
}

bool SaveYd1File(const std::filesystem::path& path, const YousoWork& work, const SpecTables& floor,
                 UserInterface& ui) {
  const std::vector<uint8_t> bytes = WriteYd1(work, floor);
  ReplaceResult result;
  if (!WriteFileReplacing(path, bytes, true, result)) {
    ShowSaveFailedMessage(ui, path, result);
    return false;
  }
  ShowSaveNoteMessage(ui, result);
  return true;
}

}  // namespace vk
