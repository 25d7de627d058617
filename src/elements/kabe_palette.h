// The wall palette "壁の設定" and the controls it shares with the wall edit
// dialog: the wall kind, the fitting display, the weight, the
// deterioration and the bearing elements (facings, mud wall, braces),
// whose lists follow the document's element tables.
#pragma once

#include <QSize>

#include <functional>

#include "elements/palette.h"
#include "model/document.h"
#include "platform/ui.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vk {

// The settings of the next wall, and the clipboard of the edit dialog's
// 要素の取得 and 要素の貼付.
struct KabeInputSettings {
  int opening = 0, noStrength = 0, fitting = 0, flipInOut = 0, flipSide = 0;
  int braceKind = 0, braceEnd = 0, braceCross = 0, mudRow = 0, facingRowA = 0, facingRowB = 0;
  int furringA = 0, furringB = 0;
  double wingStart = 0, wingEnd = 0;
  double height = 0, braceHeight = 0, mudHeight = 0, facingHeightA = 0, facingHeightB = 0;
  double weight = 0;
  // Written only by 要素の取得: the deterioration word and the weight kind.
  int deterioration = 2;
  int weightClass = 0;
};

// The settings as a wall's attributes, and back (耐力無 and the
// deterioration and weight fields included).
KabeRec KabeRecOf(const KabeInputSettings& s);
void StoreInSettings(KabeInputSettings& s, const KabeRec& k);

// The attribute controls of both wall dialogs, by their names.
struct KabeControls {
  QGroupBox *Gshurui, *Ghyouji, *Gomosa, *Grekka, *Gjikugumi, *Gshinzai, *Glmen, *Grmen;
  QGroupBox *Glum, *Grdm, *Gtsuchi, *Gsuji, *Gtanbu;
  QRadioButton *Rmukaikou, *Rmado, *Rto, *Rzenkaikou;
  QLineEdit* Etakasa;
  QCheckBox* Ctairyokunashi;
  QComboBox* Cishou;
  QLineEdit *Ehidari, *Emigi;
  QCheckBox *Cnaigai, *Csayuu;
  QRadioButton *Romosa1, *Romosa2, *Romosa0;
  QLineEdit* Eomosa;
  QRadioButton *Rzentai, *Rbubun, *Rnashi, *Rshin2, *Rshin1, *Rshin0;
  QRadioButton *Rlmen2, *Rlmen1, *Rlmen0, *Rrmen2, *Rrmen1, *Rrmen0;
  QComboBox *Cmenzai1, *Cludoubuchi, *Cmenzai2, *Crddoubuchi, *Ctsuchi, *Csuji;
  QLineEdit *Elutakasa, *Erdtakasa, *Etsuchitakasa, *Esujitakasa;
  QRadioButton *Rkatasuji, *Rtasuki, *Rkugi, *R15, *R20, *Rkitei;
};

// Builds the controls inside `parent` (groups not yet laid out), the
// element lists with their own entries (the edit dialog's 左上 facing list
// with the blank 45th entry of the 右下 one).
void BuildKabeControls(KabeControls& c, const SpecTables& t, QWidget* parent,
                       bool blankAfterFacingA = false);

// The element lists' own entries, held until the tables first fill them:
// 44 facings (symbol, full-width space, short name), a blank 45th on the
// 右下 list (and on the 左上 one when asked), 6 mud walls, 11 braces.
void FillFormYousoLists(const SpecTables& t, KabeControls& c, bool blankAfterFacingA);

// Fills the mud-wall, brace and facing lists from the element tables,
// keeping each list's entry: a facing entry is the row's symbol, a blank
// and its name (two blanks in the place of an empty symbol), list position
// = MenzaiTable row; the brace list holds the names of rows No.1-No.13
// without the nailed rows No.6 and No.8 (position = brace kind), the
// mud-wall list those of rows No.1-No.6. The one way the wall dialogs'
// lists follow the tables.
void FillYousoLists(const SpecTables& t, KabeControls& c);

// Whether every enabled number edit holds a number or nothing (0); the
// first that holds anything else is refused with its field named, after
// `reveal` has brought it into view.
bool KabeTypedNumbersRead(const KabeControls& c, UserInterface& ui,
                          const std::function<void(QWidget*)>& reveal = {});
// Whether the five height edits, which the strength follows, hold numbers.
bool KabeHeightsAreNumbers(const KabeControls& c);

// Reads every attribute control into the attributes of `k` (its ends
// untouched); a radio group with nothing checked gives 0. The typed
// numbers are read as typed; KabeTypedNumbersRead refuses any that is not
// one before.
void ReadKabeControls(const KabeControls& c, KabeRec& k);
// Sets the controls from `k` as a showing does; the furring lists and
// 耐力無 only when asked.
void LoadKabeControls(KabeControls& c, const KabeRec& k, bool furrings, bool noStrength);
// 無開口 disables the fitting controls, the other kinds enable them.
void EnableFittingControls(KabeControls& c, bool on);

class TDkabeDlg : public ElementPalette {
  Q_OBJECT

 public:
  TDkabeDlg(Document& d, QWidget* owner);

  KabeInputSettings& Settings() { return settings_; }
  // Where a new wall takes the palette's values: whether every typed
  // number reads, the first that does not refused with its field named
  // (in the wide form when it lies in the element groups).
  bool TypedNumbersRead(UserInterface& ui);
  // The element lists follow the tables; the entries of the settings stay
  // selected.
  void RefillYousoLists();

  KabeControls c;
  QPushButton* Bdisp = nullptr;
  // Width at creation over the wide design width, and whether the element
  // groups are shown.
  double KabeDispScale = 1.0;
  int KabeDispWide = 0;

  static constexpr int kWide = 885;
  static constexpr int kNarrow = 490;

  // Each showing for wall mode restores the controls from the settings;
  // the deterioration and weight radios go back to what 要素の取得 last
  // stored. A float, re-dock or restore of the window keeps them.
  void ShownForMode() override;

 private:
  // How far the wide form was kept right of where it would have gone, to
  // stay on the screen.
  int pushedRight_ = 0;
  void SwitchWidth();
  Document& d_;
  KabeInputSettings settings_;
};

}  // namespace vk
