/*
 * Builds Qt's non-native open and save dialogs once, with texts in the program's language, and
 * shows the kept dialog for each request. The constructor creates one FileTypeNames and passes it
 * to MakeDialog for both dialogs, so they share the same type column. OpenFileName and
 * SaveFileName pass their dialog to Run. Run applies the request, sizes the window and columns
 * through ShowColumnsWhole, shows the dialog modally and returns the first selected path. The
 * QPointers go null if the parent deletes a dialog first, and both calls then return an empty
 * string.
 */
#include "platform/file_dialog.h"

#include <algorithm>

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListView>
#include <QScrollBar>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>

namespace vk::platform {

// The type column of the dialogs in the program's language: the kinds of
// house file by their extensions, as the open dialog's filters name them.
class FileTypeNames : public QFileIconProvider {
 public:
  // The suffix is lowercased before matching, so "PLAN.TYC" gets the first entry's name. An
  // unknown "abc" shows as "ABC ファイル", and a name without a suffix shows the plain file text.
  QString type(const QFileInfo& info) const override {
    if (info.isDir()) return QStringLiteral("フォルダ");
    const QString suffix = info.suffix().toLower();
    static const struct {
      const char* suffix;
      const char* name;
    } kKinds[] = {
        {"tyc", "改修ファイル"},         {"tyb", "2012年診断ファイル"},
        {"ty0", "2004診断ファイル"},     {"ty3", "2012年版改修ファイル"},
        {"ty2", "2004年版改修ファイル"}, {"bak", "バックアップファイル"},
    };
    for (const auto& k : kKinds)
      if (suffix == QLatin1String(k.suffix)) return QString::fromUtf8(k.name);
    if (suffix.isEmpty()) return QStringLiteral("ファイル");
    return suffix.toUpper() + QStringLiteral(" ファイル");
  }
};

namespace {

// Opens the dialog large enough for its columns: size, type and date as
// wide as what they show, the name taking the rest.
void ShowColumnsWhole(QFileDialog& d) {
  // The target size is capped by the screen's free area and only ever enlarges the dialog. For
  // example, an 800x560 free area gives 800x560, and a dialog already 1000 wide keeps its 1000.
  QSize size(980, 600);
  if (const QScreen* screen = d.screen() ? d.screen() : QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size());
  d.resize(d.size().expandedTo(size));
  // The places on the left as wide as their names ("コンピュータ").
  auto* splitter = d.findChild<QSplitter*>(QStringLiteral("splitter"));
  auto* sidebar = d.findChild<QListView*>(QStringLiteral("sidebar"));
  // The splitter and sidebar are found by Qt's internal child names; if either is absent, the
  // sidebar is left as it is. Checking count() == 2 guarantees that sizes[0] and sizes[1] exist.
  if (splitter && sidebar && splitter->count() == 2) {
    const QAbstractItemView* places = sidebar;
    // The widest place name plus both frames plus the scroll bar's width, so names are not cut off
    // when the scroll bar appears.
    const int want = places->sizeHintForColumn(0) + 2 * sidebar->frameWidth() +
                     sidebar->verticalScrollBar()->sizeHint().width();
    const QList<int> sizes = splitter->sizes();
    if (sizes[0] < want) {
      // Before the first showing the splitter has no sizes yet.
      const int total = std::max(sizes[0] + sizes[1], d.width() - 40);
      splitter->setSizes({want, std::max(0, total - want)});
    }
  }
  auto* tree = d.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!tree) return;
  QHeaderView* header = tree->header();
  // The detail view's columns are name, size, type and date; fewer than four means the view is not
  // the expected one.
  if (header->count() < 4) return;
  // The last section must stop stretching so that column 0 alone takes the spare width.
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int c = 1; c < header->count(); ++c)
    header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
}

// The dialog keeps only a pointer to `icons`, which must outlive it. Open mode accepts only
// existing files; save mode accepts any name.
QFileDialog* MakeDialog(QWidget* parent, QFileDialog::AcceptMode mode, FileTypeNames& icons) {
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
  d->setViewMode(QFileDialog::Detail);
  d->setIconProvider(&icons);
  return d;
}

// Every setting is applied again on each call because the dialog is reused. The folder changes
// only when initialPath's folder exists; otherwise the last folder stays. An empty initialPath
// clears the previously shown name. Cancel returns an empty string.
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
  ShowColumnsWhole(d);
  if (d.exec() != QDialog::Accepted) return {};
  const QStringList files = d.selectedFiles();
  return files.isEmpty() ? QString() : files.front();
}

}  // namespace

// icons_ is declared before the dialogs, so it already exists when MakeDialog receives it.
QtFileDialogs::QtFileDialogs(QWidget* parent)
    : icons_(std::make_unique<FileTypeNames>()),
      open_(MakeDialog(parent, QFileDialog::AcceptOpen, *icons_)),
      save_(MakeDialog(parent, QFileDialog::AcceptSave, *icons_)) {
  open_->setObjectName(QStringLiteral("OpenDialog"));
  save_->setObjectName(QStringLiteral("SaveDialog"));
}

QtFileDialogs::~QtFileDialogs() {
  // data() is null for a dialog its parent already deleted, and deleting null does nothing.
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
