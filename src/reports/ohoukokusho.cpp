/*
 * Builds the report preview window and keeps it in step with the document's view state. The
 * constructor gives each report tab a scroll area holding a PreviewImage and builds a side panel
 * for zoom, printing and page arrows. Refresh renders the current tab's page into that tab's image
 * and updates the page counter kept in doc_.view. Every zoom path ends in SetZoom, which clamps
 * the zoom and resizes all images. Typed zoom entries use entryZoom_ to remember the zoom to go
 * back to, and each sheet's scroll position is kept in scrollY_ so that hidden tabs can get it
 * back when they show.
 */
#include "platform/named_controls.h"
#include "reports/ohoukokusho.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "model/document.h"
#include "model/text.h"
#include "platform/number_text.h"
#include "platform/qt_canvas.h"
#include "platform/typed_number.h"
#include "reports/printing.h"
#include "reports/report_format.h"

namespace vk::reports {

PreviewImage::PreviewImage(QWidget* parent)
    : QWidget(parent), picture_(platform::SharedQtMetrics()) {
  // paintEvent fills the whole update rectangle white itself, so Qt need not erase the background
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewImage::SetPicture(platform::Recording picture) {
  // The recording is taken by value and moved in; update() only schedules the repaint.
  picture_ = std::move(picture);
  update();
}

void PreviewImage::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.fillRect(e->rect(), Qt::white);
  // The picture stretched proportionally to the image's size.
  const double scale = std::min(static_cast<double>(width()) / PagePictureWidth,
                                static_cast<double>(height()) / PagePictureHeight);
  // A zero width or height gives a scale of 0 and leaves a white image; the negated test also
  // stops a NaN scale. For example, an image of 1050 x 1485 gets a scale of 0.5 from both ratios.
  if (!(scale > 0)) return;
  platform::QtCanvas c(p);
  picture_.Replay(c, scale);
}

}  // namespace vk::reports

