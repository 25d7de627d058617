// Gable ends (矢切壁): bands between two picked grid points on any storey,
// with a shape, a weight class or weight, a roof slope and a height. The
// wall weights count them; they are drawn only in their own mode.
#pragma once

#include "elements/palette.h"
#include "elements/sheet_view.h"
#include <functional>

#include "model/document.h"
#include "platform/canvas.h"
#include "platform/ui.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace vk {

// The input routine of mode 9: erases the gable end whose ends are the two
// picks (in either order), or appends one with the palette's values.
// `typedNumbersRead` says whether the palette's typed numbers read (having
// refused the first that does not); a new gable end is entered only then.
// Returns 1 when the table changed.
int PlaceYagiri(Document& d, int x1, int y1, int x2, int y2,
                const std::function<bool()>& typedNumbersRead = {});

// The gable ends of the view's plan and storey, labelled with their shape.
void DrawYagiri(const Document& d, platform::Canvas& c, const SheetView& v);

// The palette "矢切壁の設定".
class TDyagiriDlg : public ElementPalette {
  Q_OBJECT

 public:
  TDyagiriDlg(Document& d, QWidget* owner);

  // Shows the current settings in the controls; a list holding a text
  // that is not a number keeps it, to be mended or refused.
  void Refresh();

  // Where a new gable end takes the palette's values: whether every typed
  // number reads, the first that does not refused with its field named.
  bool TypedNumbersRead(UserInterface& ui);

  QGroupBox* Gomosa = nullptr;
  QRadioButton* Romosa1 = nullptr;
  QRadioButton* Romosa2 = nullptr;
  QRadioButton* Romosa0 = nullptr;
  QComboBox* Comosa = nullptr;
  QLabel* Label8 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QRadioButton* Rkata = nullptr;
  QRadioButton* Rryou = nullptr;
  QRadioButton* Rpara = nullptr;
  QLabel* StaticText1 = nullptr;
  QComboBox* Ckoubai = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* StaticText2 = nullptr;
  QComboBox* Ctakasa = nullptr;
  QLabel* Label1 = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Document& d_;
};

}  // namespace vk
