// The wall edit dialog "壁の変更": one wall's attributes with its strength
// and stiffness computed live from the values shown, its joint and
// foundation classes and retrofit notes from the last calculation, and
// the outcomes OK, キャンセル, 消去, 手前に表示 and 要素の取得.
#pragma once

#include <QDialog>

#include "elements/kabe.h"
#include "elements/kabe_palette.h"
#include "model/document.h"
#include "platform/ui.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace vk {

class TDkabeChangeDlg : public QDialog {
  Q_OBJECT

 public:
  // `clipboard` is the wall palette's settings (要素の取得, 要素の貼付).
  TDkabeChangeDlg(Document& d, UserInterface& ui, KabeInputSettings& clipboard, QWidget* parent);

  // Shows the dialog on `block` and leaves the outcome in it.
  void Edit(KabeEditBlock& block);
  // The labels that follow the controls: strength, stiffness, joint and
  // foundation classes, and the retrofit group.
  void Refresh();
  // The element lists follow the tables, keeping their entries.
  void RefillYousoLists();

  KabeControls c;
  QLabel *Ltairyoku, *Lgousei, *Lsetsu, *Lkiso;
  QGroupBox* Gchuui;
  QLabel *Lchuui1, *Lchuui2, *Lchuui3, *Lchuui4;
  QGroupBox* GroupBox2;
  QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
  QPushButton *OKBtn, *CancelBtn, *Bshoukyo, *Button3, *Bget, *Bput;

  // Esc is キャンセル.
  void reject() override;

 protected:
  // The close box counts as an OK that wrote nothing: the wall keeps its
  // attributes and takes the direction of the picks.
  void closeEvent(QCloseEvent* e) override;

 private:
  void Ok();
  // Shows the attributes `k` (耐力無 too when `noStrength`); a stored code
  // that no entry of its list stands for is shown as an entry of its own.
  void Load(const KabeRec& k, bool noStrength);
  QList<QComboBox*> CodeLists() const;
  bool closing_ = false;
  Document& d_;
  UserInterface& ui_;
  KabeInputSettings& clipboard_;
  KabeEditBlock* block_ = nullptr;
};

// The wall input's dialogs: new walls from the palette's controls, edits
// through the edit dialog.
KabeInput KabeInputOf(TDkabeDlg& palette, TDkabeChangeDlg& edit);

}  // namespace vk