namespace {

// The object names of one tab's scroll area and image.
struct SheetNames {
  const char* scroll;
  const char* image;
};
// One entry per report in tab order; the constructor's loop index picks both names of a tab.
const SheetNames kSheetNames[vk::reports::ReportCount] = {
    {"Shoukoku", "Ihoukoku"},   {"Splan", "Iplan"},         {"Skiso", "Ikiso"},
    {"Shitsuyou", "Ihitsuyou"}, {"Skabe", "Ikabe"},         {"Sjushin", "Ijushin"},
    {"Sgoushin", "Igoushin"},   {"Shikinuki", "Ihikinuki"}, {"Sjikugumi", "Ijikugumi"},
    {"Syukatai", "Iyukatai"},   {"Syukaken", "Iyukaken"},   {"Shyouten", "Ihyouten"},
    {"Skaberyou", "Ikaberyou"}, {"Skensho", "Ikensho"},
};

// A wheel event moves the sheets by kWheelStep whatever the size of its delta. A zoom is the box's
// percent divided by kZoomDivisor, so 100% gives 100/290 = 0.3448, and the image becomes 2100 x
// 0.3448 = 724 units wide.
constexpr int kWheelStep = 30;
constexpr double kZoomDivisor = 290.0;

using vk::platform::NamedButton;

QString QStr(const std::u16string& s) {
  // The length is passed explicitly, so the UTF-16 code units are copied as they are, without
  // looking for a terminator.
  return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

// The zoom box's text as a typed number: the percent, with or without the
// percent sign its items show ("200%", 「２００％」).
vk::TypedNumber ReadZoomText(const QString& text) {
  QString t = text.trimmed();
  // Only one trailing sign is removed, ASCII or full-width; "200%" and 「２００％」 both leave just the
  // number for ReadTyped.
  if (t.endsWith(u'%') || t.endsWith(QChar(0xFF05))) t.chop(1);
  return vk::platform::ReadTyped(t);
}

}  // namespace

TOhoukokushoDlg::TOhoukokushoDlg(vk::Document& doc, vk::UserInterface& ui,
                                 const vk::reports::ReportSet& reports, QWidget* parent)
    : QDialog(parent), doc_(doc), ui_(ui), reports_(reports) {
  setObjectName(QStringLiteral("TOhoukokushoDlg"));
  setWindowTitle(QStringLiteral("報告書"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  setModal(true);
  resize(984, 762);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
  ScrollBox1->setWidgetResizable(true);
  ScrollBox1->setFrameShape(QFrame::NoFrame);
  outer->addWidget(ScrollBox1);
  auto* inner = new QWidget;
  auto* row = new QHBoxLayout(inner);
  row->setContentsMargins(2, 2, 2, 2);
  ScrollBox1->setWidget(inner);

  PageControl1 = new QTabWidget(inner);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  for (int k = 0; k < vk::reports::ReportCount; ++k) {
    auto* sheet = new QScrollArea;
    sheet->setObjectName(QString::fromLatin1(kSheetNames[k].scroll));
    // Not widget-resizable: the image keeps the fixed size that ResizePreviewImages gives it, and
    // the area scrolls when the image is larger.
    sheet->setWidgetResizable(false);
    sheet->setBackgroundRole(QPalette::Dark);
    auto* image = new vk::reports::PreviewImage;
    image->setObjectName(QString::fromLatin1(kSheetNames[k].image));
    sheet->setWidget(image);
    // Wheel events over the page reach eventFilter through the viewport, where they scroll every
    // sheet together.
    sheet->viewport()->installEventFilter(this);
    Sheets[k] = sheet;
    Images[k] = image;
    PageControl1->addTab(sheet, QString::fromUtf8(vk::reports::ReportNames[k]));
  }
  row->addWidget(PageControl1, 1);

  Panel1 = new QWidget(inner);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedWidth(90);
  auto* col = new QVBoxLayout(Panel1);
  col->setContentsMargins(2, 2, 2, 2);
  auto* label1 = new QLabel(QStringLiteral("表示倍率"), Panel1);
  label1->setObjectName(QStringLiteral("Label1"));
  col->addWidget(label1);
  Cbairitsu = new QComboBox(Panel1);
  Cbairitsu->setObjectName(QStringLiteral("Cbairitsu"));
  vk::platform::MakeEditableList(*Cbairitsu);
  Cbairitsu->addItems({QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("100%"),
                       QStringLiteral("200%"), QStringLiteral("400%")});
  // Index 2 is "100%". The signals are connected further down, so this first choice zooms nothing;
  // showEvent sets the first zoom.
  Cbairitsu->setCurrentIndex(2);
  col->addWidget(Cbairitsu);
  Bpagewidth = NamedButton("Bpagewidth", "ページ幅", Panel1);
  Bpageall = NamedButton("Bpageall", "ページ全体", Panel1);
  Bprinter = NamedButton("Bprinter", "プリンタの設定", Panel1);
  Bprint = NamedButton("Bprint", "印刷", Panel1);
  OKBtn = NamedButton("OKBtn", "閉じる", Panel1);
  // As the default button, OKBtn would take Enter; eventFilter consumes Enter in the zoom box so
  // it never closes the window.
  OKBtn->setDefault(true);
  for (QPushButton* b : {Bpagewidth, Bpageall, Bprinter, Bprint, OKBtn}) col->addWidget(b);
  col->addSpacing(12);
  Lpage = new QLabel(Panel1);
  Lpage->setObjectName(QStringLiteral("Lpage"));
  Lpage->setAlignment(Qt::AlignCenter);
  col->addWidget(Lpage);
  Bprevi = NamedButton("Bprevi", "↑", Panel1);
  Bnext = NamedButton("Bnext", "↓", Panel1);
  for (QPushButton* b : {Bprevi, Bnext}) {
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    // The arrows stay disabled until Refresh knows the page and the page count.
    b->setEnabled(false);
    col->addWidget(b);
  }
  col->addStretch(1);
  row->addWidget(Panel1);

  // The print dialog shares print_ with the preview, and Refresh reads print_.PrinterFitRatio from
  // it.
  DprintDlg = new TDprintDlg(doc_, ui_, print_, reports_, this);

  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int k) {
    // The check is needed because currentChanged can report -1. The stored position is restored
    // before rendering because the wheel may have moved it while the sheet was hidden.
    if (k >= 0 && k < vk::reports::ReportCount)
      Sheets[k]->verticalScrollBar()->setValue(scrollY_[k]);
    Refresh();
  });
  for (int k = 0; k < vk::reports::ReportCount; ++k)
    connect(Sheets[k]->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, k](int v) {
      // Only the shown sheet records its value. A hidden sheet has no range yet, so setValue
      // clamps it to 0 and emits a change that would otherwise overwrite its kept position.
      if (PageControl1->currentIndex() == k) scrollY_[k] = v;
    });
  // Every text change zooms at once, whether typed or chosen.
  connect(Cbairitsu, &QComboBox::currentTextChanged, this, &TOhoukokushoDlg::ZoomFromText);
  // An entry picked from the list is done.
  connect(Cbairitsu, &QComboBox::activated, this, [this] { entryZoom_.reset(); });
  // Enter in the zoom box applies the zoom (it must not reach 閉じる), and
  // the focus leaving the box ends the entry.
  Cbairitsu->installEventFilter(this);
  if (Cbairitsu->lineEdit()) Cbairitsu->lineEdit()->installEventFilter(this);
  connect(Bpagewidth, &QPushButton::clicked, this, &TOhoukokushoDlg::ZoomPageWidth);
  connect(Bpageall, &QPushButton::clicked, this, &TOhoukokushoDlg::ZoomPageAll);
  connect(Bprinter, &QPushButton::clicked, this, [this] { print_.RunPrinterSetup(this); });
  // exec blocks; the page is then redrawn with the print state as it stands after the dialog.
  connect(Bprint, &QPushButton::clicked, this, [this] {
    DprintDlg->exec();
    Refresh();
  });
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(Bnext, &QPushButton::clicked, this, &TOhoukokushoDlg::BnextClick);
  connect(Bprevi, &QPushButton::clicked, this, &TOhoukokushoDlg::BpreviClick);
  // The dialog itself is filtered too, so wheel events that reach the dialog also scroll the
  // sheets.
  installEventFilter(this);
}

