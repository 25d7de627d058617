// Controls made with the names the program's forms give them, so that
// tests and readers find them by name, and the row of buttons that ends a
// dialog.
#pragma once

#include <QHBoxLayout>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <initializer_list>

namespace vk::platform {

// A captioned control (label, radio, check box, group box, button) named
// `name`; a null name leaves it unnamed.
template <typename W>
W* Named(const char* name, const char* caption, QWidget* parent) {
  auto* w = new W(QString::fromUtf8(caption), parent);
  if (name) w->setObjectName(QString::fromLatin1(name));
  return w;
}

// A push button that Enter presses only when it is made the default.
inline QPushButton* NamedButton(const char* name, const char* caption, QWidget* parent) {
  QPushButton* b = Named<QPushButton>(name, caption, parent);
  b->setAutoDefault(false);
  return b;
}

// The buttons at the foot of a dialog, pushed to the right.
inline QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QWidget* b : buttons) row->addWidget(b);
  return row;
}

}  // namespace vk::platform
