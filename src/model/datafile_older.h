// Readers of the older house data-file layouts. Nothing writes them: a
// house read from one is saved in the current layout.
//
// - "ytb": the current layout without its last fields (the designer's name
//   and the joint-hardware table, which keep what the house held);
// - "yta": as "ytb", with every text as 8-bit CP932 text in a narrower
//   field and some numbers without their NUL;
// - "yt8" with the extension .ty0: the 2004 diagnosis file;
// - "yt8" with the extension .ty2: the 2004 retrofit file.
//
// Each reader takes the body of a file (everything after its 4-byte magic)
// and reads it as the current layout's reader does: into a staged copy,
// with every count, index and the file's length checked, and replaces the
// house only when the file was read whole and valid. A damaged file shows
// "データが異常です。" and leaves the house untouched. None of them resets
// the document: the open command (LoadHouseFile) does that before it calls
// them.
#pragma once

#include <cstdint>
#include <span>

#include "model/datafile.h"

namespace vk {

// ---- "ytb" and "yta" ---------------------------------------------------------

// Sizes of "ytb", in bytes: the current layout less the designer's name
// (162) and the joint-hardware table.
namespace ytb {
inline constexpr int kEmptyFileSize = ytc::kEmptyFileSize - 162 - ytc::kSetsuTableBlock;  // 18871
}  // namespace ytb

// Sizes of "yta", in bytes, where they differ from "ytb".
namespace yta {
// Table rows with an 8-bit symbol of 5 bytes and label of 33 in place of
// 10 and 66.
inline constexpr int kYousoTableBlock = 6 * (5 + 8 + 8 + 4 + 33) + 13 * (5 + 8 + 8 + 4 + 2 + 33) +
                                        44 * (5 + 8 + 8 + 4 + 2 + 2 + 33);  // 3856
// The first part of the settings: 21 texts of 81 bytes in place of 162,
// the two telephone numbers of 17 in place of 66, YoutoSonota of 33 in
// place of 130, the twelve date texts of 11 in place of 22, the ten user
// floor-row names of 32 in place of 66 and their values without a NUL.
inline constexpr int kKihonFirst = ytc::kKihonFirst - 21 * (162 - 81) - 2 * (66 - 17) -
                                   (130 - 33) - 12 * (22 - 11) - 10 * (66 - 32) - 10;  // 3342
// The fixed part of the second part: the 18 part loads without a NUL,
// HijuutakuYouto of 81 in place of 162 and no designer's name.
inline constexpr int kKihonSecondFixed = ytc::kKihonSecondFixed - 18 - (162 - 81) - 162;  // 1001
inline constexpr int kEmptyFileSize = kMagicSize + kYousoTableBlock + ytc::kGridBlock +
                                      ytc::kCountBlock + ytc::kMarker + ytc::kModeBlock +
                                      kKihonFirst + kKihonSecondFixed;  // 14000
// A text line keeps its text in 40 bytes in place of 82.
inline constexpr int kLineSize[ElementKindCount] = {45, 144, 49,      56, 42, 52,
                                                    30, 40,  25 + 40, 30, 66, 25};
inline constexpr int kPerWallExtra = 5 + 7;           // "%5i%7.3f" without a NUL
inline constexpr int kPerYukaExtra = 5 + 7 + 7 + 7;  // "%5i%7.3f%7.3f", added load
}  // namespace yta

bool LoadDataFileYtb(Document& d, std::span<const uint8_t> body, UserInterface& ui);
bool LoadDataFileYta(Document& d, std::span<const uint8_t> body, UserInterface& ui);

LoadFault CheckDataFileYtbSize(std::span<const uint8_t> body);
LoadFault ParseDataFileYtb(Document& staged, std::span<const uint8_t> body);
LoadFault CheckDataFileYtaSize(std::span<const uint8_t> body);
LoadFault ParseDataFileYta(Document& staged, std::span<const uint8_t> body);

// ---- The 2004 layouts ("yt8") -------------------------------------------------
//
// A grid of 100 lines per direction, placed on lines 50..149 of ours, and
// older codes for walls and floor boards, translated on reading.
// Every record read starts from zero; the fields a layout does not hold
// stay 0. A code table is indexed only within its size (an index outside
// gives 0); a grid index outside 0..99, a count above a table's capacity,
// a value outside its table after translation or a file shorter than its
// layout makes the file damaged.

namespace ty0 {
inline constexpr int kGridAt = 8890;     // offsets in the file, magic included
inline constexpr int kCountsAt = 13507;  // 9 lines of 9 counts, 46 bytes each
inline constexpr int kLinesAt = 13921;
inline constexpr int kTail = 3359;  // unused fields after the element lines
inline constexpr int kEmptyFileSize = kLinesAt + kTail;  // 17280
}  // namespace ty0

namespace ty2 {
inline constexpr int kGridAt = 794;
inline constexpr int kCountsAt = 5411;  // 9 lines of 10 counts, 51 bytes each
inline constexpr int kLinesAt = 5870;
// The mode line (16), the settings (3008), 197 unused fields (15194) and
// the nine storey heights (9 × 17).
inline constexpr int kTail = 16 + 3008 + 15194 + 9 * 17;
inline constexpr int kEmptyFileSize = kLinesAt + kTail;  // 24241
}  // namespace ty2

bool LoadDataFile2004Shindan(Document& d, std::span<const uint8_t> body, UserInterface& ui);
bool LoadDataFile2004Kaishu(Document& d, std::span<const uint8_t> body, UserInterface& ui);

LoadFault CheckDataFile2004ShindanSize(std::span<const uint8_t> body);
LoadFault ParseDataFile2004Shindan(Document& staged, std::span<const uint8_t> body);
LoadFault CheckDataFile2004KaishuSize(std::span<const uint8_t> body);
LoadFault ParseDataFile2004Kaishu(Document& staged, std::span<const uint8_t> body);

}  // namespace vk