TOhoukokushoDlg::~TOhoukokushoDlg() = default;

void TOhoukokushoDlg::OpenReport(int tab) {
  if (tab < 0 || tab >= vk::reports::ReportCount) return;
  // The tab is remembered because ApplyOptions in showEvent may hide it and choose again.
  requestedTab_ = tab;
  PageControl1->setCurrentIndex(tab);
  // Only the number shown is read here; Refresh clamps the stored page before rendering.
  PreviewShownPage = doc_.view.PreviewPage[tab];
  exec();
}

void TOhoukokushoDlg::ShowReport(int tab) {
  if (tab < 0 || tab >= vk::reports::ReportCount) return;
  requestedTab_ = tab;
  PageControl1->setCurrentIndex(tab);
  PreviewShownPage = doc_.view.PreviewPage[tab];
  show();
}

void TOhoukokushoDlg::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The order matters: the tab visibility is settled first, then the page-width zoom on the first
  // showing only, when the page control has its laid-out size, then the render. Later showings
  // keep the zoom the user left.
  ApplyOptions();
  if (!zoomedOnce_) {
    zoomedOnce_ = true;
    ZoomPageWidth();
  }
  Refresh();
}

void TOhoukokushoDlg::ApplyOptions() {
  // Only these two tabs can be hidden; ReportShown decides from the document.
  for (int k : {vk::reports::TabKaberyou, vk::reports::TabKenshou})
    PageControl1->setTabVisible(k, vk::reports::ReportShown(doc_, k));
  // A report whose sheet the options hide opens on the summary sheet.
  PageControl1->setCurrentIndex(
      PageControl1->isTabVisible(requestedTab_) ? requestedTab_ : vk::reports::TabHoukoku);
}

