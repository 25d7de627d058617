/*
 * Writes a Document's settings, model and view state onto the main window's controls, each looked
 * up by object name so that a control not found is skipped. ApplyGaiyouToMainWindow sets the
 * coloured method labels, colours the plan labels and Panel2 by weight class, enables the
 * foundation and floor radios, runs UpdateStoreyControls, then sets the display checkboxes and the
 * snow-case radio. Every helper does nothing when its lookup returns null. A PlanMode outside
 * 0..PlanCount-1 is read as plan 0.
 */
#include "settings/gaiyou_window.h"

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include "model/colors.h"
#include "model/document.h"
#include "platform/qt_canvas.h"

namespace vk {

namespace {

// The Japanese literals in this file are UTF-8, so they are converted with fromUtf8 rather than
// Latin-1.
QString U(const char* s) { return QString::fromUtf8(s); }

// A control of the window itself: dialogs parented to the window carry
// controls of the same names.
template <typename T = QWidget>
T* Find(QWidget& window, const char* name) {
  // findChildren searches recursively, so it also finds controls inside child dialogs; only a
  // widget whose top-level window is this window is accepted, and the first such match wins.
  for (T* w : window.findChildren<T*>(QString::fromLatin1(name)))
    if (w->window() == &window) return w;
  return nullptr;
}

void Colour(QWidget* w, const QColor& background, const QColor& text = QColor()) {
  if (!w) return;
  // Auto-fill is needed for the Window colour to be painted behind a label.
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, background);
  // An invalid (default) text colour leaves the widget's text colour as it was.
  if (text.isValid()) p.setColor(QPalette::WindowText, text);
  w->setPalette(p);
}

void SetLabel(QWidget& window, const char* name, const char* text, const QColor& background,
              const QColor& font = QColor(Qt::black)) {
  auto* l = Find<QLabel>(window, name);
  if (!l) return;
  l->setText(U(text));
  Colour(l, background, font);
}

void Enable(QWidget& window, const char* name, bool on) {
  if (QWidget* w = Find(window, name)) w->setEnabled(on);
}

void SetChecked(QWidget& window, const char* name, bool on) {
  if (auto* b = Find<QAbstractButton>(window, name)) b->setChecked(on);
}

QColor WeightColour(int omosa) { return platform::QtColorOf(ColorAt(WeightClassColors, omosa)); }

}  // namespace

void UseReadableDisabledText(QWidget& dialog) {
  QPalette pal = dialog.palette();
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    pal.setColor(QPalette::Disabled, role, QColor(0x78, 0x78, 0x78));
  dialog.setPalette(pal);
}

void EnableMainSnowCase(QWidget& window, bool enabled) { Enable(window, "Rseki1", enabled); }

void UpdateStoreyControls(const Document& d, QWidget& window) {
  // An out-of-range PlanMode falls back to plan 0, as in ApplyGaiyouToMainWindow.
  const int plan = d.view.PlanMode >= 0 && d.view.PlanMode < PlanCount ? d.view.PlanMode : 0;
  // TopStorey counts from 0, so top 1 enables the second-storey controls but not the third.
  const int top = d.model.TopStorey[plan];
  for (const char* n : {"R3kai", "Label18", "Label19", "Label20", "L3henx", "L3heny", "L3hyox",
                        "L3hyoy", "Label22", "Ljuusokux3", "Ljuusokuy3"})
    Enable(window, n, top > 1);
  for (const char* n : {"R2kai", "Label11", "Label12", "Label13", "L2henx", "L2heny", "L2hyox",
                        "L2hyoy", "Label21", "Ljuusokux2", "Ljuusokuy2"})
    Enable(window, n, top > 0);
  // The sheet shows and edits a storey the plan has: one above its top
  // storey gives way to the top storey (the radio's handler follows).
  if (d.view.EditStorey > top) SetChecked(window, top >= 1 ? "R2kai" : "R1kai", true);
}

