// Floor boards (屋根床仕様): areas of a storey with their board
// kind and horizontal brace, code = brace × 32 + board. The
// floor-strength check reads them; its results are drawn as bars beside
// the plan in the wall and floor-board modes.
#pragma once

#include <functional>

#include "elements/palette.h"
#include "elements/sheet_view.h"
#include "model/document.h"
#include "platform/canvas.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace vk {

// The code a new area stores from the palette's spec and brace.
inline int YukaShiyouCode(int spec, int brace) { return brace * 32 + spec; }

// Input routines of mode 4: the same area picked again (either diagonal,
// either order; a triangle by its three corners) is erased, otherwise a
// new area is stored. Return 1 when an area was stored or erased.
int PlaceYukaShiyouRect(Document& d, int x1, int y1, int x2, int y2);
int PlaceYukaShiyouTri(Document& d, int x1, int y1, int x2, int y2, int x3, int y3);

// Class of a horizontal-member pull-out force in kN (OukaColors entry).
int OukaClass(double kN);

// In the floor-board mode the areas, hatched by spec and outlined by
// brace, with their numbers; in the wall and floor-board modes the floor
// check and member-force bars with their headings.
void DrawYukaShiyou(const Document& d, platform::Canvas& c, const SheetView& v);
// The board areas alone, hatched in their colours and labelled: the
// sheet's in board mode, and the floor-strength figure's.
void DrawYukaShiyouAreas(const Document& d, platform::Canvas& c, const SheetView& v);

// The palette "屋根床仕様の設定".
class TDyukashiyouDlg : public ElementPalette {
  Q_OBJECT

 public:
  TDyukashiyouDlg(Document& d, QWidget* owner);

  // Called after a shape radio was clicked: the main window drops the
  // picks made so far and repaints the sheet.
  std::function<void()> shapeChanged;

  QGroupBox* GroupBox1 = nullptr;
  QRadioButton* Rkukei = nullptr;
  QRadioButton* Rsankaku = nullptr;
  QComboBox* Cshiyou = nullptr;
  QComboBox* Chiuchi = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QGroupBox* GroupBox3 = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Document& d_;
  bool loading_ = false;
};

}  // namespace vk
