/*
 * Shows the deterioration survey sheet as a read-only dialog: a grid of parts, materials and
 * deterioration events with two check boxes per item, ticked from the document's settings. The
 * constructor lays out the sheet once from the constant tables kRows, kParts and kPoints. Each
 * showing calls refresh, which reads Settings.RekkaExist and RekkaPoints into the boxes and the
 * two sums. It also reads them into the factor text that RekkaViewFactorText computes from the
 * same sums.
 */
#include "settings/rekkado.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/document.h"
#include "platform/number_text.h"
#include "settings/gaiyou_window.h"

namespace vk {

// Sums the existence and deterioration points of every item and returns D = 1 − points/exist,
// floored at 0.7: exist 20 and points 3 give " 0.85", while exist 20 and points 8 give 0.6, which
// is shown as " 0.70".
std::string RekkaViewFactorText(const Settings& s) {
  int exist = 0;
  int points = 0;
  for (int i = 0; i < RekkaItemCount; ++i) {
    exist += s.RekkaExist[i];
    points += s.RekkaPoints[i];
  }
  // No item present means there is nothing to divide by, so a placeholder stands for the factor.
  if (exist <= 0) return "-.--";
  double f = 1.0 - static_cast<double>(points) / static_cast<double>(exist);
  if (f < 0.7) f = 0.7;
  return FormatC("%5.2f", f);
}

}  // namespace vk

namespace {

// The sheet's texts are UTF-8 literals and need decoding to reach Qt as Japanese.
QString U(const char* s) { return QString::fromUtf8(s); }

// One row of the survey sheet: a material and its deterioration, and the
// item whose boxes stand against it.
struct SheetRow {
  const char* material;
  const char* event;
  int item;
};

constexpr const char* kWood = "水浸み痕、こけ、割れ、抜け節、ずれ、腐朽がある";
constexpr const char* kCeramic = "こけ、割れ、ずれ、欠落、シール切れがある";
constexpr const char* kMetal = "変退色、さび、さび穴、ずれ、めくれ、目地空き、シール切れがある";
constexpr const char* kGutter = "変退色、さび、割れ、ずれ、欠落がある";
constexpr const char* kFloor = "傾斜、過度の振動、床鳴りがある";

// Rows of one item must stand next to each other: the constructor closes an item's pair of boxes
// at the first row whose item differs from the one before it.
constexpr SheetRow kRows[] = {
    {"金属板", "変退色、さび、さび穴、ずれ、めくれがある", 0},
    {"瓦・スレート", "割れ、欠け、ずれ、欠落がある", 0},
    {"樋・呼び樋", kGutter, 1},
    {"竪樋", kGutter, 2},
    {"木製板、合板", kWood, 3},
    {"窯業系ｻｲﾃﾞｨﾝｸﾞ", kCeramic, 3},
    {"金属ｻｲﾃﾞｨﾝｸﾞ", kMetal, 3},
    {"ﾓﾙﾀﾙ", "こけ、0.3mm以上の亀裂、剥落がある", 3},
    {nullptr, "水浸み痕、こけ、腐朽、蟻道、蟻害がある", 4},
    {"木製板、合板", kWood, 5},
    {"窯業系ｻｲﾃﾞｨﾝｸﾞ", kCeramic, 5},
    {"金属ｻｲﾃﾞｨﾝｸﾞ", kMetal, 5},
    {"外壁との接合部", "外壁面との接合部に亀裂、隙間、緩み、シール切れ・剥離がある", 6},
    {nullptr, "壁面を伝って流れている、または排水の仕組みが無い", 7},
    {"内壁、窓下", "水浸み痕、はがれ、亀裂、カビがある", 8},
    {"タイル壁", "目地の亀裂、タイルの割れがある", 9},
    {"タイル以外", "水浸み痕、変色、亀裂、カビ、腐朽、蟻害がある", 9},
    {"一般室", kFloor, 10},
    {"廊下", kFloor, 11},
    {nullptr, "基礎の亀裂や床下部材に腐朽、蟻道、蟻害がある", 12},
};
constexpr int kRowCount = static_cast<int>(std::size(kRows));
// Indexed by item; each string is only the caption beside both boxes of that item, and the sums
// come from the settings instead.
constexpr const char* kPoints[13] = {"2", "2", "2", "4", "2", "1", "1",
                                     "1", "2", "2", "2", "1", "2"};

// A part label spanning rows and columns of the sheet (row 0 is the head).
struct PartCell {
  const char* text;
  int row, col, rowSpan, colSpan;
};
// Rows count from the head at grid row 0, so a row r of kRows stands at grid row r + 1, matching
// the constructor's placement.
constexpr PartCell kParts[] = {
    {"屋根", 1, 0, 2, 1},    {"葺き材", 1, 1, 2, 1},  {"樋", 3, 0, 2, 2},
    {"外壁", 5, 0, 4, 1},    {"仕上げ", 5, 1, 4, 1},  {"露出した躯体", 9, 0, 1, 3},
    {"バ", 10, 0, 1, 1},     {"ル", 11, 0, 1, 1},     {"コ", 12, 0, 1, 1},
    {"ニ", 13, 0, 1, 1},     {"｜", 14, 0, 1, 1},     {"手すり\n壁", 10, 1, 3, 1},
    {"", 13, 1, 1, 1},       {"床排水", 14, 1, 1, 2}, {"内\n壁", 15, 0, 3, 1},
    {"一般室", 15, 1, 1, 1}, {"浴室", 16, 1, 2, 1},   {"床", 18, 0, 3, 1},
    {"床面", 18, 1, 2, 1},   {"床下", 20, 1, 1, 2},
};

QLabel* Cell(QWidget* parent, const QString& text, Qt::Alignment align = Qt::AlignCenter) {
  auto* l = new QLabel(text, parent);
  l->setFrameStyle(QFrame::Box | QFrame::Plain);
  l->setAlignment(align);
  l->setMargin(2);
  return l;
}

}  // namespace

