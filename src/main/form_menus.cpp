// The main window's menu bar (ファイル, the reports, 概算, 設定, ヘルプ) and
// the commands of its items.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>

#include "main/file_commands.h"
#include "main/vorkelan_form.h"
#include "model/document.h"
#include "model/file_store.h"
#include "model/modified.h"
#include "platform/shell_open.h"
#include "reports/ohoukokusho.h"
#include "reports/report_menu.h"
#include "settings/about_box.h"
#include "settings/gaiyou.h"
#include "settings/shuukei.h"

// The menus appear in the menu bar in the order of these calls.
void TvorkelanForm::BuildMenu() {
  BuildFileMenu();
  BuildReportMenu();
  BuildCostMenu();
  BuildSettingsMenu();
  BuildHelpMenu();
}

void TvorkelanForm::BuildFileMenu() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
  file->setObjectName(QStringLiteral("FileMenu"));
  struct Item {
    QAction** action;
    const char* name;
    const char* caption;
    QKeySequence keys;
    void (FileCommands::*command)();
  };
  // 名前を付けて保存 has no member pointer because SaveAs returns bool and so cannot be held as void
  // (FileCommands::*)(); the loop gives it a lambda of its own instead.
  const Item items[] = {
      {&FileNew1, "FileNew1", "新規作成(&N)", QKeySequence(Qt::CTRL | Qt::Key_N),
       &FileCommands::FileNew},
      {&FileOpen1, "FileOpen1", "開く(&O)...", QKeySequence(Qt::CTRL | Qt::Key_O),
       &FileCommands::FileOpen},
      {&FileSaveItem, "FileSaveItem", "上書き保存(&S)", QKeySequence(Qt::CTRL | Qt::Key_S),
       &FileCommands::OverwriteSave},
      {&FileSaveAs1, "FileSaveAs1", "名前を付けて保存(&A)...", QKeySequence(), nullptr},
  };
  for (const Item& i : items) {
    *i.action = file->addAction(QString::fromUtf8(i.caption));
    (*i.action)->setObjectName(QString::fromLatin1(i.name));
    (*i.action)->setShortcut(i.keys);
    // The member pointer is captured by value and called on files_ each time the action fires.
    if (i.command)
      connect(*i.action, &QAction::triggered, this, [this, c = i.command] { (files_.get()->*c)(); });
    else
      connect(*i.action, &QAction::triggered, this, [this] { files_->SaveAs(); });
  }
  // 保存(&S): the same handler as the button 保存, not in the menu.
  FileSave1 = new QAction(QStringLiteral("保存(&S)"), this);
  FileSave1->setObjectName(QStringLiteral("FileSave1"));
  connect(FileSave1, &QAction::triggered, this, [this] { files_->SaveAs(); });
  file->addSeparator();
  FileExit1 = file->addAction(QStringLiteral("終了(&X)"));
  FileExit1->setObjectName(QStringLiteral("FileExit1"));
  connect(FileExit1, &QAction::triggered, this, &TvorkelanForm::FileExit1Execute);
}

void TvorkelanForm::BuildReportMenu() {
  // Each report item calls OpenReport with its own index k, and the helper hands back the created
  // QMenu through &ReportMenu for the connection below.
  ReportItems = vk::reports::AddReportMenu(
      menuBar(), nullptr, [this](int k) { OpenReport(k); }, &ReportMenu);
  // The report options may change between two openings of the menu.
  connect(ReportMenu, &QMenu::aboutToShow, this, [this] {
    // With no document, the menu opens with the items as they were last updated.
    if (doc_) vk::reports::UpdateReportMenu(ReportItems, *doc_);
  });
}

