#include "elements/kiso.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

#include "elements/element_input.h"
#include "model/colors.h"

namespace vk {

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

namespace {

// Direction of a segment in pixels; equal ends count as horizontal.
void UnitAlong(double dx, double dy, double& tx, double& ty) {
  const double len = std::sqrt(dx * dx + dy * dy);
  if (!(len > 0)) {
    tx = 1, ty = 0;
    return;
  }
  tx = dx / len, ty = dy / len;
}

}  // namespace

KisoBand KisoBandOf(double x1, double y1, double x2, double y2, double w) {
  double tx, ty;
  UnitAlong(x2 - x1, y2 - y1, tx, ty);
  const double nx = -ty, ny = tx;
  const double e = 2 * w;
  const double pts[4][2] = {{x1 - e * tx + e * nx, y1 - e * ty + e * ny},
                            {x2 + e * tx + e * nx, y2 + e * ty + e * ny},
                            {x2 + e * tx - e * nx, y2 + e * ty - e * ny},
                            {x1 - e * tx - e * nx, y1 - e * ty - e * ny}};
  KisoBand b;
  for (int i = 0; i < 4; ++i)
    b.corner[i] = {SheetView::Trunc(pts[i][0] + 1), SheetView::Trunc(pts[i][1] + 1)};
  return b;
}

void DrawSegmentLabel(platform::Canvas& c, int px1, int py1, int px2, int py2, double w,
                      std::string_view text) {
  const int dx = px2 - px1, dy = py2 - py1;
  double theta = 0;
  if (dx == 0 && dy != 0) {
    theta = -3.141592654 / 2;
  } else if (dy != 0) {
    theta = std::atan(static_cast<double>(dy) / dx);
  }
  platform::Font f = c.font();
  f.face = platform::kGothic;
  f.height = 12;
  f.width = 6;
  f.bold = f.italic = f.underline = false;
  f.escapement = static_cast<int>(-theta * 180 / 3.141592654 * 10);
  f.color = platform::kBlack;
  c.SetFont(f);
  c.SetBrushStyle(platform::BrushStyle::Clear);
  double ny = w * std::fabs(std::cos(theta));
  double nx = w * std::fabs(std::sin(theta));
  // Towards the lower side: a segment running down-right or up-left has
  // its lower side to the left.
  if ((dx > 0 && dy > 0) || (dx < 0 && dy < 0)) nx = -nx;
  const int mx = (px1 + px2) / 2, my = (py1 + py2) / 2;
  const int rx = SheetView::Trunc(mx + 2.5 * nx), ry = SheetView::Trunc(my + 2.5 * ny);
  const int h = c.TextWidth(text) / 2;
  if (!(w > 0)) return;
  c.TextOut(rx - SheetView::Trunc(h * ny / w), ry + SheetView::Trunc(h * nx / w), text);
}

void DrawKiso(const Document& d, platform::Canvas& c, const SheetView& v) {
  static const char* const kLabels[3] = {"基礎Ⅰ", "基礎Ⅱ", "基礎Ⅲ"};
  const int plan = v.plan, storey = v.storey;
  if (plan < 0 || plan >= PlanCount || storey < 0 || storey >= StoreyCount) return;
  const int n = std::clamp(d.model.Kiso.Count(plan, storey), 0, KisoMax);
  const KisoRec* r = d.model.Kiso.Row(plan, storey);
  const double w = v.SymbolSize();
  const auto& gx = d.model.ToorishinnX;
  const auto& gy = d.model.ToorishinnY;
  for (int kind = 2; kind >= 0; --kind) {
    for (int i = 0; i < n; ++i) {
      const KisoRec& k = r[i];
      if (k.kind != kind) continue;
      if (k.x1 < 0 || k.x1 >= ToorishinnCountX || k.x2 < 0 || k.x2 >= ToorishinnCountX ||
          k.y1 < 0 || k.y1 >= ToorishinnCountY || k.y2 < 0 || k.y2 >= ToorishinnCountY)
        continue;
      const int px1 = v.X(gx[k.x1]), py1 = v.Y(gy[k.y1]);
      const int px2 = v.X(gx[k.x2]), py2 = v.Y(gy[k.y2]);
      platform::Pen pen;
      pen.color = ColorAt(KisoColors, kind);
      c.SetPen(pen);
      c.SetBrush({ColorAt(KisoColors, kind), platform::BrushStyle::Solid});
      const KisoBand band = KisoBandOf(px1, py1, px2, py2, w);
      c.Polygon(band.corner);
      if (v.inputMode == 6) DrawSegmentLabel(c, px1, py1, px2, py2, w, kLabels[kind]);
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
    connect(rb, &QRadioButton::toggled, this, [this, k](bool on) {
      if (on) d_.view.KisoKind = k;
    });
  }
  outer->addWidget(GroupBox2);
}

void TDkisoDlg::showEvent(QShowEvent* e) {
  const int k = d_.view.KisoKind;
  (k == 0 ? Rkiso1 : k == 1 ? Rkiso2 : Rkiso3)->setChecked(true);
  ElementPalette::showEvent(e);
}

}  // namespace vk
