/*
 * Columns are placed, edited, erased and drawn here. PlaceHashira either hands a column already at
 * the picked point to EditHashira, or appends a new one built from the palette's
 * HashiraInputSettings, repeating a through column on its partner storey. EditHashira fills a
 * HashiraEditBlock and calls the edit callback, then acts on the result code left in the block: 5
 * writes the fields back, 2 erases the column, and any other code changes nothing. DrawHashira
 * paints each column of the storey shown from the model and the results, and
 * DrawHashiraOtherStoreys crosses the columns of the other storeys. TDhashiraDlg is the input
 * palette behind readPalette, and ThashiraChangeDlg is the modal dialog that fills the block.
 */
#include "platform/named_controls.h"
#include "elements/hashira.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "calc/joint_class.h"
#include "elements/element_input.h"
#include "model/colors.h"
#include "model/text.h"
#include "platform/number_text.h"
#include "settings/setsu_dlg.h"

namespace vk {

// Kind 2 pairs storeys 0 and 1, and kind 3 pairs storeys 1 and 2. So kind 3 at storey 2 gives 1
// and at any other storey gives 2; every other kind gives -1.
int HashiraPartnerStorey(int kind, int s) {
  if (kind == 2) return s == 0 ? 1 : 0;
  if (kind == 3) return s == 2 ? 1 : 2;
  return -1;
}

namespace {

// Returns the first column at grid point (x, y), or -1. The count is clamped so a bad count never
// reads past the row.
int FindHashira(const Document& d, int plan, int s, int x, int y) {
  const int n = std::clamp(d.model.Hashira.Count(plan, s), 0, HashiraMax);
  const HashiraRec* r = d.model.Hashira.Row(plan, s);
  for (int i = 0; i < n; ++i)
    if (r[i].x == x && r[i].y == y) return i;
  return -1;
}

// Erasing a column at the end of a wall that has strength takes that
// strength away: the edit dialog says so.
bool ErasingWeakensAWall(const Document& d, int plan, int s, int x, int y) {
  const Settings& st = d.settings;
  // Openings 1 and 2 count as having strength, except under the one setting ShindanHou 0, Kouhou
  // 1, KaikouMode 0.
  const bool openingsKeepStrength = !(st.ShindanHou == 0 && st.Kouhou == 1 && st.KaikouMode == 0);
  const int n = std::clamp(d.model.Kabe.Count(plan, s), 0, KabeMax);
  const KabeRec* w = d.model.Kabe.Row(plan, s);
  for (int i = 0; i < n; ++i) {
    // Only walls with one end at the column's point are considered.
    if (!((w[i].x1 == x && w[i].y1 == y) || (w[i].x2 == x && w[i].y2 == y))) continue;
    // Opening 0 always has strength. Opening values other than 0, 1 and 2 never count.
    if (w[i].opening == 0) return true;
    if ((w[i].opening == 1 || w[i].opening == 2) && openingsKeepStrength) return true;
  }
  return false;
}

// The result is preset to 1 when erasing would weaken a wall and to 0 otherwise; the change dialog
// shows its warning only for 1. With no edit callback, the preset code reaches the default case
// and nothing changes.
int EditHashira(Document& d, HashiraInput& in, int plan, int s, int i) {
  HashiraRec& h = d.model.Hashira.rec[plan][s][i];
  HashiraEditBlock b;
  b.result = ErasingWeakensAWall(d, plan, s, h.x, h.y) ? 1 : 0;
  b.setsu = h.setsu, b.corner = h.corner, b.species = h.species;
  b.sectionX = h.sectionX, b.sectionY = h.sectionY, b.deterioration = h.deterioration;
  if (in.edit) in.edit(b);
  switch (b.result) {
    // One undo step, then the six editable fields are copied back. Kind and position are never
    // changed here, which is why the dialog asks for erase and re-input to change a column's kind.
    case 5:
      UndoCheckpoint(d);
      h.setsu = b.setsu, h.corner = b.corner, h.species = b.species;
      h.sectionX = b.sectionX, h.sectionY = b.sectionY, h.deterioration = b.deterioration;
      return 1;
    case 2: {
      // Kind and position are copied before Delete, because the records after i move down and h
      // may then name another column.
      const int kind = h.kind, x = h.x, y = h.y;
      UndoCheckpoint(d);
      d.model.Hashira.Delete(plan, s, i);
      // The partner storey's column at the same point is not erased. It is demoted to a plain
      // column (kind 1), so no one-storey through column remains.
      const int p = HashiraPartnerStorey(kind, s);
      if (p >= 0) {
        const int n = std::clamp(d.model.Hashira.Count(plan, p), 0, HashiraMax);
        HashiraRec* r = d.model.Hashira.Row(plan, p);
        for (int k = 0; k < n; ++k)
          if (r[k].x == x && r[k].y == y) r[k].kind = 1;
      }
      return 1;
    }
    default:  // キャンセル, or closed by its close box
      return 1;
  }
}

}  // namespace

// Returns 1 when the pick was handled and 0 when a table was full.
int PlaceHashira(Document& d, HashiraInput& in, int x, int y) {
  const int plan = InputPlan(d), s = InputStorey(d);
  auto& t = d.model.Hashira;
  const int found = FindHashira(d, plan, s, x, y);
  // A pick on an existing column edits it instead of stacking a second column at the same point.
  if (found >= 0) return EditHashira(d, in, plan, s, found);
  if (!HasRoom(t, plan, s)) return 0;
  // The palette is read at each placement, so the new column follows the controls as they are now.
  if (in.readPalette) in.readPalette(in.settings);
  const HashiraInputSettings& st = in.settings;
  int kind = st.kind;
  // A kind whose pair does not include this storey falls back to a plain column. For example, kind
  // 2 at storey 2 would otherwise be paired with storey 0.
  if (kind < 1 || kind > 3 || (kind == 2 && s == 2) || (kind == 3 && s == 0)) kind = 1;
  HashiraRec r{};
  r.x = x, r.y = y, r.kind = kind, r.setsu = st.setsu, r.corner = st.corner;
  r.species = st.species, r.sectionX = st.sectionX, r.sectionY = st.sectionY;
  r.deterioration = st.deterioration;
  // One checkpoint for both storeys of a through column.
  UndoCheckpoint(d);
  const int placed = t.Append(plan, s, r);
  const int p = HashiraPartnerStorey(kind, s);
  if (p < 0) return 1;
  // A column already on the partner storey at this point takes the new kind and keeps its other
  // fields.
  const int partner = FindHashira(d, plan, p, x, y);
  if (partner >= 0) {
    t.rec[plan][p][partner].kind = kind;
    return 1;
  }
  // When the partner storey is full, the new column stays as a plain column and 0 is returned,
  // although the undo step was already taken.
  if (!HasRoom(t, plan, p)) {
    t.rec[plan][s][placed].kind = 1;
    return 0;
  }
  // The partner gets a copy of the same record, with the same kind and fields.
  t.Append(plan, p, r);
  return 1;
}

// Refills the list from the tables, then copies each row's symbol into the view. Column symbols
// take every row; wall symbols take rows 4 and up only.
void FillHardwareList(Document& d, QComboBox* list) {
  FillSetsuList(*list, d.tables);
  for (int row = 0; row < SetsuRows; ++row) {
    const std::u16string_view sym = TextOf(d.tables.SetsuTable[row].symbol);
    CopyText(d.view.HashiraSetsuSymbols[row], sym);
    if (row >= 4) CopyText(d.view.KabeSetsuSymbols[row], sym);
  }
}

namespace {

platform::Pen SolidPen(platform::Color c, int width = 1) {
  platform::Pen p;
  p.color = c;
  p.width = width;
  return p;
}

// A disc of one colour around the column square with margin e.
void Disc(platform::Canvas& c, platform::Color color, int left, int top, int right, int bottom,
          int e) {
  c.SetPen(SolidPen(color));
  c.SetBrush({color, platform::BrushStyle::Solid});
  // The box reaches e past the square on each side, plus 1 pixel up and left and 2 pixels down and
  // right. For example, with e = 8 the box runs from left - 9 to right + 10.
  c.Ellipse(left - e - 1, top - e - 1, right + e + 2, bottom + e + 2);
}

void Label(platform::Canvas& c, const SheetView& v, int x, int y, const char16_t* text,
           platform::Color color = platform::kBlack) {
  c.SetFont(CellFont(v.sizes.columnFont, 0, color));
  c.SetBrushColor(platform::kWhite);
  // A clear brush draws the text without a background box.
  c.SetBrushStyle(platform::BrushStyle::Clear);
  c.TextOut(x, y, std::u16string_view(text));
}

}  // namespace

// Each column is drawn in layers over the last: the strength-flag disc (margin 2r), the
// deterioration disc (1.3r), the corner disc (r), the hardware disc (r/2), then the section
// square. Because the larger discs come first, each shows as a ring around the next.
void DrawHashira(const Document& d, platform::Canvas& c, const SheetView& v) {
  using Rule = SheetView::ColumnLabels;
  const int plan = v.plan, s = v.storey;
  if (plan < 0 || plan >= PlanCount || s < 0 || s >= StoreyCount) return;
  const int n = std::clamp(d.model.Hashira.Count(plan, s), 0, HashiraMax);
  const HashiraRec* rec = d.model.Hashira.Row(plan, s);
  const double sc = v.scale;
  const double half = v.BandHalf();
  const int r = SheetView::Trunc(half);
  const bool snow = JointClassesUseSnow(d);
  const auto& X = d.model.ToorishinnX;
  const auto& Y = d.model.ToorishinnY;
  // The required classes show while the sheet is (or, for a printed
  // figure, the main window was) in column or wall input.
  const int mode = v.columnLabels == Rule::InColumnModes ? v.inputMode : v.windowMode;
  const bool classSymbols = mode == 1 || mode == 2;
  // Under InColumnModes, hardware symbols show only with class symbols and Kaiteiban 1. The
  // Hardware rule always shows them, and any other rule follows ShowHashiraN.
  const bool hardwareSymbols = v.columnLabels == Rule::InColumnModes
                                   ? classSymbols && d.settings.Kaiteiban == 1
                               : v.columnLabels == Rule::Hardware ? true
                                                                  : d.view.ShowHashiraN == 1;
  const int cycle = v.sizes.hardwareColourCycle;
  for (int i = 0; i < n; ++i) {
    const HashiraRec& h = rec[i];
    // Columns whose grid indices fall outside the grid lines are skipped.
    if (h.x < 0 || h.x >= ToorishinnCountX || h.y < 0 || h.y >= ToorishinnCountY) continue;
    const int left = v.X(X[h.x], -r), right = v.X(X[h.x], r);
    const int top = v.Y(Y[h.y], -r), bottom = v.Y(Y[h.y], r);
    const ColumnJointValues jv = ColumnJointValuesOf(d, plan, s, i, snow);

    if (d.results.HashiraResult[plan][s][i].HashiraMinusFlag)
      Disc(c, SheetColors[SC_StrengthFlagDisc], left, top, right, bottom, 2 * r);
    // Value 2, the third radio (なし), draws no disc.
    if (h.deterioration != 2) {
      // Only 劣化 and 部分 have a disc colour (the band colours of the
      // first two frame classes); any other value is out of range.
      const platform::Color col = h.deterioration == 0 || h.deterioration == 1
                                      ? KabeClassColors[h.deterioration]
                                      : OutOfRangeColor;
      c.SetPen(SolidPen(col));
      c.SetBrush({col, platform::BrushStyle::Solid});
      // With r = 10, the box runs from left - 14 to right + 15.
      c.Ellipse(SheetView::Trunc(left - 1.3 * r - 1), SheetView::Trunc(top - 1.3 * r - 1),
                SheetView::Trunc(right + 1.3 * r + 2), SheetView::Trunc(bottom + 1.3 * r + 2));
    }
    if (h.corner != 0) Disc(c, SheetColors[SC_CornerSetDisc], left, top, right, bottom, r);
    // A negative row stays negative under the cycle and so out of the table.
    const int hardwareColour = cycle > 0 && h.setsu >= 0 ? h.setsu % cycle : h.setsu;
    Disc(c, ColorAt(SetsuColors, hardwareColour), left, top, right, bottom, r / 2);

    // The Y list has an extra first row (＝X方向), so Y row j is X row j - 1. For example, sectionX 1
    // and sectionY 3 (≧135mm) give k = 2, the X row for ≧135mm; Y row 0 gives -1 and never wins.
    const int k = std::max(h.sectionX, h.sectionY - 1);
    const platform::Color fill = ColorAt(RatioColorScale, FigureColourClass(d, jv));
    // Section classes 1..5 have their outline colours; a class outside
    // them takes the out-of-range colour.
    const platform::Color section =
        k >= 0 && k <= 5 ? ColorAt(SheetColors, SC_ColumnOutline0 + k) : OutOfRangeColor;
    // Class 0 (＜120mm) gets a black outline 2 pixels wide; the other classes get their section
    // colour at sectionPenWidth.
    c.SetPen(k != 0 ? SolidPen(section, v.sizes.sectionPenWidth) : SolidPen(platform::kBlack, 2));
    c.SetBrush({fill, platform::BrushStyle::Solid});
    c.Rectangle(left, top, right + 2, bottom + 2);

    // Node values are read only inside the node grid; any other point reads 0.
    const int node = h.x < NodeGridSize && h.y < NodeGridSize
                         ? d.results.NodeGrid[plan][s][h.x][h.y]
                         : 0;
    // A negative node value adds an inner square inset by r/2. A value whose magnitude exceeds 255
    // also adds a diagonal cross.
    if (node < 0) {
      c.SetPen(SolidPen(platform::kBlack));
      c.SetBrush({fill, platform::BrushStyle::Solid});
      c.Rectangle(left + r / 2, top + r / 2, right - r / 2 + 2, bottom - r / 2 + 2);
    }
    if (node > 255 || node < -255) {
      c.SetPen(SolidPen(platform::kBlack));
      c.Line(left, top, right, bottom);
      c.Line(left, bottom, right, top);
    }
    if (h.kind == 2 || h.kind == 3) {
      platform::Pen ring = SolidPen(SheetColors[SC_ThroughColumnRing]);
      if (h.kind == 3) ring.style = platform::PenStyle::Dot;
      c.SetPen(ring);
      // The ring's box reaches r past the square, with its start and end given as the same corner
      // point. Kind 3 draws it dotted.
      c.Arc(left - r, top - r, right + r + 1, bottom + r + 1, left - r, top - r, left - r, top - r);
    }

    if (classSymbols) {
      // A negative class draws no symbol. The symbol also needs ShowHashiraN 1 or Kaiteiban 1.
      const int g = FigureRequiredClass(d, jv);
      if (g >= 0 && (d.view.ShowHashiraN == 1 || d.settings.Kaiteiban == 1))
        Label(c, v, right + 4, bottom + 4, JointClassSymbols[g]);
    }
    if (hardwareSymbols) {
      // The hardware symbol sits hardwareDrop * scale below the class symbol and turns red when
      // HardwareClassShort holds.
      const int hw = JointClassOfForce(jv.Ta);
      Label(c, v, right + 4, SheetView::Trunc(bottom + 4 + v.sizes.hardwareDrop * sc),
            JointClassSymbols[hw],
            HardwareClassShort(d, jv) ? platform::ColorRgb(255, 0, 0) : platform::kBlack);
    }
  }

  // Numbers are drawn in a second pass, after every column, so no column shape covers one. Number
  // i + 1 goes on column HashiraOrder[i], and order entries outside 0..n - 1 are skipped.
  if (v.inputMode == 1 || v.columnNumbers) {
    for (int i = 0; i < n; ++i) {
      const int h = d.results.HashiraOrder[plan][s][i];
      if (h < 0 || h >= n) continue;
      const HashiraRec& col = rec[h];
      if (col.x < 0 || col.x >= ToorishinnCountX || col.y < 0 || col.y >= ToorishinnCountY) continue;
      c.SetFont(CellFont(v.sizes.columnFont));
      c.SetBrushColor(platform::kWhite);
      c.SetBrushStyle(platform::BrushStyle::Clear);
      c.TextOut(v.X(X[col.x], -half - v.sizes.numberLeft), v.Y(Y[col.y], -half - v.sizes.numberUp),
                std::string_view(FormatC("%3i", i + 1)));
    }
  }
}

void DrawHashiraOtherStoreys(const Document& d, platform::Canvas& c, const SheetView& v) {
  const int plan = v.plan;
  if (plan < 0 || plan >= PlanCount) return;
  // In input mode 6 only the storey shown is crossed, in black. In every other mode, each other
  // storey is crossed in the other-storey colour.
  const bool kisoMode = v.inputMode == 6;
  c.SetPen(SolidPen(kisoMode ? platform::kBlack : SheetColors[SC_OtherStoreyCross], 2));
  // Half size of each cross; for example, scale 90 gives 10.
  const int b = SheetView::Trunc(v.scale / 9.0);
  for (int s = 0; s < StoreyCount; ++s) {
    if (kisoMode ? s != v.storey : s == v.storey) continue;
    const int n = std::clamp(d.model.Hashira.Count(plan, s), 0, HashiraMax);
    const HashiraRec* rec = d.model.Hashira.Row(plan, s);
    for (int i = 0; i < n; ++i) {
      if (rec[i].x < 0 || rec[i].x >= ToorishinnCountX || rec[i].y < 0 ||
          rec[i].y >= ToorishinnCountY)
        continue;
      const double x = d.model.ToorishinnX[rec[i].x], y = d.model.ToorishinnY[rec[i].y];
      c.Line(v.X(x, -b), v.Y(y, -b), v.X(x, b), v.Y(y, b));
      c.Line(v.X(x, -b), v.Y(y, b), v.X(x, b), v.Y(y, -b));
    }
  }
}

namespace {

QRadioButton* Radio(const char* name, const char* caption, QWidget* parent, QLayout* into) {
  auto* rb = new QRadioButton(QString::fromUtf8(caption), parent);
  rb->setObjectName(QString::fromLatin1(name));
  into->addWidget(rb);
  return rb;
}

QComboBox* List(const char* name, std::initializer_list<const char*> items, QWidget* parent) {
  auto* cb = new QComboBox(parent);
  cb->setObjectName(QString::fromLatin1(name));
  for (const char* it : items) cb->addItem(QString::fromUtf8(it));
  return cb;
}

// The groups both dialogs share, laid out in `row`.
void BuildShared(HashiraControls& c, QWidget* parent, QBoxLayout* row) {
  c.Gdesumi = platform::Named<QGroupBox>("Gdesumi", "出隅判定", parent);
  auto* dl = new QVBoxLayout(c.Gdesumi);
  c.Rdesumi0 = Radio("Rdesumi0", "自動", c.Gdesumi, dl);
  c.Rdesumi1 = Radio("Rdesumi1", "出隅柱", c.Gdesumi, dl);
  c.Rdesumi2 = Radio("Rdesumi2", "一般柱", c.Gdesumi, dl);
  c.Gkanamono = platform::Named<QGroupBox>("Gkanamono", "金物仕様", parent);
  auto* kl = new QVBoxLayout(c.Gkanamono);
  // A list only: no typed text can name a row the table does not have.
  c.Csetsu = List("Csetsu", {"＜3kN", "≧3kN", "告示", "HD", "い", "ろ", "は", "に", "ほ", "へ",
                             "と", "ち", "り", "ぬ", "ぬ+", "U1", "U2", "U3", "U4", "U5", "U6",
                             "U7", "U8", "U9", "U10", "U11", "U12", "U13", "U14", "U15"},
                  c.Gkanamono);
  c.Csetsu->setMaxVisibleItems(15);
  kl->addWidget(c.Csetsu);
  c.Bsetsu = new QPushButton(QString::fromUtf8("金物追加"), c.Gkanamono);
  c.Bsetsu->setObjectName(QStringLiteral("Bsetsu"));
  kl->addWidget(c.Bsetsu);
  // The species and section groups are shared by the palette and the change dialog.
  c.Gzaishu = platform::Named<QGroupBox>("Gzaishu", "材種・断面（方法２のみ必要）", parent);
  auto* zl = new QGridLayout(c.Gzaishu);
  auto* sp = new QHBoxLayout;
  c.Rsugi = Radio("Rsugi", "スギ", c.Gzaishu, sp);
  c.Rhinoki = Radio("Rhinoki", "ヒノキ", c.Gzaishu, sp);
  c.Rkeyaki = Radio("Rkeyaki", "ケヤキ", c.Gzaishu, sp);
  zl->addLayout(sp, 0, 0, 1, 3);
  zl->addWidget(new QLabel(QString::fromUtf8("柱の小径"), c.Gzaishu), 1, 0);
  zl->addWidget(new QLabel(QString::fromUtf8("X方向"), c.Gzaishu), 1, 1);
  c.Cxdanmen = List("Cxdanmen", {"＜120mm", "≧120mm", "≧135mm", "≧150mm", "≧180mm", "≧240mm"},
                    c.Gzaishu);
  zl->addWidget(c.Cxdanmen, 1, 2);
  zl->addWidget(new QLabel(QString::fromUtf8("Y方向"), c.Gzaishu), 2, 1);
  c.Cydanmen = List("Cydanmen",
                    {"＝X方向", "＜120mm", "≧120mm", "≧135mm", "≧150mm", "≧180mm", "≧240mm"},
                    c.Gzaishu);
  zl->addWidget(c.Cydanmen, 2, 2);
  c.Grekka = platform::Named<QGroupBox>("Grekka", "劣化", parent);
  auto* rl = new QVBoxLayout(c.Grekka);
  c.Rzentai = Radio("Rzentai", "劣化", c.Grekka, rl);
  c.Rbubun = Radio("Rbubun", "部分", c.Grekka, rl);
  c.Rnashi = Radio("Rnashi", "なし", c.Grekka, rl);
  for (QGroupBox* g : {c.Gdesumi, c.Gkanamono, c.Gzaishu, c.Grekka}) row->addWidget(g);
}

// The value of a radio group, or `keep` when nothing in it is checked.
int Checked(std::initializer_list<QRadioButton*> radios, int keep) {
  // Returns the position of the first checked button, or keep when none is checked.
  int i = 0;
  for (QRadioButton* rb : radios) {
    if (rb->isChecked()) return i;
    ++i;
  }
  return keep;
}

void Check(std::initializer_list<QRadioButton*> radios, int value) {
  // A value outside the group's range checks nothing and leaves the group as it was. This is why
  // Edit records what each group shows after calling it.
  int i = 0;
  for (QRadioButton* rb : radios) {
    if (i == value) rb->setChecked(true);
    ++i;
  }
}

}  // namespace

TDhashiraDlg::TDhashiraDlg(Document& d, QWidget* owner)
    : ElementPalette(PI_Hashira, "DhashiraDlg", "柱の設定", QSize(477, 100), owner), d_(d) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 2, 4, 2);
  Gshurui = platform::Named<QGroupBox>("Gshurui", "柱の種類", this);
  Gshurui->setToolTip(QString::fromUtf8("柱の種類を選びます。"));
  auto* sl = new QVBoxLayout(Gshurui);
  Rkuda = Radio("Rkuda", "管柱", Gshurui, sl);
  Rtoushi = Radio("Rtoushi", "通し柱(1-2)", Gshurui, sl);
  Rtoushi2 = Radio("Rtoushi2", "通し柱(2-3)", Gshurui, sl);
  row->addWidget(Gshurui);
  BuildShared(c, this, row);
  c.Gkanamono->setToolTip(QString::fromUtf8("金物仕様を指定します。"));
  c.Gdesumi->setToolTip(QString::fromUtf8("出隅柱の判定を指示します。"));
  Rkuda->setChecked(true);
  c.Rdesumi0->setChecked(true);
  c.Rnashi->setChecked(true);

  input_.readPalette = [this](HashiraInputSettings& s) {
    // The kind changes only when one of its radios is checked; otherwise the last stored kind
    // stays.
    if (Rkuda->isChecked()) s.kind = 1;
    if (Rtoushi->isChecked()) s.kind = 2;
    if (Rtoushi2->isChecked()) s.kind = 3;
    s.setsu = SetsuListRow(*c.Csetsu);
    s.corner = Checked({c.Rdesumi0, c.Rdesumi1, c.Rdesumi2}, s.corner);
    s.species = Checked({c.Rsugi, c.Rhinoki, c.Rkeyaki}, s.species);
    // Deterioration likewise keeps its stored value when no radio is checked.
    const int det = Checked({c.Rzentai, c.Rbubun, c.Rnashi}, -1);
    if (det >= 0) s.deterioration = det;
    // A list with no current row (-1) is read as row 0.
    s.sectionX = std::max(0, c.Cxdanmen->currentIndex());
    s.sectionY = std::max(0, c.Cydanmen->currentIndex());
  };
  // After the editor runs, the list and the view's symbol arrays are refilled so they follow the
  // table as it now stands.
  connect(c.Bsetsu, &QPushButton::clicked, this, [this] {
    if (openSetsuEditor) openSetsuEditor();
    FillHardwareList(d_, c.Csetsu);
  });
}

