// The display switches (画面表示): the scale of the sheet, what the sheet
// shows while walls are entered, and the snow case.
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "main/vorkelan_form.h"
#include "model/document.h"
#include "platform/named_controls.h"
#include "platform/typed_number.h"

namespace {

// Opens the list of an editable combo box when its number is clicked, as a
// click on its arrow does.
class PopupOnClick : public QObject {
 public:
  explicit PopupOnClick(QComboBox* box) : QObject(box), box_(box) {
    if (box->lineEdit()) box->lineEdit()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress && o == box_->lineEdit()) {
      box_->lineEdit()->setFocus(Qt::MouseFocusReason);
      box_->showPopup();
      return true;
    }
    return false;
  }

 private:
  QComboBox* box_;
};

}  // namespace

QWidget* TvorkelanForm::BuildDisplaySwitches(QWidget* panel) {
  // Compact: the panel has to fit a 1280 × 800 screen.
  G6 = vk::platform::Named<QGroupBox>("G6", "画面表示", panel);
  auto* grid = new QGridLayout(G6);
  grid->setContentsMargins(6, 2, 6, 2);
  grid->setVerticalSpacing(0);
  AddScaleRow(grid);
  AddViewSwitches(grid);
  AddSnowCase(grid);
  return G6;
}

void TvorkelanForm::AddScaleRow(QGridLayout* grid) {
  auto* scaleRow = new QHBoxLayout;
  scaleRow->addWidget(vk::platform::Named<QLabel>(nullptr, "表示サイズ ＝ １／", G6));
  SCALE = new QComboBox(G6);
  SCALE->setObjectName(QStringLiteral("SCALE"));
  vk::platform::MakeEditableList(*SCALE);
  SCALE->addItems({QStringLiteral("30"), QStringLiteral("50"), QStringLiteral("75"),
                   QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("200")});
  // The list's current item is the scale in force, so the list opens on
  // it and Up or Down step from it (setting the text alone would leave the
  // first item current).
  SCALE->setCurrentIndex(SCALE->findText(QStringLiteral("75")));
  new PopupOnClick(SCALE);
  // Every selection and every keystroke in the edit field.
  connect(SCALE, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    Sheet->SCALEChange(text);
    // A number typed that the list holds becomes its current item too.
    const int listed = SCALE->findText(text);
    if (listed >= 0 && listed != SCALE->currentIndex()) {
      const QSignalBlocker quiet(SCALE);
      SCALE->setCurrentIndex(listed);
    }
  });
  scaleRow->addWidget(SCALE, 1);
  grid->addLayout(scaleRow, 0, 0, 1, 3);
}

// What the sheet shows while walls (and columns) are entered.
void TvorkelanForm::AddViewSwitches(QGridLayout* grid) {
  grid->addWidget(vk::platform::Named<QLabel>(nullptr, "壁(柱)入力時の画面表示", G6), 1, 0, 1, 3);
  grid->setHorizontalSpacing(2);
  QWidget* boxes = G6;
  struct Switch {
    QCheckBox** box;
    const char* name;
    const char* caption;
    const char* hint;
    int32_t vk::ViewState::*flag;
  };
  const Switch switches[] = {
      {&Ccnchi, "Ccnchi", "柱Ｎ値",
       "柱N値　チェックあり：Ｎ値計算による金物ランクを表示する、チェック無し：接合部の必要引張耐力の金物ランクを表示する（2025年改訂版のみ）",
       &vk::ViewState::ShowHashiraN},
      {&Ckaishu, "Ckaishu", "改修箇所", "改修箇所　チェックあり：表示する、チェック無し：表示しない",
       &vk::ViewState::ShowKaishu},
      {&CtakaiW, "CtakaiW", "他階壁", "他階耐力壁or基礎　チェックあり：他階耐力壁、チェック無し：基礎",
       &vk::ViewState::ShowTakaiKabe},
      {&Cwouka, "Cwouka", "横架材", "横架材応力　チェックあり：表示する、チェック無し：表示しない",
       &vk::ViewState::ShowOuka},
      {&Cwyouso, "Cwyouso", "壁要素", "壁要素or補強No.　チェックあり：壁要素、チェック無し：補強No.",
       &vk::ViewState::ShowYouso},
      {&Cwtairyoku, "Cwtairyoku", "壁耐力", "壁耐力　チェックあり：表示する、チェック無し：表示しない",
       &vk::ViewState::ShowKabeTairyoku},
      {&Cwteigenchi, "Cwteigenchi", "壁低減値",
       "壁低減値or基準耐力　チェックあり：壁低減値、チェック無し：基準耐力",
       &vk::ViewState::ShowTeigenchi},
      {&Cwkaishu, "Cwkaishu", "改修注意", "改修注意　チェックあり：表示する、チェック無し：表示しない",
       &vk::ViewState::ShowKaishuChuui},
  };
  int i = 0;
  for (const Switch& s : switches) {
    auto* box = new QCheckBox(QString::fromUtf8(s.caption), boxes);
    box->setObjectName(QString::fromLatin1(s.name));
    box->setStatusTip(QString::fromUtf8(s.hint));
    *s.box = box;
    grid->addWidget(box, 2 + i / 3, i % 3);
    ++i;
    const auto flag = s.flag;
    connect(box, &QCheckBox::toggled, this, [this, flag](bool on) {
      doc_->view.*flag = on ? 1 : 0;
      Sheet->Invalidate();
    });
  }
}

void TvorkelanForm::AddSnowCase(QGridLayout* grid) {
  auto* snow = new QWidget(G6);
  snow->setStatusTip(QStringLiteral("多雪区域の場合のみ。"));
  auto* sl = new QHBoxLayout(snow);
  sl->setContentsMargins(0, 2, 0, 0);
  sl->addWidget(vk::platform::Named<QLabel>(nullptr, "多雪区域の場合", snow));
  Rseki0 = vk::platform::Named<QRadioButton>("Rseki0", "雪なし時", snow);
  Rseki1 = vk::platform::Named<QRadioButton>("Rseki1", "積雪時", snow);
  sl->addWidget(Rseki0);
  sl->addWidget(Rseki1);
  Rseki0->setChecked(true);
  Rseki1->setEnabled(false);
  for (int k = 0; k < 2; ++k)
    connect(k == 0 ? Rseki0 : Rseki1, &QRadioButton::toggled, this, [this, k](bool on) {
      if (!on) return;
      doc_->view.SnowCase = k;
      Sheet->Invalidate();
    });
  grid->addWidget(snow, 5, 0, 1, 3);
}
