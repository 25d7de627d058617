/*
 * Steps the undo ring from the two buttons, marks the document modified, and keeps both buttons'
 * enabled state in line with what the ring can still reach.
 */
#include "main/undo_buttons.h"

#include <QAbstractButton>

#include "model/document.h"
#include "model/undo.h"

void UpdateUndoButtons(const vk::Document& d, QAbstractButton* modoru, QAbstractButton* susumu) {
  if (modoru) modoru->setEnabled(vk::CanUndoBack(d));
  if (susumu) susumu->setEnabled(vk::CanUndoForward(d));
}

bool UndoBackCommand(vk::Document& d) {
  const bool moved = vk::UndoBack(d);
  d.view.DataModified = 1;
  return moved;
}

bool UndoForwardCommand(vk::Document& d) {
  const bool moved = vk::UndoForward(d);
  d.view.DataModified = 1;
  return moved;
}

void BindUndoButtons(QAbstractButton* modoru, QAbstractButton* susumu,
                     std::function<vk::Document*()> doc, std::function<void(int plan)> showPlan,
                     std::function<void(const vk::UndoStep& step)> changed) {
  // Each button's connection holds its own copy of this lambda, with the callbacks and button
  // pointers captured by value. The step is read before the command runs, because after the move
  // the ring would describe the following step instead.
  auto run = [=](bool back) {
    vk::Document* d = doc ? doc() : nullptr;
    // With no document, which happens when the start was declined, a click does nothing.
    if (!d) return;
    const vk::UndoStep step = back ? vk::NextUndoBack(*d) : vk::NextUndoForward(*d);
    // The user sees the plan the step changes before it changes.
    if (step.plan >= 0 && step.plan != d->view.PlanMode && showPlan) showPlan(step.plan);
    (back ? UndoBackCommand : UndoForwardCommand)(*d);
    UpdateUndoButtons(*d, modoru, susumu);
    if (changed) changed(step);
  };
  QObject::connect(modoru, &QAbstractButton::clicked, modoru, [=] { run(true); });
  QObject::connect(susumu, &QAbstractButton::clicked, susumu, [=] { run(false); });
}