void TOhoukokushoDlg::Refresh() {
  const int tab = PageControl1->currentIndex();
  if (tab < 0 || tab >= vk::reports::ReportCount) return;
  PreviewTab = tab;
  vk::ViewState& v = doc_.view;
  // Stored pages and counts below 1 are raised to 1 before use.
  if (v.PreviewPage[tab] < 1) v.PreviewPage[tab] = 1;
  if (v.PreviewPageCount[tab] < 1) v.PreviewPageCount[tab] = 1;
  const int n = v.PreviewPage[tab];
  PreviewShownPage = n;
  vk::reports::PreviewResult r = vk::reports::PreviewPage(reports_[static_cast<std::size_t>(tab)],
                                                          doc_, n, print_.PrinterFitRatio);
  Images[tab]->SetPicture(std::move(r.picture));
  // Pages are discovered one at a time. With a count of 1, page 1 reporting more raises the count
  // to 2 and enables ↓; page 2 without more leaves it at 2. The count is never lowered here.
  if (r.more && n == v.PreviewPageCount[tab]) ++v.PreviewPageCount[tab];
  Bnext->setEnabled(n < v.PreviewPageCount[tab]);
  Bprevi->setEnabled(n >= 2);
  Lpage->setText(QStr(vk::reports::FormatW("[%i/%i]", {n, v.PreviewPageCount[tab]})));
}

void TOhoukokushoDlg::BnextClick() {
  PreviewTab = PageControl1->currentIndex();
  int& page = doc_.view.PreviewPage[PreviewTab];
  // The page never goes past the known count; Refresh may raise the count when this page has more
  // after it.
  if (page < doc_.view.PreviewPageCount[PreviewTab]) ++page;
  Refresh();
}

void TOhoukokushoDlg::BpreviClick() {
  PreviewTab = PageControl1->currentIndex();
  int& page = doc_.view.PreviewPage[PreviewTab];
  // The page never goes below 1.
  page = std::max(1, page - 1);
  Refresh();
}

void TOhoukokushoDlg::ResizePreviewImages(double w, double h) {
  // Both sizes are truncated and floored at 1 pixel.
  const int iw = std::max(1, static_cast<int>(std::trunc(w)));
  const int ih = std::max(1, static_cast<int>(std::trunc(h)));
  for (int k = 0; k < vk::reports::ReportCount; ++k) {
    // A new size changes every sheet's range, so every sheet, hidden ones included, goes back to
    // the top left, and so does its kept position.
    scrollY_[k] = 0;
    Sheets[k]->horizontalScrollBar()->setValue(0);
    Sheets[k]->verticalScrollBar()->setValue(0);
    Images[k]->move(0, 0);
    Images[k]->setFixedSize(iw, ih);
  }
}

void TOhoukokushoDlg::SetZoom(double zoom, bool showText) {
  const double lo = vk::reports::kZoomPercentMin / kZoomDivisor;
  const double hi = vk::reports::kZoomPercentMax / kZoomDivisor;
  // The bounds in zoom units are 10/290 = 0.0345 and 800/290 = 2.759; typing 1e9 ends at 2.759,
  // which the box shows as 800%.
  if (!(zoom >= lo)) zoom = lo;  // also NaN
  if (zoom > hi) zoom = hi;
  PreviewZoom = zoom;
  if (showText) {
    // The blocker stops setEditText from calling ZoomFromText again, which would restart an entry.
    const QSignalBlocker block(Cbairitsu);
    Cbairitsu->setEditText(QStr(vk::reports::FormatW("%3.0f%", {zoom * kZoomDivisor})));
    // The box shows the page's zoom: whatever was being typed is over.
    entryZoom_.reset();
  }
  ResizePreviewImages(ReportPageWidth * zoom, ReportPageHeight * zoom);
}

// The page control's client area: inside its frame and margins.
void TOhoukokushoDlg::ZoomPageWidth() {
  // Example: a client width of 754 gives (754 − 30) / 2100 = 0.3448, which is 100%.
  SetZoom((PageControl1->contentsRect().width() - 30) / ReportPageWidth, true);
}

