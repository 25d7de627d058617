// Details of the main window a user meets on the way: the status line after
// a mode change and after 開く, the scale list, the boxes of 概算 and the
// file dialog's columns.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <map>
#include <string>

#include "main/sheet.h"
#include "main/vorkelan_form.h"
#include "model/document.h"
#include "support/qt/user_session.h"
#include "support/sample_houses.h"

namespace vk {
namespace {

using test::UserSession;

QString DetailsU(const char* s) { return QString::fromUtf8(s); }

class WindowDetails : public ::testing::Test {
 protected:
  TvorkelanForm& Form() { return s.Form(); }
  QString Status() { return Form().StatusBar->currentMessage(); }

  // The two-storey sample house.
  void UseHouse() {
    test::BuildTwoStoreyHouse(s.Doc());
    s.Doc().view.DataModified = 0;
    Form().UpdateSheetSize();
    Form().Sheet->Invalidate();
    s.Settle();
  }
  // Beside the middle of its third wall (an outer wall of two modules),
  // wherever 開く's re-centring put it.
  QPoint OnWall() {
    const KabeRec& w = s.Doc().model.Kabe.rec[0][0][2];
    return (s.NodePixel(w.x1, w.y1) + s.NodePixel(w.x2, w.y2)) / 2 + QPoint(0, 2);
  }
  void OkOverview() {
    s.WhenDialog("gaiyouDlg", [](QWidget& d) { UserSession::PressIn(d, "OKBtn"); });
  }

