// The open and save dialogs of the data files. The program shows Qt's own
// (non-native) file dialog; tests answer from a script. Paths stay
// Unicode (QString) from the dialog to the file API.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <vector>

#include <QFileDialog>


namespace vk::platform {

class FileTypeNames;

struct FileDialogRequest {
  QString caption;
  QStringList filters;    // "説明 (*.tyc)", in the order shown
  QString defaultSuffix;  // added to a name typed without one ("tyc")
  QString initialPath;    // the file name shown first; empty for none
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The file chosen to open, or an empty string when cancelled.
  virtual QString OpenFileName(const FileDialogRequest& r) = 0;
  // The file chosen to save to, or an empty string when cancelled. An
  // existing file is replaced only after the dialog's own question.
  virtual QString SaveFileName(const FileDialogRequest& r) = 0;
};

// Qt's own file dialogs, one for opening and one for saving, created once
// and kept for the run, so each remembers its folder between showings.
class QtFileDialogs : public FileDialogs {
 public:
  explicit QtFileDialogs(QWidget* parent = nullptr);
  ~QtFileDialogs() override;
  QString OpenFileName(const FileDialogRequest& r) override;
  QString SaveFileName(const FileDialogRequest& r) override;

  // The dialogs themselves (for tests and for the window's geometry).
  QFileDialog* OpenDialog() const { return open_.data(); }
  QFileDialog* SaveDialog() const { return save_.data(); }

 private:
  // The type column's texts; the dialogs go before it.
  std::unique_ptr<FileTypeNames> icons_;
  // Owned here, or by the parent window when it goes first.
  QPointer<QFileDialog> open_;
  QPointer<QFileDialog> save_;
};

// Answers from a script: each request takes the next answer (an empty
// string cancels; cancels when the script is empty) and is remembered.
class ScriptedFileDialogs : public FileDialogs {
 public:
  std::deque<QString> answers;
  std::vector<FileDialogRequest> opens;
  std::vector<FileDialogRequest> saves;

  QString OpenFileName(const FileDialogRequest& r) override {
    opens.push_back(r);
    return Next();
  }
  QString SaveFileName(const FileDialogRequest& r) override {
    saves.push_back(r);
    return Next();
  }

 private:
  QString Next() {
    if (answers.empty()) return {};
    QString a = answers.front();
    answers.pop_front();
    return a;
  }
};

}  // namespace vk::platform
