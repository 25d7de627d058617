// The Qt file dialogs: non-native, the filters and default suffix asked
// for, Japanese labels, and a cancelled dialog gives no path.
#include "platform/file_dialog.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

using vk::platform::FileDialogRequest;
using vk::platform::QtFileDialogs;

TEST(QtFileDialogs, ShowTheRequestAndReturnTheChoice) {
  QtFileDialogs dialogs;
  QFileDialog* save = dialogs.SaveDialog();
  ASSERT_NE(save, nullptr);
  EXPECT_TRUE(save->testOption(QFileDialog::DontUseNativeDialog));
  EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(dialogs.OpenDialog()->fileMode(), QFileDialog::ExistingFile);

  FileDialogRequest r;
  r.caption = QStringLiteral("名前を付けて保存");
  r.filters = QStringList{QStringLiteral("耐震ファイル (*.tyc)"), QStringLiteral("すべてのファイル (*)")};
  r.defaultSuffix = QStringLiteral("tyc");
  r.initialPath = QStringLiteral("/tmp/家屋");
  // Cancel from inside the dialog's loop, after checking what it shows.
  bool seen = false;
  QTimer::singleShot(0, [&] {
    seen = true;
    EXPECT_EQ(save->windowTitle(), r.caption);
    EXPECT_EQ(save->nameFilters(), r.filters);
    EXPECT_EQ(save->defaultSuffix(), QStringLiteral("tyc"));
    EXPECT_EQ(save->labelText(QFileDialog::Reject), QStringLiteral("キャンセル"));
    EXPECT_EQ(save->findChild<QLineEdit*>()->text(), QStringLiteral("家屋"));
    save->reject();
  });
  EXPECT_TRUE(dialogs.SaveFileName(r).isEmpty());
  EXPECT_TRUE(seen);

  // Accepted with a typed name: the path comes back with the suffix.
  QTimer::singleShot(0, [&] {
    save->findChild<QLineEdit*>()->setText(QStringLiteral("新しい家"));
    QMetaObject::invokeMethod(save, "accept");
  });
  EXPECT_EQ(dialogs.SaveFileName(r), QStringLiteral("/tmp/新しい家.tyc"));
}

}  // namespace
