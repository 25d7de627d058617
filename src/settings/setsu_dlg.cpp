/*
 * Builds and runs the modal editor of the joint-hardware table, one grid of name, symbol and Ta
 * edits per block of 15 rows. Each non-spontaneous showing copies tables_.SetsuTable into the
 * working copy SetsuWork and fills the edits. OK and 保存 first check that the Ta texts are numbers,
 * then read the edits into SetsuWork, then check the values, and only OK copies SetsuWork back
 * into the table. 読込 replaces the working copy from a .yd2 file chosen through chooseFile, which
 * the constructor sets to run the real file dialog. The free functions fill the column dialogs'
 * combo boxes with the table's symbols and refill them after an edit.
 */
#include "settings/setsu_dlg.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "model/house_ranges.h"
#include "model/text.h"
#include "platform/number_text.h"
#include "platform/typed_number.h"
#include "settings/table_widgets.h"
#include "settings/yd2_file.h"

namespace {

// Rows below this index are the built-in ones: ReadSetsuTable reads them back and RefuseNotNumbers
// checks them only while 全ての金物 is chosen.
constexpr int kPredefinedRows = 15;  // rows 0-14; 15-29 are the user's own
// vk::SetsuRows must be a multiple of this, because BuildControls creates edits for whole blocks
// only while ShowSetsuTable and SetPredefinedEditable touch every row.
constexpr int kRowsPerBlock = 15;

const QString kFileFilter = QStringLiteral("要素データファイル (*.yd2);;全てのファイル (*)");

// Converts the core's UTF-16 texts for the edits and the lists; the explicit size means the view
// needs no terminator.
QString QStr(std::u16string_view s) {
  return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

void Named(QObject* o, const QString& name) { o->setObjectName(name); }

// Japanese captions for Qt's own file dialog, which has no translation
// loaded.
void JapaneseLabels(QFileDialog& d, const char* title, const char* accept) {
  d.setWindowTitle(QString::fromUtf8(title));
  d.setLabelText(QFileDialog::LookIn, QStringLiteral("ファイルの場所:"));
  d.setLabelText(QFileDialog::FileName, QStringLiteral("ファイル名:"));
  d.setLabelText(QFileDialog::FileType, QStringLiteral("ファイルの種類:"));
  d.setLabelText(QFileDialog::Accept, QString::fromUtf8(accept));
  d.setLabelText(QFileDialog::Reject, QStringLiteral("キャンセル"));
}

// The default chooseFile: a cancelled dialog gives an empty string, which BloadClick and
// BsaveClick take as doing nothing, and value(0) is also empty when no file was selected.
QString RunFileDialog(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles().value(0);
}

}  // namespace

// The table and ui are held by reference, so both must outlive the dialog; chooseFile is set
// before any button can call it.
TsetsuDlg::TsetsuDlg(vk::SpecTables& tables, vk::UserInterface& ui, QWidget* parent)
    : QDialog(parent), tables_(tables), ui_(ui) {
  setObjectName(QStringLiteral("setsuDlg"));
  setWindowTitle(QStringLiteral("柱頭・柱脚接合部金物の編集"));
  setModal(true);
  chooseFile = RunFileDialog;
  BuildControls();
}

void TsetsuDlg::BuildControls() {
  auto* outer = new QHBoxLayout(this);
  const QFontMetrics fm = fontMetrics();
  const int pad = 12;
  // Wide enough for the built-in names (16 characters, most of them
  // full-width), the symbols and "100.00".
  const int nameWidth = fm.horizontalAdvance(QString(16, QChar(0x3000))) + pad;
  // Four full-width spaces wide: the symbol column is narrower than the names.
  const int symbolWidth = fm.horizontalAdvance(QString(4, QChar(0x3000))) + pad;
  const int taWidth = fm.horizontalAdvance(QStringLiteral("100.00")) + pad;

  // Blocks lie side by side; row i sits in block i / 15 at grid row i % 15 + 1, below the
  // headings. For example, index 17 (No.18) is block 1, grid row 3.
  for (int block = 0; block < vk::SetsuRows / kRowsPerBlock; ++block) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    const char* const headings[] = {"金物No.", "名称", "記号", "Ｔa"};
    for (int c = 0; c < 4; ++c)
      grid->addWidget(new QLabel(QString::fromUtf8(headings[c]), this), 0, c,
                      c == 0 ? Qt::AlignLeft : Qt::AlignHCenter);
    for (int k = 0; k < kRowsPerBlock; ++k) {
      const int i = block * kRowsPerBlock + k;
      // Captions and control names count from 1, the arrays from 0.
      const QString n = QString::number(i + 1);
      grid->addWidget(new QLabel(QStringLiteral("No.") + n, this), k + 1, 0);
      Em[i] = new QLineEdit(this);
      Named(Em[i], QStringLiteral("Em") + n);
      // One unit of each field stays for the terminator.
      Em[i]->setMaxLength(vk::SetsuNameLen - 1);
      Em[i]->setFixedWidth(nameWidth);
      Ek[i] = new QLineEdit(this);
      Named(Ek[i], QStringLiteral("Ek") + n);
      Ek[i]->setMaxLength(vk::SetsuSymbolLen - 1);
      Ek[i]->setFixedWidth(symbolWidth);
      Et[i] = new QLineEdit(this);
      Named(Et[i], QStringLiteral("Et") + n);
      // Ta has no length limit; its text is checked as a number only at OK and 保存.
      Et[i]->setFixedWidth(taWidth);
      Et[i]->setAlignment(Qt::AlignRight);
      grid->addWidget(Em[i], k + 1, 1);
      grid->addWidget(Ek[i], k + 1, 2);
      grid->addWidget(Et[i], k + 1, 3);
    }
    // A stretching row below the last edit keeps the rows packed at the top.
    grid->setRowStretch(kRowsPerBlock + 1, 1);
    outer->addLayout(grid);
    outer->addSpacing(10);
  }

