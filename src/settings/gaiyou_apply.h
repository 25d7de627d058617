// The parts of the overview dialog's OK that do not need the dialog: the
// codings of the snow and region lists and of the completion date, the
// option bits, the derived values and the modified mark. The dialog reads
// its controls and calls these; tests call them on a document alone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/document.h"

namespace vk {

// Snow-depth list: item 0 "無し（1.0ｍ未満）", items 1..16 "1.0ｍ" .. "2.5ｍ".
inline constexpr int kSnowItemCount = 17;
// The item that shows a stored snow load, or -1 when none does (a load
// between 0 and 0.26 or above 0.65 can only come from a file).
int SnowItemOf(double snowLoad);
// The load of an item: 0.26 per metre of depth, 0 for item 0.
double SnowLoadOfItem(int item);

// Region list: 1.2, 1.0, 0.9, 0.8, 0.7.
inline constexpr int kChiikiItemCount = 5;
// The item whose value equals the stored factor exactly, else -1.
int ChiikiItemOf(double z);
double ChiikiZOfItem(int item);

// Completion-date entry: the era index (0 西暦 .. 5 令和, 6 none) and the
// year text, stored as "%1i%8s" within the entry's ten units.
inline constexpr int kEraCount = 7;
std::u16string FormatShunkouDate(int era, std::u16string_view year);
void ParseShunkouDate(std::u16string_view entry, int& era, std::u16string& year);

// HenshinOptions from the two visible choices, keeping the bits 4 and 5
// that no control shows; bits 1 and 3 are dropped.
int ComposeHenshinOptions(int rhmode, bool ceAlpha, int stored);

// The snow case after OK: 無積雪時 without a snow load or with its radio
// checked, 積雪時 with a load and its radio checked; with neither radio
// checked the case stays `current`.
int SnowCaseAfterOk(double snowLoad, bool rseki0Checked, bool rseki1Checked, int current);

// The steps that follow the copied controls: the foundation class, the
// deterioration factors, and the end of a forced showing.
void FinishGaiyouOk(Document& d);

// What the house file would hold, to tell whether an OK changed anything.
std::vector<uint8_t> GaiyouSnapshot(const Document& d);

}  // namespace vk
