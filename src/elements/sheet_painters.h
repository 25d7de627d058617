// The element painters of the plan sheet and the order they draw in. Each
// element unit puts its painter into its slot of a PainterTable; an empty
// slot draws nothing, so a kind appears on the sheet as soon as its unit
// registers it. No Qt here.
#pragma once

#include "elements/sheet_view.h"
#include "model/document.h"
#include "platform/canvas.h"

namespace vk {

using SheetPainter = void (*)(const Document&, platform::Canvas&, const SheetView&);

enum class PainterSlot : int {
  Kiso,                 // foundations
  Yuka,                 // roof and floor areas
  KabeOtherStoreys,     // walls of the other storeys
  HashiraOtherStoreys,  // columns of the other storeys
  Kabe,                 // walls
  Hashira,              // columns
  JushinGoushin,        // centre marks
  Moji,                 // texts
  Sen,                  // free lines
  Yagiri,               // gable ends
  YukaShiyou,           // floor boards
  Count
};

struct PainterTable {
  SheetPainter slot[static_cast<int>(PainterSlot::Count)] = {};

  void Set(PainterSlot s, SheetPainter p) { slot[static_cast<int>(s)] = p; }
  SheetPainter Get(PainterSlot s) const { return slot[static_cast<int>(s)]; }
  // Calls the painter of slot s if there is one.
  void Draw(PainterSlot s, const Document& d, platform::Canvas& c, const SheetView& v) const {
    if (SheetPainter p = Get(s)) p(d, c, v);
  }
};

// The painters of the plan sheet in their order, each under its
// condition: foundations first unless walls of other storeys are shown or
// foundations are set one by one; areas, other storeys, walls, columns;
// the centre marks with the eccentricity method only; texts, free lines;
// areas again over everything in their own mode, gable ends in theirs,
// floor boards; and in the foundation mode on the first storey the
// foundations with the other storeys' walls and columns once more on top.
void DrawSheetElements(const Document& d, platform::Canvas& c, const SheetView& v,
                       const PainterTable& painters);

}  // namespace vk
