/*
 * Clamps document indices into their array bounds before the table pages read with them, and
 * builds padded or indented text for fixed-pitch columns; each helper reads only its arguments.
 */
#include "reports/report_rows.h"

#include "model/text.h"

namespace vk::reports {

// A negative PlanMode gives plan 0 and one past the end gives PlanCount - 1, so the arrays indexed
// by plan are never read outside.
int ShownPlan(const Document& d) { return MinInt(MaxInt(d.view.PlanMode, 0), PlanCount - 1); }

int TopStoreyOf(const Document& d, int plan) {
  return MinInt(MaxInt(d.model.TopStorey[plan], 0), StoreyCount - 1);
}

std::u16string_view GridNameX(const Document& d, int i) {
  if (i < 0 || i >= ToorishinnCountX) return {};
  return TextOf(d.grid.ToorishinnNameX[i]);
}

std::u16string_view GridNameY(const Document& d, int i) {
  if (i < 0 || i >= ToorishinnCountY) return {};
  return TextOf(d.grid.ToorishinnNameY[i]);
}

void IdeographicBlanks(std::u16string& line, int first, int last) {
  // The loop also stops at the line's end, so a range reaching past a short line changes only what
  // exists; first > last changes nothing.
  for (int k = first; k <= last && k < static_cast<int>(line.size()); ++k)
    if (line[static_cast<std::size_t>(k)] == u' ') line[static_cast<std::size_t>(k)] = u'\u3000';
}

std::string Indented(int n, std::string_view text) {
  // A negative n gives no indent rather than a huge size_t length.
  std::string s(static_cast<std::size_t>(MaxInt(n, 0)), ' ');
  s += text;
  return s;
}

std::u16string Indented(int n, std::u16string_view text) {
  std::u16string s(static_cast<std::size_t>(MaxInt(n, 0)), u' ');
  s += text;
  return s;
}

double ClampRatio(double v) {
  // For example, 1234.5 becomes 999.999, which still fits a %8.3f field.
  if (v > 999.999) return 999.999;
  if (v < -999.999) return -999.999;
  return v;
}

}  // namespace vk::reports
