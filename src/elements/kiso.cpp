#include "elements/kiso.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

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

void DrawKiso(const Document& d, platform::Canvas& c, const SheetView& v) {
  static const char* const kLabels[3] = {"基礎Ⅰ", "基礎Ⅱ", "基礎Ⅲ"};
  const int plan = v.plan, storey = v.storey;
  if (plan < 0 || plan >= PlanCount || storey < 0 || storey >= StoreyCount) return;
  const int n = std::clamp(d.model.Kiso.Count(plan, storey), 0, KisoMax);
  const KisoRec* r = d.model.Kiso.Row(plan, storey);
  const double w = v.SymbolSize();
  for (int kind = 2; kind >= 0; --kind) {
    for (int i = 0; i < n; ++i) {
      const KisoRec& k = r[i];
      platform::Point p1, p2;
      if (k.kind != kind || !GridPointPixel(d, v, k.x1, k.y1, p1) ||
          !GridPointPixel(d, v, k.x2, k.y2, p2))
        continue;
      DrawSegmentBand(c, p1, p2, ColorAt(KisoColors, kind), 2 * w, w,
                      v.inputMode == 6 ? kLabels[kind] : "");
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
