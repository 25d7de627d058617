#include "settings/kabetsuika.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValidator>
#include <filesystem>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/document.h"
#include "model/house_ranges.h"
#include "model/text.h"
#include "platform/number_text.h"
#include "platform/typed_number.h"
#include "settings/table_widgets.h"

namespace vk {

namespace {

using table_widgets::ShowValue;
using table_widgets::ShownOrTyped;
using table_widgets::Q;

// ---- Edits --------------------------------------------------------------------

// Limits what can be typed, not what the program shows: a value whose text
// is wider than the limit is shown whole (so it passes unchanged through its
// text at OK), and then can only be shortened.
class TypingLimit : public QValidator {
 public:
  TypingLimit(int chars, QObject* parent) : QValidator(parent), chars_(chars) {}
  State validate(QString& input, int&) const override {
    return input.size() <= chars_ ? Acceptable : Invalid;
  }

 private:
  int chars_;
};

QLineEdit* Edit(const QString& name, int chars, bool japanese, int width, QWidget* parent) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setValidator(new TypingLimit(chars, e));
  e->setInputMethodHints(japanese ? Qt::ImhNone : Qt::ImhPreferLatin | Qt::ImhNoPredictiveText);
  e->setFixedWidth(width);
  return e;
}

QLabel* Caption(const char* text, QWidget* parent) { return table_widgets::Note(text, parent); }

QString RowName(char table, char column, int n) {
  return QStringLiteral("E%1%2%3").arg(QLatin1Char(table)).arg(QLatin1Char(column)).arg(n);
}

constexpr int kNameChars = 28;
constexpr int kSymbolChars = 4;
constexpr int kTairyokuChars = 6;
constexpr int kGouseiChars = 7;
constexpr int kSmallChars = 4;  // 壁倍率, 診断, 表示 and the floor 床倍率

// Rows of each element table that the editor shows, and those whose edits a
// lock box opens (predefined rows; the fixed rows No.1, No.2 never open).
constexpr int kBraceRowsShown = 13;
constexpr int kMudRowsShown = 6;
bool PredefinedFacing(int i) { return i >= 2 && i <= 33; }
bool PredefinedBrace(int i) { return (i >= 2 && i <= 8) || i == 11 || i == 12; }
bool PredefinedMud(int i) { return i >= 2 && i <= 5; }
bool UserFacing(int i) { return i >= 34; }
bool UserBrace(int i) { return i == 9 || i == 10; }

void SetRowEnabled(const TDkabetsuikaDlg::RowEdits& r, bool on) {
  for (QLineEdit* e : {r.name, r.symbol, r.tairyoku, r.gousei, r.bairitsu, r.shindan, r.hyouji})
    if (e) e->setEnabled(on);
}

void ShowRow(const TDkabetsuikaDlg::RowEdits& e, const YousoRec& r, std::size_t nameCap) {
  e.name->setText(Q(TextOf(r.name, nameCap)));
  e.symbol->setText(Q(TextOf(r.symbol)));
  ShowValue(e.tairyoku, "%5.2f", r.tairyoku);
  ShowValue(e.gousei, "%7.2f", r.gousei);
  ShowValue(e.bairitsu, "%5.2f", r.bairitsu);
  e.shindan->setText(Q(FormatC("%1i", r.shindan)));
  if (e.hyouji) e.hyouji->setText(Q(FormatC("%1i", r.hyouji)));
}

// A number edit's value into `v`; a text that is not a number leaves `v`
// as it was (OK and 保存 refuse it before reading).
void TakeNumber(const QLineEdit* e, double& v) {
  if (const std::optional<double> t = ShownOrTyped(e)) v = *t;
}

// A flag as typed: a fraction is taken by its whole part, and the edit shows
// what was taken.
void TakeFlag(QLineEdit* e, int32_t& v) {
  const std::optional<double> t = ShownOrTyped(e);
  if (!t) return;
  v = table_widgets::WholeUnits(*t);
  if (v != *t) e->setText(Q(FormatC("%1i", v)));
}

void ReadRow(const TDkabetsuikaDlg::RowEdits& e, YousoRec& r, std::size_t nameCap) {
  CopyText(r.name, nameCap, e.name->text().toStdU16String());
  CopyText(r.symbol, e.symbol->text().toStdU16String());
  TakeNumber(e.tairyoku, r.tairyoku);
  TakeNumber(e.gousei, r.gousei);
  // The house keeps 壁倍率 in tenths: a value typed in finer steps is taken
  // as the tenths it is saved as, and the edit shows what was taken.
  if (const std::optional<double> typed = ShownOrTyped(e.bairitsu)) {
    r.bairitsu = BairitsuInTenths(*typed);
    if (r.bairitsu != *typed) ShowValue(e.bairitsu, "%5.2f", r.bairitsu);
  }
  TakeFlag(e.shindan, r.shindan);
  if (e.hyouji) TakeFlag(e.hyouji, r.hyouji);
}

// The number edits of a row with the names of their columns (表示 null on
// the tables that have none).
std::array<std::pair<const char*, QLineEdit*>, 5> NumberFields(const TDkabetsuikaDlg::RowEdits& e) {
  return {{{"耐力", e.tairyoku},
           {"剛性", e.gousei},
           {"壁倍率", e.bairitsu},
           {"診断", e.shindan},
           {"表示", e.hyouji}}};
}

// The first number edit of the rows read whose text is not a number: `field`
// receives the row and the column as the user reads them ("面材 No.35 の耐力").
// Null when every one reads.
QLineEdit* FirstNotANumber(const char* table, const TDkabetsuikaDlg::RowEdits* edits, int n,
                           std::string& field) {
  for (int i = 0; i < n; ++i) {
    const TDkabetsuikaDlg::RowEdits& e = edits[i];
    for (const auto& [name, edit] : NumberFields(e))
      if (edit && !ShownOrTyped(edit)) {
        field = std::string(table) + " No." + std::to_string(i + 1) + " の" + name;
        return edit;
      }
  }
  return nullptr;
}

// The first value of the rows shown that a house could not keep (耐力 or
// 剛性 beyond 99,999.999, 壁倍率 beyond 999.9, any of them below 0, a flag
// beyond what its two characters keep): its text names the row and the
// field, and `edit` receives the edit holding it. Empty when every value is
// sound.
std::string FirstUnkeptValue(const char* table, const TDkabetsuikaDlg::RowEdits* edits,
                             const YousoRec* rows, int n, QLineEdit*& edit) {
  for (int i = 0; i < n; ++i) {
    const YousoRec& r = rows[i];
    const TDkabetsuikaDlg::RowEdits& e = edits[i];
    const std::string place = std::string(table) + " No." + std::to_string(i + 1) + " ";
    std::string why = YousoRowOutOfRange(r, place, e.hyouji != nullptr);
    if (why.empty()) continue;
    // The text begins with the place and the field it names.
    for (const auto& [field, fieldEdit] : NumberFields(e))
      if (why.rfind(place + "の" + field + " ", 0) == 0) edit = fieldEdit;
    return why;
  }
  return {};
}

std::filesystem::path PathOf(const QString& s) { return std::filesystem::path(s.toStdU16String()); }

const QString kFileFilter = QStringLiteral("要素データファイル (*.yd1);;全てのファイル (*)");

}  // namespace

