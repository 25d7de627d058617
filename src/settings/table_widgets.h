// Small pieces the table editor, the wall-quantity dialog and the cost
// summary share: texts between the core's strings and Qt, and the sunken
// value cells.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <string>
#include <string_view>

#include "model/format.h"

namespace vk::table_widgets {

inline QString Q(std::u16string_view s) {
  return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}
inline QString Q(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The leading number of an edit's text, else 0, as dialogs read typed values.
inline double LenientValue(const QLineEdit* e) {
  return ParseDoubleLenient(e->text().toStdString());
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

}  // namespace vk::table_widgets
