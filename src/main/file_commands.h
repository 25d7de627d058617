// The file commands of the main window: 新規作成, 開く, 上書き保存,
// 保存 / 名前を付けて保存 and the question when the window closes with
// unsaved edits. They decide which file is read or written, ask before
// edits are discarded, keep a backup when a file is replaced, and bring
// the window up to date afterwards. The readers and the writer are the
// core's (model/datafile.h).
#pragma once

#include <QString>

#include <filesystem>
#include <string>

class TvorkelanForm;

namespace vk {
class UserInterface;
namespace platform {
class FileDialogs;
}
}  // namespace vk

// Texts of the commands.
namespace file_texts {
inline constexpr const char* kNewCaption = "終了";
inline constexpr const char* kNewText =
    "現在の編集データは破棄されます。\n\n破棄して新規作成する。　　　　　　　はい\n\n"
    "保存するので新規作成を中止する　　　いいえ";
inline constexpr const char* kOpenCaption = "読込";
inline constexpr const char* kOpenText =
    "別のデータを読み込むと現在の編集データは破棄されます。\n\n破棄して読み込む　　　　　　　"
    "　　　はい\n\n保存するので読み込みを中止する　　　いいえ";
inline constexpr const char* kNoNameCaption = "ファイル名がありません";
inline constexpr const char* kNoNameText = "「名前を付けて保存」でファイル名を付けて下さい。";
inline constexpr const char* kOverwriteCaption = "上書き保存";
inline constexpr const char* kOverwriteText =
    "同名のファイル名で保存しました。\n\n元のファイルはＢＡＫファイルにリネームしました。";
// The first line alone, for a save whose backup was left as it was.
inline constexpr const char* kOverwriteSavedText = "同名のファイル名で保存しました。";
inline constexpr const char* kCloseCaption = "終了";
inline constexpr const char* kCloseText =
    "保存してから終了しますか？\n\n保存して終了　　　はい\n\n保存しないで終了　いいえ\n\n"
    "終了しない　　　　キャンセル";
}  // namespace file_texts

// The filters of the open and save dialogs.
QStringList OpenFileFilters();
QStringList SaveFileFilters();

// A path as the file API takes it, from a path as the user sees it.
std::filesystem::path FilePathOf(const QString& path);

class FileCommands {
 public:
  FileCommands(TvorkelanForm& form, vk::UserInterface& ui, vk::platform::FileDialogs& dialogs);

  // The dialogs the commands show (tests give scripted ones).
  void SetDialogs(vk::platform::FileDialogs& dialogs) { dialogs_ = &dialogs; }

  // 新規作成.
  void FileNew();
  // 開く: the question, the open dialog, the read and what follows it; a
  // file that was refused ends the command at its message.
  void FileOpen();
  // Reads `path` into the document as 開く does once a file is chosen
  // (also for the file named on the command line). Returns whether the
  // house was replaced; a file that cannot be read leaves the house and
  // its name as they were.
  bool ReadFile(const QString& path);
  // What 開く does after a file was read or the dialog was cancelled: the
  // grid extents, re-centring, the sheet, the plan radio, the results the
  // overview shows, the overview dialog and the current state's results
  // for the retrofit plans.
  void AfterOpen();
  // 上書き保存.
  void OverwriteSave();
  // 保存 / 名前を付けて保存. Returns whether the house was written.
  bool SaveAs();
  // The question of closing the window; returns whether it may close.
  bool MayClose();

 private:
  bool Discard(const char* caption, const char* text);
  // Saves to a path the save dialog gives; returns whether written.
  bool SaveThroughDialog();

  TvorkelanForm& form_;
  vk::UserInterface& ui_;
  vk::platform::FileDialogs* dialogs_;
};