// ---- The editor ------------------------------------------------------------

TDkabetsuikaDlg::TDkabetsuikaDlg(Document& doc, UserInterface& ui, QWidget* parent)
    : QDialog(parent), doc_(doc), ui_(ui) {
  setObjectName(QStringLiteral("DkabetsuikaDlg"));
  setWindowTitle(QStringLiteral("壁耐力要素の編集"));
  ChooseOpenFile = [this] {
    QFileDialog dlg(this, QString(), QString(), kFileFilter);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    return dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()
               ? dlg.selectedFiles().first()
               : QString();
  };
  ChooseSaveFile = [this] {
    QFileDialog dlg(this, QString(), QString(), kFileFilter);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(QStringLiteral("yd1"));
    return dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()
               ? dlg.selectedFiles().first()
               : QString();
  };
  BuildControls();
  CopyTablesToWork(doc_.tables, work_);
  ShowYousoTables();
}

QWidget* TDkabetsuikaDlg::BuildElementTab(RowEdits* rows, int first, int last, int shown,
                                          char prefix, bool withHyouji) {
  auto* tab = new QWidget;
  auto* grid = new QGridLayout(tab);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  const char* captions[] = {"要素No.", "名称", "記号", "耐力", "剛性", "壁倍率", "診断", "表示"};
  const int columns = withHyouji ? 8 : 7;
  for (int c = 0; c < columns; ++c)
    grid->addWidget(Caption(captions[c], tab), 0, c, Qt::AlignCenter);
  for (int i = first; i <= last; ++i) {
    const int n = i + 1, row = i - first + 1;
    RowEdits& r = rows[i];
    QLabel* label = new QLabel(QStringLiteral("No.%1").arg(n), tab);
    r.name = Edit(RowName(prefix, 'n', n), kNameChars, true, 230, tab);
    r.symbol = Edit(RowName(prefix, 'k', n), kSymbolChars, false, 44, tab);
    r.tairyoku = Edit(RowName(prefix, 't', n), kTairyokuChars, false, 56, tab);
    r.gousei = Edit(RowName(prefix, 'g', n), kGouseiChars, false, 66, tab);
    r.bairitsu = Edit(RowName(prefix, 'b', n), kSmallChars, false, 50, tab);
    r.shindan = Edit(RowName(prefix, 's', n), kSmallChars, false, 36, tab);
    if (withHyouji) r.hyouji = Edit(RowName(prefix, 'd', n), kSmallChars, false, 36, tab);
    QWidget* cells[] = {label,    r.name,     r.symbol,  r.tairyoku,
                        r.gousei, r.bairitsu, r.shindan, r.hyouji};
    for (int c = 0; c < columns; ++c) {
      grid->addWidget(cells[c], row, c);
      // Rows beyond those shown exist (they keep their values) but are hidden.
      cells[c]->setVisible(i < shown);
    }
  }
  grid->setRowStretch(last - first + 2, 1);
  grid->setColumnStretch(columns, 1);
  return tab;
}

