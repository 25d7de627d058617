// Numbers shown in edits and editable lists, and the typed numbers of a
// palette or dialog checked where their values are taken.
#pragma once

#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "model/house_ranges.h"
#include "platform/typed_number.h"

class QWidget;

namespace vk {

using platform::EditNumberText;

// The values a field's house value keeps, as the user types them.
struct KeptRange {
  double lo, hi;
};

// What a house file keeps of an element's length, height, load, weight or
// slope.
inline constexpr KeptRange kKeptElementValue{kElementValueMin, kElementValueMax};

// A typed number and the field the user knows it by.
struct TypedField {
  QWidget* edit;  // a line edit or an editable list
  const char* name;
  // What the house keeps of the value (none where the value reaches no
  // file); checked on the value as stored, the whole part for a field kept
  // in whole units.
  std::optional<KeptRange> keeps = std::nullopt;
  bool whole = false;
};

// Whether every enabled field of `fields` holds a number or nothing, and
// a value the house keeps. The first that holds anything else is refused
// (RefuseTypedText), or one the house would not keep (RefuseUnkeptValue,
// the range named): `reveal` first brings it into view where it may be
// hidden, then its text stays as typed, it takes the focus and the
// message names it.
bool TypedFieldsRead(UserInterface& ui, std::initializer_list<TypedField> fields,
                     const std::function<void(QWidget*)>& reveal = {});

// The number in `text`, truncated toward zero: a field kept in whole
// units takes a typed fraction so wherever it is typed. Empty gives 0;
// anything that is not a number gives nothing.
bool WholeUnitsOf(const QString& text, double& value);

}  // namespace vk
