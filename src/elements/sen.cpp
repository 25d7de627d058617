/*
 * Places, draws and sets up free lines, which are kept in d.model.Sen for each plan and storey.
 * PlaceSen works as a toggle: picking the ends of an existing line erases it, and otherwise it
 * appends a record built from the view state's kind, colour and offsets. It may first open the
 * offset dialog and ask for confirmation. The offset dialog and the palette share that view state,
 * writing SenOffset, SenKeepOffset, SenStyle, SenColor and SenAskOffset as soon as their controls
 * change. DrawSen draws each record between its node pixels, with the offsets scaled into device
 * units.
 */
#include "platform/named_controls.h"
#include "elements/sen.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "elements/edit_number.h"
#include "elements/element_input.h"
#include "elements/segment_band.h"
#include "model/colors.h"
#include "platform/number_text.h"
#include "platform/qt_canvas.h"

namespace vk {

int PlaceSen(Document& d, UserInterface& ui, const std::function<bool()>& askOffsets, int x1,
             int y1, int x2, int y2) {
  // Equal picks make no line; 0 reports the input as not handled.
  if (x1 == x2 && y1 == y2) return 0;
  const int plan = InputPlan(d), storey = InputStorey(d);
  auto& t = d.model.Sen;
  // An existing line on the same ends turns the pick into an erase.
  const int same = FindSamePoints(t, plan, storey, x1, y1, x2, y2);
  if (same >= 0) {
    EraseElement(d, t, plan, storey, same);
    return 1;
  }
  // When the table is full nothing is appended.
  if (!HasRoom(t, plan, storey)) return 0;
  ViewState& v = d.view;
  // A cancelled dialog ends the input with nothing appended, but the offsets keep what the dialog
  // already wrote into them.
  if (v.SenAskOffset == 1 && askOffsets && !askOffsets()) return 1;
  bool far = false;
  // Offsets are in metres. One beyond ±1, such as {0, -1.2, 0, 0}, asks first, and answering No
  // returns 0.
  for (double o : v.SenOffset) far = far || o < -1 || o > 1;
  if (far && ui.Message(kSenOffsetCaption, kSenOffsetText, MsgIcon::Question,
                        MsgButtons::YesNo) != MsgAnswer::Yes)
    return 0;
  SenRec r{};
  r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
  // The Ｙ offsets are stored already negated by the dialog, so they are copied as they are.
  r.dx1 = v.SenOffset[0], r.dy1 = v.SenOffset[1], r.dx2 = v.SenOffset[2], r.dy2 = v.SenOffset[3];
  r.style = v.SenStyle;
  r.color = v.SenColor;
  AppendElement(d, t, plan, storey, r);
  // Unless kept, all four offsets are cleared, so the next line starts on the nodes.
  if (v.SenKeepOffset == 0)
    for (double& o : v.SenOffset) o = 0;
  return 1;
}

// Kind 0, and any kind outside 1..5, gets the plain default pen.
platform::Pen SenPen(int kind, platform::Color color) {
  platform::Pen p;
  p.color = color;
  switch (kind) {
    case 1: p.width = 3; break;
    case 2: p.style = platform::PenStyle::Dot; break;
    case 3: p.style = platform::PenStyle::Dash; break;
    case 4: p.style = platform::PenStyle::DashDot; break;
    case 5: p.style = platform::PenStyle::DashDotDot; break;
    default: break;
  }
  return p;
}

void DrawSen(const Document& d, platform::Canvas& c, const SheetView& v) {
  const double s = v.scale;
  ForEachSegment(d, v, d.model.Sen, [&](const SenRec& r, platform::Point p1, platform::Point p2) {
    // Mode 7 draws the dotted base line first, so the offset line lies over it.
    if (v.inputMode == 7) {
      platform::Pen dotted;
      dotted.color = SheetColors[SC_MarkerLine];
      dotted.style = platform::PenStyle::Dot;
      c.SetPen(dotted);
      c.Line(p1.x, p1.y, p2.x, p2.y);
    }
    platform::Pen pen = SenPen(r.style, r.color);
    // On the sheet and in figures, the view's thickLineWidth replaces SenPen's width of 3 for kind
    // 1.
    if (r.style == 1) pen.width = std::max(1, v.sizes.thickLineWidth);
    c.SetPen(pen);
    // Offsets are scaled before truncation; at scale 53 an offset of 0.303 adds 16 pixels.
    c.Line(SheetView::Trunc(p1.x + r.dx1 * s), SheetView::Trunc(p1.y + r.dy1 * s),
           SheetView::Trunc(p2.x + r.dx2 * s), SheetView::Trunc(p2.y + r.dy2 * s));
  });
}

namespace {

QComboBox* OffsetCombo(const char* name, QWidget* parent) {
  auto* cb = new QComboBox(parent);
  cb->setObjectName(QString::fromLatin1(name));
  platform::MakeEditableList(*cb);
  for (const char* v : {"0.754", "0.607", "0.455", "0.303", "0.156", "0", "-0.156", "-0.303",
                        "-0.455", "-0.607", "-0.754"})
    cb->addItem(QString::fromLatin1(v));
  // Eleven visible rows show every preset without scrolling.
  cb->setMaxVisibleItems(11);
  cb->setEditText(QStringLiteral("0"));
  cb->setMinimumContentsLength(7);
  return cb;
}

QLabel* Text(const char* caption, QWidget* parent) {
  return new QLabel(QString::fromUtf8(caption), parent);
}

}  // namespace

TDsenoffDlg::TDsenoffDlg(Document& d, QWidget* parent, UserInterface* ui)
    : QDialog(parent), d_(d), ui_(ui ? *ui : silent_) {
  setObjectName(QStringLiteral("DsenoffDlg"));
  setWindowTitle(QString::fromUtf8("自由線　位置の調整"));
  auto* grid = new QGridLayout(this);
  grid->addWidget(Text("１点目オフセット", this), 0, 0, 1, 2);
  grid->addWidget(Text("２点目オフセット", this), 0, 2, 1, 2);
  Cox1 = OffsetCombo("Cox1", this);
  Coy1 = OffsetCombo("Coy1", this);
  Cox2 = OffsetCombo("Cox2", this);
  Coy2 = OffsetCombo("Coy2", this);
  grid->addWidget(Text("Ｘ座標 ：", this), 1, 0);
  grid->addWidget(Cox1, 1, 1);
  grid->addWidget(Text("Ｘ座標 ：", this), 1, 2);
  grid->addWidget(Cox2, 1, 3);
  grid->addWidget(Text("Ｙ座標 ：", this), 2, 0);
  grid->addWidget(Coy1, 2, 1);
  grid->addWidget(Text("Ｙ座標 ：", this), 2, 2);
  grid->addWidget(Coy2, 2, 3);
  auto* reminder = Text("オフセット値を忘れないように！（編集時に必要）", this);
  reminder->setStyleSheet(QStringLiteral("color: red;"));
  grid->addWidget(reminder, 3, 0, 1, 4);
  Coffflag = new QCheckBox(QString::fromUtf8("オフセット値を残す。"), this);
  Coffflag->setObjectName(QStringLiteral("Coffflag"));
  grid->addWidget(Coffflag, 4, 0, 1, 4);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QString::fromUtf8("キャンセル"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  grid->addLayout(platform::ButtonRow({OKBtn, CancelBtn}), 5, 0, 1, 4);
  // OK takes the offsets: a text that is not a number keeps the dialog
  // open.
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    // A Ｙ offset is kept negated: what it keeps as typed is turned too.
    constexpr KeptRange kY{-kElementValueMax, -kElementValueMin};
    if (TypedFieldsRead(ui_, {{Cox1, "１点目オフセットのＸ座標", kKeptElementValue},
                              {Coy1, "１点目オフセットのＹ座標", kY},
                              {Cox2, "２点目オフセットのＸ座標", kKeptElementValue},
                              {Coy2, "２点目オフセットのＹ座標", kY}}))
      accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  // No working copy: each change goes into the offsets at once; a Ｙ value
  // is stored negated, as the sheet's y grows downwards. A text that is
  // not (yet) a number keeps the last value.
  const auto bind = [this](QComboBox* cb, int index, double sign) {
    connect(cb, &QComboBox::currentTextChanged, this, [this, index, sign](const QString& t) {
      // Refresh's setEditText fires currentTextChanged; the guard keeps its three-decimal texts
      // out of the offsets.
      if (refreshing_) return;
      if (const TypedNumber n = platform::ReadTyped(t); n.kind != TypedKind::NotANumber)
        d_.view.SenOffset[index] = n.value == 0 ? 0.0 : sign * n.value;
    });
  };
  bind(Cox1, 0, 1);
  bind(Coy1, 1, -1);
  bind(Cox2, 2, 1);
  bind(Coy2, 3, -1);
  // The keep flag follows the box at once, not only on OK.
  connect(Coffflag, &QCheckBox::toggled, this, [this](bool on) { d_.view.SenKeepOffset = on; });
}

void TDsenoffDlg::Refresh() {
  refreshing_ = true;
  const double* o = d_.view.SenOffset;
  // A Ｙ offset shows as typed: a stored 0 is no "-0.000".
  Cox1->setEditText(EditNumberText("%7.3f", o[0]));
  Coy1->setEditText(EditNumberText("%7.3f", -o[1]));
  Cox2->setEditText(EditNumberText("%7.3f", o[2]));
  Coy2->setEditText(EditNumberText("%7.3f", -o[3]));
  Coffflag->setChecked(d_.view.SenKeepOffset != 0);
  refreshing_ = false;
}

void TDsenoffDlg::showEvent(QShowEvent* e) {
  // Each showing reloads the offsets, which may have been cleared since the last one.
  Refresh();
  QDialog::showEvent(e);
}

TDsenDlg::TDsenDlg(Document& d, QWidget* owner)
    : ElementPalette(PI_Sen, "DsenDlg", "自由線の設定", QSize(371, 32), owner), d_(d) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 2, 4, 2);
  row->addWidget(Text("線の種類", this));
  Cshurui = new QComboBox(this);
  Cshurui->setObjectName(QStringLiteral("Cshurui"));
  for (const char* k : {"細線", "太線", "点線", "鎖線", "１点鎖線", "２点鎖線"})
    Cshurui->addItem(QString::fromUtf8(k));
  row->addWidget(Cshurui);
  sencolor = new QLabel(this);
  sencolor->setObjectName(QStringLiteral("sencolor"));
  sencolor->setFixedSize(24, 18);
  sencolor->setAutoFillBackground(true);
  sencolor->setFrameStyle(QFrame::Box | QFrame::Plain);
  row->addWidget(sencolor);
  Bcolor = new QPushButton(QString::fromUtf8("色変更"), this);
  Bcolor->setObjectName(QStringLiteral("Bcolor"));
  row->addWidget(Bcolor);
  Csenoff = new QCheckBox(QString::fromUtf8("オフセット"), this);
  Csenoff->setObjectName(QStringLiteral("Csenoff"));
  row->addWidget(Csenoff);

