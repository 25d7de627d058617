// The main window joined to the element units and the dialogs: the palettes
// of the input modes, the routines the sheet's clicks call, the plan and
// storey radios, undo, bulk edit and the start-up dialogs.
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <QScrollArea>

#include "main/dcopy_dlg.h"
#include "main/program_palettes.h"
#include "main/file_commands.h"
#include "main/undo_buttons.h"
#include "main/vorkelan_form.h"
#include "model/document.h"
#include "model/grid_move.h"
#include "model/modified.h"
#include "model/undo.h"
#include "settings/about_box.h"
#include "settings/gaiyou.h"
#include "settings/gaiyou_window.h"
#include "settings/kabetsuika.h"
#include "settings/setsu_dlg.h"


void TvorkelanForm::PlanClick(int plan) {
  vk::Document& d = *doc_;
  const int storey = d.view.EditStorey;
  vk::ShowPlan(d, plan);
  Sheet->Input().ClickCount = 0;
  // A plan of fewer storeys is shown on its top storey: its radio follows.
  if (d.view.EditStorey != storey) (d.view.EditStorey == 1 ? R2kai : R1kai)->setChecked(true);
  // The plan panel, the storey radios and labels follow the plan shown.
  vk::ApplyGaiyouToMainWindow(d, *this);
  InvalidateSheet();
  if (ShowInputDialog) ShowInputDialog();
}

void TvorkelanForm::StoreyClick(int storey) {
  doc_->view.EditStorey = storey;
  Sheet->Input().ClickCount = 0;
  InvalidateSheet();
  if (ShowInputDialog) ShowInputDialog();
}

void TvorkelanForm::UseStartupDialogs() {
  Sheet->AboutBox = [this] { HelpAbout1Execute(); };
  Sheet->GaiyouDialog = [this] { GaiyouDlg->ShowAtStartup(); };
}

void TvorkelanForm::WireProgram() {
  WireFiles();
  WirePalettes();
  WireSheetRoutines();
  WirePlanAndStoreyRadios();
  WireUndoAndBulkEdit();
}

// The overview after 新規作成 and 開く.
void TvorkelanForm::WireFiles() {
  Sheet->CenterToorishinn = [this] {
    // A house moved to the middle is no longer what its file holds.
    if (vk::CenterToorishinn(*doc_, ui_, [this] { ui_.RequestRepaint(); }))
      doc_->view.DataModified = 1;
    UpdateSheetSize();
    CentreSheet();
  };
  ShowGaiyouDialog = [this] { GaiyouDlg->ShowAfterLoad(); };
}

// The palettes of the input modes, with the dialogs they open.
void TvorkelanForm::WirePalettes() {
  vk::Document& d = *doc_;
  palettes_ = std::make_unique<vk::ProgramPalettes>(this);
  vk::ProgramPalettes& p = *palettes_;
  p.hashira = new vk::TDhashiraDlg(d, this);
  p.hashiraEdit = new vk::ThashiraChangeDlg(d, this);
  const auto editSetsu = [this] {
    if (!SetsuDlg) return;
    bool changed = false;
    const bool marked = vk::MarkIfFileChanges(*doc_, [&] {
      changed = vk::OutdateIfTablesChange(*doc_, [this] { SetsuDlg->exec(); });
    });
    if (marked || changed) InvalidateSheet();
  };
  p.hashira->openSetsuEditor = editSetsu;
  p.hashiraEdit->openSetsuEditor = editSetsu;
  p.hashira->Input().edit = [&p](vk::HashiraEditBlock& b) { p.hashiraEdit->Edit(b); };
  p.kabe = new vk::TDkabeDlg(d, this);
  p.kabeEdit = new vk::TDkabeChangeDlg(d, ui_, p.kabe->Settings(), this);
  p.kabeInput = vk::KabeInputOf(*p.kabe, *p.kabeEdit);
  p.moji = new vk::TDmojiDlg(d, ui_, this);
  p.moji->onCleared = [this] { InvalidateSheet(); };
  p.kiso = new vk::TDkisoDlg(d, this);
  p.sen = new vk::TDsenDlg(d, this);
  p.senOffset = new vk::TDsenoffDlg(d, this, &ui_);
  p.yagiri = new vk::TDyagiriDlg(d, this);
  p.liveLoad = new vk::TDsekisaiDlg(this, &ui_);
  p.addedLoad = new vk::TDtsuikaDlg(this, &ui_);
  p.yukaPalette = new vk::TDyukaDlg(d, *p.liveLoad, *p.addedLoad, this);
  p.yukaEdit = new vk::TDyukachangeDlg(d, *p.liveLoad, *p.addedLoad, this, &ui_);
  p.yuka = vk::YukaInputHooksOf(*p.yukaPalette, *p.yukaEdit);
  p.yukashiyou = new vk::TDyukashiyouDlg(d, this);
  // Grid editing: the palette (module, rotation) and the clicks in mode 0.
  p.toorishinn = new vk::TDtoorishinnDlg(d, Sheet->Input(), ui_, this, [this] {
    InvalidateSheet();
    UpdateSheetSize();
  });
  p.axis = new TaxisDlg(this, &ui_);
  Sheet->Routines().editToorishinn = EditToorishinnRoutine(d, Sheet->Input(), ui_, *p.axis);
  // A new shape starts the picks again.
  const auto shapeChanged = [this] {
    Sheet->Input().ClickCount = 0;
    InvalidateSheet();
  };
  p.yukaPalette->shapeChanged = shapeChanged;
  p.yukashiyou->shapeChanged = shapeChanged;
  p.set.SetSheetBox(Gamen);
  for (vk::ElementPalette* e : std::initializer_list<vk::ElementPalette*>{
           p.hashira, p.kabe, p.moji, p.kiso, p.sen, p.yagiri, p.yukaPalette, p.yukashiyou,
           p.toorishinn})
    p.set.Add(e);
  ShowInputDialog = [this] {
    vk::ProgramPalettes& pp = *palettes_;
    pp.hashira->ResetKind();
    pp.set.ShowInputDialog(doc_->view.InputMode);
  };
  // The wall dialogs' element lists follow the tables: after every house
  // read (開く, the command line) and after the table editor's OK.
  RefillYousoCombos = [this] {
    palettes_->kabe->RefillYousoLists();
    palettes_->kabeEdit->RefillYousoLists();
  };
  DkabetsuikaDlg->RefillYousoCombos = [this] {
    if (RefillYousoCombos) RefillYousoCombos();
  };
}

