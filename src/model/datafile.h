// The house data file. The current layout ("ytc") is the only one
// written; LoadHouseFile reads the magic and hands the file to the reader
// of its layout.
//
// A file is never trusted: every reader parses into a staged copy of the
// parts of the document a file holds, checks counts against the tables'
// capacities, indices against the grid and the element tables and
// the length of the file against what its counts require, and only a file
// read whole and valid replaces the house. A damaged file leaves the house
// exactly as it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <type_traits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/document.h"
#include "model/file_store.h"

namespace vk {

class UserInterface;
namespace io {
class FieldReader;
}

inline constexpr char kMagicYtc[] = "ytc";
inline constexpr char kMagicYtb[] = "ytb";
inline constexpr char kMagicYta[] = "yta";
inline constexpr char kMagicYt8[] = "yt8";
inline constexpr int kMagicSize = 4;  // three characters and a NUL

// Sizes of the current layout, in bytes.
namespace ytc {
inline constexpr int kYousoTableBlock = 6 * 96 + 13 * 98 + 44 * 100;  // 6250
inline constexpr int kGridBlock = 200 * 8 * 2 + 200 * 5 * 2 + 8;      // 5208
inline constexpr int kCountBlock = 9 * 60;                            // 540
inline constexpr int kMarker = 8;
inline constexpr int kModeBlock = 41;
inline constexpr int kKihonFirst = 5720;
inline constexpr int kKihonSecondFixed = 108 + 1154;
inline constexpr int kSetsuTableBlock = 30 * 56;  // 1680
// A file without elements, magic included.
inline constexpr int kEmptyFileSize = kMagicSize + kYousoTableBlock + kGridBlock + kCountBlock +
                                      kMarker + kModeBlock + kKihonFirst + kKihonSecondFixed +
                                      kSetsuTableBlock;  // 20713
// Line of one record in the element block, by kind in storage order.
inline constexpr int kLineSize[ElementKindCount] = {45, 144, 49,  56, 42, 52,
                                                    30, 40,  107, 30, 66, 25};
// Further bytes per wall and per roof/floor rectangle or triangle in the
// extension block and the second part of the settings.
inline constexpr int kPerWallExtra = 13;
inline constexpr int kPerYukaExtra = 20 + 8;
// Kinds in the order of a line of the count block.
inline constexpr int kCountLineOrder[ElementKindCount] = {
    EK_Hashira, EK_Kabe,          EK_SpareLineA, EK_Yagiri, EK_YukaRect, EK_YukaShiyouRect,
    EK_YukaTri, EK_YukaShiyouTri, EK_Moji,       EK_Kiso,   EK_Sen,      EK_SpareLineB};
}  // namespace ytc

// Capacity of each element table, by kind in storage order.
inline constexpr int kElementCapacity[ElementKindCount] = {
    HashiraMax,        KabeMax,          SpareLineAMax, YagiriMax, YukaRectMax, YukaTriMax,
    YukaShiyouRectMax, YukaShiyouTriMax, MojiMax,       KisoMax,   SenMax,      SpareLineBMax};

// Names of the element kinds in storage order ("Hashira", "Kabe", ...).
extern const char* const kElementKindNames[ElementKindCount];

// Why a file was refused.
enum class LoadFault {
  None,
  Short,   // the file ends before the fields its counts require
  Marker,  // the "[kihon]" marker is not where it belongs
  Count,   // a count below 0 or above its table's capacity
  Index,   // a grid index, PlanMode or TopStorey out of range
  Range,   // a value outside what a house can hold (house_ranges.h)
  Extra,   // bytes after the end of the house
};

// ---- Writing ----------------------------------------------------------------

// The whole house in the current layout, magic included. The same house
// always gives the same bytes.
std::vector<uint8_t> SaveDataFile(const Document& d);
void SaveDataFile(const Document& d, std::ostream& out);

// Writes the house to `path` through WriteFileReplacing (file_store.h):
// with makeBackup the file it replaces is kept as the same name with the
// extension .BAK, then a temporary file in the target's folder (the file
// a symbolic link points to) is renamed over the target in one step,
// keeping its permissions; the name never loses its house. On success
// DataModified becomes 0. A failure is told to the user with the path and
// the reason, leaves the target (or its backup) and DataModified as they
// were, and returns false.
// A file replaced that was a save stopped half-way, or a file beside it
// sharing the backup that was, keeps the backup as it was, and a backup
// whose name had to be cut gets a shorter name
// (WriteFileReplacing); after saving, the user is told so
// (ShowSaveNoteMessage), unless `result` is given: it then receives what
// the save did, for the caller to tell in its own message.
bool SaveDataFileToPath(Document& d, const std::filesystem::path& path, UserInterface& ui,
                        bool makeBackup = true, ReplaceResult* result = nullptr);

inline constexpr const char* kSaveErrorCaption = "保存エラー";
inline constexpr const char* kSaveErrorText = "ファイルを保存できませんでした。";
inline constexpr const char* kSaveNoteCaption = "保存";
inline constexpr const char* kUnreadableCaption = "読み込みエラー";
inline constexpr const char* kUnreadableText = "読み込み出来ないファイルです。";

// ---- Reading ----------------------------------------------------------------

// Reads the body of a current-layout file (everything after its 4-byte
// magic) into the house: slots 0..2 of every element table, the grid, the
// per-plan data, the settings and table rows the file holds, PlanMode,
// SnowCase and the display switches. A damaged file shows "データが異常です。"
// and leaves the house untouched. Returns whether the house was replaced.
// (The wall dialogs' element lists are the caller's to refill.)
bool LoadDataFile(Document& d, std::span<const uint8_t> body, UserInterface& ui);

// Opens a house file of any layout the program reads: reads its magic,
// resets the document keeping the settings and runs the layout's reader:
// "ytc", "ytb" and "yta" whatever the extension, "yt8" by the extension
// (.ty0 the 2004 diagnosis file, .ty2 the 2004 retrofit file, in any
// case). An unknown magic, a "yt8" file of another extension or a file
// that cannot be opened shows "読み込み出来ないファイルです。" and leaves the
// house untouched; a damaged file shows "データが異常です。" and leaves it
// untouched too. Every message names the file's path on a line of its
// own, and a file that cannot be read also the reason. A file whose magic
// is all zeros (a save in place that was stopped) says so, under any of
// its names, and names the backup to open: the house file beside it with
// the extension .BAK where there is one, else the .BAK beside the name the
// house was saved under. `magicOut`
// receives the file's magic when one was read. Returns whether the
// document was replaced.
bool LoadHouseFile(const std::filesystem::path& path, Document& d, UserInterface& ui,
                   std::string* magicOut = nullptr);
// The same for a file already in memory; `name` gives the extension that
// tells the 2004 layouts apart.
bool LoadHouseBytes(std::span<const uint8_t> file, const std::filesystem::path& name, Document& d,
                    UserInterface& ui, std::string* magicOut = nullptr);

// ---- Pieces the readers of every layout share -----------------------------

// ---- Places in a file, for the message of a damaged file -------------------

// The names of the plans in messages: "現況", "改修案１", "改修案２".
extern const char* const kPlanLabels[PlanCount];
// A place among the element records: "現況 1階 壁" and, with an index
// (from 0), " 3 件目".
std::string RecordPlace(int kind, int plan, int storey, int index = -1);
// The text for a count outside 0..capacity of kind `kind`: a negative
// count says it is negative, a larger one names the capacity.
std::string CountFaultText(int kind, int plan, int storey, int64_t n);

// The element kind (storage order) of a record type.
template <typename Rec>
constexpr int KindOf() {
  using R = std::remove_cvref_t<Rec>;
  if constexpr (std::is_same_v<R, HashiraRec>) return EK_Hashira;
  else if constexpr (std::is_same_v<R, KabeRec>) return EK_Kabe;
  else if constexpr (std::is_same_v<R, SpareLineARec>) return EK_SpareLineA;
  else if constexpr (std::is_same_v<R, YagiriRec>) return EK_Yagiri;
  else if constexpr (std::is_same_v<R, YukaRectRec>) return EK_YukaRect;
  else if constexpr (std::is_same_v<R, YukaTriRec>) return EK_YukaTri;
  else if constexpr (std::is_same_v<R, YukaShiyouRectRec>) return EK_YukaShiyouRect;
  else if constexpr (std::is_same_v<R, YukaShiyouTriRec>) return EK_YukaShiyouTri;
  else if constexpr (std::is_same_v<R, MojiRec>) return EK_Moji;
  else if constexpr (std::is_same_v<R, KisoRec>) return EK_Kiso;
  else if constexpr (std::is_same_v<R, SenRec>) return EK_Sen;
  else return EK_SpareLineB;
}


// Hands a staged document back: its pages go back to the system (they read
// as zeros again) and it is kept for the next file this thread reads, so a
// read does not ask for, mark out and give back tens of megabytes each time
// (which the sanitizers' allocator does in full for every block).
struct ReturnStagedHouse {
  void operator()(Document* staged) const noexcept;
};
// A staged house: a document of its own, of which the reader fills only
// what the file holds (its element records and results are never cleared,
// so their memory is not even touched).
using StagedHouse = std::unique_ptr<Document, ReturnStagedHouse>;

// A staged copy of what a file can change: the per-plan data, grid and
// counts of the model, the settings, tables, view and grid state; the
// element records are left for the reader to fill. With resetBeforeLoad
// the copy is reset as before a load (settings kept).
StagedHouse BeginLoad(const Document& d, bool resetBeforeLoad);
// Moves a staged house into the document: the counts of every slot, the
// records 0..count-1 of slots 0..2 and everything BeginLoad copied. Pass
// the same resetBeforeLoad as to BeginLoad: the document is then reset
// first, which also clears the results of the house it held.
void CommitLoad(Document& d, const Document& staged, bool resetBeforeLoad);
// Checks the records of slots 0..2, PlanMode and TopStorey of a staged
// house (counts are checked while reading): a grid point off the grid is
// a fault; a code outside its table is not (see HasValuesOutsideTables).
// Then every value the house holds must lie within what a house can hold
// (FirstValueOutOfRange).
LoadFault ValidateLoadedHouse(Document& staged);

// A value of an older layout that the house cannot keep as it is (a
// 壁倍率 in thousandths, a soil class past 2), turned by its reader into
// the value the house keeps with the same results: one line of the load
// message ("面材の表 35 行目の壁倍率 1.234 を 1.2 にしました。"), which
// LoadStaged shows once the house is in (the house then differs from its
// file).
void NoteLoadChange(std::string line);

// Whether a record of plans 0..2 holds a code outside its table: a joint
// hardware row past 29, a column section class past its list, a brace
// kind past the brace list, a mud-wall row past the six a file keeps, a
// facing row past the table, a roof/floor code past 19, a floor
// board code whose board or horizontal-brace row is past its table, a
// foundation class past 2. Older programs wrote and opened such files; the
// value is kept as stored and every lookup with it stays within its table.
bool HasValuesOutsideTables(const Document& d);

// One layout's reader: a check of the body's length against its counts,
// made before anything is staged (may be null), and the parse into a
// staged house, which may be left half-written when a fault is returned.
using LayoutSizeCheck = LoadFault (*)(std::span<const uint8_t> body);
using LayoutParser = LoadFault (*)(Document& staged, std::span<const uint8_t> body);

// Runs one layout's reader on a staged copy of the house (reset first with
// resetBeforeLoad, as BeginLoad) and commits it only when the body was
// read whole and valid. Otherwise shows "データが異常です。" and leaves the
// house untouched. A committed house holding codes outside the tables
// (HasValuesOutsideTables) is told to the user once. Returns whether the
// house was replaced.
bool LoadStaged(Document& d, std::span<const uint8_t> body, UserInterface& ui,
                LayoutSizeCheck checkSize, LayoutParser parse, bool resetBeforeLoad);

// The current layout's reader without staging: parses `body` into
// `staged`, which may be left half-written when a fault is returned.
LoadFault ParseDataFileYtc(Document& staged, std::span<const uint8_t> body);
// Checks the counts of a current-layout body and that the body is long
// enough for them, before anything is parsed.
LoadFault CheckDataFileYtcSize(std::span<const uint8_t> body);

void ShowDamagedFileMessage(UserInterface& ui);
// The same with what is wrong on a line of its own below the file's path
// (the record and field, a count beyond its table, a cut file).
void ShowDamagedFileMessage(UserInterface& ui, std::string_view detail);
// The same for the file at `path`: the path, then what is wrong.
void ShowDamagedFileMessage(UserInterface& ui, const std::filesystem::path& path,
                            std::string_view detail);

// What a reader found wrong with the file being read, for the message of
// a refused file: the first note of a load counts (LoadStaged clears it
// before the reader runs). A fault without a note is told by its kind.
void NoteLoadFault(std::string detail);
// Notes the failure of a field reader over a body read after the 4-byte
// magic: the field at `place` ("現況 1階 壁 3 件目の 21 番目", or empty),
// its offset in the file and why it failed.
void NoteFieldFault(const io::FieldReader& r, std::string_view place);
// The text for a failed field: "<place>の欄（ファイルの N バイト目）が数値で
// はありません。" and the like; `fileOffset` counts from the file's start.
std::string FieldFaultText(const io::FieldReader& r, std::string_view place,
                           std::size_t fileOffset);
// Whether the reader `r` of a body read after the 4-byte magic stands at
// the body's end; otherwise notes the bytes left after the end of the
// house. A file is never longer than its counts make it.
bool AtEndOfHouse(const io::FieldReader& r);
void ShowValuesOutsideTablesMessage(UserInterface& ui);
// "古い形式の値を次のように直して読み込みました。" (for a file of the current
// layout "ファイルの値を…") and the values changed, one a line (the first
// ten, then how many more).
void ShowLoadChangesMessage(UserInterface& ui, const std::vector<std::string>& lines,
                            bool currentLayout);
void ShowUnreadableFileMessage(UserInterface& ui);
// The same with why, on a line of its own (an empty file, an unknown magic).
void ShowUnreadableFileMessage(UserInterface& ui, std::string_view reason);
// "ファイルを保存できませんでした。" with the path and, for an errno `error`
// other than 0, the reason: a file of the program that could not be written.
// With `backup` the file could not be put back as it was: the message says
// that the old house is in that backup.
void ShowSaveFailedMessage(UserInterface& ui, const std::filesystem::path& path, int error = 0,
                           const std::filesystem::path& backup = {});
// The same for a failed WriteFileReplacing of `path`: the path the error
// is about (the backup that could not be made, else `path`), its reason
// and the backup that holds the old file, if any.
void ShowSaveFailedMessage(UserInterface& ui, const std::filesystem::path& path,
                           const ReplaceResult& result);
// After a save that succeeded: what it did with the backup that the user
// should know (SaveNoteText), as an information box captioned "保存"; nothing
// when there is nothing to tell.
void ShowSaveNoteMessage(UserInterface& ui, const ReplaceResult& result);

}  // namespace vk
