// Fixture files of the older data-file layouts, written field by field in
// each layout's order and widths, independently of the readers:
//
// - "ytb" and "yta" from a house: the current layout's fields up to the
//   last option, "yta" with its 8-bit texts and narrower fields;
// - the 2004 files (".ty0", ".ty2") from a house for the settings they
//   hold, an old grid of 100 lines and the element lines as the old
//   layouts store them (old grid indices and old codes), so tests can see
//   every translation the readers make.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/document.h"

namespace vk::test {

// ---- "ytb" and "yta" -----------------------------------------------------------

std::vector<uint8_t> BuildYtbFile(const Document& d);
// Texts are encoded in CP932; a text longer than its field keeps what fits
// (never half a double-byte character).
std::vector<uint8_t> BuildYtaFile(const Document& d);
// Shortens every text of the house that a "yta" file holds to what its
// 8-bit field keeps whole, so the house comes back from a "yta" file
// unchanged; withNul leaves room for a NUL in every field, as the 2004
// layouts' texts of the same widths need.
void FitTextsToYta(Document& d, bool withNul = false);

// ---- The 2004 layouts ------------------------------------------------------------

// One element line of a 2004 file, as the file holds it.
struct OldLine {
  std::vector<int32_t> ints;  // the "%5i" values in their order
  std::string text;           // a text line's text, CP932 bytes (at most 30)
  std::array<double, 4> reals = {};  // a .ty2 free line's dx1, dy1, dx2, dy2
};

struct OldGrid {
  double x[100] = {};  // metres
  double y[100] = {};
  int32_t kindX[100] = {};
  int32_t kindY[100] = {};
  double module = 0.91;
};

// The element lines of a 2004 file, by kind (storage order) and plan and
// storey; kinds the layout does not hold stay empty.
struct OldElements {
  std::vector<OldLine> lines[ElementKindCount][PlanCount][StoreyCount];
  OldLine& Add(int kind, int plan, int storey, std::vector<int32_t> ints) {
    lines[kind][plan][storey].push_back({std::move(ints), {}, {}});
    return lines[kind][plan][storey].back();
  }
};

// A user facing row of a .ty2 file as it holds it.
struct OldFacingRow {
  std::string symbol;  // CP932 bytes, at most 5
  double tairyoku = 0, gousei = 0, bairitsu = 0;
  std::string label;  // CP932 bytes, at most 23
};

// Where the builder put the named fields: offsets in the file, magic
// included, so tests can check them against the offsets of the layout.
using FieldOffsets = std::map<std::string, std::size_t>;

// A ".ty0" file: the settings and per-plan data it holds taken from
// `house`, texts encoded in CP932 and cut to their fields; the fields it
// does not use filled with noise.
std::vector<uint8_t> BuildTy0File(const Document& house, const OldGrid& grid,
                                  const OldElements& elements, FieldOffsets* offsets = nullptr);

// A ".ty2" file: as above, with the user facing rows, the mode line
// (plan, revision, method) and the storey heights of `house`.
std::vector<uint8_t> BuildTy2File(const Document& house, const OldGrid& grid,
                                  const OldElements& elements,
                                  const std::array<OldFacingRow, 10>& facingRows,
                                  const std::array<int32_t, 3>& modeLine,
                                  FieldOffsets* offsets = nullptr);

// ---- Seeds -------------------------------------------------------------------

// The small fixture houses of every layout, as named files: what the fuzz
// corpora are seeded with (tests/fuzz/corpus/<target>/<name>).
struct SeedFile {
  std::string target;  // fuzz target: "ytb", "yta", "ty0", "ty2"
  std::string name;
  std::vector<uint8_t> bytes;
};
std::vector<SeedFile> OldLayoutSeeds();

// The fixture houses themselves.
std::unique_ptr<Document> SmallYtHouse();     // one element of every kind
OldGrid SmallOldGrid();                       // 0.91 m from 0 in both directions
OldElements SmallTy0Elements();               // one line of every kind .ty0 holds
OldElements SmallTy2Elements();               // one line of every kind .ty2 holds
std::array<OldFacingRow, 10> SmallFacingRows();
// A two-storey house over 58 old X lines 0.91 and 0.455 m apart in turn
// (old line 24 at 16.38 m, 61.88 m on the imported grid), the lines after
// them and the Y lines 0.91 m apart: columns, walls on most lines and
// between them, some with wing walls, a roof/floor area over each storey
// and floor boards (屋根床仕様) in strips of two bays.
OldGrid ManyLinesOldGrid();
std::unique_ptr<Document> ManyLinesHouse();  // the settings: two storeys
OldElements ManyLinesElements(bool ty2);

}  // namespace vk::test
