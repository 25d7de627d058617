// The plan sheet: a widget of the size of the whole grid at the current
// scale inside the scroll box Gamen. A paint draws only the part that is
// seen, into an image of that size, and blits it; a paint of a smaller
// part (a highlight or rubber band moved) takes that part from the image
// and draws the overlay over it, so that it gives the same pixels.
//
// The paint cycle: a document marked changed (Invalidate) is recomputed at
// the next paint: grid extents and names, the calculation chain for the
// plan shown, the result panel; then the grid, its bubbles and dimension
// chains and the element painters in their order are drawn, and last the
// overlay (highlights and rubber bands, drawn over the base image). A
// paint caused by scrolling or uncovering the window only draws.
//
// Nothing modal runs inside a paint: the command-line file named at
// start-up, the messages the calculation raises and the start-up dialogs
// are queued by the paint and run right after it.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "elements/sheet_painters.h"
#include "main/hover.h"
#include "main/sheet_input.h"
#include "platform/ui.h"
#include "platform/canvas.h"

class TvorkelanForm;

namespace vk {

// Pixels of a length in metres on the sheet, within what a widget can be:
// a grid read from a file may lie anywhere, and the product must never be
// converted to int out of range.
int SheetPixels(double metres, int scale);

// The painters the sheet has of its own (the centre marks); the element
// units add theirs.
PainterTable DefaultSheetPainters();

// Everything the sheet shows below the overlay, from a computed document:
// the grid lines, the bubbles and dimension chains, the element painters.
void DrawPlanSheet(const Document& d, platform::Canvas& c, const SheetView& v,
                   const PainterTable& painters);

}  // namespace vk

class PlanSheet : public QWidget {
  Q_OBJECT

 public:
  explicit PlanSheet(TvorkelanForm& form);
  ~PlanSheet() override;

  // The model, the plan, the storey or a display switch changed: the next
  // paint recomputes; a paint is scheduled.
  void Invalidate();

  // The element painters; each element unit fills its slot.
  vk::PainterTable& Painters() { return painters_; }
  // The input routines of the input modes and the grid editor.
  vk::InputRoutines& Routines() { return routines_; }
  vk::SheetInput& Input() { return input_; }

  // What the pointer left on the sheet: the highlighted element (which a
  // right click re-enters) and its shape.
  const vk::HoverMarks& Hover() const { return hover_; }
  // The pointer moved to, or left, the sheet at pixel (x, y). The status
  // line gets the element's text; only the pixels of the old and the new
  // highlight or rubber band are repainted, and nothing is recomputed.
  void SheetMouseMove(int x, int y);
  void SheetMouseLeave();

  // The start-up dialogs, shown once per run right after the first paint
  // that draws: the About box, then the overview dialog (which then
  // closes only by OK). Either may be missing.
  std::function<void()> AboutBox;
  std::function<void()> GaiyouDialog;

  // Offers to move a building read from a file towards the middle of the
  // grid; run after the command-line file was read, when there is one.
  std::function<void()> CenterToorishinn;
  // Runs after every drawn paint (the palettes that show results).
  std::function<void()> AfterPaint;

  // The change handler of the combo box SCALE.
  void SCALEChange(const QString& text);
  // Reads SCALE and sizes the sheet to the grid from line 0 to line 199.
  void ApplySheetScale();

  // The mouse-up of the sheet at pixel (x, y) of the sheet.
  void SheetMouseUp(vk::MouseButton button, int x, int y);

  // How often the calculation ran and the sheet was drawn, for tests and
  // measurements.
  int ChainRuns() const { return chainRuns_; }
  int DrawnPaints() const { return drawnPaints_; }

  // Draws the part `area` of the sheet into `image` (of area's size),
  // recomputing first when the document changed. What a paint does, without
  // the widget.
  void Render(QImage& image, const QRect& area);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  // The messages the calculation raises during a paint, kept for after it.
  class DeferredUi : public vk::UserInterface {
   public:
    struct Pending {
      std::string caption, text;
      vk::MsgIcon icon;
      vk::MsgButtons buttons;
    };
    std::vector<Pending> pending;
    vk::MsgAnswer Message(std::string_view caption, std::string_view text, vk::MsgIcon icon,
                          vk::MsgButtons buttons) override;
  };

  void Recalculate();
  // Render without the overlay.
  void RenderBase(QImage& image, const QRect& area);
  void AfterDrawnPaint();
  void QueueAfterPaint();
  void RunAfterPaint();
  void LoadCommandLineFile();
  void Rescale(int width, int height);
  // The hover input of the pointer at (x, y), with the click state.
  vk::HoverInput HoverAt(int x, int y) const;
  // Takes the marks and the moved band point of a move or leave.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void KeepHover(const vk::HoverMarks& marks, const std::array<int, 6>* clickPixels);
  void UpdateBounds(const vk::Overlay& overlay);

  TvorkelanForm& form_;
  vk::PainterTable painters_;
  vk::InputRoutines routines_;
  vk::SheetInput input_;
  vk::HoverMarks hover_;
  DeferredUi deferred_;
  // A modal dialog open when queued messages were due: they wait until it
  // is hidden, so no message opens over a question still being answered.
  QPointer<QWidget> waitingFor_;
  // The view's part of the sheet as last drawn without the overlay
  // (baseArea_ in sheet pixels), and the image the overlay is drawn on.
  QImage base_, screen_;
  QRect baseArea_;
  // The paint asked for after a part of a moved view was drawn: it finds
  // the base drawn already.
  bool followUp_ = false;
  // The last hover text put in the status line, and the input mode it was
  // written in.
  QString statusText_;
  int statusMode_ = -1;
  bool changed_ = true;
  bool queued_ = false;
  bool startupDue_ = false;
  // While the command-line file is being read (its questions may paint the
  // window in their own loops), the start-up dialogs wait for the paint
  // that follows the load.
  bool loading_ = false;
  int chainRuns_ = 0;
  int drawnPaints_ = 0;
};
