// The report preview window "報告書": the fourteen reports, one per tab, each
// showing one page scaled into an image, with page navigation, a zoom, the
// printer set-up and the print dialog.
#pragma once

#include <QDialog>
#include <QWidget>

#include <optional>

#include "platform/canvas.h"
#include "reports/dprint.h"
#include "reports/report_set.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTabWidget;

namespace vk::reports {

// An image that shows a recorded page stretched to its own size.
class PreviewImage : public QWidget {
 public:
  explicit PreviewImage(QWidget* parent = nullptr);
  void SetPicture(platform::Recording picture);
  const platform::Recording& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  platform::Recording picture_;
};

// Bounds of the zoom: the page is never drawn smaller than a tenth of its
// size at 100% nor larger than eight times.
inline constexpr double kZoomPercentMin = 10.0;
inline constexpr double kZoomPercentMax = 800.0;

}  // namespace vk::reports

class TOhoukokushoDlg : public QDialog {
  Q_OBJECT

 public:
  // `doc` is the document of the run (its view keeps the page of every
  // sheet); `reports` the page functions by tab.
  TOhoukokushoDlg(vk::Document& doc, vk::UserInterface& ui,
                  const vk::reports::ReportSet& reports = vk::reports::DefaultReportSet(),
                  QWidget* parent = nullptr);
  ~TOhoukokushoDlg() override;

  // Selects the sheet of report `tab` and shows the window modally.
  void OpenReport(int tab);
  // The same without the modal loop (tests): selects the sheet and shows.
  void ShowReport(int tab);

  // Lays out the shown sheet's page again and updates the counter and the
  // arrows: what every paint of the window does.
  void Refresh();

  // Every sheet's scroll position to the top left and image to w x h.
  void ResizePreviewImages(double w, double h);

  // Zoom handlers.
  void ZoomPageWidth();
  void ZoomPageAll();
  // The zoom the text of the zoom box gives (the percent, as every typed
  // number is read, a percent sign after it or not), applied as it is
  // typed or chosen; a text that is not (yet) a number leaves the page as
  // it is and gives false.
  bool ZoomFromText(const QString& text);
  // Enter in the zoom box: its text applied and the box showing the zoom
  // the page took (「1e9」 shows 「800%」), or refused when it is no number
  // (the page back at the zoom it had before the typing began, the text
  // kept, the box taking the focus again).
  void ZoomTyped();
  // The focus leaving the zoom box: a number typed is applied as at Enter;
  // a text that is no number is dropped, the page back at the zoom it had
  // before the typing began and the box showing it.
  void ZoomLeft();
  double Zoom() const { return PreviewZoom; }

  void BnextClick();
  void BpreviClick();

  int PreviewTab = 0;
  int PreviewShownPage = 1;
  double PreviewZoom = 1.0;
  double ReportPageWidth = vk::reports::PagePictureWidth;
  double ReportPageHeight = vk::reports::PagePictureHeight;

  vk::reports::PrintState& Printing() { return print_; }
  TDprintDlg* DprintDlg = nullptr;

  QScrollArea* ScrollBox1 = nullptr;
  QTabWidget* PageControl1 = nullptr;
  QWidget* Panel1 = nullptr;
  QScrollArea* Sheets[vk::reports::ReportCount] = {};
  vk::reports::PreviewImage* Images[vk::reports::ReportCount] = {};
  QComboBox* Cbairitsu = nullptr;
  QPushButton *Bpagewidth, *Bpageall, *Bprinter, *Bprint, *OKBtn, *Bprevi, *Bnext;
  QLabel* Lpage = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void ApplyOptions();
  void SetZoom(double zoom, bool showText);

  vk::Document& doc_;
  vk::UserInterface& ui_;
  const vk::reports::ReportSet& reports_;
  vk::reports::PrintState print_;
  bool zoomedOnce_ = false;
  // The zoom the page had when the user began typing into the zoom box
  // (every keystroke zooms); none while no entry is under way.
  std::optional<double> entryZoom_;
  // The report the menu chose, applied when the window shows.
  int requestedTab_ = 0;
  // Each sheet's vertical scroll position; a sheet not shown has no scroll
  // range yet, so its position is kept here and applied when it shows.
  int scrollY_[vk::reports::ReportCount] = {};
};
