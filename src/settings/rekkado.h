// The deterioration view 劣化度の確認: the current state's thirteen
// deterioration items with their existing and deterioration points and
// the factor they give, read-only (the overview dialog edits them).
#pragma once

#include <QDialog>

#include <string>

class QCheckBox;
class QLabel;

namespace vk {
struct Document;
struct Settings;

// The factor the view shows: 1 - points / existing, at least 0.7, worked
// out from the stored points without the retrofit cap; "-.--" when
// nothing exists.
std::string RekkaViewFactorText(const Settings& s);
}  // namespace vk

class TDrekkadoDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TDrekkadoDlg(const vk::Document& doc, QWidget* parent = nullptr);

  // Reads the stored points into the boxes and the sums.
  void refresh();

  QCheckBox* rs[13] = {};  // 存在点数, rows 1..13 as rs1..rs13
  QCheckBox* rr[13] = {};  // 劣化点数, rr1..rr13
  QLabel* rssum = nullptr;
  QLabel* rrsum = nullptr;
  QLabel* rekkakeisu = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  const vk::Document& doc_;
};
