#include "main/sheet.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "calc/chain.h"
#include "calc/grid.h"
#include "elements/hashira.h"
#include "elements/kabe.h"
#include "elements/kiso.h"
#include "elements/yuka.h"
#include "elements/moji.h"
#include "elements/sen.h"
#include "elements/yagiri.h"
#include "elements/yukashiyou.h"
#include "elements/sheet_view.h"
#include "elements/centre_marks.h"
#include "main/grid_painter.h"
#include "main/result_panel.h"
#include "main/undo_buttons.h"
#include "main/vorkelan_form.h"
#include "model/datafile.h"
#include "settings/gaiyou_window.h"
#include "model/document.h"
#include "platform/qt_canvas.h"

namespace vk {

namespace {
// The largest fixed size a widget accepts (QWIDGETSIZE_MAX itself is taken
// as "no limit" and refused).
constexpr int kSheetMaxPixels = QWIDGETSIZE_MAX - 1;
}  // namespace

int SheetPixels(double metres, int scale) {
  const double px = std::trunc(metres * scale);
  if (!(px > 0)) return 0;  // also NaN
  if (px > kSheetMaxPixels) return kSheetMaxPixels;
  return static_cast<int>(px);
}

PainterTable DefaultSheetPainters() {
  PainterTable t;
  t.Set(PainterSlot::Kiso, DrawKiso);
  t.Set(PainterSlot::Yuka, DrawYuka);
  t.Set(PainterSlot::JushinGoushin, DrawJushinGoushin);
  t.Set(PainterSlot::Yagiri, DrawYagiri);
  t.Set(PainterSlot::Sen, DrawSen);
  t.Set(PainterSlot::Moji, DrawMoji);
  t.Set(PainterSlot::Kabe, DrawKabe);
  t.Set(PainterSlot::KabeOtherStoreys, DrawKabeOtherStoreys);
  t.Set(PainterSlot::Hashira, DrawHashira);
  t.Set(PainterSlot::HashiraOtherStoreys, DrawHashiraOtherStoreys);
  t.Set(PainterSlot::YukaShiyou, DrawYukaShiyou);
  return t;
}

void DrawPlanSheet(const Document& d, platform::Canvas& c, const SheetView& v,
                   const PainterTable& painters) {
  DrawGridLines(d, c, v);
  DrawToorishinn(d, c, v);
  DrawSheetElements(d, c, v, painters);
}

}  // namespace vk

