// The main window: the plan sheet in its scroll box, the control panel on
// the right, the menu and the status line. It owns the one document of the
// run.
#pragma once

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "main/sheet.h"

class QAction;
class QBoxLayout;
class QGridLayout;
class FileCommands;
class QAction;
class QCloseEvent;
class QCheckBox;
class QDockWidget;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStatusBar;
class QWidget;
class TAboutBox;
class TsetsuDlg;
class QMenu;
class TOhoukokushoDlg;
class TgaiyouDlg;
class TDrekkadoDlg;

namespace vk {
struct Document;
class UserInterface;
struct ProgramPalettes;
class TDkabetsuikaDlg;
class TkaberyouDlg;
class TShuukeiDlg;
namespace platform {
class InstanceLock;
class QtFileDialogs;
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

  // The About box, then the overview dialog (closable only by OK), after
  // the first drawn paint. The program asks for them; a test that drives
  // the window leaves them out or puts in its own.
  void UseStartupDialogs();

  // The document of the run; null only when the start was declined.
  vk::Document* Doc() { return doc_.get(); }
  const vk::Document* Doc() const { return doc_.get(); }
  vk::UserInterface& Ui() { return ui_; }

  // Puts the document and the controls that show its state back to their
  // defaults: mode 0 at start-up, 1 for a new document, 2 before a file is
  // read (which keeps the settings and the file name).
  void ResetDocument(int mode);
  // The controls that show a freshly reset document (undo buttons, plan
  // and storey radios, caption), after the document was reset or read.
  void ShowResetState(int mode);

  // Marks the document changed: the next paint recomputes, then draws.
  void InvalidateSheet();
  // Enables the storey radios and the result labels by the number of
  // storeys of the plan shown.
  void UpdateStoreyControls();

  // Caption "Vorkelan2025 [<DataFileName>]".
  void UpdateCaption();

  // The sheet's size from the last grid line and the scale.
  void UpdateSheetSize();
  // Scrolls the middle of the used grid (of the whole grid while nothing is
  // drawn) into the middle of the view, which keeps it there as the view's
  // size changes until the user scrolls.
  void CentreSheet();
  // No input mode: no mode radio checked, no palette shown.
  void ClearInputMode();

  // Actions of the menu.
  void FileExit1Execute();
  // Shows the About box modally: バージョン情報 and the start-up box that the
  // first paint opens before the overview dialog.
  void HelpAbout1Execute();
  // A report menu item: the preview window on report `tab`, modally.
  void OpenReport(int tab);
  // ヘルプ(&H)...: the help file beside the program, through the desktop;
  // a message when the file is not there.
  void H2Execute();
  // How the help file is opened; tests put a recorder here.
  std::function<void(const QString& path)> OpenHelpFile;
  // The help file; empty for "Vorkelan2012.chm" beside the program.
  QString HelpFile;

  // The file commands (新規作成, 開く, 上書き保存, 保存, the close question).
  FileCommands& Files() { return *files_; }

  // --- Hooks that dialogs built elsewhere connect; empty until then ---
  // Shows the overview dialog (概要) modally; it closes only by OK.
  std::function<void()> ShowGaiyouDialog;
  // Shows the palette of the current input mode and hides the others.
  std::function<void()> ShowInputDialog;
  // Refills the wall dialogs' element lists from the element tables, after
  // a house was read and after the table editor's OK.
  std::function<void()> RefillYousoCombos;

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
  QDockWidget* PanelDock = nullptr;  // the control panel, right of the palettes
  PlanSheet* Sheet = nullptr;
  QStatusBar* StatusBar = nullptr;
  QAction* FileNew1 = nullptr;
  QAction* FileOpen1 = nullptr;
  QAction* FileSaveItem = nullptr;
  QAction* FileSave1 = nullptr;
  QAction* FileSaveAs1 = nullptr;
  QAction* FileExit1 = nullptr;
  QPushButton* Buwagaki = nullptr;
  QPushButton* Bhozon = nullptr;
  QAction* HelpAbout1 = nullptr;
  QAction* H2 = nullptr;
  QMenu* ReportMenu = nullptr;
  std::array<QAction*, 14> ReportItems{};  // CutItem ... B1, by report tab
  TOhoukokushoDlg* OhoukokushoDlg = nullptr;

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
  QPushButton* Bkabetsuika = nullptr;  // 耐力要素編集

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

