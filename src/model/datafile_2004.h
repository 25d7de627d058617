// What the readers of the two 2004 layouts share: their field encoding,
// the grid import, the counts and the element lines both hold in the same
// form. Internal to those readers.
//
// Every field ends with its own NUL inside its width: "%5i" takes 6 bytes,
// n of them written as one string 5n + 1, a real (× 1000) 17 bytes, a text
// field of N bytes at most N − 1 bytes of CP932 text and its NUL (or all N
// bytes when it holds no NUL). An element line is one string of n "%5i"
// values and one NUL.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <type_traits>

#include "model/datafile.h"
#include "model/datafile_io.h"
#include "model/document.h"
#include "model/text.h"

namespace vk::datafile_2004 {

// The old grid has 100 lines per direction; old line j is our line j + 50.
inline constexpr int kOldGridLines = 100;
inline constexpr int kGridShift = 50;
// Position of our line 50: line 50 at the default module of 0.91 m.
inline constexpr double kGridShiftMetres = 45.5;

// k consecutive fields of `width` bytes each.
struct FieldRun {
  int count;
  int width;
};
constexpr int BytesOf(std::initializer_list<FieldRun> runs) {
  int n = 0;
  for (const FieldRun& f : runs) n += f.count * f.width;
  return n;
}
constexpr int FieldsOf(std::initializer_list<FieldRun> runs) {
  int n = 0;
  for (const FieldRun& f : runs) n += f.count;
  return n;
}

// A code table of the old layouts: `Size` entries, every entry not set 0,
// and an index outside the table gives 0 as well.
template <int Size>
struct CodeTable {
  int32_t value[Size] = {};
  constexpr CodeTable& Set(int from, int to, int32_t v) {
    for (int i = from; i <= to; ++i) value[i] = v;
    return *this;
  }
  constexpr int32_t operator[](int64_t i) const { return i >= 0 && i < Size ? value[i] : 0; }
};

// Reads the fields of a 2004 file in order.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> body) : r_(body) {}
  // A field that failed is told in the message of the refused file, with
  // the block it lies in.
  ~Reader() { NoteIfFailed(); }
  // The block the next fields belong to ("通り芯", ...), for the message.
  void Block(const char* name) {
    NoteIfFailed();
    block_ = name;
  }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  io::FieldReader& fields() { return r_; }
  bool ok() const { return r_.ok(); }
  // The offset in the file (magic included) of the next field.
  std::size_t offset() const { return r_.pos() + kMagicSize; }

  // "%5i" and its NUL.
  int32_t Int() {
    const int32_t v = r_.Int(5);
    r_.Nul();
    return v;
  }
  // n "%5i" written as one string, and its NUL.
  void Ints(std::initializer_list<int32_t*> values) {
    for (int32_t* v : values) *v = r_.Int(5);
    r_.Nul();
  }
  // A real stored as "%16li" of value × 1000, and its NUL.
  double Real() {
    const double v = r_.Scaled(16);
    r_.Nul();
    return v;
  }
  // A text field of `bytes` bytes, decoded and cut to the array.
  template <std::size_t N>
  void Text(char16_t (&dst)[N], int bytes) {
    const std::string t = r_.Text8(bytes);
    CopyText(dst, N, U16FromCp932(io::Cp932Prefix(t, t.size())));
  }
  // Fields that are read and thrown away.
  void Skip(std::initializer_list<FieldRun> runs) {
    r_.Skip(static_cast<std::size_t>(BytesOf(runs)));
  }

 private:
  void NoteIfFailed() {
    if (r_.ok() || noted_) return;
    noted_ = true;
    NoteFieldFault(r_, block_);
  }
  io::FieldReader r_;
  const char* block_ = "";
  bool noted_ = false;
};

// The next field lies where the layout puts it: a check of a reader's own
// field list (offsets in the file, magic included), not of the file.
inline void At([[maybe_unused]] const Reader& in, [[maybe_unused]] std::size_t offset) {
  assert(!in.ok() || in.offset() == offset);
}

// Old grid index j (0..99) as our index j + 50; false for anything else.
inline bool ShiftedIndex(int32_t j, int32_t& out) {
  if (!io::InRange(j, 0, kOldGridLines - 1)) return false;
  out = j + kGridShift;
  return true;
}