  auto* side = new QVBoxLayout;
  side->addWidget(new QLabel(QStringLiteral("Ｔa：短期許容引張耐力"), this));
  side->addSpacing(8);
  for (const char* text : {"金物入力後の", "変更は要注意 !!"}) {
    auto* warning = new QLabel(QString::fromUtf8(text), this);
    QPalette p = warning->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    warning->setPalette(p);
    side->addWidget(warning);
  }
  side->addSpacing(8);

  auto* range = new QGroupBox(QStringLiteral("編集範囲"), this);
  range->setObjectName(QStringLiteral("GroupBox1"));
  auto* rangeCol = new QVBoxLayout(range);
  Rsetsu0 = new QRadioButton(QStringLiteral("全ての金物"), range);
  Named(Rsetsu0, QStringLiteral("Rsetsu0"));
  Rsetsu1 = new QRadioButton(QStringLiteral("ﾕｰｻﾞｰ定義のみ"), range);
  Named(Rsetsu1, QStringLiteral("Rsetsu1"));
  rangeCol->addWidget(Rsetsu0);
  rangeCol->addWidget(Rsetsu1);
  side->addWidget(range);

  auto* files = new QGroupBox(this);
  files->setObjectName(QStringLiteral("GroupBox2"));
  auto* filesCol = new QVBoxLayout(files);
  filesCol->addWidget(new QLabel(QStringLiteral("接合部金物"), files));
  filesCol->addWidget(new QLabel(QStringLiteral("データファイル"), files));
  Bload = new QPushButton(QStringLiteral("読込"), files);
  Named(Bload, QStringLiteral("Bload"));
  Bsave = new QPushButton(QStringLiteral("保存"), files);
  Named(Bsave, QStringLiteral("Bsave"));
  filesCol->addWidget(Bload);
  filesCol->addWidget(Bsave);
  side->addWidget(files);
  side->addStretch(1);

  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  Named(OKBtn, QStringLiteral("OKBtn"));
  // Enter in an edit triggers OK and its checks; Cancel does not become the default when it takes
  // the focus.
  OKBtn->setDefault(true);
  OKBtn->setAutoDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("キャンセル"), this);
  Named(CancelBtn, QStringLiteral("CancelBtn"));
  CancelBtn->setAutoDefault(false);
  side->addWidget(OKBtn);
  side->addWidget(CancelBtn);
  outer->addLayout(side);

  // Both file dialogs are built once as children and reused at each load or save. Qt's own dialog
  // is needed for the Japanese labels to apply.
  OpenDataDialog = new QFileDialog(this, QString(), QString(), kFileFilter);
  Named(OpenDataDialog, QStringLiteral("OpenDataDialog"));
  OpenDataDialog->setOption(QFileDialog::DontUseNativeDialog);
  OpenDataDialog->setAcceptMode(QFileDialog::AcceptOpen);
  OpenDataDialog->setFileMode(QFileDialog::ExistingFile);
  JapaneseLabels(*OpenDataDialog, "開く", "開く(&O)");
  SaveDataDialog = new QFileDialog(this, QString(), QString(), kFileFilter);
  Named(SaveDataDialog, QStringLiteral("SaveDataDialog"));
  SaveDataDialog->setOption(QFileDialog::DontUseNativeDialog);
  // The file replaced is kept as the .BAK beside it.
  SaveDataDialog->setOption(QFileDialog::DontConfirmOverwrite);
  SaveDataDialog->setAcceptMode(QFileDialog::AcceptSave);
  SaveDataDialog->setFileMode(QFileDialog::AnyFile);
  SaveDataDialog->setDefaultSuffix(QStringLiteral("yd2"));
  JapaneseLabels(*SaveDataDialog, "名前を付けて保存", "保存(&S)");

  // The edit range lasts for the run: the user rows are the ones offered.
  Rsetsu1->setChecked(true);
  // setChecked above fires toggled before the connections below exist, so the built-in rows are
  // disabled here directly to match the checked button.
  SetPredefinedEditable(false);
  // toggled fires both for the button switched on and for the one switched off; only the one
  // turning on acts, so each switch changes the rows once.
  connect(Rsetsu0, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Rsetsu0Click();
  });
  connect(Rsetsu1, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Rsetsu1Click();
  });
  connect(Bload, &QPushButton::clicked, this, &TsetsuDlg::BloadClick);
  connect(Bsave, &QPushButton::clicked, this, &TsetsuDlg::BsaveClick);
  connect(OKBtn, &QPushButton::clicked, this, &TsetsuDlg::OKBtnClick);
  // Cancel only closes: the table is untouched, and the next showing rebuilds the working copy
  // anyway.
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TsetsuDlg::showEvent(QShowEvent* e) {
  // Not when the window manager shows it again (restored, another desktop):
  // that would throw away what the user typed.
  if (!e->spontaneous()) {
    // The working copy starts as the table, so rows that are not read back (0-14 under ﾕｰｻﾞｰ定義のみ)
    // return to the table unchanged at OK.
    std::copy(std::begin(tables_.SetsuTable), std::end(tables_.SetsuTable), SetsuWork);
    ShowSetsuTable();
  }
  QDialog::showEvent(e);
}