  // Weight classes of the plans, the method panel, the display switches
  // and the snow case, which the overview dialog's OK writes.
  QLabel* Lgenkyou = nullptr;
  QLabel* Lkaishu1 = nullptr;
  QLabel* Lkaishu2 = nullptr;
  QFrame* Panel2 = nullptr;
  QLabel* StaticText1 = nullptr;
  QLabel* StaticText2 = nullptr;
  QLabel* StaticText3 = nullptr;
  QPushButton* Brekkado = nullptr;
  QPushButton* Bgaiyou = nullptr;
  QCheckBox* Ccnchi = nullptr;
  QCheckBox* Ckaishu = nullptr;
  QCheckBox* CtakaiW = nullptr;
  QCheckBox* Cwouka = nullptr;
  QCheckBox* Cwyouso = nullptr;
  QCheckBox* Cwtairyoku = nullptr;
  QCheckBox* Cwteigenchi = nullptr;
  QCheckBox* Cwkaishu = nullptr;
  QRadioButton* Rseki0 = nullptr;
  // Input modes, by InputMode 0..9 (8 梁等 stays disabled).
  std::array<QRadioButton*, 10> ModeRadios{};
  QRadioButton* Rnull = nullptr;  // hidden: checked while no mode is chosen
  QPushButton* Bgennkyou = nullptr;
  QRadioButton* Rseki1 = nullptr;
  QFrame* Panel3 = nullptr;
  QLabel* Lkaiteiban = nullptr;
  QLabel* Lshindan = nullptr;
  QLabel* Lhouhou = nullptr;
  QLabel* Lhitsuyou = nullptr;
  QLabel* Lban = nullptr;

  // Dialogs of the run.
  TgaiyouDlg* GaiyouDlg = nullptr;
  TDrekkadoDlg* DrekkadoDlg = nullptr;

  QGroupBox* GroupBox2 = nullptr;
  QLabel* Lkabecho = nullptr;
  QLabel* Lhashiracho = nullptr;
  QLabel* Lkabewariai = nullptr;
  QCheckBox* Ccho = nullptr;
  QPushButton* Bkaberyou = nullptr;  // 設定・詳細確認
  QAction* N3 = nullptr;             // 概算(&G)

  // --- Dialogs, created once the document exists ---
  vk::TDkabetsuikaDlg* DkabetsuikaDlg = nullptr;
  vk::TkaberyouDlg* kaberyouDlg = nullptr;
  vk::TShuukeiDlg* ShuukeiDlg = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void BuildControls();
  void ShowGaiyou(int subtab);
  void FormCreate(const QStringList& args);

  // The control panel (form_panel.cpp): its scroll box and dock, its two
  // columns, and the groups of each.
  QScrollArea* BuildPanelBox(QWidget* central);
  void DockPanel(QScrollArea* panelBox);
  QWidget* BuildPanel();
  QBoxLayout* BuildFileButtons(QWidget* panel);
  QWidget* BuildPlanGroup(QWidget* panel);
  void AddWeightClassControls(QBoxLayout* g3);
  QWidget* BuildStoreyGroup(QWidget* panel);
  QWidget* BuildResultGroup(QWidget* panel);
  int AddStoreyResults(QGridLayout* gk);
  void AddFloorAndColumnVerdicts(QGridLayout* gk, int r);
  QWidget* BuildWallQuantityGroup(QWidget* panel);
  QWidget* BuildMethodPanel(QWidget* panel);
  QWidget* BuildRemarksGroup(QWidget* panel);

  // The input group (form_input_group.cpp).
  QWidget* BuildInputGroup(QWidget* panel);
  void AddSettingsButtons(QGridLayout* g5);
  void BuildInputModes(QGridLayout* g5);

  // The display switches (form_display_switches.cpp).
  QWidget* BuildDisplaySwitches(QWidget* panel);
  void AddScaleRow(QGridLayout* grid);
  void AddViewSwitches(QGridLayout* grid);
  void AddSnowCase(QGridLayout* grid);

  // The menu bar (form_menus.cpp).
  void BuildMenu();
  void BuildFileMenu();
  void BuildReportMenu();
  void BuildCostMenu();
  void BuildSettingsMenu();
  void BuildHelpMenu();

  // The input modes and their palettes, the element routines of the sheet,
  // the plan and storey radios, undo, bulk edit and the start-up dialogs
  // (form_wiring.cpp), in these steps.
  void WireProgram();
  void WireFiles();
  void WirePalettes();
  void WireSheetRoutines();
  void WirePlanAndStoreyRadios();
  void WireUndoAndBulkEdit();
  void PlanClick(int plan);
  void StoreyClick(int storey);

  vk::UserInterface& ui_;
  vk::platform::InstanceLock& lock_;
  std::unique_ptr<vk::Document> doc_;
  std::unique_ptr<vk::platform::QtFileDialogs> fileDialogs_;
  std::unique_ptr<FileCommands> files_;
  std::unique_ptr<vk::ProgramPalettes> palettes_;
  bool started_ = false;
  // The view follows the window's size, centred, until the user scrolls.
  bool keepCentred_ = true;
};
