// The wall-element table file (".yd1", 要素データファイル): the three
// wall-element tables and the user rows of the floor-board and
// horizontal-brace tables, carried from one house to another. One stream of
// 7099 bytes of fixed-width fields (CP932 texts, numbers as right-aligned
// decimal text). No Qt here: the editor hands bytes in and out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "model/spec_tables.h"

namespace vk {

class UserInterface;

inline constexpr char kMagicYd1[] = "yd1";

namespace yd1 {
inline constexpr int kMagicSize = 4;  // "yd1" and a NUL
inline constexpr int kFacingRow = 89;
inline constexpr int kElementRow = 87;  // brace and mud rows: no 表示
inline constexpr int kFloorRow = 96;
inline constexpr int kFloorRows = 5;
inline constexpr int kFacingOffset = kMagicSize;                              // 4
inline constexpr int kBraceOffset = kFacingOffset + MenzaiRows * kFacingRow;  // 4009
inline constexpr int kMudOffset = kBraceOffset + SujiRows * kElementRow;      // 5314
inline constexpr int kFloorOffset = kMudOffset + TsuchiRows * kElementRow;    // 6619
inline constexpr int kFileSize = kFloorOffset + kFloorRows * kFloorRow;       // 7099
// The floor user rows the file carries: board rows 17..21 paired with
// horizontal-brace rows 10..14.
inline constexpr int kFirstYukaShiyouUserRow = 17;
inline constexpr int kFirstHiuchiUserRow = 10;
}  // namespace yd1

// The element-table editor's working copy of the three wall-element tables.
struct YousoWork {
  YousoRec Tsuchi[TsuchiRows];
  YousoRec Suji[SujiRows];
  YousoRec Menzai[MenzaiRows];
};

// Copies the three element tables into a working copy and back.
void CopyTablesToWork(const SpecTables& t, YousoWork& w);
void CopyWorkToTables(const YousoWork& w, SpecTables& t);

// The editor's lock boxes (面材, 筋かい, 土塗り壁): which predefined rows a
// file may replace.
struct YousoLocks {
  bool menzai = false;
  bool suji = false;
  bool tsuchi = false;
};

// The whole file for the working copy and the floor user rows of `floor`.
std::vector<uint8_t> WriteYd1(const YousoWork& work, const SpecTables& floor);

enum class Yd1Fault {
  None,
  Magic,  // not "yd1" and a NUL: another kind of file
  Size,   // shorter or longer than the layout: cut off or not one of ours
  Field,  // a field holds what the writer never writes (letters in a number)
};

// The 壁倍率 a house keeps for `v`: the file of a house holds it in tenths
// (the integer part of v × 10 + 0.5), so a value in finer steps is taken as
// the tenths it is saved as, and what is computed is what is saved. A
// negative value is left as it is (no editor or file may hold one).
double BairitsuInTenths(double v);

// Reads a whole file. Element rows go into `work` where the locks leave
// them open (the user rows always, the predefined and fixed rows of a table
// only while its lock box is checked, the mud rows only while 土塗り壁 is);
// the floor user rows go into `floor` at once. A file that fails either
// check changes nothing.
// The file keeps 壁倍率 in thousandths, a house in tenths: a row taken
// gets its 壁倍率 in tenths (BairitsuInTenths), and `rounded` (when given)
// receives a line for each row so changed ("面材 No.41 の壁倍率 1.25 を 1.3
// にしました。").
// `reason` (when given) receives what is wrong with a refused file, naming
// the row and field.
Yd1Fault ReadYd1(std::span<const uint8_t> file, const YousoLocks& locks, YousoWork& work,
                 SpecTables& floor, std::string* reason = nullptr,
                 std::vector<std::string>* rounded = nullptr);

// Reads the file at `path` as ReadYd1 does (only a regular file) and tells
// the user why a file was refused, with its path and the reason, or which
// rows had their 壁倍率 rounded to tenths. Returns whether the rows were
// read.
bool LoadYd1File(const std::filesystem::path& path, const YousoLocks& locks, YousoWork& work,
                 SpecTables& floor, UserInterface& ui);

// Writes the file at `path` as WriteFileReplacing does (file_store.h): the
// old file kept as the same name with the extension .BAK, then replaced in
// one step. A failure is told to the user and leaves
// the target as it was. After saving, the user is told when the backup
// was kept as it was (the file replaced, or the house or another table
// file sharing the backup, was a save stopped half-way) or got a shorter
// name (ShowSaveNoteMessage). Returns whether the file was written.
bool SaveYd1File(const std::filesystem::path& path, const YousoWork& work, const SpecTables& floor,
                 UserInterface& ui);

}  // namespace vk