// Fills every row, disabled ones included, so the built-in rows show their values even when they
// cannot be edited. ShowValue remembers each Ta so that an untouched text reads back unrounded.
void TsetsuDlg::ShowSetsuTable() {
  for (int i = 0; i < vk::SetsuRows; ++i) {
    Em[i]->setText(QStr(vk::TextOf(SetsuWork[i].name)));
    Ek[i]->setText(QStr(vk::TextOf(SetsuWork[i].symbol)));
    // A Ta of 100 kN or more takes more than five characters; it is shown
    // in full.
    vk::table_widgets::ShowValue(Et[i], "%5.2f", SetsuWork[i].Ta);
  }
}

void TsetsuDlg::ReadSetsuTable() {
  // Disabled built-in rows are not read, so their working values stay as shown or as loaded.
  const int first = Rsetsu0->isChecked() ? 0 : kPredefinedRows;
  for (int i = first; i < vk::SetsuRows; ++i) {
    vk::CopyText(SetsuWork[i].name, Em[i]->text().toStdU16String());
    vk::CopyText(SetsuWork[i].symbol, Ek[i]->text().toStdU16String());
    // A text that is not a number leaves the row's Ta as it was; OK and
    // 保存 refuse it before reading.
    if (const std::optional<double> ta = vk::table_widgets::ShownOrTyped(Et[i]))
      SetsuWork[i].Ta = *ta;
  }
}