// The two ends (x1, y1, x2, y2) of a record from the first four values of
// its line, moved onto our grid; false when one is off the old grid.
template <typename Rec>
bool ShiftedEnds(const int32_t* v, Rec& r) {
  return ShiftedIndex(v[0], r.x1) && ShiftedIndex(v[1], r.y1) && ShiftedIndex(v[2], r.x2) &&
         ShiftedIndex(v[3], r.y2);
}

// The three corners of a triangle record from the first six values.
template <typename Rec>
bool ShiftedCorners(const int32_t* v, Rec& r) {
  return ShiftedEnds(v, r) && ShiftedIndex(v[4], r.x3) && ShiftedIndex(v[5], r.y3);
}

// Reads one element line of n "%5i" values and its NUL.
template <std::size_t N>
void ReadLine(Reader& in, int32_t (&v)[N], int n) {
  for (int i = 0; i < n && i < static_cast<int>(N); ++i) v[i] = in.fields().Int(5);
  in.fields().Nul();
}

// Grid: the X and Y positions of the old lines (m × 1000), their kinds and
// the module. Old line j becomes line j + 50 at its position + 45.5 m;
// lines 150..199 continue at the file's module with kind 0; lines 0..49
// keep what they held.
void ReadGrid(Reader& in, Model& m);

// Nine count lines (plan 0..2, storey 0..2) of the counts of `kinds`, in
// that order; each count checked against its table's capacity. The counts
// of the kinds the layout does not hold become 0.
LoadFault ReadCounts(Reader& in, Model& m, std::span<const int> kinds);

// Reads the records of one kind, plan 0..2, storey 0..2, index 0 to
// count − 1: each record starts from zero and `fill` reads its line into
// it, returning whether its values are usable.
template <typename Table, typename Fill>
LoadFault ReadRecords(Reader& in, Table& t, Fill&& fill) {
  using Rec = std::remove_cvref_t<decltype(t.rec[0][0][0])>;
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s) {
      const int n = t.count[p][s];
      if (!io::InRange(n, 0, Table::kCapacity)) return LoadFault::Count;
      for (int i = 0; i < n; ++i) {
        Rec rec;
        std::memset(&rec, 0, sizeof rec);
        const bool usable = fill(rec);
        if (!in.ok()) {
          NoteFieldFault(in.fields(), RecordPlace(KindOf<Rec>(), p, s, i));
          return LoadFault::Short;
        }
        if (!usable) {
          NoteLoadFault(RecordPlace(KindOf<Rec>(), p, s, i) +
                        "の格子の番号または種類の番号が範囲外です。");
          return LoadFault::Index;
        }
        std::memcpy(&t.rec[p][s][i], &rec, sizeof rec);
      }
    }
  return LoadFault::None;
}

// The kinds both layouts hold in the same form. `columnValues` is the
// number of values of a column line (4 in .ty0, 5 in .ty2, whose fifth is
// not used); `floorCode` translates the old floor-board code.
LoadFault ReadColumns(Reader& in, Model& m, int columnValues);
LoadFault ReadRoofAreas(Reader& in, Model& m);  // rectangles, then triangles
LoadFault ReadFloorSpecs(Reader& in, Model& m, int32_t (*floorCode)(int32_t));
LoadFault ReadTexts(Reader& in, Model& m);
LoadFault ReadFoundations(Reader& in, Model& m);

// The ground class of the soil field: the class 0 良い, 1 普通, 2 悪い as
// stored; any other value (the field is read whole) as 悪い, which is how
// the calculation takes it, noted as a load change. The 著しく軟弱 flag is
// left as it was.
int32_t SoilClass(int32_t stored);

// Length of a wall on the grid just imported, in metres.
double WallLength(const Model& m, const KabeRec& w);

// Counts the element lines of a body: the length the file must have for
// them, from `fixedSize` (the file without elements, magic included) and
// the line size of each counted kind.
LoadFault CheckSize(std::span<const uint8_t> body, int countsAt, std::span<const int> kinds,
                    std::span<const int> lineSizes, int fixedSize);

}  // namespace vk::datafile_2004
