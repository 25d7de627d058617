// Tab in the wall-quantity dialog goes as its tables read: the floor areas
// from the third storey's row at the top down to the first storey's, each
// row from the storey's area to region ２, then the check box and buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <memory>
#include <string>
#include <vector>

#include "model/document.h"
#include "settings/dialog_fixture.h"
#include "settings/kaberyou.h"
#include "support/qt/tab_round.h"
#include "support/recording_ui.h"

namespace vk {
namespace {

TEST(KaberyouTab, TheFloorAreasGoRowByRowFromTheTop) {
  auto doc = NewDocument();
  test::RecordingUi ui;
  TkaberyouDlg dlg(*doc, ui);
  test::ShowDialog(&dlg);
  for (int p = 0; p < PlanCount; ++p) {
    SCOPED_TRACE(p);
    dlg.PageControl1->setCurrentIndex(p);
    const std::vector<QWidget*> round = test::ExpectTabInReadingOrder(dlg, dlg.CancelBtn);
    std::vector<std::string> edits;
    for (const std::string& n : test::StopNames(round))
      if (n.starts_with("Eyukamen")) edits.push_back(n);
    std::vector<std::string> want;
    for (const char* storey : {"3", "2", "1"})
      for (const char* region : {"", "a", "b", "1", "2"})
        want.push_back("Eyukamen" + std::string(region) + std::to_string(p) + storey);
    EXPECT_EQ(edits, want);
    // The plan's tabs first, then its table, then what stands below it.
    const std::vector<std::string> names = test::StopNames(round);
    ASSERT_GE(names.size(), 19u);
    EXPECT_EQ(names.front(), "tabs of PageControl1");
    EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()),
              (std::vector<std::string>{"Cyukamenshuusei", "OKBtn", "CancelBtn"}));
  }
}

}  // namespace
}  // namespace vk
