#include "elements/edit_number.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <cmath>

#include "model/format.h"

namespace vk {

QString EditNumberText(const char* fmt, double v) {
  std::string s = FormatC(fmt, v);
  bool nonzero = false;
  for (char c : s) {
    if (c == 'e' || c == 'E') break;
    nonzero = nonzero || (c >= '1' && c <= '9');
  }
  if (!nonzero && s.find('-') != std::string::npos) s = FormatC(fmt, 0.0);
  return QString::fromStdString(s);
}

namespace {

QString TextOf(const QWidget* edit) {
  if (const auto* e = qobject_cast<const QLineEdit*>(edit)) return e->text();
  if (const auto* c = qobject_cast<const QComboBox*>(edit)) return c->currentText();
  return {};
}

}  // namespace

bool TypedFieldsRead(UserInterface& ui, std::initializer_list<TypedField> fields,
                     const std::function<void(QWidget*)>& reveal) {
  for (const TypedField& f : fields) {
    if (!f.edit || !f.edit->isEnabled()) continue;
    if (platform::ReadTyped(TextOf(f.edit)).kind != TypedKind::NotANumber) continue;
    if (reveal) reveal(f.edit);
    platform::RefuseTypedText(ui, f.name, f.edit);
    return false;
  }
  return true;
}

bool WholeUnitsOf(const QString& text, double& value) {
  const TypedNumber n = platform::ReadTyped(text);
  if (n.kind == TypedKind::NotANumber) return false;
  const double whole = std::trunc(n.value);
  value = whole == 0 ? 0.0 : whole;
  return true;
}

}  // namespace vk
