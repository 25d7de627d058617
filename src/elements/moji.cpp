/*
 * Places, takes back, erases and draws the plan texts of a storey, and builds the chooser and
 * palette that feed them. PlaceMoji works on the input plan and storey: picks matching a stored
 * box take that text back into the current text and delete it, otherwise the chooser's text is
 * made keepable, checked against the orientation-mark rules and appended. MojiInput joins palette
 * and routine: its field writes into current, changed writes current back to the field, and choose
 * runs the chooser modally. DrawMoji centres each text on its box, vertically after "@", or as a
 * north arrow after "*" at the angle MojiNorthAngle reads.
 */
#include "platform/named_controls.h"
#include "elements/moji.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "elements/edit_number.h"
#include "elements/element_input.h"
#include "elements/segment_band.h"
#include "model/colors.h"
#include "model/text.h"
#include "platform/number_text.h"

namespace vk {

std::u16string KeepableMojiText(std::u16string_view text) {
  std::u16string out(text.substr(0, kMojiKeptLength));
  for (char16_t& c : out)
    if (c == u' ') c = u'\u3000';
  return out;
}

namespace {

// Only the first code unit decides; the angle after the "*" plays no part here.
bool IsMark(const char16_t* text) { return text[0] == u'*'; }

// The storey's first orientation mark, or nullptr.
const MojiRec* MarkOf(const Document& d, int plan, int storey) {
  // The stored count is clamped to the row's bounds, so a count outside 0..MojiMax never reads
  // past the row.
  const int n = std::clamp(d.model.Moji.Count(plan, storey), 0, MojiMax);
  const MojiRec* r = d.model.Moji.Row(plan, storey);
  for (int i = 0; i < n; ++i)
    if (IsMark(r[i].text)) return &r[i];
  return nullptr;
}

// First text whose box has the picked x pair and y pair, each in either
// order.
int FindSameBox(const Document& d, int plan, int storey, int x1, int y1, int x2, int y2) {
  const int n = std::clamp(d.model.Moji.Count(plan, storey), 0, MojiMax);
  const MojiRec* r = d.model.Moji.Row(plan, storey);
  for (int i = 0; i < n; ++i) {
    // Matching pairs independently accepts any two opposite corners: a stored box (10,20)-(30,40)
    // is found by picks (30,20)-(10,40) as well as (10,40)-(30,20).
    const bool xs = (r[i].x1 == x1 && r[i].x2 == x2) || (r[i].x1 == x2 && r[i].x2 == x1);
    const bool ys = (r[i].y1 == y1 && r[i].y2 == y2) || (r[i].y1 == y2 && r[i].y2 == y1);
    if (xs && ys) return i;
  }
  return -1;
}

}  // namespace

int PlaceMoji(Document& d, UserInterface& ui, MojiInput& in, int x1, int y1, int x2, int y2) {
  const int plan = InputPlan(d), storey = InputStorey(d);
  auto& t = d.model.Moji;
  const int same = FindSameBox(d, plan, storey, x1, y1, x2, y2);
  // The checkpoint comes before the deletion so an undo restores the text, and the text is copied
  // out before Delete removes its row.
  if (same >= 0) {
    UndoCheckpoint(d);
    in.current = std::u16string(TextOf(t.rec[plan][storey][same].text));
    t.Delete(plan, storey, same);
    if (in.changed) in.changed();
    return 1;
  }
  // A full storey returns 0 before the chooser is shown, leaving the current text unchanged.
  if (!HasRoom(t, plan, storey)) return 0;
  std::u16string text = in.current;
  // Cancelling still counts as handled (1), though nothing is placed and current keeps its earlier
  // value.
  if (in.choose && !in.choose(text)) return 1;
  // The chosen text becomes current even when a mark check below then refuses it.
  in.current = KeepableMojiText(text);
  if (in.changed) in.changed();
  MojiRec r{};
  r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
  CopyText(r.text, in.current);
  if (IsMark(r.text)) {
    // A second mark on one storey is refused whatever its angle.
    if (MarkOf(d, plan, storey)) {
      ui.Message(kMojiMarkCaption, kMojiOneMarkText, MsgIcon::Error, MsgButtons::Ok);
      return 0;
    }
    // North is one direction: the first and second storeys must agree, and
    // a third storey agrees with the second.
    const int partner = storey == 2 ? 1 : 1 - storey;
    const MojiRec* other = MarkOf(d, plan, partner);
    // The whole texts are compared, not their angles, so "*90" and "*090" count as different.
    if (other && TextOf(other->text) != TextOf(r.text)) {
      ui.Message(kMojiMarkCaption, kMojiOtherMarkText, MsgIcon::Error, MsgButtons::Ok);
      return 0;
    }
  }
  AppendElement(d, t, plan, storey, r);
  return 1;
}

bool ClearAllMoji(Document& d, UserInterface& ui) {
  if (ui.Message(kMojiClearCaption, kMojiClearText, MsgIcon::Information, MsgButtons::YesNo) !=
      MsgAnswer::Yes)
    return false;
  UndoCheckpoint(d);
  // Only the count is reset; rows beyond it are no longer read, drawn or matched.
  d.model.Moji.count[InputPlan(d)][InputStorey(d)] = 0;
  d.view.DataModified = 1;
  return true;
}

void DrawMoji(const Document& d, platform::Canvas& c, const SheetView& v) {
  const double s = v.scale;
  ForEachSegment(d, v, d.model.Moji, [&](const MojiRec& rec, platform::Point p1,
                                         platform::Point p2) {
    const int mx = (p1.x + p2.x) / 2, my = (p1.y + p2.y) / 2;
    // Mode 5 is the text mode, the only one that shows each text's pick box.
    if (v.inputMode == 5) {
      platform::Pen dotted;
      dotted.color = SheetColors[SC_MarkerLine];
      dotted.style = platform::PenStyle::Dot;
      c.SetPen(dotted);
      // The closed box and both diagonals mark the centre; a single-point box, which has no
      // visible box, also gets a circle of radius scale/4.
      const platform::Point box[5] = {
          {p1.x, p1.y}, {p1.x, p2.y}, {p2.x, p2.y}, {p2.x, p1.y}, {p1.x, p1.y}};
      c.Polyline(box);
      c.Line(p1.x, p1.y, p2.x, p2.y);
      c.Line(p1.x, p2.y, p2.x, p1.y);
      if (rec.x1 == rec.x2 && rec.y1 == rec.y2) {
        const int rad = SheetView::Trunc(s / 4);
        c.SetBrushStyle(platform::BrushStyle::Clear);
        c.Ellipse(mx - rad, my - rad, mx + rad, my + rad);
      }
    }
    platform::Font f = CellFont(v.sizes.textFont);
    std::u16string_view text = TextOf(rec.text);
    if (!text.empty() && text[0] == u'*') {
      const double deg = MojiNorthAngle(text);
      // The mark's circle has radius half the scale around the box centre.
      const double R = s / 2;
      const double a = deg * std::numbers::pi / 180;
      // Angle 0 points up and angles turn anticlockwise on screen: "*90" puts the tip at the left,
      // at (mx - R, my).
      const auto at = [&](double th) {
        return platform::Point{SheetView::Trunc(mx - std::sin(th) * R),
                               SheetView::Trunc(my - std::cos(th) * R)};
      };
      platform::Pen pen;
      pen.width = 2;
      c.SetPen(pen);
      c.SetBrushStyle(platform::BrushStyle::Clear);
      c.Ellipse(SheetView::Trunc(mx - R), SheetView::Trunc(my - R), SheetView::Trunc(mx + R),
                SheetView::Trunc(my + R));
      const double turn = 160 * std::numbers::pi / 180;
      // The tip and two base corners 160° either side of it, closed back to the tip, form the
      // arrow head.
      const platform::Point arrow[4] = {at(a), at(a - turn), at(a + turn), at(a)};
      c.Polyline(arrow);
      c.SetFont(f);
      const int w = c.TextWidth(std::string_view("北")) / 2;
      // "北" sits 1.4 R out along the arrow's direction, centred by half its width and raised by
      // northRaise.
      c.TextOut(SheetView::Trunc(mx - w - 1.4 * R * std::sin(a)),
                SheetView::Trunc(my - v.sizes.northRaise - 1.4 * R * std::cos(a)),
                std::string_view("北"));
      return;
    }
    // The "@" is dropped before measuring, so it neither shows nor widens the centring.
    const bool vertical = !text.empty() && text[0] == u'@';
    if (vertical) {
      text.remove_prefix(1);
      f.face = platform::kGothicVertical;
      f.escapement = -900;
    }
    c.SetFont(f);
    c.SetBrushStyle(platform::BrushStyle::Clear);
    const int w = c.TextWidth(text) / 2;
    // Vertical text is centred along y by half its width and shifted right; horizontal text is
    // centred along x and raised.
    if (vertical) {
      c.TextOut(SheetView::Trunc(mx + v.sizes.verticalShift), my - w, text);
    } else {
      c.TextOut(mx - w, SheetView::Trunc(my - v.sizes.textRaise), text);
    }
  });
}

int MojiNorthAngle(std::u16string_view text) {
  if (text.empty() || text[0] != u'*') return 0;
  const std::string angle = Utf8FromU16(text.substr(1));
  const TypedNumber n = ReadTypedNumber(angle);
  // A mark a file holds with more after its number ("*90abc", which the
  // chooser now refuses) draws as it always did, at its leading number.
  if (n.kind != TypedKind::Number) return ParseIntLenient(HalfWidthNumberText(angle));
  // The clamp keeps the conversion in int range: "*-45.7" gives -45, and a huge value such as
  // "*1e20" gives 2147483647.
  return static_cast<int>(std::clamp(std::trunc(n.value), -2147483647.0, 2147483647.0));
}

TDmojiChangeDlg::TDmojiChangeDlg(QWidget* parent, UserInterface* ui)
    : QDialog(parent), ui_(ui ? *ui : silent_) {
  setObjectName(QStringLiteral("DmojiChangeDlg"));
  setWindowTitle(QString::fromUtf8("文字の変更"));
  auto* col = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QString::fromUtf8("入力文字 ＝"), this));
  name = new QComboBox(this);
  name->setObjectName(QStringLiteral("name"));
  platform::MakeEditableList(*name);
  name->setMaxVisibleItems(20);
  name->setMinimumContentsLength(16);
  // The leading empty item and the "@" and "*" entries show the plain, vertical and mark forms the
  // hints describe.
  for (const char* item :
       {"", "居間", "台所", "食堂", "ＬＤＫ", "ＤＫ", "玄関", "ホール", "廊下", "和室", "和８",
        "和６", "和4.5", "洋室", "洋８", "洋６", "洋4.5", "洗面", "浴室", "納戸", "便所", "@便所",
        "押入", "@押入", "物入", "@物入", "タンス", "@タンス", "クローゼット", "階段←", "→階段",
        "@階段←", "@→階段", "*0", "*90", "*180", "*270"})
    name->addItem(QString::fromUtf8(item));
  // What the data file keeps.
  name->lineEdit()->setMaxLength(kMojiKeptLength);
  row->addWidget(name);
  col->addLayout(row);
  col->addWidget(new QLabel(QString::fromUtf8("最初に@ (半角) を付けると縦書きになります。"), this));
  col->addWidget(new QLabel(QString::fromUtf8("最初に * (半角) を付けると方位記号になります。"), this));
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QString::fromUtf8("キャンセル"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  col->addLayout(platform::ButtonRow({OKBtn, CancelBtn}));
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    // An orientation mark holds its angle: a number, or nothing (0).
    const QString t = this->name->currentText();
    // Only an angle read as NotANumber is refused; the chooser stays open with the typed text for
    // correction.
    if (t.startsWith(QLatin1Char('*')) &&
        platform::ReadTyped(t.mid(1)).kind == TypedKind::NotANumber) {
      platform::RefuseTypedText(ui_, "方位記号の角度", this->name);
      return;
    }
    accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TDmojiDlg::TDmojiDlg(Document& d, UserInterface& ui, QWidget* owner)
    : ElementPalette(PI_Moji, "DmojiDlg", "文字の入力", QSize(411, 64), owner), d_(d), ui_(ui) {
  // The three hints down the left, the clear button and the current text
  // beside them: the palette keeps its design height.
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setVerticalSpacing(1);
  grid->addWidget(new QLabel(QString::fromUtf8("入力：位置を２点指示（同一点でも可）"), this), 0, 0);
  Ballclear = new QPushButton(QString::fromUtf8("この階の文字を全消去"), this);
  Ballclear->setObjectName(QStringLiteral("Ballclear"));
  grid->addWidget(Ballclear, 0, 1, Qt::AlignRight);
  grid->addWidget(new QLabel(QString::fromUtf8("削除：文字を２点指示（訂正は再入力）"), this), 1, 0);
  grid->addWidget(
      new QLabel(QString::fromUtf8("文字の位置は四角の点線で表示（同一点の場合は円）"), this), 2, 0);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QString::fromUtf8("現在の文字 ＝ "), this));
  name = new QLineEdit(this);
  name->setObjectName(QStringLiteral("name"));
  name->setMaxLength(kMojiKeptLength);
  row->addWidget(name);
  grid->addLayout(row, 1, 1, 2, 1);

  // The chooser is a child window of the palette, so Compact leaves its layouts alone.
  chooser_ = new TDmojiChangeDlg(this, &ui_);
  // Comparing first avoids a needless setText, whose textChanged would write the field back into
  // current.
  input_.changed = [this] {
    const QString t = QString::fromStdU16String(input_.current);
    if (name->text() != t) name->setText(t);
  };
  // The chooser opens on the current text; on OK the combo's text replaces it, and PlaceMoji then
  // makes it keepable.
  input_.choose = [this](std::u16string& text) {
    chooser_->name->setEditText(QString::fromStdU16String(text));
    if (chooser_->exec() != QDialog::Accepted) return false;
    text = chooser_->name->currentText().toStdU16String();
    return true;
  };
  connect(name, &QLineEdit::textChanged, this,
          [this](const QString& t) { input_.current = KeepableMojiText(t.toStdU16String()); });
  connect(Ballclear, &QPushButton::clicked, this, [this] {
    // onCleared runs only when the question was answered Yes and the storey was erased.
    if (ClearAllMoji(d_, ui_) && onCleared) onCleared();
  });
}

}  // namespace vk
