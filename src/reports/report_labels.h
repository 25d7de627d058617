// Names and labels the plan-based report pages print: roof and floor
// kinds, wall types, joint, foundation and deterioration labels, gable-end
// shapes and grid-line names; and the line-by-line layout with its page
// break that their tables share.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "model/document.h"
#include "reports/page_model.h"
#include "reports/report_rows.h"

namespace vk::reports {

// Kind name of a roof/floor spec code: weight word + base word
// ("軽い屋根", "吹抜部"); empty outside 0..19.
std::u16string YukaKindName(int code);
// The legend entry of a spec code: "(3):軽い屋根".
std::u16string YukaKindLegend(int code);
// Whether the kind carries snow (balconies, roofs and eaves).
bool YukaKindCarriesSnow(int code);

// Wall type names by KabeType 0..15 ("外周壁無開口壁" ...).
std::u16string_view KabeTypeName(int type);
// "基Ⅰ", "基Ⅱ", "基Ⅲ".
std::u16string_view KisoLabel(int cls);
// "劣化", "部分", "なし".
std::u16string_view RekkaLabel(int rekka);
// "片流れ", "両流れ", "ﾊﾟﾗﾍﾟｯﾄ".
std::u16string_view YagiriShapeName(int shape);
// Label of a column-base joint code: the four joint classes and "ＨＤ",
// then the symbols of the hardware table's rows.
std::u16string SetsuKigou(const Document& d, int code);


// Replaces each ASCII space among the characters first..last (from 0) by
// an ideographic space, so full-width names keep the columns of a
// fixed-pitch table aligned.
std::u16string WidenSpaces(std::u16string s, int first, int last);


// Lines of text laid out down a page with a running position y in device
// units. Before each line the page breaks when y is past `breakMm` (a new
// page continues at `restartMm`, no headings); then y advances by the
// line's step and the line is drawn, on a new page when it would reach
// past the page end. A call returns false once the
// preview has its page: the page function returns at once.
class LineWriter {
 public:
  LineWriter(ReportPages& pages, double breakMm, double restartMm = 20.0)
      : pages_(pages), breakMm_(breakMm), restartMm_(restartMm) {}

  int y = 0;

  [[nodiscard]] bool Line(double stepMm, std::u16string_view text, double xMm = 20.0);
  // The page-break test alone.
  [[nodiscard]] bool Break();
  // Keeps a heading with the first row under it: when the heading's lines
  // (their steps in `headingMm`) would bring the first row's break test
  // past the break, the page breaks now and the heading starts the new
  // page. False as Line.
  [[nodiscard]] bool KeepWithFirstRow(std::initializer_list<double> headingMm);
  // Draws at the current y without advancing (on a new page when the text
  // would reach past the page end); false as Line.
  bool At(double xMm, std::u16string_view text);
  void Step(double stepMm) { pages_.AdvanceRow(y, stepMm); }

 private:
  ReportPages& pages_;
  double breakMm_;
  double restartMm_;
};

}  // namespace vk::reports
