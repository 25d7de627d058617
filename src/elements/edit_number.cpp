/*
 * Checks the typed numbers of a palette or dialog field by field, stopping at the first one it
 * refuses, and reads a typed number as whole units.
 */
#include "elements/edit_number.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <cmath>

#include "platform/number_text.h"

namespace vk {

bool TypedFieldsRead(UserInterface& ui, std::initializer_list<TypedField> fields,
                     const std::function<void(QWidget*)>& reveal) {
  for (const TypedField& f : fields) {
    // Missing or disabled fields are skipped, so they can never cause a refusal.
    if (!f.edit || !f.edit->isEnabled()) continue;
    const TypedNumber n = platform::ReadTyped(platform::TypedText(f.edit));
    if (n.kind == TypedKind::NotANumber) {
      if (reveal) reveal(f.edit);
      platform::RefuseTypedText(ui, f.name, f.edit);
      return false;
    }
    if (!f.keeps) continue;
    // The range is checked on the value as stored: with whole set, a typed 10.7 is checked as its
    // whole part, while the refusal message still quotes 10.7 as typed.
    const double stored = f.whole ? platform::WholePart(n.value) : n.value;
    if (stored >= f.keeps->lo && stored <= f.keeps->hi) continue;
    // The number as typed, the whole of it.
    if (reveal) reveal(f.edit);
    platform::RefuseUnkeptValue(ui, platform::kTypedNumberCaption,
                                TypedValueOutOfRange(f.name, n.value, f.keeps->lo, f.keeps->hi),
                                f.edit);
    return false;
  }
  return true;
}

bool WholeUnitsOf(const QString& text, double& value) {
  const TypedNumber n = platform::ReadTyped(text);
  // On text that is not a number, value is left as it was.
  if (n.kind == TypedKind::NotANumber) return false;
  value = platform::WholePart(n.value);
  return true;
}

}  // namespace vk
