// Small pieces the table editors, the wall-quantity dialog and the cost
// summary share: texts between the core's strings and Qt, the numbers
// typed into edits, the refusal of a value no file keeps, and the sunken
// value cells.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTabWidget>
#include <QVariant>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "platform/number_text.h"
#include "platform/typed_number.h"
#include "platform/ui.h"

namespace vk::table_widgets {

inline QString Q(std::u16string_view s) {
  return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}
inline QString Q(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The number an edit's text holds as the user typed it (full-width forms
// read as half-width, an empty text 0), or nothing when the text is not
// wholly a number.
inline std::optional<double> TypedValue(const QLineEdit* e) {
  const TypedNumber n = platform::ReadTyped(e->text());
  if (n.kind == TypedKind::NotANumber) return std::nullopt;
  return n.value;
}

// A stored value shown in an edit with `format`. The edit remembers the
// value with its text, so that ShownOrTyped gives it back unrounded while
// the user leaves the text as shown.
inline void ShowValue(QLineEdit* e, const char* format, double v) {
  const QString t = platform::EditNumberText(format, v);
  e->setText(t);
  e->setProperty("vkShownText", t);
  e->setProperty("vkShownValue", v);
}
// The value an edit was shown with while its text is as shown, else the
// number typed (TypedValue): nothing when the text is not a number.
inline std::optional<double> ShownOrTyped(const QLineEdit* e) {
  const QVariant t = e->property("vkShownText");
  if (t.isValid() && t.toString() == e->text()) return e->property("vkShownValue").toDouble();
  return TypedValue(e);
}

// A value kept in whole units (a flag) as typed: a fraction is taken by
// its whole part, truncated toward zero, as the program shows such values
// ("%d" of the value truncated) and as it always read them; beyond what an
// int holds, the nearest int (the range check then refuses it).
inline int WholeUnits(double v) {
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(platform::WholePart(v));
}

// Refuses a value typed into a table editor that its house or table file
// could not keep (the save would change it): the page holding the edit
// comes to the front (when the editor has pages), the edit takes the focus
// with its text selected, and the message names the row and the field. The
// dialog stays open with every value as typed.
inline void RefuseTypedValue(UserInterface& ui, const char* caption, const std::string& why,
                             QLineEdit* edit, QTabWidget* pages = nullptr) {
  platform::RefuseUnkeptValue(ui, caption, why, edit, pages);
}

// A label in a sunken frame, right-aligned: a value the dialog shows.
inline QLabel* ValueCell(const QString& name, int width, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setMinimumWidth(width);
  return l;
}

// A button named as the code refers to it.
inline QPushButton* Button(const char* name, const char* caption, QWidget* parent,
                           bool isDefault = false) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setDefault(isDefault);
  return b;
}

// A label of the dialog's own text, in a colour given as a style sheet.
inline QLabel* Note(const char* text, QWidget* parent, const char* style = nullptr) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  if (style) l->setStyleSheet(QString::fromLatin1(style));
  return l;
}

}  // namespace vk::table_widgets