void TOhoukokushoDlg::ZoomPageAll() {
  // The smaller ratio wins, so the whole page fits. A width of 754 and a height of 1000 give
  // min(0.345, 968/2970 = 0.326) = 0.326, about 94%.
  SetZoom(std::min((PageControl1->contentsRect().width() - 30) / ReportPageWidth,
                   (PageControl1->contentsRect().height() - 32) / ReportPageHeight),
          true);
}

bool TOhoukokushoDlg::ZoomFromText(const QString& text) {
  // The first change of an entry: the zoom to come back to if it is refused.
  if (!entryZoom_) entryZoom_ = PreviewZoom;
  const vk::TypedNumber n = ReadZoomText(text);
  if (n.kind != vk::TypedKind::Number) return false;
  // No text is shown, so the box keeps what the user is typing.
  SetZoom(n.value / kZoomDivisor, false);
  return true;
}

void TOhoukokushoDlg::ZoomTyped() {
  const vk::TypedNumber n = ReadZoomText(Cbairitsu->currentText());
  if (n.kind == vk::TypedKind::Number) {
    // Held within its bounds, the zoom shows as the page took it.
    SetZoom(n.value / kZoomDivisor, true);
    return;
  }
  // The keystrokes on the way zoomed the page: it goes back.
  if (entryZoom_) SetZoom(*entryZoom_, false);
  vk::platform::RefuseTypedText(ui_, "表示倍率", Cbairitsu);
}

void TOhoukokushoDlg::ZoomLeft() {
  if (!entryZoom_) return;  // nothing typed: the box shows the page's zoom
  const vk::TypedNumber n = ReadZoomText(Cbairitsu->currentText());
  // showText ends the entry and puts the zoom's percent back in the box, dropping text that is no
  // number.
  SetZoom(n.kind == vk::TypedKind::Number ? n.value / kZoomDivisor : *entryZoom_, true);
}

bool TOhoukokushoDlg::eventFilter(QObject* watched, QEvent* e) {
  if (Cbairitsu && (watched == Cbairitsu || watched == Cbairitsu->lineEdit()) &&
      e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ZoomTyped();
      // Consuming the key keeps Enter from the default button 閉じる; other keys go on to the box.
      return true;
    }
    return QDialog::eventFilter(watched, e);
  }
  // Leaving the box ends the entry; its own list opening, another window
  // coming to the front (a message among them) does not. The focus is the
  // combo's, not its edit's: the edit hands the focus to the combo, which
  // passes the focus-out on to the edit by a direct call that no filter
  // on the edit sees. The first time the list opens, the focus moving into
  // it gives a second focus-out with no popup reason: while a popup is
  // open the focus has not left.
  if (Cbairitsu && watched == Cbairitsu && e->type() == QEvent::FocusOut) {
    const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
    if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason &&
        !QApplication::activePopupWidget())
      ZoomLeft();
    return QDialog::eventFilter(watched, e);
  }
  // Any watched object counts, the zoom box included, so the wheel scrolls the pages and never
  // steps through the box's items.
  if (e->type() == QEvent::Wheel) {
    const auto* w = static_cast<QWheelEvent*>(e);
    const int dy = w->angleDelta().y();
    if (dy != 0) {
      const int step = dy < 0 ? kWheelStep : -kWheelStep;
      // Every sheet moves, the ones not shown when they show next.
      const int top = Sheets[PreviewTab]->verticalScrollBar()->maximum();
      for (int k = 0; k < vk::reports::ReportCount; ++k) {
        scrollY_[k] = std::clamp(scrollY_[k] + step, 0, std::max(0, top));
        Sheets[k]->verticalScrollBar()->setValue(scrollY_[k]);
      }
      Refresh();
    }
    // A wheel event is consumed even when its vertical delta is 0.
    return true;
  }
  return QDialog::eventFilter(watched, e);
}
