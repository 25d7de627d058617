#include "platform/whole_lists.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVariant>

#include <algorithm>

namespace vk::platform {
namespace {

constexpr char kMarked[] = "vkEntriesWhole";

// Watches one list: its box for the tool tip, its popup for the width.
class WholeList final : public QObject {
 public:
  explicit WholeList(QComboBox& list) : QObject(&list), list_(list), ownTip_(list.toolTip()) {
    list.installEventFilter(this);
    // The view's window is the popup; asking for the view makes it.
    popup_ = list.view()->window();
    if (popup_ != &list) popup_->installEventFilter(this);
    connect(&list, &QComboBox::currentIndexChanged, this, &WholeList::UpdateTip);
    connect(&list, &QComboBox::currentTextChanged, this, &WholeList::UpdateTip);
    connect(&list, &QComboBox::editTextChanged, this, &WholeList::UpdateTip);
    if (QAbstractItemModel* m = list.model()) {
      connect(m, &QAbstractItemModel::rowsInserted, this, &WholeList::UpdateTip);
      connect(m, &QAbstractItemModel::rowsRemoved, this, &WholeList::UpdateTip);
      connect(m, &QAbstractItemModel::dataChanged, this, &WholeList::UpdateTip);
      connect(m, &QAbstractItemModel::modelReset, this, &WholeList::UpdateTip);
      connect(m, &QAbstractItemModel::layoutChanged, this, &WholeList::UpdateTip);
    }
    UpdateTip();
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == &list_) {
      switch (e->type()) {
        case QEvent::ToolTipChange:
          // A tip the form gives the list is its own; ours is only set here.
          if (!settingTip_) {
            ownTip_ = list_.toolTip();
            UpdateTip();
          }
          break;
        // A list filled or set with its signals blocked says nothing: its
        // tip is brought up to date when it is drawn and when it is asked.
        case QEvent::Paint:
        case QEvent::ToolTip:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Polish:
          UpdateTip();
          break;
        default:
          break;
      }
    } else if (watched == popup_ && e->type() == QEvent::Show) {
      FitPopup();
    }
    return false;
  }

 private:
  // The width the box gives the text it shows: the style's text field, less
  // the pixel the label keeps on each side, or less the line edit's own
  // margins when the list is editable.
  int TextRoom() const {
    QStyleOptionComboBox opt;
    opt.initFrom(&list_);
    opt.editable = list_.isEditable();
    opt.frame = list_.hasFrame();
    opt.currentText = list_.currentText();
    opt.subControls = QStyle::SC_All;
    const QRect field =
        list_.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &list_);
    if (const QLineEdit* edit = list_.lineEdit()) {
      const QMargins m = edit->textMargins();
      return field.width() - m.left() - m.right() - 4;
    }
    return field.width() - 2;
  }

  void UpdateTip() {
    const QString text = list_.currentText();
    const bool cut = !text.isEmpty() &&
                     QFontMetrics(list_.font()).horizontalAdvance(text) > TextRoom();
    const QString tip = cut ? text : ownTip_;
    if (list_.toolTip() == tip) return;
    settingTip_ = true;
    list_.setToolTip(tip);
    settingTip_ = false;
  }

  // What the widest entry needs across. A list drawn as a menu (as most
  // styles draw a list that cannot be typed in) measures its entries as
  // the box measures its text, with the box's frame and arrow for the
  // menu's margins; its entry painter gives every entry a menu's fixed
  // width, whatever its text. Other lists ask their entry painter.
  int EntriesWidth() const {
    QAbstractItemView* view = list_.view();
    QStyleOptionComboBox opt;
    opt.initFrom(&list_);
    opt.editable = list_.isEditable();
    opt.frame = list_.hasFrame();
    QStyle* style = list_.style();
    if (!style->styleHint(QStyle::SH_ComboBox_Popup, &opt, &list_))
      return view->sizeHintForColumn(list_.modelColumn());
    const QFontMetrics fm(view->font());
    int widest = 0;
    for (int i = 0; i < list_.count(); ++i)
      widest = std::max(widest, fm.horizontalAdvance(list_.itemText(i)));
    return style->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(widest, fm.height()), &list_)
        .width();
  }

  // Widens the popup Qt has placed to the widest entry and keeps it on the
  // screen; it is not yet on the screen when its Show event comes.
  void FitPopup() {
    QAbstractItemView* view = list_.view();
    if (!view || !popup_ || list_.count() == 0) return;
    // The view's place in the popup as the popup's size gives it.
    if (QLayout* l = popup_->layout()) l->activate();
    // Around the entries: the popup's frame and margins, the view's frame
    // and the scroll bar when not every entry fits.
    int around = popup_->width() - view->width() + 2 * view->frameWidth();
    const bool scrolls = list_.count() > list_.maxVisibleItems() ||
                         view->verticalScrollBar()->maximum() > 0;
    if (scrolls && view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
      around += view->verticalScrollBar()->sizeHint().width();
    QRect g = popup_->geometry();
    g.setWidth(std::max(g.width(), EntriesWidth() + around));
    if (const QScreen* screen = list_.screen()) {
      const QRect avail = screen->availableGeometry();
      if (g.width() > avail.width()) g.setWidth(avail.width());
      if (g.right() > avail.right()) g.moveRight(avail.right());
      if (g.left() < avail.left()) g.moveLeft(avail.left());
    }
    if (g != popup_->geometry()) popup_->setGeometry(g);
  }

  QComboBox& list_;
  QString ownTip_;
  QPointer<QWidget> popup_;
  bool settingTip_ = false;
};

}  // namespace

void ShowEntriesWhole(QComboBox& list) {
  if (list.property(kMarked).toBool()) return;
  list.setProperty(kMarked, true);
  new WholeList(list);
}

void ShowListsWhole(QWidget& root) {
  if (auto* list = qobject_cast<QComboBox*>(&root)) ShowEntriesWhole(*list);
  for (QComboBox* list : root.findChildren<QComboBox*>()) ShowEntriesWhole(*list);
}

}  // namespace vk::platform