// Both the stored setting and the radio are reset, so the next placement is a plain column even if
// readPalette never runs.
void TDhashiraDlg::ResetKind() {
  input_.settings.kind = 1;
  Rkuda->setChecked(true);
}

void TDhashiraDlg::showEvent(QShowEvent* e) {
  // The list is refilled on every show so it matches the current table.
  FillHardwareList(d_, c.Csetsu);
  ElementPalette::showEvent(e);
}

ThashiraChangeDlg::ThashiraChangeDlg(Document& d, QWidget* parent) : QDialog(parent), d_(d) {
  setObjectName(QStringLiteral("hashiraChangeDlg"));
  setWindowTitle(QString::fromUtf8("柱の変更"));
  auto* col = new QVBoxLayout(this);
  Label1 = new QLabel(QString::fromUtf8("管柱⇔通し柱の変更は、一旦消去し、再入力して下さい。"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  col->addWidget(Label1);
  Lchuui = new QLabel(QString::fromUtf8("消去すると壁の耐力が無くなります。"), this);
  Lchuui->setObjectName(QStringLiteral("Lchuui"));
  Lchuui->setStyleSheet(QStringLiteral("color: red;"));
  col->addWidget(Lchuui);
  auto* row = new QHBoxLayout;
  BuildShared(c, this, row);
  c.Gdesumi->setTitle(QString::fromUtf8("出隅柱"));
  col->addLayout(row);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  OKBtn = new QPushButton(QString::fromUtf8("設定"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QString::fromUtf8("キャンセル"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  Bshoukyo = new QPushButton(QString::fromUtf8("消去"), this);
  Bshoukyo->setObjectName(QStringLiteral("Bshoukyo"));
  for (QPushButton* b : {OKBtn, CancelBtn, Bshoukyo}) buttons->addWidget(b);
  col->addLayout(buttons);

  connect(OKBtn, &QPushButton::clicked, this, [this] {
    HashiraEditBlock& b = *block_;
    b.result = 5;
    auto group = [this](std::initializer_list<QRadioButton*> radios, int shown, int keep) {
      // A group left as Edit showed it keeps the stored value; otherwise it takes the checked
      // index, or keep when nothing is checked.
      return Checked(radios, -1) == shownChecks_[shown] ? keep : Checked(radios, keep);
    };
    b.setsu = c.Csetsu->currentIndex() == shownRows_[0] ? shown_.setsu : SetsuListRow(*c.Csetsu);
    b.corner = group({c.Rdesumi0, c.Rdesumi1, c.Rdesumi2}, 0, shown_.corner);
    b.species = group({c.Rsugi, c.Rhinoki, c.Rkeyaki}, 1, shown_.species);
    // An unchanged control keeps the stored value, even one the control cannot show. For example,
    // a stored sectionX of 7 is shown clamped as row 5, and 7 survives OK if the row is left at 5.
    b.sectionX = c.Cxdanmen->currentIndex() == shownRows_[1]
                     ? shown_.sectionX
                     : std::max(0, c.Cxdanmen->currentIndex());
    b.sectionY = c.Cydanmen->currentIndex() == shownRows_[2]
                     ? shown_.sectionY
                     : std::max(0, c.Cydanmen->currentIndex());
    b.deterioration = group({c.Rzentai, c.Rbubun, c.Rnashi}, 2, shown_.deterioration);
    accept();
  });
  connect(Bshoukyo, &QPushButton::clicked, this, [this] {
    // Result 2 makes EditHashira erase the column and demote any partner.
    block_->result = 2;
    accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &ThashiraChangeDlg::reject);
  connect(c.Bsetsu, &QPushButton::clicked, this, [this] {
    if (openSetsuEditor) openSetsuEditor();
    FillHardwareList(d_, c.Csetsu);
  });
}

void ThashiraChangeDlg::reject() {
  // Cancel, Escape and the close box all end here. Result 9 reaches the default case, which
  // changes nothing.
  if (block_) block_->result = 9;
  QDialog::reject();
}

void ThashiraChangeDlg::Edit(HashiraEditBlock& block) {
  // The block is held only while the dialog runs modally.
  block_ = &block;
  FillHardwareList(d_, c.Csetsu);
  c.Csetsu->setCurrentIndex(std::clamp(block.setsu, 0, SetsuRows - 1));
  Check({c.Rdesumi0, c.Rdesumi1, c.Rdesumi2}, block.corner);
  Check({c.Rsugi, c.Rhinoki, c.Rkeyaki}, block.species);
  Check({c.Rzentai, c.Rbubun, c.Rnashi}, block.deterioration);
  c.Cxdanmen->setCurrentIndex(std::clamp(block.sectionX, 0, 5));
  c.Cydanmen->setCurrentIndex(std::clamp(block.sectionY, 0, 6));
  // The stored values and what the controls show after clamping are both recorded, so OK can tell
  // which controls the user changed.
  shown_ = block;
  shownChecks_[0] = Checked({c.Rdesumi0, c.Rdesumi1, c.Rdesumi2}, -1);
  shownChecks_[1] = Checked({c.Rsugi, c.Rhinoki, c.Rkeyaki}, -1);
  shownChecks_[2] = Checked({c.Rzentai, c.Rbubun, c.Rnashi}, -1);
  shownRows_[0] = c.Csetsu->currentIndex();
  shownRows_[1] = c.Cxdanmen->currentIndex();
  shownRows_[2] = c.Cydanmen->currentIndex();
  // The warning shows only when EditHashira preset result 1, meaning erasing would weaken a wall.
  Lchuui->setVisible(block.result == 1);
  exec();
  // Cleared so that a later reject never writes into a block that is no longer being edited.
  block_ = nullptr;
}

}  // namespace vk
