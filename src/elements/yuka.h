// Roof and floor areas (屋根床等): rectangles of two diagonal picks and
// triangles of three, each with a spec code that joins its kind and weight
// class, and its loads. The load and area calculation reads them.
#pragma once

#include <functional>

#include "elements/sheet_view.h"
#include "model/document.h"
#include "platform/ui.h"
#include "platform/canvas.h"

namespace vk {

// Spec code of weight class w (0 軽い, 1 重い, 2 非常に重い, 3 個別) and kind
// k (the position in the kind list).
extern const int YukaSpecTable[4][8];
// From a spec code back to the kind list position and the weight radio
// (1 軽い, 2 重い, 3 非常に重い, 0 個別, 4 none).
extern const int YukaCodeKind[20];
extern const int YukaCodeWeightRadio[20];
// The weight class of a weight radio number, and back.
int YukaWeightClassOfRadio(int radio);
int YukaRadioOfWeightClass(int weightClass);
// Words of the labels: by weight radio number (4 = none) and by kind.
extern const char* const YukaWeightLabels[5];
extern const char* const YukaKindLabels[8];
// Label of an area: weight word and kind ("軽い床", "吹抜部").
std::string YukaLabel(int specCode);

// The edit dialog's transfer block.
struct YukaEditBlock {
  int index = 0;
  int result = 0;  // 0 apply, 1 cancel, 100 erase
  int isTri = 0;
  int specCode = 0, outside = 0, weightClass = 0;
  double liveLoad = 0, ownLoad = 0, slope = 0, addedLoad = 0;
};

// The dialogs the input routines show: the edit dialog on a block; the
// palette's repaint after an area changed.
struct YukaInputHooks {
  // Whether the palette's typed numbers read; the first that does not is
  // refused with its field named, and no area is entered.
  std::function<bool(UserInterface&)> typedNumbersRead;
  std::function<void(YukaEditBlock&)> edit;
  std::function<void()> paletteChanged;
};

// Input routines of mode 3. Return 1 when an area was stored, edited,
// erased or its edit dialog shown, else 0.
int PlaceYukaRect(Document& d, UserInterface& ui, const YukaInputHooks& hooks, int x1, int y1,
                  int x2, int y2);
int PlaceYukaTri(Document& d, UserInterface& ui, const YukaInputHooks& hooks, int x1, int y1,
                 int x2, int y2, int x3, int y3);

// Whether a storey has a maximum rectangle (code 6).
bool HasMaximumRectangle(const Document& d, int plan, int storey);

// The areas of the view's plan and storey as pale mask fills; in their own
// mode with the zoning segments, outlines, diagonals and labels; the
// four-division lines (XOR) once per paint.
void DrawYuka(const Document& d, platform::Canvas& c, const SheetView& v);

}  // namespace vk
