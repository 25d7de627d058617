// The main window: the plan sheet in its scroll box, the control panel on
// the right, the menu and the status line. It owns the one document of the
// run.
#pragma once

#include <QMainWindow>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <string>

#include "main/sheet.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStatusBar;
class QWidget;
class TAboutBox;
class TsetsuDlg;

namespace vk {
struct Document;
class UserInterface;
namespace platform {
class InstanceLock;
}
}  // namespace vk

// Capacity of the command-line path, terminator included.
inline constexpr int kCmdLinePathCap = 256;

// Takes the data-file path from the program's arguments (args[0] is the
// program itself): the first argument, or the one after a leading "--" (for
// a path that begins with '-'); any other first argument beginning with
// "--" is an option and names no file. Returns whether a file was named,
// which sets CmdLinePending. A path that does not fit the field is not cut
// (a cut path could name another, existing file): the field stays empty and
// the file still counts as named, so the first paint reports it as a file
// it cannot read.
bool TakeCmdLinePath(const QStringList& args, char16_t (&path)[kCmdLinePathCap]);

class TvorkelanForm : public QMainWindow {
  Q_OBJECT

 public:
  // Builds the controls, then runs the window's creation: the single-instance
  // question (through `ui`, with `lock` as the marker of running copies),
  // the caption, the first reset, the sheet size and position and the
  // command line. When the user declines to start another copy nothing after
  // the question runs and Started() is false: the caller ends the program.
  TvorkelanForm(vk::UserInterface& ui, vk::platform::InstanceLock& lock,
                const QStringList& args, QWidget* parent = nullptr);
  ~TvorkelanForm() override;

  bool Started() const { return started_; }

  // The document of the run; null only when the start was declined.
  vk::Document* Doc() { return doc_.get(); }
  const vk::Document* Doc() const { return doc_.get(); }
  vk::UserInterface& Ui() { return ui_; }

  // Puts the document and the controls that show its state back to their
  // defaults: mode 0 at start-up, 1 for a new document, 2 before a file is
  // read (which keeps the settings and the file name).
  void ResetDocument(int mode);

  // Caption "Vorkelan2025 [<DataFileName>]".
  void UpdateCaption();

  // The sheet's size from the last grid line and the scale.
  void UpdateSheetSize();
  // Scrolls the sheet's centre into the middle of the view.
  void CentreSheet();

  // Actions of the menu.
  void FileExit1Execute();
  // Shows the About box modally: バージョン情報 and the start-up box that the
  // first paint opens before the overview dialog.
  void HelpAbout1Execute();

  // --- Window state ---
  std::string DataFileName;  // path of the data file (UTF-8); "無題" while untitled
  std::string TitleText;     // the caption as last built
  char16_t CmdLinePath[kCmdLinePathCap] = {};
  int32_t CmdLinePending = 0;  // 1 until the first paint has taken the file
  int32_t StartupShow = 1;     // 1 until the start-up dialogs have closed
  int32_t StartupShown = 0;    // 1 once the first paint has opened them
  int32_t ScrollPos[2] = {};   // last vertical and horizontal scroll positions

  // --- Controls (object names as the code refers to them) ---
  QScrollArea* Gamen = nullptr;
  PlanSheet* Sheet = nullptr;
  QStatusBar* StatusBar = nullptr;
  QAction* FileExit1 = nullptr;
  QAction* HelpAbout1 = nullptr;

  // --- Dialogs, created once with the document and living for the run ---
  TAboutBox* AboutBox = nullptr;
  // The joint-hardware table editor, opened by the column dialogs' 金物追加.
  TsetsuDlg* SetsuDlg = nullptr;

  QGroupBox* G3 = nullptr;
  QRadioButton* Rgenkyou = nullptr;
  QRadioButton* Rkaishu1 = nullptr;
  QRadioButton* Rkaishu2 = nullptr;
  QGroupBox* G4 = nullptr;
  QRadioButton* R1kai = nullptr;
  QRadioButton* R2kai = nullptr;
  QRadioButton* R3kai = nullptr;
  QGroupBox* G5 = nullptr;
  QPushButton* Bmodoru = nullptr;
  QPushButton* Bsusumu = nullptr;
  QGroupBox* G6 = nullptr;
  QComboBox* SCALE = nullptr;  // scale denominator: 30 .. 200

  QGroupBox* Gkekka = nullptr;
  QLabel* Pkoumen = nullptr;
  QLabel* Lqflag = nullptr;
  QLabel* Lqflag2 = nullptr;
  QLabel* Lqflag3 = nullptr;
  QLabel* Lqflag4 = nullptr;
  QLabel* L1hyox = nullptr;
  QLabel* L1hyoy = nullptr;
  QLabel* L2hyox = nullptr;
  QLabel* L2hyoy = nullptr;
  QLabel* L3hyox = nullptr;
  QLabel* L3hyoy = nullptr;
  QLabel* L1henx = nullptr;
  QLabel* L1heny = nullptr;
  QLabel* L2henx = nullptr;
  QLabel* L2heny = nullptr;
  QLabel* L3henx = nullptr;
  QLabel* L3heny = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label11 = nullptr;
  QLabel* Label12 = nullptr;
  QLabel* Label13 = nullptr;
  QLabel* Label18 = nullptr;
  QLabel* Label19 = nullptr;
  QLabel* Label20 = nullptr;
  QLabel* Lnflag = nullptr;

  QGroupBox* GroupBox3 = nullptr;
  QLabel* Label21 = nullptr;
  QLabel* Label22 = nullptr;
  QLabel* Ljuusokux1 = nullptr;
  QLabel* Ljuusokux2 = nullptr;
  QLabel* Ljuusokux3 = nullptr;
  QLabel* Ljuusokuy1 = nullptr;
  QLabel* Ljuusokuy2 = nullptr;
  QLabel* Ljuusokuy3 = nullptr;
  QLabel* Lshibunok = nullptr;

  QGroupBox* GroupBox2 = nullptr;
  QLabel* Lkabecho = nullptr;
  QLabel* Lhashiracho = nullptr;
  QLabel* Lkabewariai = nullptr;
  QCheckBox* Ccho = nullptr;

 private:
  void BuildControls();
  QWidget* BuildPanel();
  void BuildMenu();
  void FormCreate(const QStringList& args);

  vk::UserInterface& ui_;
  vk::platform::InstanceLock& lock_;
  std::unique_ptr<vk::Document> doc_;
  bool started_ = false;
  // The view follows the window's size, centred, until the user scrolls.
  bool keepCentred_ = true;
};