PlanSheet::PlanSheet(TvorkelanForm& form)
    : form_(form), painters_(vk::DefaultSheetPainters()) {
  setObjectName(QStringLiteral("Sheet"));
  // Pointer moves without a button pressed drive the highlight.
  setMouseTracking(true);
  // The paint covers every pixel it is asked for.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

PlanSheet::~PlanSheet() = default;

vk::MsgAnswer PlanSheet::DeferredUi::Message(std::string_view caption, std::string_view text,
                                             vk::MsgIcon icon, vk::MsgButtons buttons) {
  pending.push_back({std::string(caption), std::string(text), icon, buttons});
  return buttons == vk::MsgButtons::Ok || buttons == vk::MsgButtons::OkCancel ? vk::MsgAnswer::Ok
                                                                              : vk::MsgAnswer::Yes;
}

void PlanSheet::Invalidate() {
  changed_ = true;
  // The repaint wipes the highlight off the sheet; the element it named
  // stays the one a right click re-enters until the pointer moves.
  hover_.highlight.clear();
  // A hover text names an element of the mode the pointer was in: once the
  // mode is another (a mode radio, 開く, 新規作成) it names nothing there.
  if (const vk::Document* d = form_.Doc(); d && form_.StatusBar && !statusText_.isEmpty() &&
                                            d->view.InputMode != statusMode_) {
    if (form_.StatusBar->currentMessage() == statusText_) form_.StatusBar->clearMessage();
    statusText_.clear();
  }
  update();
}

void PlanSheet::Recalculate() {
  vk::Document& d = *form_.Doc();
  vk::RunSheetPaintCalculation(d, deferred_);
  changed_ = false;
  ++chainRuns_;
  vk::ShowResultPanel(form_, d.results.Panel);
}

void PlanSheet::RenderBase(QImage& image, const QRect& area) {
  image.fill(Qt::white);
  vk::Document* d = form_.Doc();
  if (!d) return;
  if (changed_) Recalculate();
  QPainter p(&image);
  p.translate(-area.x(), -area.y());
  vk::platform::QtCanvas c(p);
  const vk::SheetView v =
      vk::SheetViewOf(*d, {area.left(), area.top(), area.right() + 1, area.bottom() + 1});
  vk::DrawPlanSheet(*d, c, v, painters_);
}

void PlanSheet::Render(QImage& image, const QRect& area) {
  RenderBase(image, area);
  vk::Document* d = form_.Doc();
  if (!d) return;
  QPainter p(&image);
  p.translate(-area.x(), -area.y());
  vk::platform::QtCanvas c(p);
  vk::DrawOverlay(c, vk::HoverOverlay(*d, HoverAt(0, 0)));
}

void PlanSheet::paintEvent(QPaintEvent* e) {
  const QRect area = e->rect();
  if (!form_.Doc() || area.isEmpty()) return;
  if (form_.CmdLinePending == 1) {
    // The file named on the command line is read right after this paint,
    // which draws nothing but the paper.
    form_.CmdLinePending = 0;
    QPainter(this).fillRect(area, Qt::white);
    QMetaObject::invokeMethod(this, [this] { LoadCommandLineFile(); }, Qt::QueuedConnection);
    return;
  }
  // A line that runs off the image is cut at the image's edge, and Qt
  // starts its dash pattern and its stepping anew there: a part of the
  // sheet drawn on an image of its own size would differ from the same
  // part of the whole view. So the whole view is drawn on one image, the
  // base, and a paint of a part of it (a highlight, a rubber band) copies
  // that part of the base and draws the overlay over it, clipped.
  const QRegion visible = visibleRegion();
  const QRect seen = visible.boundingRect() | area;
  // The regions, not their bounding rectangles: two strips uncovered by
  // one scroll across and one down come as one paint of both.
  const bool whole = (visible - e->region()).isEmpty();
  const bool baseStale = changed_ || seen != baseArea_ || base_.size() != seen.size();
  if (baseStale || (whole && !followUp_)) {
    if (base_.size() != seen.size()) base_ = QImage(seen.size(), QImage::Format_RGB32);
    RenderBase(base_, seen);
    baseArea_ = seen;
    // The view moved or grew (a scroll, a resize): what is on the screen
    // beside this part was drawn with the view's edges elsewhere, so the
    // whole view is painted again from the new base.
    followUp_ = !whole;
    if (!whole) update(seen);
  } else if (whole) {
    followUp_ = false;
  }

  const QRect from = area.translated(-seen.topLeft());
  const vk::Overlay overlay = vk::HoverOverlay(*form_.Doc(), HoverAt(0, 0));
  if (overlay.empty()) {
    QPainter(this).drawImage(area.topLeft(), base_, from);
  } else {
    if (screen_.size() != base_.size()) screen_ = QImage(base_.size(), QImage::Format_RGB32);
    const qsizetype rowBytes = static_cast<qsizetype>(from.width()) * 4;
    for (int y = from.top(); y <= from.bottom(); ++y)
      std::memcpy(screen_.scanLine(y) + from.left() * 4, base_.constScanLine(y) + from.left() * 4,
                  static_cast<size_t>(rowBytes));
    {
      QPainter p(&screen_);
      p.translate(-seen.x(), -seen.y());
      p.setClipRect(area);
      vk::platform::QtCanvas c(p);
      vk::DrawOverlay(c, overlay);
    }
    QPainter(this).drawImage(area.topLeft(), screen_, from);
  }
  AfterDrawnPaint();
}

void PlanSheet::AfterDrawnPaint() {
  ++drawnPaints_;
  const vk::Document& d = *form_.Doc();
  if (auto* b = form_.findChild<QPushButton*>(QStringLiteral("Buwagaki")))
    b->setEnabled(d.view.DataModified == 1);
  // Every edit ends in a paint: 戻る / 進む follow the undo ring here.
  UpdateUndoButtons(d, form_.Bmodoru, form_.Bsusumu);
  if (AfterPaint) AfterPaint();
  if (!loading_ && form_.StartupShow == 1 && form_.StartupShown == 0) {
    form_.StartupShown = 1;
    startupDue_ = true;
  }
  if (startupDue_ || !deferred_.pending.empty()) QueueAfterPaint();
}

void PlanSheet::QueueAfterPaint() {
  if (queued_) return;
  queued_ = true;
  QMetaObject::invokeMethod(this, [this] { RunAfterPaint(); }, Qt::QueuedConnection);
}

void PlanSheet::RunAfterPaint() {
  queued_ = false;
  // A repaint behind a modal dialog (the re-centring question, a dialog's
  // own message) must not open the next message over it: what is due waits
  // until that dialog is hidden.
  if (QWidget* modal = QApplication::activeModalWidget()) {
    if (waitingFor_ != modal) {
      if (waitingFor_) waitingFor_->removeEventFilter(this);
      waitingFor_ = modal;
      modal->installEventFilter(this);
    }
    return;
  }
  std::vector<DeferredUi::Pending> messages;
  messages.swap(deferred_.pending);
  for (const auto& m : messages) form_.Ui().Message(m.caption, m.text, m.icon, m.buttons);
  if (startupDue_) {
    startupDue_ = false;
    if (GaiyouDialog) form_.Doc()->view.GaiyouMustOk = 1;
    if (AboutBox) AboutBox();
    if (GaiyouDialog) GaiyouDialog();
    form_.StartupShow = 0;
  }
}

bool PlanSheet::eventFilter(QObject* watched, QEvent* event) {
  if (watched == waitingFor_ && event->type() == QEvent::Hide) {
    waitingFor_->removeEventFilter(this);
    waitingFor_ = nullptr;
    QueueAfterPaint();
  }
  return QWidget::eventFilter(watched, event);
}

void PlanSheet::LoadCommandLineFile() {
  loading_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{loading_};
  vk::Document& d = *form_.Doc();
  const QString path = QString::fromUtf16(form_.CmdLinePath);
  form_.ResetDocument(vk::ResetBeforeLoad);
  ApplySheetScale();
  // What the reader tells of the file (a value it changed, values beyond
  // the tables) waits until the window shows the house read: the user
  // asked for this house, and its notice speaks of it, not of the empty
  // one before it.
  DeferredUi notices;
  const auto tell = [this, &notices] {
    std::vector<DeferredUi::Pending> told;
    told.swap(notices.pending);
    for (const auto& m : told) form_.Ui().Message(m.caption, m.text, m.icon, m.buttons);
  };
  if (!vk::LoadHouseFile(std::filesystem::path(path.toStdU16String()), d, notices)) {
    // The document stays untitled.
    tell();
    Invalidate();
    return;
  }
  // What 概要's OK derives, derived from the file at once: the panel shows
  // the scores of the house as read from its first paint on, not only
  // after the OK.
  vk::DeriveGaiyouValues(d.settings);
  form_.DataFileName = path.toStdString();
  // The wall dialogs list the rows of the tables just read, as after 開く.
  if (form_.RefillYousoCombos) form_.RefillYousoCombos();
  form_.UpdateCaption();
  form_.UpdateStoreyControls();
  vk::ApplyGaiyouToMainWindow(d, form_);
  // A file saved showing a retrofit plan opens on that plan: its radio is
  // checked, so what the window says it shows is what is drawn and edited
  // (the paint computes the current state for the plan's comparisons).
  QRadioButton* const plans[] = {form_.Rgenkyou, form_.Rkaishu1, form_.Rkaishu2};
  const int plan = d.view.PlanMode;
  if (plan > 0 && plan < vk::PlanCount) plans[plan]->setChecked(true);
  form_.UpdateSheetSize();
  form_.CentreSheet();
  Invalidate();
  if (!notices.pending.empty()) {
    // Drawn and computed now, so the panel and the sheet behind the notice
    // are the house's.
    repaint();
    if (changed_) Recalculate();
    tell();
  }
  d.view.ClosePairWarn = 1;
  vk::CheckToorishinn(d);
  if (CenterToorishinn) CenterToorishinn();
  Invalidate();
}

void PlanSheet::SCALEChange(const QString& text) {
  vk::Document* d = form_.Doc();
  if (!d) return;
  const std::string utf8 = text.toStdString();
  d->view.ScaleValue = vk::ScaleValueOfText(utf8);
  if (const int s = vk::SheetScaleOf(d->view.ScaleValue)) d->view.SheetScale = s;
  const vk::Model& m = d->model;
  Rescale(vk::SheetPixels(m.ToorishinnX[vk::ToorishinnCountX - 1], d->view.SheetScale),
          vk::SheetPixels(m.ToorishinnY[vk::ToorishinnCountY - 1], d->view.SheetScale));
  input_.ClickCount = 0;
  Invalidate();
}

void PlanSheet::ApplySheetScale() {
  vk::Document* d = form_.Doc();
  if (!d) return;
  if (form_.SCALE) {
    d->view.ScaleValue = vk::ScaleValueOfText(form_.SCALE->currentText().toStdString());
    if (const int s = vk::SheetScaleOf(d->view.ScaleValue)) d->view.SheetScale = s;
  }
  const vk::Model& m = d->model;
  const int s = d->view.SheetScale;
  Rescale(vk::SheetPixels(m.ToorishinnX[vk::ToorishinnCountX - 1] - m.ToorishinnX[0], s),
          vk::SheetPixels(m.ToorishinnY[vk::ToorishinnCountY - 1] - m.ToorishinnY[0], s));
  input_.ClickCount = 0;
  Invalidate();
}

void PlanSheet::Rescale(int width, int height) {
  // A grid whose last line lies before its first still gets a sheet that
  // paints: the start-up dialogs wait for the first paint.
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == this->width() && height == this->height()) return;  // the view stays
  QScrollBar* vBar = form_.Gamen->verticalScrollBar();
  QScrollBar* hBar = form_.Gamen->horizontalScrollBar();
  const QSize view = form_.Gamen->viewport()->size();
  const int oldV = this->height() - view.height();
  const int oldH = this->width() - view.width();
  setFixedSize(width, height);
  const int newV = height - view.height();
  const int newH = width - view.width();
  vBar->setRange(0, std::max(0, newV));
  hBar->setRange(0, std::max(0, newH));
  vBar->setValue(vk::RescaledScroll(form_.ScrollPos[0], oldV, newV));
  hBar->setValue(vk::RescaledScroll(form_.ScrollPos[1], oldH, newH));
  form_.ScrollPos[0] = vBar->value();
  form_.ScrollPos[1] = hBar->value();
}

