// The joint-hardware file (.yd2): the 30 rows of the hardware table in a
// stream of 3,034 bytes, the magic "yd2" and a NUL followed by one record
// of 101 bytes per row: the name as UTF-16LE in 66 bytes, the symbol in
// 19 bytes and Ta in newtons as a right-aligned decimal of 16 characters.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "model/spec_tables.h"

namespace vk {

class UserInterface;

inline constexpr char kMagicYd2[] = "yd2";
inline constexpr int kYd2NameField = 66;
inline constexpr int kYd2SymbolField = 19;
inline constexpr int kYd2TaField = 16;
inline constexpr int kYd2RecordSize = kYd2NameField + kYd2SymbolField + kYd2TaField;  // 101
inline constexpr int kYd2FileSize = 4 + SetsuRows * kYd2RecordSize;                  // 3034

using SetsuRows30 = std::span<SetsuRec, SetsuRows>;
using ConstSetsuRows30 = std::span<const SetsuRec, SetsuRows>;

// The whole file for `rows`. Every name and symbol is followed by its NUL
// and the padding is zero, so the same table always gives the same bytes.
std::vector<uint8_t> SaveSetsuFile(ConstSetsuRows30 rows);

enum class SetsuFileFault {
  None,
  Magic,  // not "yd2" and a NUL: another kind of file
  Size,   // not 3,034 bytes: cut off, or not one of ours
  Field,  // a Ta field holds what the writer never writes (a letter, a blank,
          // an exponent, a point) or a value beyond 32 bits
};

// Reads a whole joint-hardware file into a staged table and replaces the
// 30 rows of `rows` only when the file was read whole and every field is
// good (names and symbols cut to what a row keeps with its terminator);
// otherwise `rows` stay as they were and `reason` (when given) receives
// what is wrong, naming the row and field.
SetsuFileFault LoadSetsuFile(std::span<const uint8_t> file, SetsuRows30 rows,
                             std::string* reason = nullptr);

// Reads the file at `path` as LoadSetsuFile does. Only a regular file is
// read. A file that cannot be read, is not a joint-hardware file or is
// damaged is told to the user with its path and the reason, and changes
// nothing. Returns whether the rows were read.
bool LoadSetsuFileFromPath(const std::filesystem::path& path, SetsuRows30 rows,
                           UserInterface& ui);

// Writes `rows` to `path` as WriteFileReplacing does (file_store.h): the
// old file kept as the same name with the extension .BAK, then replaced
// in one step. A failure is told to the user, leaves the target as
// it was and returns false. After saving, the user is told when the
// backup was kept as it was (the file replaced, or the house or another
// table file sharing the backup, was a save stopped half-way) or got a
// shorter name (ShowSaveNoteMessage).
bool SaveSetsuFileToPath(const std::filesystem::path& path, ConstSetsuRows30 rows,
                         UserInterface& ui);

}  // namespace vk