QWidget* TDkabetsuikaDlg::BuildFloorTab() {
  auto* tab = new QWidget;
  auto* col = new QVBoxLayout(tab);
  // Edits named by table letter, column letter and row: Eyn17, Eyb17, Ehn10.
  auto section = [&](const char* title, QLineEdit** names, QLineEdit** values, char table,
                     int firstRow) {
    auto* g = new QGroupBox(QString::fromUtf8(title), tab);
    auto* grid = new QGridLayout(g);
    grid->setVerticalSpacing(2);
    grid->addWidget(Caption("要素No.", g), 0, 0);
    grid->addWidget(Caption("名称", g), 0, 1, Qt::AlignCenter);
    grid->addWidget(Caption("床倍率", g), 0, 2, Qt::AlignCenter);
    for (int i = 0; i < yd1::kFloorRows; ++i) {
      const int n = firstRow + i;
      grid->addWidget(new QLabel(QStringLiteral("No.%1").arg(n), g), i + 1, 0);
      names[i] = Edit(RowName(table, 'n', n), kNameChars, true, 230, g);
      values[i] = Edit(RowName(table, 'b', n), kSmallChars, false, 56, g);
      grid->addWidget(names[i], i + 1, 1);
      grid->addWidget(values[i], i + 1, 2);
    }
    grid->setColumnStretch(3, 1);
    col->addWidget(g);
  };
  section("仕様", Eyn, Eyb, 'y', yd1::kFirstYukaShiyouUserRow);
  section("火打ち", Ehn, Ehb, 'h', yd1::kFirstHiuchiUserRow);
  col->addWidget(
      table_widgets::Note("床仕様の定義済みデータは変更出来ません。", tab, "color: red;"));
  col->addStretch(1);
  return tab;
}

