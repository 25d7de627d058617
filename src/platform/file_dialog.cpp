#include "platform/file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace vk::platform {

namespace {

QFileDialog* MakeDialog(QWidget* parent, QFileDialog::AcceptMode mode) {
  auto* d = new QFileDialog(parent);
  d->setOption(QFileDialog::DontUseNativeDialog, true);
  d->setAcceptMode(mode);
  d->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                 : QFileDialog::AnyFile);
  d->setWindowModality(Qt::ApplicationModal);
  // The dialog speaks the program's language whatever translations the
  // system has.
  d->setLabelText(QFileDialog::LookIn, QStringLiteral("場所:"));
  d->setLabelText(QFileDialog::FileName, QStringLiteral("ファイル名:"));
  d->setLabelText(QFileDialog::FileType, QStringLiteral("ファイルの種類:"));
  d->setLabelText(QFileDialog::Accept, mode == QFileDialog::AcceptOpen
                                           ? QStringLiteral("開く(&O)")
                                           : QStringLiteral("保存(&S)"));
  d->setLabelText(QFileDialog::Reject, QStringLiteral("キャンセル"));
  return d;
}

QString Run(QFileDialog& d, const FileDialogRequest& r) {
  d.setWindowTitle(r.caption);
  d.setNameFilters(r.filters);
  if (!r.filters.isEmpty()) d.selectNameFilter(r.filters.front());
  d.setDefaultSuffix(r.defaultSuffix);
  if (!r.initialPath.isEmpty()) {
    const QFileInfo info(r.initialPath);
    if (info.dir().exists()) d.setDirectory(info.dir());
    d.selectFile(info.fileName());
  } else {
    d.selectFile(QString());
  }
  if (d.exec() != QDialog::Accepted) return {};
  const QStringList files = d.selectedFiles();
  return files.isEmpty() ? QString() : files.front();
}

}  // namespace

QtFileDialogs::QtFileDialogs(QWidget* parent)
    : open_(MakeDialog(parent, QFileDialog::AcceptOpen)),
      save_(MakeDialog(parent, QFileDialog::AcceptSave)) {
  open_->setObjectName(QStringLiteral("OpenDialog"));
  save_->setObjectName(QStringLiteral("SaveDialog"));
}

QtFileDialogs::~QtFileDialogs() {
  delete open_.data();
  delete save_.data();
}

QString QtFileDialogs::OpenFileName(const FileDialogRequest& r) {
  return open_ ? Run(*open_, r) : QString();
}
QString QtFileDialogs::SaveFileName(const FileDialogRequest& r) {
  return save_ ? Run(*save_, r) : QString();
}

}  // namespace vk::platform
