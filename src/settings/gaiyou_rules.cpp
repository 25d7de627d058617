/*
 * Constant tables decide which of the eight calculation options are enabled, and where a check
 * moves when its option is withdrawn, for each revision and diagnosis method. The exported
 * functions only pick a row or a span from these tables. RevisionEnableSet folds any method
 * outside 1..3 onto row 3. MethodClickRule folds any method outside 0..3 onto rule 0. The
 * hand-over getters return spans over static arrays, and a span is empty where a method has no
 * hand-overs.
 */
#include "settings/gaiyou_rules.h"

namespace vk {

namespace {

// These one-letter aliases keep each table row aligned under the column captions; e is resolved by
// IsOn against the stored 工法.
constexpr Avail E = Avail::On;
constexpr Avail o = Avail::Off;
constexpr Avail e = Avail::UnlessHouhou2;

//                       基準法 重量表 耐力表 簡易耐力 偏心率 ４分割 有開口 無開口
constexpr EnableSet kRev2012[4] = {
    {{E, E, E, o, E, o, o, o}, false},  // 精密診断法１
    {{o, o, E, E, E, E, e, e}, false},  // 一般診断法
    {{o, o, o, E, o, E, E, o}, true},   // 新耐震木造住宅検証法
    {{E, E, o, o, E, o, o, o}, false},  // any other
};
// The rows are in the same order as kRev2012: 精密診断法１, 一般診断法, 新耐震木造住宅検証法, then any other method.
constexpr EnableSet kRev2025[4] = {
    {{E, E, o, o, E, o, o, o}, false},
    {{E, o, E, o, E, o, e, o}, false},
    {{E, o, E, o, E, o, E, o}, true},
    {{E, E, o, o, E, o, o, o}, false},
};

// Each list is read in order; a -1 `from` checks `to` whatever else is checked.
constexpr HandOver kSeimitsu2HandOvers[] = {
    {-1, kOptHenshin, false},
    {kOptKani, kOptTairyoku, false},
};
constexpr HandOver kSeimitsu1HandOvers[] = {
    {-1, kOptHenshin, false},
    {kOptKani, kOptTairyoku, false},
    {kOptTairyoku, kOptJuuryou, true},
    {kOptMukaikou, kOptYuukaikou, false},
};
constexpr HandOver kIppanHandOvers[] = {
    {kOptKijun, kOptTairyoku, false},
    {kOptJuuryou, kOptTairyoku, false},
};
constexpr HandOver kKenshouHandOvers[] = {
    {kOptHenshin, kOptYonbun, false},
    {kOptKijun, kOptKani, false},
    {kOptJuuryou, kOptKani, false},
    {kOptTairyoku, kOptKani, false},
};

constexpr EnableSet kSeimitsu2Set = {{E, E, E, o, E, o, o, o}, false};
constexpr EnableSet kSeimitsu1Set = {{E, E, E, o, E, o, o, o}, false};
constexpr EnableSet kIppanSet2012 = {{o, o, E, E, E, E, e, e}, false};
constexpr EnableSet kIppanSet2025 = {{E, o, E, E, E, E, e, e}, false};
constexpr EnableSet kKenshouSet = {{o, o, o, E, o, E, E, o}, true};

// This array is indexed by the method number itself (0..3), not through Row; only the 一般診断法 entry
// has different 2012 and 2025 sets.
const MethodRule kMethodRules[4] = {
    {kSeimitsu2Set, kSeimitsu2Set, false, kSeimitsu2HandOvers},
    {kSeimitsu1Set, kSeimitsu1Set, true, kSeimitsu1HandOvers},
    {kIppanSet2012, kIppanSet2025, true, kIppanHandOvers},
    {kKenshouSet, kKenshouSet, false, kKenshouHandOvers},
};

constexpr HandOver kRev2012Ippan[] = {{kOptKijun, kOptTairyoku, false}};
constexpr HandOver kRev2025First[] = {
    {kOptYonbun, kOptHenshin, false},
    {kOptMukaikou, kOptYuukaikou, false},
};
constexpr HandOver kRev2025Seimitsu1[] = {{kOptTairyoku, kOptJuuryou, false}};
constexpr HandOver kRev2025Other[] = {{kOptKani, kOptTairyoku, false}};

// For example, Row(1) is 0, Row(3) is 2, and both Row(0) and Row(7) give 3.
int Row(int method) { return method >= 1 && method <= 3 ? method - 1 : 3; }

}  // namespace

const EnableSet& RevisionEnableSet(int revision, int method) {
  // Only revision 1 selects the 2025 table; 0 and any other value fall to the 2012 table.
  return revision == 1 ? kRev2025[Row(method)] : kRev2012[Row(method)];
}

const MethodRule& MethodClickRule(int method) {
  // An out-of-range method such as -1 or 4 gets rule 0, the 精密診断法２ rule.
  return kMethodRules[method >= 0 && method <= 3 ? method : 0];
}

std::span<const HandOver> Revision2012HandOvers(int method) {
  // Under 2012, only method 2 has a hand-over.
  if (method == 2) return kRev2012Ippan;
  return {};
}

std::span<const HandOver> Revision2025FirstHandOvers() { return kRev2025First; }

std::span<const HandOver> Revision2025HandOvers(int method) {
  if (method == 1) return kRev2025Seimitsu1;
  // Methods 2 and 3 share the same 2025 hand-over.
  if (method == 2 || method == 3) return kRev2025Other;
  return {};
}

}  // namespace vk
