/*
 * Maps the model's numeric codes to the Japanese labels the report pages print, and implements
 * LineWriter, which writes text rows and breaks pages through ReportPages. A lookup outside its
 * table gives an empty text. LineWriter keeps y in device units, and its methods return false when
 * the page function should stop.
 */
#include "reports/report_labels.h"

#include "model/text.h"

namespace vk::reports {

namespace {

constexpr const char16_t* kWeightWords[5] = {u"個別荷重の", u"軽い", u"重い", u"非常に重い", u""};
constexpr const char16_t* kBaseWords[8] = {u"床",     u"吹抜部",     u"跳出バルコニー",
                                           u"屋根",   u"軒庇",       u"小屋裏収納",
                                           u"最大矩形", u"独立荷重"};
// A floor kind name is a weight word followed by a base word. For example, code 4 takes weight 2
// and base 3, giving "重い屋根". Code 1 takes the empty weight word 4, giving just "吹抜部".
constexpr int kWeightCode[20] = {1, 4, 1, 1, 2, 4, 4, 4, 3, 0, 1, 2, 3, 0, 2, 3, 0, 2, 3, 0};
constexpr int kBaseCode[20] = {0, 1, 2, 3, 3, 5, 6, 7, 3, 3, 4, 4, 4, 4, 0, 0, 0, 2, 2, 2};

constexpr const char16_t* kKabeTypeNames[16] = {
    u"外周壁無開口壁",   u"外周壁マド＜１ｍ",   u"外周壁マド＜２ｍ",   u"外周壁マド＞２ｍ",
    u"外周壁戸＜１ｍ",   u"外周壁戸＜２ｍ",     u"外周壁戸＞２ｍ",     u"外周壁全開口壁",
    u"間仕切壁無開口壁", u"間仕切壁マド＜１ｍ", u"間仕切壁マド＜２ｍ", u"間仕切壁マド＞２ｍ",
    u"間仕切壁戸＜１ｍ", u"間仕切壁戸＜２ｍ",   u"間仕切壁戸＞２ｍ",   u"間仕切壁全開口壁"};

template <std::size_t N>
std::u16string_view Pick(const char16_t* const (&table)[N], int i) {
  return i >= 0 && static_cast<std::size_t>(i) < N ? table[i] : u"";
}

}  // namespace

std::u16string YukaKindName(int code) {
  if (code < 0 || code >= 20) return {};
  return std::u16string(kWeightWords[kWeightCode[code]]) + kBaseWords[kBaseCode[code]];
}

std::u16string YukaKindLegend(int code) {
  std::u16string legend(u"(");
  // For example, code 4 gives "(4):重い屋根".
  legend += U16FromUtf8(std::to_string(code));
  legend += u"):";
  legend += YukaKindName(code);
  return legend;
}

bool YukaKindCarriesSnow(int code) {
  switch (code) {
    case 2: case 3: case 4: case 8: case 9: case 10: case 11: case 12: case 13:
    case 17: case 18: case 19:
      return true;
    default:
      return false;
  }
}

std::u16string_view KabeTypeName(int type) { return Pick(kKabeTypeNames, type); }

std::u16string_view KisoLabel(int cls) {
  static constexpr const char16_t* kLabels[3] = {u"基Ⅰ", u"基Ⅱ", u"基Ⅲ"};
  return Pick(kLabels, cls);
}

std::u16string_view RekkaLabel(int rekka) {
  static constexpr const char16_t* kLabels[3] = {u"劣化", u"部分", u"なし"};
  return Pick(kLabels, rekka);
}

std::u16string_view YagiriShapeName(int shape) {
  static constexpr const char16_t* kNames[3] = {u"片流れ", u"両流れ", u"ﾊﾟﾗﾍﾟｯﾄ"};
  return Pick(kNames, shape);
}

std::u16string SetsuKigou(const Document& d, int code) {
  static constexpr const char16_t* kFixed[5] = {u"告示", u"ＶＰ", u"釘通", u"釘打", u"ＨＤ"};
  if (code >= 0 && code < 5) return kFixed[code];
  // Codes 5 to SetsuRows come from the document's table at index code - 1, so code 5 reads row 4.
  if (code >= 5 && code <= SetsuRows) return std::u16string(TextOf(d.tables.SetsuTable[code - 1].symbol));
  return {};
}

std::u16string WidenSpaces(std::u16string s, int first, int last) {
  IdeographicBlanks(s, std::max(first, 0), last);
  return s;
}

// Returns the negation of BreakIfPast, checked at breakMm_ with restartMm_ as the restart
// position.
bool LineWriter::Break() { return !pages_.BreakIfPast(y, breakMm_, restartMm_); }

// Advances a copy of y by each heading step. If the heading alone would end past the break, the
// break happens now, so the heading and the first row start together on the next page.
bool LineWriter::KeepWithFirstRow(std::initializer_list<double> headingMm) {
  int below = y;
  for (const double step : headingMm) pages_.AdvanceRow(below, step);
  if (!(below > breakMm_ * pages_.scale())) return true;
  // Past the break by the heading alone: break here (every y is past 0).
  return !pages_.BreakIfPast(y, 0, restartMm_);
}

bool LineWriter::Line(double stepMm, std::u16string_view text, double xMm) {
  if (!Break()) return false;
  pages_.AdvanceRow(y, stepMm);
  return At(xMm, text);
}

bool LineWriter::At(double xMm, std::u16string_view text) {
  // The font height in device units divided by the scale gives millimetres.
  const double heightMm = pages_.canvas().font().height / pages_.scale();
  // KeepOnPage is asked before drawing. The text is drawn either way, and the result only tells
  // the caller whether to stop.
  const bool stop = pages_.KeepOnPage(y, heightMm, restartMm_);
  pages_.canvas().TextOut(pages_.Mm(xMm), y, text);
  return !stop;
}

}  // namespace vk::reports