TDrekkadoDlg::TDrekkadoDlg(const vk::Document& doc, QWidget* parent) : QDialog(parent), doc_(doc) {
  setObjectName(QStringLiteral("DrekkadoDlg"));
  setWindowTitle(U("劣化度の確認"));
  setModal(true);
  vk::UseReadableDisabledText(*this);

  auto* col = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->setSpacing(0);
  const char* heads[5] = {"部位", "材料、部材等", "劣化事象", "存在点数", "劣化点数"};
  // 部位 spans the two part columns 0 and 1, which pushes the other heads to columns 2 to 5.
  grid->addWidget(Cell(this, U(heads[0])), 0, 0, 1, 2);
  for (int c = 1; c < 5; ++c) grid->addWidget(Cell(this, U(heads[c])), 0, c + 1);
  for (const PartCell& p : kParts)
    grid->addWidget(Cell(this, U(p.text)), p.row, p.col, p.rowSpan, p.colSpan);

  int first = 0;
  for (int r = 0; r < kRowCount; ++r) {
    const SheetRow& row = kRows[r];
    if (row.material)
      grid->addWidget(Cell(this, U(row.material), Qt::AlignLeft | Qt::AlignVCenter), r + 1, 2);
    grid->addWidget(Cell(this, U(row.event), Qt::AlignLeft | Qt::AlignVCenter), r + 1, 3);
    // A group closes at its last row. Item 3 runs over rows 4 to 7, so first is 4 and at r = 7 the
    // span is 4, and its boxes start at grid row 5.
    const bool last = r + 1 == kRowCount || kRows[r + 1].item != row.item;
    if (!last) continue;
    // The item's boxes span its rows.
    const int item = row.item;
    const int span = r - first + 1;
    for (int k = 0; k < 2; ++k) {
      auto* frame = new QFrame(this);
      frame->setFrameStyle(QFrame::Box | QFrame::Plain);
      auto* fl = new QHBoxLayout(frame);
      fl->setContentsMargins(8, 0, 8, 0);
      auto* box = new QCheckBox(QString::fromLatin1(kPoints[item]), frame);
      box->setObjectName(QStringLiteral("%1%2").arg(k == 0 ? "rs" : "rr").arg(item + 1));
      // The boxes only show the settings; the note at the bottom sends changes to the 概要 dialog.
      box->setEnabled(false);
      fl->addWidget(box, 0, Qt::AlignCenter);
      (k == 0 ? rs : rr)[item] = box;
      // Column 4 holds the existence box and column 5 the deterioration box, each spanning all
      // rows of the item.
      grid->addWidget(frame, first + 1, 4 + k, span, 1);
    }
    first = r + 1;
  }
  // The sum row sits directly below the last sheet row.
  const int sumRow = kRowCount + 1;
  grid->addWidget(Cell(this, U("合計")), sumRow, 0, 1, 4);
  rssum = Cell(this, QString());
  rssum->setObjectName(QStringLiteral("rssum"));
  rrsum = Cell(this, QString());
  rrsum->setObjectName(QStringLiteral("rrsum"));
  grid->addWidget(rssum, sumRow, 4);
  grid->addWidget(rrsum, sumRow, 5);
  col->addLayout(grid);

  auto* result = new QHBoxLayout;
  result->addWidget(new QLabel(U("劣化度による低減係数"), this));
  result->addSpacing(16);
  result->addWidget(new QLabel(U("Ｄ＝１－（劣化点数／存在点数）＝"), this));
  rekkakeisu = new QLabel(this);
  rekkakeisu->setObjectName(QStringLiteral("rekkakeisu"));
  QFont bold = rekkakeisu->font();
  bold.setBold(true);
  rekkakeisu->setFont(bold);
  result->addWidget(rekkakeisu);
  result->addStretch(1);
  col->addLayout(result);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(
      new QLabel(U("ここでは劣化度入力を変更出来ません。 概要の方で変更して下さい。"), this));
  bottom->addStretch(1);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(U("キャンセル"), this);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  bottom->addWidget(ok);
  bottom->addWidget(cancel);
  col->addLayout(bottom);
}

void TDrekkadoDlg::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Refreshing on every showing picks up settings changed elsewhere since the dialog was built or
  // last shown.
  refresh();
}

void TDrekkadoDlg::refresh() {
  const vk::Settings& s = doc_.settings;
  int exist = 0;
  int points = 0;
  for (int i = 0; i < vk::RekkaItemCount; ++i) {
    rs[i]->setChecked(s.RekkaExist[i] != 0);
    // A deterioration box is shown only for an item that exists, and it is ticked only when that
    // item also has points.
    rr[i]->setVisible(s.RekkaExist[i] != 0);
    rr[i]->setChecked(s.RekkaExist[i] != 0 && s.RekkaPoints[i] != 0);
    exist += s.RekkaExist[i];
    points += s.RekkaPoints[i];
  }
  // The sums add the raw settings values, the same sums RekkaViewFactorText divides.
  rssum->setText(QString::fromStdString(vk::FormatC("%3i", exist)));
  rrsum->setText(QString::fromStdString(vk::FormatC("%3i", points)));
  rekkakeisu->setText(QString::fromStdString(vk::RekkaViewFactorText(s)));
}