  UserSession s;
};

TEST_F(WindowDetails, TheStatusLineForgetsTheHoverTextWhenTheModeChangesOrAHouseIsOpened) {
  UseHouse();
  const std::function<void()> changes[] = {
      [&] { s.Press("Rhashira"); },
      [&] { s.Press("Ryaneyuka"); },
      [&] {
        s.WhenDialog("OpenDialog", [](QWidget& w) { static_cast<QDialog&>(w).reject(); });
        OkOverview();
        s.Command(Form().FileOpen1);
        ASSERT_TRUE(s.AllDialogsAnswered());
      },
  };
  const char* what[] = {"柱", "屋根床等", "開く"};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(what[k]);
    s.Press("Rkabe");
    s.PointAt(OnWall() + QPoint(k, 0));  // a move each time
    ASSERT_TRUE(Status().startsWith(DetailsU("壁　("))) << Status().toStdString();
    changes[k]();
    EXPECT_EQ(Status(), QString());
  }
  // In the same mode the text stays after a click (the element a right
  // click re-enters is still the one named), and a message of the window's
  // own is left alone by a mode change.
  s.Press("Rkabe");
  s.PointAt(OnWall() + QPoint(4, 0));  // the first move after 開く only ends its click state
  s.PointAt(OnWall() + QPoint(5, 0));
  const QString text = Status();
  ASSERT_FALSE(text.isEmpty());
  s.Press("Rkabe");
  EXPECT_EQ(Status(), text);
  Form().StatusBar->showMessage(DetailsU("柱N値"));
  s.Press("Rhashira");
  EXPECT_EQ(Status(), DetailsU("柱N値"));
}

TEST_F(WindowDetails, TheScaleListStepsFromTheScaleInForce) {
  QComboBox& scale = *Form().SCALE;
  // Opens the list by a click on the number, steps up once and takes it.
  const auto upAndEnter = [&] {
    QTest::mouseClick(scale.lineEdit(), Qt::LeftButton);
    s.Settle();
    ASSERT_TRUE(scale.view()->isVisible());
    EXPECT_EQ(scale.view()->currentIndex().data().toString(), scale.currentText());
    QTest::keyClick(scale.view(), Qt::Key_Up);
    QTest::keyClick(scale.view(), Qt::Key_Return);
    s.Settle();
  };
  EXPECT_EQ(scale.currentText(), QStringLiteral("75"));
  EXPECT_EQ(scale.currentIndex(), scale.findText(QStringLiteral("75")));
  upAndEnter();
  EXPECT_EQ(scale.currentText(), QStringLiteral("50"));
  EXPECT_EQ(s.Doc().view.SheetScale, 80);  // 4000 / 50

  // A scale typed that the list holds: the list steps from it.
  scale.lineEdit()->selectAll();
  QTest::keyClicks(scale.lineEdit(), QStringLiteral("150"));
  s.Settle();
  EXPECT_EQ(s.Doc().view.SheetScale, 26);  // 4000 / 150
  EXPECT_EQ(scale.currentIndex(), scale.findText(QStringLiteral("150")));
  upAndEnter();
  EXPECT_EQ(s.Doc().view.SheetScale, 40);  // 1/100
}

TEST_F(WindowDetails, TheSumsOfTheCostSummaryShowTheirFiguresWhole) {
  UseHouse();
  s.Press("Rkaishu1");
  bool seen = false;
  s.WhenDialog("ShuukeiDlg", [&](QWidget& d) {
    seen = true;
    const int editHeight = UserSession::Find<QLineEdit>(d, "Esonota2").height();
    for (const char* name : {"Lgkei", "Lgzei", "Lggoukei"}) {
      SCOPED_TRACE(name);
      const QLabel& box = UserSession::Find<QLabel>(d, name);
      const QFontMetrics fm(box.font());
      EXPECT_GE(box.height(), editHeight);
      EXPECT_GE(box.contentsRect().height(), fm.height());
      EXPECT_FALSE(box.text().trimmed().isEmpty());
      EXPECT_LE(fm.horizontalAdvance(box.text()), box.contentsRect().width());
    }
    UserSession::PressIn(d, "Button2");
  });
  s.Command(Form().N3);
  ASSERT_TRUE(s.AllDialogsAnswered());
  EXPECT_TRUE(seen);
}

TEST_F(WindowDetails, TheFileDialogNamesTypesInJapaneseAndShowsEveryColumnWhole) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::map<QString, QString> files = {
      {DetailsU("耐震改修計画_山田様邸_二階建て_第二案.tyc"), DetailsU("改修ファイル")},
      {DetailsU("診断.tyb"), DetailsU("2012年診断ファイル")},
      {DetailsU("古い診断.ty0"), DetailsU("2004診断ファイル")},
      {DetailsU("改修2012.ty3"), DetailsU("2012年版改修ファイル")},
      {DetailsU("改修2004.ty2"), DetailsU("2004年版改修ファイル")},
      {DetailsU("耐震改修計画.BAK"), DetailsU("バックアップファイル")},
      {DetailsU("報告書.pdf"), DetailsU("PDF ファイル")},
  };
  for (const auto& [name, type] : files) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(21 * 1024 + 300, 'x'));  // "21.29 KiB"
  }
  ASSERT_TRUE(QDir(dir.path()).mkdir(DetailsU("古い家")));

  std::map<QString, QString> types;
  int rows = 0;
  s.WhenDialog("OpenDialog", [&](QWidget& w) {
    auto& fd = static_cast<QFileDialog&>(w);
    fd.setDirectory(dir.path());
    fd.selectNameFilter(fd.nameFilters().constLast());  // すべてのファイル (*.*)
    auto* tree = fd.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(tree, nullptr);
    auto* model = fd.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    const QModelIndex root = model->index(dir.path());
    // The folder is read and the types found in the background.
    const bool loaded = QTest::qWaitFor([&] {
      if (model->rowCount(root) != static_cast<int>(files.size()) + 1) return false;
      for (int r = 0; r < model->rowCount(root); ++r)
        if (model->index(r, 2, root).data().toString().isEmpty()) return false;
      return true;
    });
    EXPECT_TRUE(loaded);
    QCoreApplication::processEvents();
    rows = model->rowCount(root);
    for (int r = 0; r < rows; ++r)
      types[model->index(r, 0, root).data().toString()] = model->index(r, 2, root).data().toString();
    // Every column as wide as its widest entry needs: nothing is cut.
    QAbstractItemView* view = tree;
    for (int c = 0; c < 4; ++c) {
      SCOPED_TRACE(c);
      EXPECT_GE(tree->columnWidth(c), view->sizeHintForColumn(c));
    }
    // The places on the left with their names whole.
    auto* sidebar = fd.findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
    ASSERT_NE(sidebar, nullptr);
    EXPECT_GE(sidebar->viewport()->width(), sidebar->sizeHintForColumn(0));
    // As wide as the screen lets it be, up to what the columns want.
    EXPECT_GE(fd.width(), std::min(980, fd.screen()->availableGeometry().width()));
    static_cast<QDialog&>(w).reject();
  });
  OkOverview();
  s.Command(Form().FileOpen1);
  ASSERT_TRUE(s.AllDialogsAnswered());
  ASSERT_EQ(rows, static_cast<int>(files.size()) + 1);
  EXPECT_EQ(types[DetailsU("古い家")], DetailsU("フォルダ"));
  for (const auto& [name, type] : files) EXPECT_EQ(types[name], type) << name.toStdString();
}

}  // namespace
}  // namespace vk