void PlanSheet::SheetMouseUp(vk::MouseButton button, int x, int y) {
  vk::Document* d = form_.Doc();
  if (!d) return;
  switch (vk::SheetMouseUp(*d, input_, routines_, button, x, y)) {
    case vk::SheetRepaint::None: break;
    case vk::SheetRepaint::Redraw: update(); break;
    case vk::SheetRepaint::Recalculate: Invalidate(); break;
  }
}

void PlanSheet::mouseReleaseEvent(QMouseEvent* e) {
  vk::MouseButton b;
  switch (e->button()) {
    case Qt::LeftButton: b = vk::MouseButton::Left; break;
    case Qt::RightButton: b = vk::MouseButton::Right; break;
    case Qt::MiddleButton: b = vk::MouseButton::Middle; break;
    default: return;
  }
  const QPoint p = e->position().toPoint();
  SheetMouseUp(b, p.x(), p.y());
}

vk::HoverInput PlanSheet::HoverAt(int x, int y) const {
  vk::HoverInput in;
  in.x = x;
  in.y = y;
  in.sheetWidth = width();
  in.sheetHeight = height();
  in.subMode = input_.ToorishinnSubMode;
  in.clickCount = input_.ClickCount;
  std::copy(std::begin(input_.ClickPixels), std::end(input_.ClickPixels), in.clickPixels.begin());
  in.marks = hover_;
  // The clicks own the state and the element a right click re-enters.
  in.marks.state = input_.HoverState;
  in.marks.index = input_.HoverIndex;
  in.marks.indexTri = input_.HoverIndexTri;
  return in;
}

