/*
 * Builds the report menu from the kItems table, one action per report, each wired to the caller's
 * open callback with its own index, and returns the actions in tab order. UpdateReportMenu passes
 * the 壁量計算 and 検証法表紙 actions, with the settings, to ShowReportOptionMenus.
 */
#include "reports/report_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "model/document.h"
#include "settings/about_box.h"

namespace vk::reports {

namespace {

struct MenuItem {
  const char* name;
  const char* caption;
};
// Entry k belongs to report k and item k: its caption becomes the menu text and its name the
// action's object name, so the order must follow the ReportTab order.
const MenuItem kItems[ReportCount] = {
    {"CutItem", "報告書(&R)"},    {"CopyItem", "プランニングシート(&P)"},
    {"PasteItem", "基礎(&K)"},    {"H1", "必要耐力(&H)"},
    {"U1", "壁耐力剛性(&U)"},     {"W1", "重心(&W)"},
    {"S1", "剛心(&S)"},           {"N2", "柱引抜力(&N)"},
    {"J1", "柱引抜力軸組図(&J)"}, {"F1", "床耐力(&F)"},
    {"Y1", "床耐力検定(&Y)"},     {"T1", "上部構造評点(&T)"},
    {"E1", "壁量計算(&E)"},       {"B1", "検証法表紙(&I)"},
};

}  // namespace

ReportMenuItems AddReportMenu(QMenuBar* bar, QAction* before, std::function<void(int)> open,
                              QMenu** menuOut) {
  auto* menu = new QMenu(QStringLiteral("報告書・印刷(&R)"), bar);
  menu->setObjectName(QStringLiteral("ReportMenu"));
  if (before)
    bar->insertMenu(before, menu);
  else
    bar->addMenu(menu);
  ReportMenuItems items{};
  for (int k = 0; k < ReportCount; ++k) {
    QAction* a = menu->addAction(QString::fromUtf8(kItems[k].caption));
    a->setObjectName(QString::fromLatin1(kItems[k].name));
    // The lambda copies open and k, so each action still calls open with its own index after
    // AddReportMenu returns; with the menu as context, the connection ends when the menu goes.
    QObject::connect(a, &QAction::triggered, menu, [open, k] { open(k); });
    items[static_cast<std::size_t>(k)] = a;
  }
  // A null menuOut skips handing back the menu.
  if (menuOut) *menuOut = menu;
  return items;
}

void UpdateReportMenu(const ReportMenuItems& items, const Document& d) {
  ShowReportOptionMenus(d.settings, items[static_cast<std::size_t>(TabKaberyou)],
                        items[static_cast<std::size_t>(TabKenshou)]);
}

}  // namespace vk::reports
