// The About box: the program's name and the two report options, 壁量計算
// and 新耐震検証法, that switch the optional parts of the program on and off.
// OK stores them and shows or hides their menu items; closing it otherwise
// stores nothing.
#pragma once

#include <QDialog>

class QAction;
class QCheckBox;
class QPushButton;

namespace vk {
struct Settings;
}

// Object names of the main menu items that follow the report options:
// 壁量計算(&E) and 検証法表紙(&I) of the report menu.
inline constexpr char kKaberyouMenuItem[] = "E1";
inline constexpr char kKenshouhouMenuItem[] = "B1";

// Shows 壁量計算(&E) while OptionKaberyou is 1 and 検証法表紙(&I) while
// OptionKenshouhou is 1, and hides them otherwise. A null item is skipped.
void ShowReportOptionMenus(const vk::Settings& s, QAction* kaberyou, QAction* kenshouhou);
// The same for the items of that name found below `window` (the main
// window); items that do not exist are skipped. Called after every load
// and reset of the document, so the menu never shows an option the house
// has switched off.
void ShowReportOptionMenus(const vk::Settings& s, const QObject* window);

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  // `menuOwner` holds the menu items E1 and B1 (the parent when null).
  TAboutBox(vk::Settings& settings, QWidget* parent = nullptr, QObject* menuOwner = nullptr);

  // OK: stores the two options and brings their menu items in line.
  void Button1Click();

  QCheckBox* Ckaberyou = nullptr;    // 壁量計算
  QCheckBox* Ckenshouhou = nullptr;  // 新耐震検証法
  QPushButton* Button1 = nullptr;    // OK

 protected:
  // Each showing sets the check boxes from the options.
  void showEvent(QShowEvent* e) override;

 private:
  vk::Settings& settings_;
  QObject* menuOwner_;
};
