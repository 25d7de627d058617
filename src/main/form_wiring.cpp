// The main window joined to the element units and the dialogs: the input
// modes with their palettes, the routines the sheet's clicks call, the plan
// and storey radios, undo, bulk edit and the start-up dialogs.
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
#include "settings/about_box.h"
#include "settings/gaiyou.h"
#include "settings/gaiyou_window.h"
#include "settings/kabetsuika.h"
#include "settings/setsu_dlg.h"


namespace {

struct ModeRadio {
  const char* name;
  const char* caption;
};
constexpr ModeRadio kModeRadios[10] = {
    {"Rtoorishin", "通り芯"},   {"Rhashira", "柱"},     {"Rkabe", "壁 (柱)"},
    {"Ryaneyuka", "屋根床等"},  {"Ryukashiyou", "屋根床仕様"}, {"Rshitsumei", "文字(室名)"},
    {"Rkiso", "基礎"},          {"Rjiyu", "自由線"},    {"Rhari", "梁等"},
    {"Rdodai", "矢切等"},
};

}  // namespace

void TvorkelanForm::BuildInputModes(QGridLayout* g5) {
  auto* modes = new QGridLayout;
  modes->setSpacing(0);
  for (int m = 0; m < 10; ++m) {
    auto* r = new QRadioButton(QString::fromUtf8(kModeRadios[m].caption), G5);
    r->setObjectName(QString::fromLatin1(kModeRadios[m].name));
    ModeRadios[static_cast<std::size_t>(m)] = r;
    modes->addWidget(r, m / 3, m % 3);
    connect(r, &QRadioButton::toggled, this, [this, m](bool on) {
      if (!on || !doc_) return;
      doc_->view.InputMode = m;
      if (ShowInputDialog) ShowInputDialog();
      InvalidateSheet();
    });
    // A click on the radio already checked (its toggle ran before) brings
    // back a palette the user closed, and the mode stays what it shows.
    connect(r, &QRadioButton::clicked, this, [this, m] {
      if (!doc_) return;
      if (doc_->view.InputMode != m) {
        doc_->view.InputMode = m;
        InvalidateSheet();
      }
      if (ShowInputDialog) ShowInputDialog();
    });
  }
  // 梁等 is there but enters nothing.
  ModeRadios[8]->setEnabled(false);
  // Checked for "no mode": it unchecks the ten visible radios.
  Rnull = new QRadioButton(G5);
  Rnull->setObjectName(QStringLiteral("Rnull"));
  Rnull->hide();
  g5->addLayout(modes, 4, 0, 1, 2);
  // There, but never enabled.
  auto* zoning = new QPushButton(QStringLiteral("ゾーニング"), G5);
  zoning->setObjectName(QStringLiteral("Bzoning"));
  zoning->setEnabled(false);
  g5->addWidget(zoning, 5, 0, 1, 2);
}

void TvorkelanForm::ClearInputMode() {
  if (!doc_) return;
  doc_->view.InputMode = vk::IM_None;
  if (Rnull) Rnull->setChecked(true);
  if (ShowInputDialog) ShowInputDialog();
}

void TvorkelanForm::PlanClick(int plan) {
  vk::Document& d = *doc_;
  d.view.PlanMode = plan;
  Sheet->Input().ClickCount = 0;
  const int top = std::clamp(d.model.TopStorey[plan], 0, vk::StoreyCount - 1);
  if (top < d.view.EditStorey) (top == 1 ? R2kai : R1kai)->setChecked(true);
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
  using vk::InputPoints;
  using vk::InputRoutineId;
  vk::Document& d = *doc_;

  // The overview after 新規作成 and 開く.
  Sheet->CenterToorishinn = [this] {
    vk::CenterToorishinn(*doc_, ui_, [this] { ui_.RequestRepaint(); });
    UpdateSheetSize();
    CentreSheet();
  };
  ShowGaiyouDialog = [this] { GaiyouDlg->ShowAfterLoad(); };

  palettes_ = std::make_unique<vk::ProgramPalettes>(this);
  vk::ProgramPalettes& p = *palettes_;
  p.hashira = new vk::TDhashiraDlg(d, this);
  p.hashiraEdit = new vk::ThashiraChangeDlg(d, this);
  const auto editSetsu = [this] {
    if (SetsuDlg && vk::MarkIfFileChanges(*doc_, [this] { SetsuDlg->exec(); })) InvalidateSheet();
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
  p.senOffset = new vk::TDsenoffDlg(d, this);
  p.yagiri = new vk::TDyagiriDlg(d, this);
  p.liveLoad = new vk::TDsekisaiDlg(this);
  p.addedLoad = new vk::TDtsuikaDlg(this);
  p.yukaPalette = new vk::TDyukaDlg(d, *p.liveLoad, *p.addedLoad, this);
  p.yukaEdit = new vk::TDyukachangeDlg(d, *p.liveLoad, *p.addedLoad, this);
  p.yuka = vk::YukaInputHooksOf(*p.yukaPalette, *p.yukaEdit);
  p.yukashiyou = new vk::TDyukashiyouDlg(d, this);
  // Grid editing: the palette (module, rotation) and the clicks in mode 0.
  p.toorishinn = new vk::TDtoorishinnDlg(d, Sheet->Input(), ui_, this, [this] {
    InvalidateSheet();
    UpdateSheetSize();
  });
  p.axis = new TaxisDlg(this);
  Sheet->Routines().editToorishinn = EditToorishinnRoutine(d, Sheet->Input(), ui_, *p.axis);
  // A new shape starts the picks again.
  const auto shapeChanged = [this] {
    Sheet->Input().ClickCount = 0;
    InvalidateSheet();
  };
  p.yukaPalette->shapeChanged = shapeChanged;
  p.yukashiyou->shapeChanged = shapeChanged;
  for (vk::ElementPalette* e : std::initializer_list<vk::ElementPalette*>{
           p.hashira, p.kabe, p.moji, p.kiso, p.sen, p.yagiri, p.yukaPalette, p.yukashiyou,
           p.toorishinn})
    p.set.Add(e);
  ShowInputDialog = [this] {
    vk::ProgramPalettes& pp = *palettes_;
    pp.hashira->ResetKind();
    pp.set.ShowInputDialog(doc_->view.InputMode);
  };
  // The wall dialogs' element lists follow the tables: after a load and
  // after the table editor's OK.
  RefillYousoCombos = [this] {
    vk::RefillYousoCombos(doc_->tables);
    palettes_->kabe->RefillYousoLists();
    palettes_->kabeEdit->RefillYousoLists();
  };

  // What a completed pick on the sheet enters, by input mode.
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
    vk::PlaceYagiri(*doc_, pt.v[0], pt.v[1], pt.v[2], pt.v[3]);
  };

  // The areas' palette shows the storey's maximum rectangle and its values
  // as every paint leaves them.
  Sheet->AfterPaint = [this] {
    if (palettes_ && palettes_->yukaPalette->isVisible()) palettes_->yukaPalette->Repaint();
  };

  // Plans and storeys.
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

  // 戻る / 進む, and 一括編集.
  BindUndoButtons(
      Bmodoru, Bsusumu, [this] { return doc_.get(); }, [this] { InvalidateSheet(); });
  p.copy = new TDcopyDlg(ui_, this);
  connect(Bgennkyou, &QPushButton::clicked, this, [this] {
    const TDcopyDlg::Outcome out = palettes_->copy->Execute(*doc_);
    if (out.changed) vk::ApplyGaiyouToMainWindow(*doc_, *this);
    UpdateUndoButtons(*doc_, Bmodoru, Bsusumu);
    InvalidateSheet();
  });
}