// What a completed pick on the sheet enters, by input mode.
void TvorkelanForm::WireSheetRoutines() {
  using vk::InputPoints;
  using vk::InputRoutineId;
  vk::InputRoutines& r = Sheet->Routines();
  r[InputRoutineId::Hashira] = [this](const InputPoints& pt) {
    vk::PlaceHashira(*doc_, palettes_->hashira->Input(), pt.v[0], pt.v[1]);
  };
  r[InputRoutineId::Kabe] = [this](const InputPoints& pt) {
    vk::PlaceKabe(*doc_, ui_, palettes_->kabeInput, pt.v[0], pt.v[1], pt.v[2], pt.v[3]);
  };
  r[InputRoutineId::YukaRect] = [this](const InputPoints& pt) {
    vk::PlaceYukaRect(*doc_, ui_, palettes_->yuka, pt.v[0], pt.v[1], pt.v[2], pt.v[3]);
  };
  r[InputRoutineId::YukaTri] = [this](const InputPoints& pt) {
    vk::PlaceYukaTri(*doc_, ui_, palettes_->yuka, pt.v[0], pt.v[1], pt.v[2], pt.v[3], pt.v[4],
                     pt.v[5]);
  };
  r[InputRoutineId::Moji] = [this](const InputPoints& pt) {
    vk::PlaceMoji(*doc_, ui_, palettes_->moji->Input(), pt.v[0], pt.v[1], pt.v[2], pt.v[3]);
  };
  r[InputRoutineId::Kiso] = [this](const InputPoints& pt) {
    vk::PlaceKiso(*doc_, ui_, pt.v[0], pt.v[1], pt.v[2], pt.v[3]);
  };
  r[InputRoutineId::Sen] = [this](const InputPoints& pt) {
    const auto ask = [this] { return palettes_->senOffset->exec() == QDialog::Accepted; };
    vk::PlaceSen(*doc_, ui_, ask, pt.v[0], pt.v[1], pt.v[2], pt.v[3]);
  };
  r[InputRoutineId::YukaShiyouRect] = [this](const InputPoints& pt) {
    vk::PlaceYukaShiyouRect(*doc_, pt.v[0], pt.v[1], pt.v[2], pt.v[3]);
  };
  r[InputRoutineId::YukaShiyouTri] = [this](const InputPoints& pt) {
    vk::PlaceYukaShiyouTri(*doc_, pt.v[0], pt.v[1], pt.v[2], pt.v[3], pt.v[4], pt.v[5]);
  };
  r[InputRoutineId::Yagiri] = [this](const InputPoints& pt) {
    vk::PlaceYagiri(*doc_, pt.v[0], pt.v[1], pt.v[2], pt.v[3],
                    [this] { return palettes_->yagiri->TypedNumbersRead(ui_); });
  };

  // The areas' palette shows the storey's maximum rectangle and its values
  // as every paint leaves them.
  Sheet->AfterPaint = [this] {
    if (palettes_ && palettes_->yukaPalette->isVisible()) palettes_->yukaPalette->Repaint();
  };
}

// Plans and storeys.
void TvorkelanForm::WirePlanAndStoreyRadios() {
  QRadioButton* const plans[vk::PlanCount] = {Rgenkyou, Rkaishu1, Rkaishu2};
  for (int k = 0; k < vk::PlanCount; ++k)
    connect(plans[k], &QRadioButton::toggled, this, [this, k](bool on) {
      if (on) PlanClick(k);
    });
  QRadioButton* const storeys[vk::StoreyCount] = {R1kai, R2kai, R3kai};
  for (int k = 0; k < vk::StoreyCount; ++k)
    connect(storeys[k], &QRadioButton::toggled, this, [this, k](bool on) {
      if (on) StoreyClick(k);
    });
}

// 戻る / 進む, and 一括編集.
void TvorkelanForm::WireUndoAndBulkEdit() {
  vk::ProgramPalettes& p = *palettes_;
  QRadioButton* const plans[vk::PlanCount] = {Rgenkyou, Rkaishu1, Rkaishu2};
  BindUndoButtons(
      Bmodoru, Bsusumu, [this] { return doc_.get(); },
      [plans](int plan) { plans[plan]->setChecked(true); },
      [this](const vk::UndoStep& step) {
        // A plan's data back as before a bulk copy: the window shows it as
        // after the copy (plan colours, the storeys the plan has).
        if (step.planValues) vk::ApplyGaiyouToMainWindow(*doc_, *this);
        InvalidateSheet();
      });
  p.copy = new TDcopyDlg(ui_, this);
  connect(Bgennkyou, &QPushButton::clicked, this, [this] {
    const TDcopyDlg::Outcome out = palettes_->copy->Execute(*doc_);
    if (out.changed) vk::ApplyGaiyouToMainWindow(*doc_, *this);
    UpdateUndoButtons(*doc_, Bmodoru, Bsusumu);
    InvalidateSheet();
  });
}