void TDkabetsuikaDlg::BuildControls() {
  auto* row = new QHBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->addTab(BuildElementTab(Menzai, 0, 14, MenzaiRows, 'm', true),
                       QStringLiteral("面材１"));
  PageControl1->addTab(BuildElementTab(Menzai, 15, 29, MenzaiRows, 'm', true),
                       QStringLiteral("面材２"));
  PageControl1->addTab(BuildElementTab(Menzai, 30, 44, MenzaiRows, 'm', true),
                       QStringLiteral("面材３"));
  PageControl1->addTab(BuildElementTab(Suji, 0, SujiRows - 1, kBraceRowsShown, 's', false),
                       QStringLiteral("筋かい"));
  PageControl1->addTab(BuildElementTab(Tsuchi, 0, TsuchiRows - 1, kMudRowsShown, 't', false),
                       QStringLiteral("土塗り壁"));
  PageControl1->addTab(BuildFloorTab(), QStringLiteral("床仕様"));
  row->addWidget(PageControl1);

  auto* side = new QVBoxLayout;
  auto* locks = new QGroupBox(QStringLiteral("定義済みデータ"), this);
  auto* lk = new QVBoxLayout(locks);
  lk->addWidget(Caption("変更の有無", locks));
  Cmc = new QCheckBox(QStringLiteral("面材"), locks);
  Cmc->setObjectName(QStringLiteral("Cmc"));
  Csc = new QCheckBox(QStringLiteral("筋かい"), locks);
  Csc->setObjectName(QStringLiteral("Csc"));
  Ctc = new QCheckBox(QStringLiteral("土塗り壁"), locks);
  Ctc->setObjectName(QStringLiteral("Ctc"));
  for (QCheckBox* c : {Cmc, Csc, Ctc}) lk->addWidget(c);
  lk->addWidget(Caption("No1 と No.2 は", locks));
  lk->addWidget(Caption("変更不可", locks));
  side->addWidget(locks);

  auto* files = new QGroupBox(this);
  auto* fl = new QVBoxLayout(files);
  fl->addWidget(Caption("壁耐力要素", files));
  fl->addWidget(Caption("データファイル", files));
  Bload = table_widgets::Button("Bload", "読込", files);
  Bsave = table_widgets::Button("Bsave", "保存", files);
  fl->addWidget(Bload);
  fl->addWidget(Bsave);
  side->addWidget(files);

  for (const char* text :
       {"定義済みデータの", "変更は要注意 !!", "", "壁要素入力後の", "変更は要注意 !!"})
    side->addWidget(table_widgets::Note(text, this, "color: red;"));
  side->addStretch(1);
  OKBtn = table_widgets::Button("OKBtn", "OK", this, true);
  CancelBtn = table_widgets::Button("CancelBtn", "キャンセル", this);
  side->addWidget(OKBtn);
  side->addWidget(CancelBtn);
  row->addLayout(side);

  // Start state: only the user rows can be typed into.
  for (int i = 0; i < MenzaiRows; ++i) SetRowEnabled(Menzai[i], UserFacing(i));
  for (int i = 0; i < SujiRows; ++i) SetRowEnabled(Suji[i], UserBrace(i));
  for (int i = 0; i < TsuchiRows; ++i) SetRowEnabled(Tsuchi[i], false);

  connect(Cmc, &QCheckBox::toggled, this, &TDkabetsuikaDlg::CmcClick);
  connect(Csc, &QCheckBox::toggled, this, &TDkabetsuikaDlg::CscClick);
  connect(Ctc, &QCheckBox::toggled, this, &TDkabetsuikaDlg::CtcClick);
  connect(OKBtn, &QPushButton::clicked, this, &TDkabetsuikaDlg::OKBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(Bload, &QPushButton::clicked, this, &TDkabetsuikaDlg::BloadClick);
  connect(Bsave, &QPushButton::clicked, this, &TDkabetsuikaDlg::BsaveClick);

  setFixedSize(sizeHint());
}

void TDkabetsuikaDlg::showEvent(QShowEvent* e) {
  if (!e->spontaneous()) {
    CopyTablesToWork(doc_.tables, work_);
    ShowYousoTables();
  }
  QDialog::showEvent(e);
}

YousoLocks TDkabetsuikaDlg::Locks() const {
  return {Cmc->isChecked(), Csc->isChecked(), Ctc->isChecked()};
}

void TDkabetsuikaDlg::ShowYousoTables() {
  for (int i = 0; i < MenzaiRows; ++i) ShowRow(Menzai[i], work_.Menzai[i], MenzaiNameLen);
  for (int i = 0; i < SujiRows; ++i) ShowRow(Suji[i], work_.Suji[i], YousoNameLen);
  for (int i = 0; i < TsuchiRows; ++i) ShowRow(Tsuchi[i], work_.Tsuchi[i], YousoNameLen);
  const SpecTables& t = doc_.tables;
  for (int i = 0; i < yd1::kFloorRows; ++i) {
    const int y = yd1::kFirstYukaShiyouUserRow + i, h = yd1::kFirstHiuchiUserRow + i;
    Eyn[i]->setText(Q(TextOf(t.YukaShiyouNames[y])));
    ShowValue(Eyb[i], "%5.2f", t.YukaShiyouBai[y]);
    Ehn[i]->setText(Q(TextOf(t.HiuchiNames[h])));
    ShowValue(Ehb[i], "%5.2f", t.HiuchiBai[h]);
  }
}

void TDkabetsuikaDlg::ReadYousoTables() {
  for (int i = 0; i < MenzaiRows; ++i) ReadRow(Menzai[i], work_.Menzai[i], MenzaiNameLen);
  for (int i = 0; i < kBraceRowsShown; ++i) ReadRow(Suji[i], work_.Suji[i], YousoNameLen);
  for (int i = 0; i < kMudRowsShown; ++i) ReadRow(Tsuchi[i], work_.Tsuchi[i], YousoNameLen);
}

bool TDkabetsuikaDlg::RefuseNotNumbers() {
  std::string field;
  QLineEdit* edit = FirstNotANumber("面材", Menzai, MenzaiRows, field);
  if (!edit) edit = FirstNotANumber("筋かい", Suji, kBraceRowsShown, field);
  if (!edit) edit = FirstNotANumber("土塗り壁", Tsuchi, kMudRowsShown, field);
  for (int i = 0; !edit && i < yd1::kFloorRows; ++i) {
    if (!ShownOrTyped(Eyb[i])) {
      edit = Eyb[i];
      field = "床仕様 No." + std::to_string(yd1::kFirstYukaShiyouUserRow + i) + " の床倍率";
    } else if (!ShownOrTyped(Ehb[i])) {
      edit = Ehb[i];
      field = "火打ち No." + std::to_string(yd1::kFirstHiuchiUserRow + i) + " の床倍率";
    }
  }
  if (!edit) return false;
  platform::RefuseTypedText(ui_, field, edit, PageControl1);
  return true;
}

bool TDkabetsuikaDlg::RefuseUnkeptValues() {
  QLineEdit* edit = nullptr;
  std::string why = FirstUnkeptValue("面材", Menzai, work_.Menzai, MenzaiRows, edit);
  if (why.empty()) why = FirstUnkeptValue("筋かい", Suji, work_.Suji, kBraceRowsShown, edit);
  if (why.empty()) why = FirstUnkeptValue("土塗り壁", Tsuchi, work_.Tsuchi, kMudRowsShown, edit);
  // The floor rows reach the tables at OK, from their edits; 保存 writes
  // the tables' floor rows, but a value typed there that no house keeps is
  // told at once all the same.
  for (int i = 0; why.empty() && i < yd1::kFloorRows; ++i) {
    const std::pair<QLineEdit*, std::string> values[] = {
        {Eyb[i], "床仕様 No." + std::to_string(yd1::kFirstYukaShiyouUserRow + i) + " "},
        {Ehb[i], "火打ち No." + std::to_string(yd1::kFirstHiuchiUserRow + i) + " "}};
    for (const auto& [e, place] : values)
      if (why.empty() &&
          !(why = FloorBaiOutOfRange(ShownOrTyped(e).value_or(0.0), place, "床倍率")).empty())
        edit = e;
  }
  if (why.empty()) return false;
  table_widgets::RefuseTypedValue(ui_, kYousoInputErrorCaption, why, edit, PageControl1);
  return true;
}

void TDkabetsuikaDlg::CmcClick(bool checked) {
  for (int i = 0; i < MenzaiRows; ++i)
    if (PredefinedFacing(i)) SetRowEnabled(Menzai[i], checked);
}

void TDkabetsuikaDlg::CscClick(bool checked) {
  for (int i = 0; i < SujiRows; ++i)
    if (PredefinedBrace(i)) SetRowEnabled(Suji[i], checked);
}

void TDkabetsuikaDlg::CtcClick(bool checked) {
  for (int i = 0; i < TsuchiRows; ++i)
    if (PredefinedMud(i)) SetRowEnabled(Tsuchi[i], checked);
}

void TDkabetsuikaDlg::OKBtnClick() {
  // A typo is told before anything is read: the working copy and the
  // tables stay as they were.
  if (RefuseNotNumbers()) return;
  ReadYousoTables();
  // A value a house file cannot keep would change or refuse the house it
  // is saved with: the dialog stays open at it.
  if (RefuseUnkeptValues()) return;
  CopyWorkToTables(work_, doc_.tables);
  if (RefillYousoCombos) RefillYousoCombos();
  SpecTables& t = doc_.tables;
  for (int i = 0; i < yd1::kFloorRows; ++i) {
    const int y = yd1::kFirstYukaShiyouUserRow + i, h = yd1::kFirstHiuchiUserRow + i;
    CopyText(t.YukaShiyouNames[y], Eyn[i]->text().toStdU16String());
    CopyText(t.HiuchiNames[h], Ehn[i]->text().toStdU16String());
    TakeNumber(Eyb[i], t.YukaShiyouBai[y]);
    TakeNumber(Ehb[i], t.HiuchiBai[h]);
  }
  accept();
}

void TDkabetsuikaDlg::BloadClick() {
  const QString path = ChooseOpenFile ? ChooseOpenFile() : QString();
  if (path.isEmpty()) return;
  if (!LoadYd1File(PathOf(path), Locks(), work_, doc_.tables, ui_)) return;
  ShowYousoTables();
}

void TDkabetsuikaDlg::BsaveClick() {
  if (RefuseNotNumbers()) return;
  ReadYousoTables();
  // The file would be refused on reading.
  if (RefuseUnkeptValues()) return;
  const QString path = ChooseSaveFile ? ChooseSaveFile() : QString();
  if (path.isEmpty()) return;
  SaveYd1File(PathOf(path), work_, doc_.tables, ui_);
}

}  // namespace vk
