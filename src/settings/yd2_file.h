// The joint-hardware file (.yd2): the 30 rows of the hardware table in a
// stream of 3,034 bytes, the magic "yd2" and a NUL followed by one record
// of 101 bytes per row: the name as UTF-16LE in 66 bytes, the symbol in
// 19 bytes and Ta in newtons as a right-aligned decimal of 16 characters.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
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

// Reads a joint-hardware file into `rows`. A file that does not begin
// with "yd2" and a NUL is refused: returns -1 and leaves every row as it
// was. Otherwise each row whose whole record the file holds is replaced
// (names and symbols cut to what a row keeps with its terminator), the
// rows a short file does not reach keep their values, and the number of
// rows replaced is returned.
int LoadSetsuFile(std::span<const uint8_t> file, SetsuRows30 rows);

// Reads the file at `path` as LoadSetsuFile does. A file that cannot be
// read or is not a joint-hardware file is told to the user and changes
// nothing. Returns whether rows were read.
bool LoadSetsuFileFromPath(const std::filesystem::path& path, SetsuRows30 rows,
                           UserInterface& ui);

// Writes `rows` to `path` through a temporary file; an existing file of
// that name first becomes the same name with the extension .BAK (an older
// backup is deleted). A failure is told to the user, leaves the target as
// it was and returns false.
bool SaveSetsuFileToPath(const std::filesystem::path& path, ConstSetsuRows30 rows,
                         UserInterface& ui);

}  // namespace vk
