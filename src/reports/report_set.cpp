/*
 * Holds the tab-indexed report names, the print dialog's order and the table of page functions.
 * ReportShown gates the two option reports on their settings flags and shows every other tab in
 * range. DefaultReportSet fills the table on its first call and hands every caller that same
 * instance.
 */
#include "reports/report_set.h"

#include "reports/houkoku.h"
#include "reports/hyouten_sheet.h"
#include "reports/kenshou_sheet.h"
#include "reports/hikinuki.h"
#include "reports/jikugumi.h"
#include "reports/kaberyou.h"
#include "reports/yukaken.h"
#include "reports/yukatai.h"
#include "reports/goushin_pages.h"
#include "reports/hitsuyou_pages.h"
#include "reports/jushin_pages.h"
#include "reports/kabe_pages.h"
#include "reports/plan_pages.h"

namespace vk::reports {

const char* const ReportNames[ReportCount] = {
    "表紙",     "平面図",       "基礎",   "必要耐力",   "壁耐力剛性",   "重心",     "剛心･偏心率",
    "柱引抜力", "柱引抜軸組図", "床耐力", "床耐力検定", "上部構造評点", "壁量計算", "検証法表紙"};

// TabKaberyou and TabKenshou are absent from this list; the order here, not the tab index, is the
// print order.
const int PrintItemTabs[PrintItemCount] = {TabHoukoku,  TabPlan,    TabKiso,    TabHitsuyou,
                                           TabKabe,     TabJushin,  TabGoushin, TabJikugumi,
                                           TabHikinuki, TabYukatai, TabYukaken, TabHyouten};

bool ReportShown(const Document& d, int tab) {
  // Only the value 1 shows these reports; 0, 2 or any other value hides them.
  if (tab == TabKaberyou) return d.settings.OptionKaberyou == 1;
  if (tab == TabKenshou) return d.settings.OptionKenshouhou == 1;
  // A tab below 0 or at ReportCount and above is never shown.
  return tab >= 0 && tab < ReportCount;
}

const ReportSet& DefaultReportSet() {
  // The lambda runs once, under the language's guarantee for static locals. Each of the fourteen
  // tabs is assigned a page function here, so a new tab needs its line.
  static const ReportSet set = [] {
    ReportSet s;
    s[TabHoukoku] = RenderReportHoukoku;
    s[TabPlan] = RenderReportPlan;
    s[TabKiso] = RenderReportKiso;
    s[TabHyouten] = RenderReportHyouten;
    s[TabKenshou] = RenderReportKenshou;
    s[TabHikinuki] = RenderReportHikinuki;
    s[TabJikugumi] = RenderReportJikugumi;
    s[TabYukatai] = RenderReportYukatai;
    s[TabYukaken] = RenderReportYukaken;
    s[TabKaberyou] = RenderReportKaberyou;
    s[TabHitsuyou] = RenderReportHitsuyou;
    s[TabKabe] = RenderReportKabe;
    s[TabJushin] = RenderReportJushin;
    s[TabGoushin] = RenderReportGoushin;
    return s;
  }();
  return set;
}

}  // namespace vk::reports
