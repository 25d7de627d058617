#include "reports/hikinuki.h"

#include <string>

#include "calc/joint_class.h"
#include "model/text.h"
#include "reports/report_format.h"
#include "reports/report_rows.h"

namespace vk::reports {

namespace {

constexpr const char* kUpperRow = "%3i%8.3f%8.3f%8.3f%8.3f%8.3f %8.3f%8.3f %6.3f";

std::u16string Spaces(int n) { return std::u16string(static_cast<std::size_t>(n), u' '); }

// Cells of a text in the fixed-pitch table font: two for a full-width
// character.
int Cells(std::u16string_view text) {
  int n = 0;
  for (char16_t c : text) n += platform::IsHalfWidth(c) ? 1 : 2;
  return n;
}

// The cell width of a storey's table: the width the layout was made for,
// narrower where the widest line (the column, the storeys above and the
// result with the widest class name, closed by the snow line's ")") would
// run past the page.
double TableCellWidth(int up) {
  int name = 0;
  for (const char16_t* n : JointClassNames) {
    const std::u16string_view text(n);
    name = MaxInt(name, Cells(text) + MaxInt(18 - static_cast<int>(text.size()), 0));
  }
  const int widest = 41 + 71 * up + 27 + name + 1;
  const double fits = (PageWidthMm - 10 - 1) / widest;
  const double laidOut = up == 2 ? 0.85 : 1.2;
  return laidOut < fits ? laidOut : fits;
}

// One storey's table: the method, the storeys above and the two lists of
// what the columns above hand down.
struct Table {
  const Document& d;
  int p, s, up;
  bool converted;  // 変換Ｎ値計算: PW and forces, else A and N values

  // Entry k of a list, or an empty entry (number 0 and zeros) beyond it.
  static HashiraUeEntryRec Entry(const HashiraUeEntryRec* list, int start, int count, int cap,
                                 int k) {
    if (k < 0 || k >= count || start < 0 || start + k >= cap) return {};
    return list[start + k];
  }
  HashiraUeEntryRec Upper2(const HashiraResultRec& h, int k) const {
    return Entry(d.results.HashiraUe2[p][s], h.UeStart2, h.UeCount2, HashiraUeMax2, k);
  }
  HashiraUeEntryRec Upper3(const HashiraResultRec& h, int k) const {
    return Entry(d.results.HashiraUe3[p], h.UeStart3, h.UeCount3, HashiraUeMax3, k);
  }

  std::u16string UpperPart(const HashiraUeEntryRec& e) const {
    const double ab = e.KyoriA + e.KyoriB;
    return FormatW(kUpperRow,
                   {e.UeNo < 0 ? 0 : e.UeNo, converted ? e.UePwX : e.UeAX,
                    converted ? e.UePwY : e.UeAY, e.KyoriA, e.KyoriB, ab == 0 ? 0.0 : e.KyoriB / ab,
                    converted ? e.PwX : e.AX, converted ? e.PwY : e.AY, e.BCoef});
  }

  std::u16string Heading1(bool continuation) const {
    std::string h =
        continuation ? (converted ? " 柱     通り　           PW1" : " 柱     通り　           A1")
                     : (converted ? "柱      通り　           PW1" : "柱      通り　           A1");
    const char* upper =
        converted ? "                  上柱   上柱PW1                       分配         PW"
                  : "                   上柱   上柱A1                        分配         A";
    if (up >= 1) h.append(upper).append("2");
    if (up == 2) h.append(upper).append("3");
    return U16FromUtf8(h);
  }