void ApplyGaiyouToMainWindow(const Document& d, QWidget& window) {
  const Settings& s = d.settings;
  const Model& m = d.model;
  const ViewState& v = d.view;

  // Revision and method labels, in the colours of their radios.
  if (s.Kaiteiban == 0)
    SetLabel(window, "Lkaiteiban", "2012年改訂版", QColor(0xDD, 0xFF, 0xFF),
             QColor(0x00, 0x3F, 0xE6));
  else if (s.Kaiteiban == 1)
    SetLabel(window, "Lkaiteiban", "2025年改訂版", QColor(0xFF, 0xE1, 0xFD), QColor(Qt::red));
  // Any value outside 0..3 leaves the label's previous text and colour.
  switch (s.ShindanHou) {
    case 0:
      SetLabel(window, "Lshindan", "精密診断法２", QColor(Qt::white));
      break;
    case 1:
      SetLabel(window, "Lshindan", "精密診断法１", QColor(0x00, 0xFF, 0xFF));
      break;
    case 2:
      SetLabel(window, "Lshindan", "一般診断法", QColor(0xFF, 0xFF, 0x00));
      break;
    case 3:
      SetLabel(window, "Lshindan", "新耐震検証法", QColor(0xFF, 0x00, 0xFF));
      break;
    default:
      break;
  }
  // Any Kouhou other than 0 is shown as 方法２.
  if (s.Kouhou == 0)
    SetLabel(window, "Lhouhou", "方法１", QColor(0x00, 0xFF, 0xFF));
  else
    SetLabel(window, "Lhouhou", "方法２", QColor(0x00, 0xFF, 0x00));
  switch (s.HitsuyouHouhou) {
    case 0:
      SetLabel(window, "Lhitsuyou", "建築基準法", QColor(0x9E, 0xED, 0xDB));
      break;
    case 1:
      SetLabel(window, "Lhitsuyou", "簡易重量表", QColor(0xFF, 0xE9, 0xDF));
      break;
    case 2:
      SetLabel(window, "Lhitsuyou", "必要耐力表", QColor(0xD8, 0xE4, 0xF8));
      break;
    case 3:
      SetLabel(window, "Lhitsuyou", "簡易耐力表", QColor(0xFF, 0xFF, 0x80));
      break;
    default:
      break;
  }
  // A BalanceMode other than 0 or 1 leaves Lban unchanged.
  if (s.BalanceMode == 0)
    SetLabel(window, "Lban", "偏心率法", QColor(0xD8, 0xE4, 0xF8));
  else if (s.BalanceMode == 1)
    SetLabel(window, "Lban", "４分割法", QColor(0xFF, 0xFF, 0x80));

  // The radio is disabled only when SnowLoad is exactly 0.0.
  EnableMainSnowCase(window, s.SnowLoad != 0.0);

  // Weight classes of the plans and the panel of the plan shown.
  const char* const planLabels[PlanCount] = {"Lgenkyou", "Lkaishu1", "Lkaishu2"};
  // Each plan label takes the colour of its own plan's weight class, whichever plan is shown.
  for (int p = 0; p < PlanCount; ++p) Colour(Find(window, planLabels[p]), WeightColour(m.Omosa[p]));
  const int plan = v.PlanMode >= 0 && v.PlanMode < PlanCount ? v.PlanMode : 0;
  const int omosa = m.Omosa[plan];
  Colour(Find(window, "Panel2"), WeightColour(omosa));
  static const char* const kPlanTitles[PlanCount] = {"現　況", "改修案１", "改修案２"};
  // These four full-width spaces fill the second line when the class needs only one line.
  static const char* const kBlank4 = "　　　　";
  // Omosa 0 gives 軽い建物, 1 gives 重い建物, and any other value splits 非常に重い建物 over the two lines.
  const char* line1 = omosa == 0 ? "軽い建物" : omosa == 1 ? "重い建物" : "非常に　";
  const char* line2 = omosa == 0 || omosa == 1 ? kBlank4 : "重い建物";
  if (auto* t = Find<QLabel>(window, "StaticText1")) t->setText(U(kPlanTitles[plan]));
  if (auto* t = Find<QLabel>(window, "StaticText2")) t->setText(U(line1));
  if (auto* t = Find<QLabel>(window, "StaticText3")) t->setText(U(line2));

  // Each radio is disabled only when its per-element flag is exactly 1.
  Enable(window, "Rkiso", s.KisoKobetsu != 1);
  Enable(window, "Ryukashiyou", s.YukaKobetsu != 1);

  UpdateStoreyControls(d, window);

  // Display switches: a box whose state changes runs the window's own
  // handler, which stores the same flag.
  SetChecked(window, "Ccnchi", v.ShowHashiraN == 1);
  SetChecked(window, "Cwyouso", v.ShowYouso == 1);
  SetChecked(window, "Ckaishu", v.ShowKaishu == 1);
  SetChecked(window, "Cwtairyoku", v.ShowKabeTairyoku == 1);
  SetChecked(window, "CtakaiW", v.ShowTakaiKabe == 1);
  SetChecked(window, "Cwteigenchi", v.ShowTeigenchi == 1);
  SetChecked(window, "Cwouka", v.ShowOuka == 1);
  SetChecked(window, "Cwkaishu", v.ShowKaishuChuui == 1);

  // SnowCase 1 checks Rseki1, and any other value checks Rseki0.
  SetChecked(window, v.SnowCase == 1 ? "Rseki1" : "Rseki0", true);
}

}  // namespace vk
