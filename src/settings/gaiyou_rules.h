// Which calculation options the overview dialog offers for a revision and
// a diagnosis method, and where a check goes when its option is withdrawn.
// Plain data: the dialog applies it to its radios, tests read it as a table.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace vk {

// The options the rules switch, in the order of the tables.
enum GaiyouOption : int {
  kOptKijun,      // 建築基準法に準拠
  kOptJuuryou,    // 簡易重量表を用いる方法
  kOptTairyoku,   // 必要耐力表を用いる方法
  kOptKani,       // 簡易耐力表を用いる方法
  kOptHenshin,    // 偏心率法
  kOptYonbun,     // ４分割法
  kOptYuukaikou,  // 有開口壁長による算定
  kOptMukaikou,   // 無開口壁率による算定
  kGaiyouOptionCount
};

enum class Avail : uint8_t {
  Off,
  On,
  // On unless the stored construction method is 方法２ (伝統的構法).
  UnlessHouhou2,
};

struct EnableSet {
  std::array<Avail, kGaiyouOptionCount> opt;
  bool rekkadoShown;  // the 新耐震 劣化度 group
};

// A check on `from` passes to `to`; -1 as `from` checks `to` in any case.
// With only2025 the hand-over applies only while 2025年改訂版 is checked.
struct HandOver {
  int from;
  int to;
  bool only2025;
};

// The set the show step and the revision radios apply: revision 0 (2012)
// or 1 (2025), method 1..3; any other method takes the revision's last row.
const EnableSet& RevisionEnableSet(int revision, int method);

// What clicking a method radio does: method 0 stands for the four radios
// of 精密診断法２, 1..3 for the others.
struct MethodRule {
  EnableSet set2012;  // applied while 2012 (or no revision) is checked
  EnableSet set2025;  // applied while 2025 is checked
  bool houhou2Enabled;
  std::span<const HandOver> handOvers;
};
const MethodRule& MethodClickRule(int method);

// Hand-overs of the revision radios once their set is applied.
std::span<const HandOver> Revision2012HandOvers(int method);
// 2025: first these, before any set, whatever the method ...
std::span<const HandOver> Revision2025FirstHandOvers();
// ... then, for methods 1..3 only, the 2025 set and these.
std::span<const HandOver> Revision2025HandOvers(int method);

// Whether an option is enabled: Avail resolved against the stored 工法.
inline bool IsOn(Avail a, int kouhou) {
  return a == Avail::On || (a == Avail::UnlessHouhou2 && kouhou != 1);
}

}  // namespace vk
