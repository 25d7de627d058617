#include "settings/yd2_file.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "model/datafile.h"
#include "model/datafile_io.h"
#include "model/file_store.h"
#include "model/house_ranges.h"
#include "model/text.h"
#include "platform/ui.h"

namespace vk {

namespace {

constexpr std::string_view kMagic(kMagicYd2, sizeof kMagicYd2);  // "yd2" and its NUL
static_assert(kMagic.size() == 4);

// Of a name field the reader keeps 32 code units, of a symbol field 8;
// the rest of each field is the terminator and padding.
constexpr int kNameUnitsRead = 32;
constexpr int kSymbolUnitsRead = 8;

}  // namespace

std::vector<uint8_t> SaveSetsuFile(ConstSetsuRows30 rows) {
  io::FieldWriter w;
  w.Raw(kMagic);
  for (const SetsuRec& r : rows) {
    // A row keeps its terminator, so each text ends with a NUL in its field.
    w.Text16(TextOf(r.name), kYd2NameField);
    w.Text16(TextOf(r.symbol), kYd2SymbolField);
    w.Scaled(r.Ta, kYd2TaField);
  }
  return w.Take();
}

SetsuFileFault LoadSetsuFile(std::span<const uint8_t> file, SetsuRows30 rows,
                             std::string* reason) {
  std::string dummy;
  std::string& why = reason ? *reason : dummy;
  why.clear();
  if (file.size() < kMagic.size() ||
      std::string_view(reinterpret_cast<const char*>(file.data()), kMagic.size()) != kMagic) {
    why = "先頭の 4 バイトが「yd2」ではありません。";
    return SetsuFileFault::Magic;
  }
  // The layout has one size; a shorter file was cut off, and taking the
  // rows it reaches would mix two tables.
  if (file.size() != static_cast<std::size_t>(kYd2FileSize)) {
    why = std::string(file.size() < static_cast<std::size_t>(kYd2FileSize)
                          ? "ファイルが途中で切れています"
                          : "ファイルが長すぎます") +
          "（ファイルは " + std::to_string(file.size()) + " バイト、正しくは " +
          std::to_string(kYd2FileSize) + " バイト）。";
    return SetsuFileFault::Size;
  }
  // Staged: the table changes only once every row was read.
  std::array<SetsuRec, SetsuRows> staged;
  std::copy(rows.begin(), rows.end(), staged.begin());
  io::FieldReader in(file.subspan(kMagic.size()));
  for (int r = 0; r < SetsuRows; ++r) {
    SetsuRec& row = staged[static_cast<std::size_t>(r)];
    const std::u16string name = in.Text16(kNameUnitsRead * 2);
    in.Skip(kYd2NameField - kNameUnitsRead * 2);
    const std::u16string symbol = in.Text16(kSymbolUnitsRead * 2);
    in.Skip(kYd2SymbolField - kSymbolUnitsRead * 2);
    const std::size_t taAt = in.pos() + kMagic.size();
    const double ta = in.Scaled(kYd2TaField);
    if (!in.ok()) {
      why = FieldFaultText(in, "No." + std::to_string(r + 1) + " の Ta", taAt);
      return SetsuFileFault::Field;
    }
    // A Ta the house file could not keep would change when a house is
    // saved; every Ta it keeps, whatever its sign, is taken.
    if (std::string outside = SetsuTaOutOfRange(ta, "No." + std::to_string(r + 1) + " ");
        !outside.empty()) {
      why = outside;
      return SetsuFileFault::Field;
    }
    CopyText(row.name, name);
    CopyText(row.symbol, symbol);
    row.Ta = ta;
  }
  std::copy(staged.begin(), staged.end(), rows.begin());
  return SetsuFileFault::None;
}

bool LoadSetsuFileFromPath(const std::filesystem::path& path, SetsuRows30 rows,
                           UserInterface& ui) {
  std::vector<uint8_t> bytes;
  int error = 0;
  // One byte more than the layout is enough to tell a longer file.
  if (!ReadWholeFile(path, kYd2FileSize + 1, bytes, &error)) {
    ui.Message(kUnreadableCaption, FileMessageText(kUnreadableText, path, error),
               MsgIcon::Information, MsgButtons::Ok);
    return false;
  }
  std::string reason;
  switch (LoadSetsuFile(bytes, rows, &reason)) {
    case SetsuFileFault::None:
      return true;
    case SetsuFileFault::Magic:
      ui.Message("読み込みエラー",
                 FileMessageText("Quellin2025の\n\n金物データファイルではありません。", path,
                                 std::string_view(reason)),
                 MsgIcon::Information, MsgButtons::Ok);
      return false;
    case SetsuFileFault::Size:
    case SetsuFileFault::Field:
      ShowDamagedFileMessage(ui, path, reason);
      return false;
  }
  return false;
}

bool SaveSetsuFileToPath(const std::filesystem::path& path, ConstSetsuRows30 rows,
                         UserInterface& ui) {
  ReplaceResult result;
  if (!WriteFileReplacing(path, SaveSetsuFile(rows), true, result)) {
    ShowSaveFailedMessage(ui, path, result);
    return false;
  }
  ShowSaveNoteMessage(ui, result);
  return true;
}

}  // namespace vk
