/*
 * Places foundation segments on the ground storey, draws them on a sheet, and provides the palette
 * that picks the kind for the next segment. The palette's radios write d.view.KisoKind, and
 * PlaceKiso reads it to fill each new row. DrawKiso paints up to two layers per kind: bands under
 * bearing walls in the class the results gave them, and the entered segments, both as coloured
 * bands with optional labels.
 */
#include "elements/kiso.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "elements/element_input.h"
#include "model/colors.h"

#include <cmath>

namespace vk {

// Returns 0 for a click without a drag or for any storey but 0 (after an error message); otherwise
// it returns PlaceOrErase's result, with a filter that accepts every row and a new row built from
// the drag ends and the current KisoKind.
int PlaceKiso(Document& d, UserInterface& ui, int x1, int y1, int x2, int y2) {
  if (x1 == x2 && y1 == y2) return 0;
  if (d.view.EditStorey != 0) {
    ui.Message(kKisoStoreyCaption, kKisoStoreyText, MsgIcon::Error, MsgButtons::Ok);
    return 0;
  }
  return PlaceOrErase(
      d, d.model.Kiso, x1, y1, x2, y2, [] { return true; },
      [&] {
        KisoRec r{};
        r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
        r.kind = d.view.KisoKind;
        return r;
      });
}

void DrawKiso(const Document& d, platform::Canvas& c, const SheetView& v) {
  static const char* const kNames[3] = {"基礎Ⅰ", "基礎Ⅱ", "基礎Ⅲ"};
  static const char* const kClasses[3] = {"K1", "K2", "K3"};
  using Labels = SheetView::KisoLabels;
  const int plan = v.plan, storey = v.storey;
  if (plan < 0 || plan >= PlanCount || storey < 0 || storey >= StoreyCount) return;
  // The count is clamped so a bad count never reads more than KisoMax rows.
  const int n = std::clamp(d.model.Kiso.Count(plan, storey), 0, KisoMax);
  const KisoRec* r = d.model.Kiso.Row(plan, storey);
  const double w = v.SymbolSize();
  // A positive kisoReach is scaled by v.scale; otherwise the reach is twice the symbol size, e.g.
  // symbol size 6 gives 12.
  const double reach = v.sizes.kisoReach > 0 ? v.sizes.kisoReach * v.scale : 2 * w;
  // The label's unit across the segment: the sheet's symbol size, or the
  // page millimetre a figure gives its offset in.
  const bool sheetLabels = v.kisoLabels == Labels::InKisoMode;
  const double labelUnit = sheetLabels ? w : std::fabs(v.sizes.kisoLabelOffset);
  SegmentLabelStyle style;
  style.cell = v.sizes.kisoFont;
  // Only figure labels take a side: an offset of -3 gives a unit of 3 and a side of -1.
  if (!sheetLabels) style.across = v.sizes.kisoLabelOffset < 0 ? -1 : 1;
  const auto label = [&](int kind) -> std::string_view {
    // Kinds outside 0..2 get an empty label, which also keeps the name tables in range.
    if (kind < 0 || kind > 2) return "";
    switch (v.kisoLabels) {
      // Names show only while v.inputMode is 6; an empty label is never drawn.
      case Labels::InKisoMode: return v.inputMode == 6 ? kNames[kind] : "";
      case Labels::Classes: return kClasses[kind];
      case Labels::None: return "";
    }
    return "";
  };
  // Kinds run from 2 down to 0, so kind 0 is painted last and lies on top where bands overlap.
  for (int kind = 2; kind >= 0; --kind) {
    if (v.kisoUnderWalls) {
      // Under each wall that bears, in the class the calculation gave it.
      const int nk = std::clamp(d.model.Kabe.Count(plan, storey), 0, KabeMax);
      const KabeRec* k = d.model.Kabe.Row(plan, storey);
      for (int i = 0; i < nk; ++i) {
        const KabePropRec& p = d.results.KabeProp[plan][storey][i][0];
        platform::Point p1, p2;
        // Skips walls of another class, walls with no bearing in X or Y, and walls whose ends have
        // no pixel.
        if (p.KisoClassKabe != kind || (p.TairyokuX == 0 && p.TairyokuY == 0) ||
            !GridPointPixel(d, v, k[i].x1, k[i].y1, p1) || !GridPointPixel(d, v, k[i].x2, k[i].y2, p2))
          continue;
        // A clear pen fills the band without an outline.
        platform::Pen none;
        none.style = platform::PenStyle::Clear;
        c.SetPen(none);
        const platform::Color col = ColorAt(KisoColors, kind);
        c.SetBrush({col, platform::BrushStyle::Solid});
        c.Polygon(SegmentBandOf(p1.x, p1.y, p2.x, p2.y, reach).corner);
        const std::string_view text = label(kind);
        if (!text.empty()) DrawSegmentLabel(c, p1.x, p1.y, p2.x, p2.y, labelUnit, text, style);
      }
    }
    if (!v.kisoEntered) continue;
    for (int i = 0; i < n; ++i) {
      const KisoRec& k = r[i];
      platform::Point p1, p2;
      if (k.kind != kind || !GridPointPixel(d, v, k.x1, k.y1, p1) ||
          !GridPointPixel(d, v, k.x2, k.y2, p2))
        continue;
      SegmentLabelStyle entered = style;
      entered.opaque = !sheetLabels;
      // Adding kisoEnteredColour to the kind lets entered segments take other colours than wall
      // bands of the same kind.
      DrawSegmentBand(c, p1, p2, ColorAt(KisoColors, kind + v.kisoEnteredColour), reach,
                      labelUnit, label(kind), entered);
    }
  }
}

TDkisoDlg::TDkisoDlg(Document& d, QWidget* owner)
    : ElementPalette(PI_Kiso, "DkisoDlg", "基礎の設定", QSize(198, 55), owner), d_(d) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 2, 4, 4);
  GroupBox2 = new QGroupBox(QString::fromUtf8("基礎仕様"), this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  auto* row = new QHBoxLayout(GroupBox2);
  row->setContentsMargins(6, 2, 6, 2);
  const char* names[3] = {"Rkiso1", "Rkiso2", "Rkiso3"};
  const char* captions[3] = {"基礎Ⅰ", "基礎Ⅱ", "基礎Ⅲ"};
  QRadioButton** radios[3] = {&Rkiso1, &Rkiso2, &Rkiso3};
  for (int k = 0; k < 3; ++k) {
    auto* rb = new QRadioButton(QString::fromUtf8(captions[k]), GroupBox2);
    rb->setObjectName(QString::fromLatin1(names[k]));
    row->addWidget(rb);
    *radios[k] = rb;
    // Only the radio being switched on writes, so the one switching off cannot overwrite the kind.
    connect(rb, &QRadioButton::toggled, this, [this, k](bool on) {
      if (on) d_.view.KisoKind = k;
    });
  }
  outer->addWidget(GroupBox2);
}

void TDkisoDlg::showEvent(QShowEvent* e) {
  // Any stored kind other than 0 or 1 checks Rkiso3.
  const int k = d_.view.KisoKind;
  (k == 0 ? Rkiso1 : k == 1 ? Rkiso2 : Rkiso3)->setChecked(true);
  ElementPalette::showEvent(e);
}

}  // namespace vk
