// Helpers the dialog tests share: a paint's calculation for a plan, a
// dialog shown as a user sees it, and the text of a named control.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "calc/chain.h"
#include "model/document.h"

namespace vk::test {

// What a paint of the sheet leaves with plan p shown.
inline void PaintPlan(Document& d, int p, UserInterface& ui) {
  d.view.PlanMode = p;
  RunSheetPaintCalculation(d, ui);
}

// Shows a dialog without a modal loop and waits until it is on screen.
inline void ShowDialog(QWidget* w) {
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
}

// The text of a label or edit found by its name.
inline std::string ControlText(const QWidget* parent, const QString& name) {
  QWidget* w = parent->findChild<QWidget*>(name);
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
  ADD_FAILURE() << "no control " << name.toStdString();
  return {};
}

}  // namespace vk::test
