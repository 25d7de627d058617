// Texts the wall rows of the report tables share: the wall type names and
// the specification symbols of a wall (facings, brace, mud wall).
#pragma once

#include <string>
#include <string_view>

#include "model/document.h"

namespace vk::reports {

// The name of a wall type 0..15 (外周壁 / 間仕切壁 by opening); an empty
// text for a type outside the list.
std::u16string_view KabeTypeName(int kabeType);

// The specification symbol text of a wall: " " 左上 facing " ", the brace
// symbol, "W" for a cross brace, "*" for a weak end fixing, " " mud wall
// " " 右下 facing; at most 16 characters.
std::u16string KabeShiyouKigou(const Document& d, const KabeRec& k);

}  // namespace vk::reports
