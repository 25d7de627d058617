// The main window's report menu 報告書・印刷(&R): fourteen items, item k
// opening the preview window on report k.
#pragma once

#include <array>
#include <functional>

#include "reports/report_set.h"

class QAction;
class QMenu;
class QMenuBar;

namespace vk::reports {

using ReportMenuItems = std::array<QAction*, ReportCount>;

// Adds the menu to `bar` before `before` (or at the end); `open(k)` runs for
// item k. The items carry their names (CutItem, CopyItem, ... E1, B1).
ReportMenuItems AddReportMenu(QMenuBar* bar, QAction* before, std::function<void(int)> open,
                              QMenu** menu = nullptr);

// Shows 壁量計算(&E) and 検証法表紙(&I) only while their report options are on.
void UpdateReportMenu(const ReportMenuItems& items, const Document& d);

}  // namespace vk::reports
