// The palettes and element dialogs of the run, created once with the main
// window.
#pragma once

#include "elements/hashira.h"
#include "elements/kabe.h"
#include "elements/kabe_change_dlg.h"
#include "elements/kabe_palette.h"
#include "elements/kiso.h"
#include "elements/moji.h"
#include "elements/palette.h"
#include "elements/sen.h"
#include "elements/yagiri.h"
#include "elements/yuka.h"
#include "elements/yuka_dialogs.h"
#include "elements/yukashiyou.h"
#include "main/axis_dlg.h"
#include "main/toorishinn_palette.h"

// Only pointed to below, so a declaration suffices here.
class TDcopyDlg;

namespace vk {

// Holds the palette set built on the main window and one pointer per dialog; every pointer starts
// null, and nothing here creates or deletes the dialogs.
struct ProgramPalettes {
  PaletteSet set;
  TDhashiraDlg* hashira = nullptr;
  ThashiraChangeDlg* hashiraEdit = nullptr;
  TDkabeDlg* kabe = nullptr;
  TDkabeChangeDlg* kabeEdit = nullptr;
  // Held by value, like set and yuka, unlike the dialogs.
  KabeInput kabeInput;
  TDmojiDlg* moji = nullptr;
  TDkisoDlg* kiso = nullptr;
  TDsenDlg* sen = nullptr;
  TDsenoffDlg* senOffset = nullptr;
  TDyagiriDlg* yagiri = nullptr;
  TDsekisaiDlg* liveLoad = nullptr;
  TDtsuikaDlg* addedLoad = nullptr;
  TDyukaDlg* yukaPalette = nullptr;
  TDyukachangeDlg* yukaEdit = nullptr;
  YukaInputHooks yuka;
  TDyukashiyouDlg* yukashiyou = nullptr;
  TDcopyDlg* copy = nullptr;
  TaxisDlg* axis = nullptr;
  TDtoorishinnDlg* toorishinn = nullptr;

  // Only the palette set takes the main window; the dialog pointers keep their null defaults.
  explicit ProgramPalettes(QMainWindow* main) : set(main) {}
};

}  // namespace vk
