/*
 * Converts settings to and from the overview dialog's list items and date entry text without the
 * dialog: snow load and snow-depth item, region factor and region item, era and year. It also
 * composes HenshinOptions, settles the snow case after OK, runs the derived values and returns the
 * saved-file bytes, so a caller can compare them before and after OK.
 */
#include "settings/gaiyou_apply.h"

#include <cmath>

#include "model/datafile.h"

namespace vk {

namespace {

constexpr double kSnowPerMetre = 0.26;
constexpr double kChiikiZ[kChiikiItemCount] = {1.2, 1.0, 0.9, 0.8, 0.7};
// The date entry holds ten units with its terminator: one for the era,
// eight for the year.
constexpr std::size_t kYearWidth = 8;

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

}  // namespace

int SnowItemOf(double snowLoad) {
  if (snowLoad == 0.0) return 0;
  // Each step is a tenth of a metre above 1.0 m. A load of 0.39 gives 0.13 × 10 / 0.26 = 5, so
  // item 6 (1.5 m). The 0.001 keeps a quotient such as 4.9999 from truncating to 4.
  const double steps = std::trunc((snowLoad - kSnowPerMetre) * 10.0 / kSnowPerMetre + 0.001);
  if (!(steps >= 0.0 && steps <= kSnowItemCount - 2)) return -1;  // also NaN
  return 1 + static_cast<int>(steps);
}

double SnowLoadOfItem(int item) {
  if (item <= 0) return 0.0;
  return (static_cast<double>(item - 1) / 10.0) * kSnowPerMetre + kSnowPerMetre;
}

int ChiikiItemOf(double z) {
  for (int i = 0; i < kChiikiItemCount; ++i)
    if (kChiikiZ[i] == z) return i;
  return -1;
}

double ChiikiZOfItem(int item) {
  return item >= 0 && item < kChiikiItemCount ? kChiikiZ[item] : 1.0;
}

std::u16string FormatShunkouDate(int era, std::u16string_view year) {
  if (era < 0) era = 0;
  if (era >= kEraCount) era = kEraCount - 1;
  if (year.size() > kYearWidth) year = year.substr(0, kYearWidth);
  std::u16string out(1, static_cast<char16_t>(u'0' + era));
  // Right-aligns the year: era 5 and "12" give "5", then six spaces, then "12", nine units in all.
  out.append(kYearWidth - year.size(), u' ');
  out.append(year);
  return out;
}

void ParseShunkouDate(std::u16string_view entry, int& era, std::u16string& year) {
  std::size_t i = 0;
  while (i < entry.size() && IsBlank(entry[i])) ++i;
  era = kEraCount - 1;
  if (i < entry.size() && entry[i] >= u'0' && entry[i] <= u'9') {
    era = entry[i] - u'0';
    if (era >= kEraCount) era = kEraCount - 1;
    ++i;
  }
  while (i < entry.size() && IsBlank(entry[i])) ++i;
  std::size_t end = i;
  while (end < entry.size() && end - i < kYearWidth && entry[end] != u'\0' && !IsBlank(entry[end]))
    ++end;
  year.assign(entry.substr(i, end - i));
}

int ComposeHenshinOptions(int rhmode, bool ceAlpha, int stored) {
  // Bit 0 comes from rhmode, bit 2 from ceAlpha, and bits 4 and 5 (mask 48) are copied from
  // stored. Stored 59, rhmode 0 and ceAlpha true give 52.
  return (rhmode != 0 ? 1 : 0) + (ceAlpha ? 4 : 0) + (stored & 48);
}

int SnowCaseAfterOk(double snowLoad, bool rseki0Checked, bool rseki1Checked, int current) {
  int snowCase = current;
  if (snowLoad == 0.0 || rseki0Checked) snowCase = 0;
  // This test runs after the 無積雪 test, so with a load and both radios checked the result is 1.
  if (snowLoad != 0.0 && rseki1Checked) snowCase = 1;
  return snowCase;
}

void FinishGaiyouOk(Document& d) {
  DeriveGaiyouValues(d.settings);
  d.view.GaiyouMustOk = 0;
}

std::vector<uint8_t> GaiyouSnapshot(const Document& d) { return SaveDataFile(d); }

}  // namespace vk
