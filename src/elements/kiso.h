// Foundations (基礎): segments between two picked grid points on the first
// storey, each of class 基礎Ⅰ, 基礎Ⅱ or 基礎Ⅲ. The walls standing on them
// take their class; the foundation plan of the reports draws them.
#pragma once

#include "elements/palette.h"
#include "elements/segment_band.h"
#include "elements/sheet_view.h"
#include "model/document.h"
#include "platform/ui.h"
#include "platform/canvas.h"

class QRadioButton;
class QGroupBox;

namespace vk {

inline constexpr const char* kKisoStoreyCaption = "基礎入力エラー";
inline constexpr const char* kKisoStoreyText =
    "基礎は１階のみ入力出来ます。\n\n入力階を１階にして下さい。";

// The input routine of mode 6: erases the foundation whose ends are the
// two picks (in either order), or appends one of class KisoKind. Returns 1
// when the table changed.
int PlaceKiso(Document& d, UserInterface& ui, int x1, int y1, int x2, int y2);

// The foundations of the plan and storey of the view, 基礎Ⅲ first and
// 基礎Ⅰ on top; labelled with their class in the foundation mode.
void DrawKiso(const Document& d, platform::Canvas& c, const SheetView& v);

// The palette "基礎の設定": the class of the next foundation.
class TDkisoDlg : public ElementPalette {
  Q_OBJECT

 public:
  TDkisoDlg(Document& d, QWidget* owner);

  QGroupBox* GroupBox2 = nullptr;
  QRadioButton* Rkiso1 = nullptr;
  QRadioButton* Rkiso2 = nullptr;
  QRadioButton* Rkiso3 = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Document& d_;
};

}  // namespace vk
