// The fourteen reports: their tabs in the preview, their names, the page
// function of each and the order the print dialog prints them in. A report
// is added by putting its page function into DefaultReportSet().
#pragma once

#include <array>

#include "reports/page_model.h"

namespace vk::reports {

inline constexpr int ReportCount = 14;

// Preview tabs, in their fixed order; a tab keeps its index when the report
// options hide it.
enum ReportTab {
  TabHoukoku = 0,  // 表紙
  TabPlan,         // 平面図
  TabKiso,         // 基礎
  TabHitsuyou,     // 必要耐力
  TabKabe,         // 壁耐力剛性
  TabJushin,       // 重心
  TabGoushin,      // 剛心･偏心率
  TabHikinuki,     // 柱引抜力
  TabJikugumi,     // 柱引抜軸組図
  TabYukatai,      // 床耐力
  TabYukaken,      // 床耐力検定
  TabHyouten,      // 上部構造評点
  TabKaberyou,     // 壁量計算
  TabKenshou,      // 検証法表紙
};

// The report names the tabs and the print dialog show, by tab.
extern const char* const ReportNames[ReportCount];

// The twelve reports of the print dialog's selection in their print order
// (柱引抜軸組図 before 柱引抜力); 壁量計算 and 検証法表紙 print on their own.
inline constexpr int PrintItemCount = 12;
extern const int PrintItemTabs[PrintItemCount];

// Whether the report options show a report's tab, print group and menu item.
bool ReportShown(const Document& d, int tab);

// The page function of every tab.
using ReportSet = std::array<ReportPageFunc, ReportCount>;
const ReportSet& DefaultReportSet();

}  // namespace vk::reports
