#include "main/file_commands.h"

#include <QFile>
#include <QRadioButton>

#include "calc/chain.h"
#include "calc/grid.h"
#include "main/vorkelan_form.h"
#include "model/datafile.h"
#include "model/document.h"
#include "model/grid_move.h"
#include "platform/ui.h"
#include "platform/file_dialog.h"

QStringList OpenFileFilters() {
  return {QStringLiteral("改修ファイル (*.tyc)"),
          QStringLiteral("2012年診断ファイル (*.tyb)"),
          QStringLiteral("2004診断ファイル (*.ty0)"),
          QStringLiteral("2012年版改修ファイル (*.ty3)"),
          QStringLiteral("2004年版改修ファイル (*.ty2)"),
          QStringLiteral("すべてのファイル (*)")};
}

QStringList SaveFileFilters() {
  return {QStringLiteral("耐震ファイル (*.tyc)"), QStringLiteral("耐震ファイル (*.ty3)"),
          QStringLiteral("耐震ファイル (*.ty2)"), QStringLiteral("すべてのファイル (*)")};
}

std::filesystem::path FilePathOf(const QString& path) {
  // The file system's own bytes for the name, whatever it holds.
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

namespace {

constexpr const char* kUntitled = "無題";

QString Shown(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string Utf8(const QString& s) { return s.toUtf8().toStdString(); }

}  // namespace

FileCommands::FileCommands(TvorkelanForm& form, vk::UserInterface& ui,
                           vk::platform::FileDialogs& dialogs)
    : form_(form), ui_(ui), dialogs_(&dialogs) {}

bool FileCommands::Discard(const char* caption, const char* text) {
  vk::Document* d = form_.Doc();
  if (!d || d->view.DataModified != 1) return true;
  return ui_.Message(caption, text, vk::MsgIcon::Question, vk::MsgButtons::YesNo) ==
         vk::MsgAnswer::Yes;
}

void FileCommands::FileNew() {
  vk::Document* d = form_.Doc();
  if (!d) return;
  if (!Discard(file_texts::kNewCaption, file_texts::kNewText)) return;
  form_.ResetDocument(vk::ResetNew);
  form_.Sheet->ApplySheetScale();
  form_.CentreSheet();
  d->view.GaiyouMustOk = 1;
  if (form_.ShowGaiyouDialog) form_.ShowGaiyouDialog();
  d->view.DataModified = 0;
  form_.InvalidateSheet();
}

void FileCommands::FileOpen() {
  vk::Document* d = form_.Doc();
  if (!d) return;
  if (!Discard(file_texts::kOpenCaption, file_texts::kOpenText)) return;
  form_.ClearInputMode();

  vk::platform::FileDialogRequest r;
  r.caption = QStringLiteral("開く");
  r.filters = OpenFileFilters();
  const QString chosen = dialogs_->OpenFileName(r);
  // A file that was refused ends the command at its message: the house
  // before stays as it was, with its view, its undo steps and its mark,
  // and is not questioned or checked again.
  if (!chosen.isEmpty() && !ReadFile(chosen)) return;
  AfterOpen();
}

bool FileCommands::ReadFile(const QString& path) {
  vk::Document* d = form_.Doc();
  if (!d) return false;
  // The core reads the whole file into a staged copy and replaces the
  // house only when it was read whole and valid; a file it refuses leaves
  // the house, its name and the caption as they were.
  if (!vk::LoadHouseFile(FilePathOf(path), *d, ui_)) return false;
  // What 概要's OK derives, derived from the file at once: the panel before
  // the forced OK shows the scores it shows after.
  vk::DeriveGaiyouValues(d->settings);
  form_.DataFileName = Utf8(path);
  // The controls go back to their reset state, which checks 現況 and so
  // would show plan 0: the file's plan is the one to show.
  const int savedPlan = d->view.PlanMode;
  form_.ShowResetState(vk::ResetBeforeLoad);
  d->view.PlanMode = savedPlan;
  form_.Sheet->ApplySheetScale();
  // Every layout brings element rows (the older ones their table block or
  // the 2004 retrofit file its user facings): the wall dialogs list the
  // rows a new wall gets.
  if (form_.RefillYousoCombos) form_.RefillYousoCombos();
  form_.UpdateCaption();
  return true;
}

void FileCommands::AfterOpen() {
  vk::Document* d = form_.Doc();
  if (!d) return;
  d->view.ClosePairWarn = 1;
  vk::CheckToorishinn(*d);
  form_.CentreSheet();
  // A house moved to the middle is no longer what its file holds.
  if (vk::CenterToorishinn(*d, ui_, [this] { form_.InvalidateSheet(); })) d->view.DataModified = 1;
  form_.Sheet->ApplySheetScale();
  form_.CentreSheet();
  QRadioButton* const plans[] = {form_.Rgenkyou, form_.Rkaishu1, form_.Rkaishu2};
  const int plan = d->view.PlanMode;
  if (plan >= 0 && plan < vk::PlanCount) plans[plan]->setChecked(true);
  // The overview shows the computed floor areas of the house it shows:
  // the sheet computes them before it opens, as it does before the cost
  // summary (reading cleared every result).
  form_.InvalidateSheet();
  form_.Sheet->repaint();
  d->view.GaiyouMustOk = 1;
  if (form_.ShowGaiyouDialog) form_.ShowGaiyouDialog();
  form_.InvalidateSheet();
}

void FileCommands::OverwriteSave() {
  vk::Document* d = form_.Doc();
  if (!d) return;
  if (form_.DataFileName == kUntitled) {
    ui_.Message(file_texts::kNoNameCaption, file_texts::kNoNameText, vk::MsgIcon::Information,
                vk::MsgButtons::Ok);
    return;
  }
  // Always the current layout under its own extension; a file of another
  // extension (an older layout) stays as it was.
  QString name = Shown(form_.DataFileName);
  std::filesystem::path path = FilePathOf(name);
  if (path.extension() != ".tyc") {
    path.replace_extension(".tyc");
    name = QFile::decodeName(QByteArray::fromStdString(path.native()));
  }
  vk::ReplaceResult saved;
  if (!vk::SaveDataFileToPath(*d, path, ui_, true, &saved)) return;
  form_.DataFileName = Utf8(name);
  form_.UpdateCaption();
  d->view.DataModified = 0;
  form_.InvalidateSheet();
  // The file replaced (or another sharing its backup) was a save stopped
  // half-way: it did not become the backup, which still holds the file
  // from before the stop.
  const bool noBackupMade = saved.keptBackup || !saved.stoppedSibling.empty();
  std::string text = noBackupMade ? file_texts::kOverwriteSavedText : file_texts::kOverwriteText;
  if (const std::string note = vk::SaveNoteText(saved); !note.empty()) text += "\n\n" + note;
  ui_.Message(file_texts::kOverwriteCaption, text, vk::MsgIcon::Information, vk::MsgButtons::Ok);
}

bool FileCommands::SaveThroughDialog() {
  vk::Document* d = form_.Doc();
  if (!d) return false;
  vk::platform::FileDialogRequest r;
  r.caption = QStringLiteral("名前を付けて保存");
  r.filters = SaveFileFilters();
  r.defaultSuffix = QStringLiteral("tyc");
  if (form_.DataFileName != kUntitled) r.initialPath = Shown(form_.DataFileName);
  const QString chosen = dialogs_->SaveFileName(r);
  if (chosen.isEmpty()) return false;
  if (!vk::SaveDataFileToPath(*d, FilePathOf(chosen), ui_, true)) return false;
  form_.DataFileName = Utf8(chosen);
  return true;
}

bool FileCommands::SaveAs() {
  if (!SaveThroughDialog()) return false;
  form_.UpdateCaption();
  form_.Doc()->view.DataModified = 0;
  form_.InvalidateSheet();
  return true;
}

bool FileCommands::MayClose() {
  vk::Document* d = form_.Doc();
  if (!d || d->view.DataModified != 1) return true;
  switch (ui_.Message(file_texts::kCloseCaption, file_texts::kCloseText, vk::MsgIcon::Question,
                      vk::MsgButtons::YesNoCancel)) {
    case vk::MsgAnswer::Yes:
      // A cancelled or failed save keeps the window and the edits.
      return SaveThroughDialog();
    case vk::MsgAnswer::No:
      return true;
    default:
      return false;
  }
}