// Checks the same rows ReadSetsuTable reads, in order, and stops at the first bad one so only one
// message shows. Row index 20, for example, is named "No.21 の Ta".
bool TsetsuDlg::RefuseNotNumbers() {
  const int first = Rsetsu0->isChecked() ? 0 : kPredefinedRows;
  for (int i = first; i < vk::SetsuRows; ++i) {
    if (vk::table_widgets::ShownOrTyped(Et[i])) continue;
    vk::platform::RefuseTypedText(ui_, "No." + std::to_string(i + 1) + " の Ta", Et[i]);
    return true;
  }
  return false;
}

// The built-in rows' name, symbol and Ta are enabled or disabled together.
void TsetsuDlg::SetPredefinedEditable(bool on) {
  for (int i = 0; i < kPredefinedRows; ++i)
    for (QLineEdit* e : {Em[i], Ek[i], Et[i]}) e->setEnabled(on);
}

void TsetsuDlg::Rsetsu0Click() { SetPredefinedEditable(true); }
void TsetsuDlg::Rsetsu1Click() { SetPredefinedEditable(false); }

void TsetsuDlg::BloadClick() {
  const QString path = chooseFile(*OpenDataDialog);
  if (path.isEmpty()) return;
  // A refused file leaves the working copy and the edits as they were.
  if (vk::LoadSetsuFileFromPath(std::filesystem::path(path.toStdU16String()), SetsuWork, ui_))
    ShowSetsuTable();
}

// Checks every row, not just the range read, since a loaded file can change built-in rows too.
// SetsuTaOutOfRange is given the row prefix, such as "No.3 ", and returns an empty text for a
// sound Ta.
bool TsetsuDlg::RefuseUnkeptValues() {
  for (int i = 0; i < vk::SetsuRows; ++i) {
    const std::string why =
        vk::SetsuTaOutOfRange(SetsuWork[i].Ta, "No." + std::to_string(i + 1) + " ");
    if (why.empty()) continue;
    vk::table_widgets::RefuseTypedValue(ui_, vk::kSetsuInputErrorCaption, why, Et[i]);
    return true;
  }
  return false;
}

void TsetsuDlg::BsaveClick() {
  // A typo is told before anything is read: the working copy stays as it was.
  if (RefuseNotNumbers()) return;
  ReadSetsuTable();
  // The file would be refused on reading, and a house would change the
  // value when saved.
  if (RefuseUnkeptValues()) return;
  // The file is chosen only after every check passes, so no file dialog opens for values that
  // would be refused.
  QString path = chooseFile(*SaveDataDialog);
  if (path.isEmpty()) return;
  // The default suffix applies only to names typed in the dialog; this also covers a chooseFile
  // answer without one, so "kanamono" becomes "kanamono.yd2".
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".yd2");
  // The working copy is saved, not the table: the file carries edits not yet confirmed with OK,
  // and saving leaves the dialog open.
  vk::SaveSetsuFileToPath(std::filesystem::path(path.toStdU16String()), SetsuWork, ui_);
}

void TsetsuDlg::OKBtnClick() {
  if (RefuseNotNumbers()) return;
  ReadSetsuTable();
  // A Ta the house file cannot keep would be changed by the save: the
  // dialog stays open at it.
  if (RefuseUnkeptValues()) return;
  // Only here does the table change, and every row of the working copy is copied back.
  std::copy(std::begin(SetsuWork), std::end(SetsuWork), tables_.SetsuTable);
  accept();
}

void FillSetsuList(QComboBox& list, const vk::SpecTables& tables) {
  // The row is taken before clear(), which resets the index. An empty list's −1 becomes 0, so a
  // list filled for the first time starts at row 0.
  const int keep = SetsuListRow(list);
  list.setEditable(false);
  list.setMaxVisibleItems(15);
  list.clear();
  for (const vk::SetsuRec& r : tables.SetsuTable) list.addItem(QStr(vk::TextOf(r.symbol)));
  list.setCurrentIndex(keep);
}

int SetsuListRow(const QComboBox& list) {
  const int row = list.currentIndex();
  // An index at or past vk::SetsuRows also gives row 0.
  return row >= 0 && row < vk::SetsuRows ? row : 0;
}

// exec blocks until the editor closes. Tables() is the table the editor holds by reference, so an
// accepted edit shows its new symbols at once.
void EditSetsuTable(TsetsuDlg& editor, QComboBox& list) {
  editor.exec();
  FillSetsuList(list, editor.Tables());
}