// The cost summary counts what the paint leaves: paint first.
void TvorkelanForm::BuildCostMenu() {
  // An action placed straight on the menu bar, so a click runs the command with no drop-down.
  N3 = menuBar()->addAction(QStringLiteral("概算(&G)"));
  N3->setObjectName(QStringLiteral("N3"));
  connect(N3, &QAction::triggered, this, [this] {
    // Resets the click count of the input in progress before the repaint.
    Sheet->Input().ClickCount = 0;
    Sheet->Invalidate();
    if (ShowInputDialog) ShowInputDialog();
    UpdateStoreyControls();
    // QWidget::repaint paints at once rather than queuing an update, so the summary dialog opens
    // on what this paint has just left.
    Sheet->repaint();
    vk::MarkIfFileChanges(*doc_, [this] { ShuukeiDlg->exec(); });
  });
}

// Settings: 計算条件 and 画面表示 open the overview on its conditions page.
void TvorkelanForm::BuildSettingsMenu() {
  QMenu* settings = menuBar()->addMenu(QStringLiteral("設定(&S)"));
  settings->setObjectName(QStringLiteral("SettingsMenu"));
  QAction* g1 = settings->addAction(QStringLiteral("概要(&G)"));
  g1->setObjectName(QStringLiteral("G1"));
  QAction* a1 = settings->addAction(QStringLiteral("計算条件(&A)"));
  a1->setObjectName(QStringLiteral("A1"));
  QAction* d1 = settings->addAction(QStringLiteral("画面表示(&D)"));
  d1->setObjectName(QStringLiteral("D1"));
  // 計算条件 and 画面表示 both open the same page; 概要 gets no connection here.
  for (QAction* a : {a1, d1})
    connect(a, &QAction::triggered, this, [this] { ShowGaiyou(TgaiyouDlg::kJouken); });
}

void TvorkelanForm::BuildHelpMenu() {
  QMenu* help = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
  help->setObjectName(QStringLiteral("HelpMenu"));
  H2 = help->addAction(QStringLiteral("ヘルプ(&H)..."));
  H2->setObjectName(QStringLiteral("H2"));
  H2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  connect(H2, &QAction::triggered, this, &TvorkelanForm::H2Execute);
  HelpAbout1 = help->addAction(QStringLiteral("バージョン情報(&A)..."));
  HelpAbout1->setObjectName(QStringLiteral("HelpAbout1"));
  connect(HelpAbout1, &QAction::triggered, this, &TvorkelanForm::HelpAbout1Execute);
}

// Goes through the window's ordinary close path, as the title bar's close button does.
void TvorkelanForm::FileExit1Execute() { close(); }

// Nothing happens when AboutBox has not been created; the sheet is invalidated only when
// MarkIfFileChanges reports a change.
void TvorkelanForm::HelpAbout1Execute() {
  // The report options belong to the house: a change marks it, and the
  // repaint brings 上書 in line.
  if (AboutBox && vk::MarkIfFileChanges(*doc_, [this] { AboutBox->exec(); })) InvalidateSheet();
}

// The tab index from the report menu is forwarded unchanged; without the report dialog the call
// does nothing.
void TvorkelanForm::OpenReport(int tab) {
  if (OhoukokushoDlg) OhoukokushoDlg->OpenReport(tab);
}

void TvorkelanForm::H2Execute() {
  // A HelpFile that has been set takes precedence over the file in the program folder.
  const QString path = HelpFile.isEmpty()
                           ? vk::platform::ProgramFolderFile(QStringLiteral("Vorkelan2012.chm"))
                           : HelpFile;
  // The desktop says nothing when the file is missing: the user would
  // see nothing happen.
  if (!QFileInfo(path).isFile()) {
    // The path shown in the message is converted to file-system bytes in the same way FilePathOf
    // does it.
    ui_.Message("ヘルプ",
                vk::FileMessageText("ヘルプファイルが見つかりません。",
                                    std::filesystem::path(QFile::encodeName(path).toStdString())),
                vk::MsgIcon::Information, vk::MsgButtons::Ok);
    return;
  }
  // The OpenHelpFile hook replaces the desktop open when it is set.
  if (OpenHelpFile)
    OpenHelpFile(path);
  else
    vk::platform::ShellOpen(path);
}