  // The default chooser treats an invalid colour as a cancel and keeps only red, green and blue.
  chooseColor = [this](platform::Color& color) {
    const QColor c = QColorDialog::getColor(platform::QtColorOf(color), this);
    if (!c.isValid()) return false;
    color = platform::ColorRgb(c.red(), c.green(), c.blue());
    return true;
  };
  connect(Cshurui, &QComboBox::currentIndexChanged, this, [this](int i) {
    // Index -1, which an emptied combo reports, is ignored.
    if (i >= 0) d_.view.SenStyle = i;
  });
  connect(Bcolor, &QPushButton::clicked, this, [this] {
    platform::Color c = d_.view.SenColor;
    if (chooseColor && chooseColor(c)) {
      d_.view.SenColor = c;
      ShowSwatch();
    }
  });
  // A value of 1 makes PlaceSen open the offset dialog before appending.
  connect(Csenoff, &QCheckBox::toggled, this, [this](bool on) { d_.view.SenAskOffset = on ? 1 : 0; });
}

void TDsenDlg::ShowSwatch() {
  QPalette pal = sencolor->palette();
  pal.setColor(QPalette::Window, platform::QtColorOf(d_.view.SenColor));
  sencolor->setPalette(pal);
}

void TDsenDlg::showEvent(QShowEvent* e) {
  // A stored kind outside the six entries shows as the nearest end of the list.
  Cshurui->setCurrentIndex(std::clamp(d_.view.SenStyle, 0, 5));
  ShowSwatch();
  ElementPalette::showEvent(e);
}

}  // namespace vk
