// Readers of the layouts "ytb" and "yta": the current layout's field lists
// walked with the widths of the older layout.
#include "model/datafile_fields.h"
#include "model/datafile_older.h"

namespace vk {

using namespace datafile_fields;

namespace {

// The current layout's element table, grid and line widths; only the empty body differs, being
// shorter by the designer's name (162 bytes) and the joint-hardware table.
constexpr FieldLayoutSizes kYtbSizes = {
    ytc::kYousoTableBlock + ytc::kGridBlock,
    ytb::kEmptyFileSize - kMagicSize,
    {ytc::kLineSize[0], ytc::kLineSize[1], ytc::kLineSize[2], ytc::kLineSize[3], ytc::kLineSize[4],
     ytc::kLineSize[5], ytc::kLineSize[6], ytc::kLineSize[7], ytc::kLineSize[8], ytc::kLineSize[9],
     ytc::kLineSize[10], ytc::kLineSize[11]},
    ytc::kPerWallExtra,
    ytc::kPerYukaExtra};

// The current grid block, but the narrower yta element table (3856 bytes), text lines with 40-byte
// texts, and per-wall and per-floor extras without their NUL.
constexpr FieldLayoutSizes kYtaSizes = {
    yta::kYousoTableBlock + ytc::kGridBlock,
    yta::kEmptyFileSize - kMagicSize,
    {yta::kLineSize[0], yta::kLineSize[1], yta::kLineSize[2], yta::kLineSize[3], yta::kLineSize[4],
     yta::kLineSize[5], yta::kLineSize[6], yta::kLineSize[7], yta::kLineSize[8], yta::kLineSize[9],
     yta::kLineSize[10], yta::kLineSize[11]},
    yta::kPerWallExtra,
    yta::kPerYukaExtra};

}  // namespace

// Only the sizes table differs between the ytb and yta checks.
LoadFault CheckDataFileYtbSize(std::span<const uint8_t> body) {
  return CheckFieldLayoutSize(body, kYtbSizes);
}

// The layout tag, not a sizes table, selects the older widths while parsing.
LoadFault ParseDataFileYtb(Document& staged, std::span<const uint8_t> body) {
  return ParseFieldLayout(staged, body, FieldLayout::Ytb);
}

LoadFault CheckDataFileYtaSize(std::span<const uint8_t> body) {
  return CheckFieldLayoutSize(body, kYtaSizes);
}

LoadFault ParseDataFileYta(Document& staged, std::span<const uint8_t> body) {
  return ParseFieldLayout(staged, body, FieldLayout::Yta);
}

// The size check runs first, then the parse into a staged copy; the house changes only when both
// succeed.
bool LoadDataFileYtb(Document& d, std::span<const uint8_t> body, UserInterface& ui) {
  return LoadStaged(d, body, ui, CheckDataFileYtbSize, ParseDataFileYtb, false);
}

bool LoadDataFileYta(Document& d, std::span<const uint8_t> body, UserInterface& ui) {
  return LoadStaged(d, body, ui, CheckDataFileYtaSize, ParseDataFileYta, false);
}

}  // namespace vk
