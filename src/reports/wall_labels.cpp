/*
 * Looks up wall type names and builds a wall's symbol text from the document's spec tables. The
 * brace kind and its end fixing are first mapped to a SujiTable row, then the facing, brace and
 * mud-wall symbols are joined with single blanks and cut to 16 characters.
 */
#include "reports/wall_labels.h"

#include "model/text.h"

namespace vk::reports {

namespace {

constexpr const char16_t* kKabeTypeNames[16] = {
    u"外周壁無開口壁",   u"外周壁マド＜１ｍ",   u"外周壁マド＜２ｍ",   u"外周壁マド＞２ｍ",
    u"外周壁戸＜１ｍ",   u"外周壁戸＜２ｍ",     u"外周壁戸＞２ｍ",     u"外周壁全開口壁",
    u"間仕切壁無開口壁", u"間仕切壁マド＜１ｍ", u"間仕切壁マド＜２ｍ", u"間仕切壁マド＞２ｍ",
    u"間仕切壁戸＜１ｍ", u"間仕切壁戸＜２ｍ",   u"間仕切壁戸＞２ｍ",   u"間仕切壁全開口壁"};

std::u16string_view Symbol(const YousoRec& r) { return TextOf(r.symbol); }

}  // namespace

std::u16string_view KabeTypeName(int kabeType) {
  return kabeType >= 0 && kabeType < 16 ? kKabeTypeNames[kabeType] : u"";
}

std::u16string KabeShiyouKigou(const Document& d, const KabeRec& k) {
  const SpecTables& t = d.tables;
  // For example, b 4 with e 0 reads row 5 and is weak, b 4 with e 1 reads row 4, and b 9 reads row
  // 11. A b outside 0..10 prints no brace symbol, only the blanks.
  const int b = k.braceKind, e = k.braceEnd;
  // The brace list position and end fixing name the SujiTable row of the
  // symbol; the nailed ends of the thinner braces are weak.
  int row = -1;
  bool weak = false;
  if (b >= 0 && b <= 3) {
    row = b;
  } else if (b == 4) {
    row = e != 0 ? 4 : 5;
    weak = e == 0;
  } else if (b == 5) {
    row = e > 1 ? 6 : 7;
    weak = e <= 1;
  } else if (b == 6) {
    row = 8;
    weak = e <= 2;
  } else if (b >= 7 && b <= 10) {
    row = b + 2;
  }
  std::u16string s = u" ";
  s += Symbol(TableRow(t.MenzaiTable, k.facingRowA));
  s += u" ";
  if (row >= 0) s += Symbol(TableRow(t.SujiTable, row));
  // The W needs both a brace kind above 1 and braceCross exactly 1; otherwise the position holds a
  // blank, so later columns stay put.
  s += b > 1 && k.braceCross == 1 ? u"W" : u" ";
  s += weak ? u"*" : u" ";
  s += u" ";
  s += Symbol(TableRow(t.TsuchiTable, k.mudRow));
  s += u" ";
  s += Symbol(TableRow(t.MenzaiTable, k.facingRowB));
  // Only long symbols are cut; a shorter text is returned without padding.
  if (s.size() > 16) s.resize(16);
  return s;
}

}  // namespace vk::reports