  std::u16string Heading2() const {
    std::string h = " No.   X     Y        X       Y      b1";
    const char* upper = "       No.   X       Y       a       b     b/(a+b)    X       Y      b";
    if (up >= 1) h.append(upper).append("2");
    if (up == 2) h.append(upper).append("3");
    // The result headings stand over their values in both tables. No TAB:
    // a printer expands it to stops of its own, off the fixed-pitch cells.
    h += converted ? "      L       Tox     Toy" : "      L       Nx      Ny";
    return U16FromUtf8(h);
  }
};

}  // namespace

int RenderReportHikinuki(ReportPages& pages) {
  const Document& d = pages.doc();
  const Results& r = d.results;
  const int p = ShownPlan(d);
  const int top = TopStoreyOf(d, p);
  const int method = d.settings.HikinukiMethod;
  const bool snow = d.settings.SnowLoad != 0;
  const double scale = pages.scale();

  for (int s = 0; s <= top; ++s) {
    const Table t{d, p, s, top - s, method == 1};
    const double width = TableCellWidth(t.up);
    const int x = pages.Mm(10);
    int y = 0;
    // (After the preview's page drawing goes nowhere; the next finish
    // ends the report.)
    auto line = [&](std::u16string_view text) { pages.LineBelow(y, 4, x, text); };
    auto head = [&](bool continuation) {
      pages.SelectFont(platform::kGothic, 5, 2.5, 800);
      TextOutMm(pages.canvas(), scale, 20, 10,
                FormatW(t.converted ? "%s柱変換Ｎ値（%2i階）" : "%s柱Ｎ値（%2i階）",
                        {PlanPrefix(p), s + 1}));
      pages.SelectFont(platform::kGothic, 3, width, 400);
      if (!continuation && snow)
        TextOutMm(pages.canvas(), scale, 10, 15,
                  Spaces(41 + 71 * t.up) + u"(   カッコ内の数値は積雪時   )");
      y = pages.RowStart(20);
      line(t.Heading1(continuation));
      pages.AdvanceRow(y, 3.5);
      pages.canvas().TextOut(x, y, t.Heading2());
    };

    pages.StartPage();
    head(false);
    const int count = MinInt(MaxInt(d.model.Hashira.Count(p, s), 0), HashiraMax);
    if (method == 0 || method == 1) {
      for (int i = 0; i < count; ++i) {
        const int h = r.HashiraOrder[p][s][i];
        if (h < 0 || h >= count) continue;
        if (y > 260 * scale) {
          if (pages.FinishPage(true)) return pages.Result();
          pages.StartPage();
          head(true);
        }
        const HashiraRec& col = d.model.Hashira.Row(p, s)[h];
        const HashiraResultRec& hr = r.HashiraResult[p][s][h];
        const HashiraResultSnowRec& hs = r.HashiraResultSnow[p][s][h];
        const char16_t* name = TableJointClassName(d, ColumnJointValuesOf(d, p, s, h, false));

        std::u16string main =
            FormatW("%3i   %-5s %-5s %8.3f%8.3f %6.3f",
                    {i + 1, GridNameX(d, col.x), GridNameY(d, col.y),
                     t.converted ? hr.Pw1X : hr.A1X, t.converted ? hr.Pw1Y : hr.A1Y, hr.BCoef1});
        if (t.up >= 1) main += u"    " + t.UpperPart(t.Upper2(hr, 0));
        if (t.up == 2) main += u"    " + t.UpperPart(t.Upper3(hr, 0));
        main += FormatW("  %6.3f %8.3f%8.3f %-18s",
                        {hr.LCoef, t.converted ? hr.ToX : hr.NchiX, t.converted ? hr.ToY : hr.NchiY,
                         name ? name : u""});
        line(main);

        const int n2 = t.up >= 1 ? MaxInt(hr.UeCount2, 0) : 0;
        const int n3 = t.up == 2 ? MaxInt(hr.UeCount3, 0) : 0;
        for (int k = 1; k < n2; ++k) {
          std::u16string row = Spaces(45);
          row += t.UpperPart(t.Upper2(hr, k));
          if (t.up == 2) row.append(u"    ").append(t.UpperPart(t.Upper3(hr, k))).append(u"\r\n");
          line(row);
        }
        for (int k = MaxInt(1, n2); k < n3; ++k) {
          // Appended in place: GCC 12 warns falsely (-Warray-bounds) on
          // the chain of temporaries that `a + b + c` makes here.
          std::u16string row = Spaces(116);
          row += t.UpperPart(t.Upper3(hr, k));
          row += u"\r\n";
          line(row);
        }

        if (snow) {
          const char16_t* snowName = TableJointClassName(d, ColumnJointValuesOf(d, p, s, h, true));
          line(Spaces(41 + 71 * t.up) +
               FormatW("( %6.3f %8.3f%8.3f %-18s)",
                       {hs.LCoef, t.converted ? hs.ToX : hs.NchiX, t.converted ? hs.ToY : hs.NchiY,
                        snowName ? snowName : u""}));
        }
      }
    }
    if (pages.FinishPage(s < top)) return pages.Result();
  }
  return pages.Result();
}

}  // namespace vk::reports
