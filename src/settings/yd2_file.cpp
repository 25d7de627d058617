#include "settings/yd2_file.h"

#include <algorithm>
#include <fstream>
#include <string_view>

#include "model/datafile.h"
#include "model/datafile_io.h"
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

int LoadSetsuFile(std::span<const uint8_t> file, SetsuRows30 rows) {
  if (file.size() < kMagic.size() ||
      std::string_view(reinterpret_cast<const char*>(file.data()), kMagic.size()) != kMagic)
    return -1;
  io::FieldReader in(file.subspan(kMagic.size()));
  int read = 0;
  for (SetsuRec& row : rows) {
    if (in.remaining() < static_cast<std::size_t>(kYd2RecordSize)) break;
    const std::u16string name = in.Text16(kNameUnitsRead * 2);
    in.Skip(kYd2NameField - kNameUnitsRead * 2);
    const std::u16string symbol = in.Text16(kSymbolUnitsRead * 2);
    in.Skip(kYd2SymbolField - kSymbolUnitsRead * 2);
    const double ta = in.Scaled(kYd2TaField);
    CopyText(row.name, name);
    CopyText(row.symbol, symbol);
    row.Ta = ta;
    ++read;
  }
  return read;
}

bool LoadSetsuFileFromPath(const std::filesystem::path& path, SetsuRows30 rows,
                           UserInterface& ui) {
  std::vector<uint8_t> bytes(kYd2FileSize);
  std::ifstream f(path, std::ios::binary);
  std::streamsize got = 0;
  if (f) {
    f.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    got = f.gcount();
  }
  // A folder opens but cannot be read; a short file only reaches its end.
  const bool readable = f || f.eof();
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(got, 0)));
  if (!readable || LoadSetsuFile(bytes, rows) < 0) {
    ui.Message("読み込みエラー", "Quellin2025の\n\n金物データファイルではありません。",
               MsgIcon::Information, MsgButtons::Ok);
    return false;
  }
  return true;
}

bool SaveSetsuFileToPath(const std::filesystem::path& path, ConstSetsuRows30 rows,
                         UserInterface& ui) {
  int error = 0;
  if (!WriteFileReplacing(path, SaveSetsuFile(rows), true, &error)) {
    ShowSaveFailedMessage(ui, path, error);
    return false;
  }
  return true;
}

}  // namespace vk