void PlanSheet::KeepHover(const vk::HoverMarks& marks, const std::array<int, 6>* clickPixels) {
  hover_ = marks;
  input_.HoverState = marks.state;
  input_.HoverIndex = marks.index;
  input_.HoverIndexTri = marks.indexTri;
  if (clickPixels) std::copy(clickPixels->begin(), clickPixels->end(), input_.ClickPixels);
}

void PlanSheet::UpdateBounds(const vk::Overlay& overlay) {
  const vk::platform::Rect r = vk::OverlayBounds(overlay);
  if (r.right > r.left && r.bottom > r.top)
    update(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
}

void PlanSheet::SheetMouseMove(int x, int y) {
  vk::Document* d = form_.Doc();
  if (!d) return;
  const vk::HoverInput in = HoverAt(x, y);
  const vk::Overlay before = vk::HoverOverlay(*d, in);
  const vk::HoverOutput out = vk::HoverMove(*d, in);
  KeepHover(out.marks, &out.clickPixels);
  if (out.status && form_.StatusBar) {
    statusText_ = QString::fromStdString(*out.status);
    statusMode_ = d->view.InputMode;
    form_.StatusBar->showMessage(statusText_);
  }
  if (before == out.overlay) return;
  // Each paint draws the overlay of the current state over the base image:
  // repainting where the old shape was and where the new one is leaves no
  // pixel of the old behind.
  UpdateBounds(before);
  UpdateBounds(out.overlay);
}

void PlanSheet::SheetMouseLeave() {
  vk::Document* d = form_.Doc();
  if (!d) return;
  const vk::HoverInput in = HoverAt(0, 0);
  const vk::Overlay before = vk::HoverOverlay(*d, in);
  KeepHover(vk::HoverLeave(*d, in), nullptr);
  UpdateBounds(before);
}

void PlanSheet::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  SheetMouseMove(p.x(), p.y());
}

void PlanSheet::leaveEvent(QEvent* e) {
  SheetMouseLeave();
  QWidget::leaveEvent(e);
}
