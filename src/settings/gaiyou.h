// The overview dialog 概要: revision and diagnosis method, calculation
// options, building data of the three plans, foundation and floors,
// deterioration survey, calculation conditions and display switches.
// Created once for the run; its controls keep their state between
// showings. Showing copies the settings into the controls, OK copies them
// back and brings the main window in line.
// This class lives in gaiyou.cpp; each tab is built in the unit named
// after it (gaiyou_page_kihon, _tatemono, _kiso, _rekka, _jouken, _hyouji),
// with the shared control makers and bindings in gaiyou_controls; the
// enabling rules are in gaiyou_rules and what OK applies in gaiyou_apply.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;

#include "settings/gaiyou_rules.h"

namespace vk {
struct Document;
class UserInterface;
}  // namespace vk

// Refusals of a close while the dialog must be left with OK.
inline constexpr const char* kGaiyouStartupCaption = "データ設定が完了しません。";
inline constexpr const char* kGaiyouStartupText = "起動時はＯＫボタンで閉じて下さい。";
inline constexpr const char* kGaiyouLoadCaption = "データ読込が完了しません。";
inline constexpr const char* kGaiyouLoadText = "データ読込時はＯＫボタンで閉じて下さい。";

class TgaiyouDlg : public QDialog {
  Q_OBJECT

 public:
  // Subtabs of the page "計算", by the index callers select them with.
  enum Subtab {
    kKihon = 0,     // 基本事項（診断法）
    kTatemono = 1,  // 建物概要・階数・重さ・面積
    kKiso = 2,      // 基礎・床仕様・軟弱な地盤
    kRekka = 3,     // 劣化
    kJouken = 4,    // 計算条件
    kHyouji = 5,    // 壁量計算・画面表示
  };

  // Why the dialog is shown: freely, at start-up, or after 新規作成 / 開く.
  // The last two can be left only with OK.
  enum class Showing { Free, Startup, AfterLoad };

  // `mainWindow` is the window whose labels and switches OK updates (may be
  // null in tests); message boxes go through `ui`.
  TgaiyouDlg(vk::Document& doc, vk::UserInterface& ui, QWidget* mainWindow = nullptr);
  ~TgaiyouDlg() override;

  // Entry points, each modal; they return the dialog's result.
  int ShowAtStartup();  // after the About box of the first paint
  int ShowAfterLoad();  // after 開く has read a file
  int ShowAfterNew();   // after 新規作成 has reset the house
  int ShowFree();       // the button 概要
  // On page "計算" and subtab `subtab` (the method panel: 0; 計算条件 and
  // 画面表示: 4); both pages return to where they were afterwards.
  int ShowOnSubtab(int subtab);

  // Sets up a showing without running it (the entry points call this and
  // then exec(); tests call it and then show()).
  void BeginShowing(Showing kind);

  // What the dialog derives from its own controls: the storey rows of each
  // plan, the foundation class and the floor-board class.
  void refresh();

  // Any control by its name.
  template <typename T>
  T* Control(const char* name) const {
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : qobject_cast<T*>(it->second);
  }

  // Run by OK once the settings are stored: marks the plan sheet for a
  // new calculation. Without it OK repaints the main window.
  std::function<void()> InvalidateSheet;

  QScrollArea* ScrollBox1 = nullptr;
  QTabWidget* PageControl1 = nullptr;  // the one tab "計算"
  QTabWidget* PageControl2 = nullptr;  // its six subtabs
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 public slots:
  void reject() override;

 private:
  struct Build;
  friend struct Build;
  // Owns the bindings' builder, whose lambdas refer to it.
  std::unique_ptr<Build> build_;

  void LoadControls();
  void FocusFirstControl();
  // Whether every number typed reads; the first that does not is refused
  // (RefuseTyped) and false returned, before anything is stored.
  bool TypedNumbersRead();
  // Refuses the text of `edit` as `field`: its pages come to the front,
  // it takes the focus with its text selected, and the message names the
  // field and the text. Every control stays as the user left it.
  void RefuseTyped(const std::string& field, QLineEdit* edit);
  void StoreControls();
  void OnOk();
  void RefuseClose();

  // Handlers of the enabling rules.
  void OnRevision2012();
  void OnRevision2025();
  void OnMethod(int method);
  void OnHouhou(bool houhou1);
  void ApplySet(const vk::EnableSet& set);
  void HandOverChecks(std::span<const vk::HandOver> handOvers);
  bool Is2025() const;
  void OnKisoForm(int form);
  void OnRoshutsu(bool present);
  void OnBalcony(bool present);
  void OnManualYukamen(bool manual);
  void FillYukamenEdits(bool manual);
  // What showing put into the controls, so that OK can tell the user's
  // changes from the texts and checks that only show a stored value: an
  // untouched control stores nothing, and a value keeps its digits beyond
  // those shown, or a code no control can show.
  void RememberShown();
  bool Untouched(const QWidget* w) const;
  // Whether the user can reach `w` to mend what it holds: enabled, and
  // hidden by no control between it and the dialog (a page of a tab
  // control that is not in front can be reached).
  bool Reachable(const QWidget* w) const;
  std::unordered_map<const QWidget*, QString> shown_;
  // The value each floor-area edit was last filled with, with its text.
  std::unordered_map<const QLineEdit*, std::pair<QString, double>> filled_;

  QRadioButton* R(const char* name) const;
  QRadioButton* Opt(int option) const;

  vk::Document& doc_;
  vk::UserInterface& ui_;
  QWidget* mainWindow_;
  Showing showing_ = Showing::Free;
  // The method of the radios, stored only at OK.
  int method_ = 1;
  std::unordered_map<std::string, QWidget*> controls_;
  // What showing does for each control, and what OK does, in table order.
  std::vector<std::function<void()>> load_;
  std::vector<std::function<void()>> store_;
  // What OK checks first, each refusing its control and giving false when
  // its text is not a number.
  std::vector<std::function<bool()>> check_;
  // Per plan, the widgets of the second- and of the third-storey rows.
  std::vector<QWidget*> storeyRows_[3][2];
  // The 45 floor-area edits: [plan][storey] and [region][plan][storey].
  QLineEdit* yukamen_[3][3] = {};
  QLineEdit* yukamenRegion_[4][3][3] = {};
};
