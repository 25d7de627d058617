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
                     std::function<vk::Document*()> doc, std::function<void()> changed) {
  auto run = [=](bool (*command)(vk::Document&)) {
    vk::Document* d = doc ? doc() : nullptr;
    if (!d) return;
    command(*d);
    UpdateUndoButtons(*d, modoru, susumu);
    if (changed) changed();
  };
  QObject::connect(modoru, &QAbstractButton::clicked, modoru, [=] { run(UndoBackCommand); });
  QObject::connect(susumu, &QAbstractButton::clicked, susumu, [=] { run(UndoForwardCommand); });
}
