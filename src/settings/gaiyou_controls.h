// The overview dialog's shared control makers: the colours of its colour
// language, the helpers that show a setting in a control, and the builder
// whose makers create the named controls and whose bindings tie them to
// the settings. Private to the dialog's own units (gaiyou*.cpp): each page
// unit (gaiyou_page_*.cpp) builds one tab with them.
#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "settings/gaiyou.h"

class QCheckBox;
class QWidget;

class QVBoxLayout;

namespace gaiyou {

using vk::Document;
using IntRef = std::function<int32_t&(Document&)>;
using DblRef = std::function<double&(Document&)>;
using TextRef = std::function<std::span<char16_t>(Document&)>;

// How a radio group shows and stores its setting.
//  Last: values 0..n-2 check their radio, any other value the last; OK
//        stores the first checked radio's value, else the last value.
//  Each: every value checks its own radio, any other value none; OK stores
//        the checked radio's value, and nothing when none is checked.
//  EachShowLast: shown as Last, stored as Each.
enum class Code { Last, Each, EachShowLast };
// Check boxes: checked when the value is non-zero, when it is 1, or (Tri)
// 0 unchecked, 1 checked and any other value leaves the box as it is.
enum class CheckCode { NonZero, One, Tri };

// Colours of the dialog's colour language.
inline const QColor kGreen(0xB1, 0xEB, 0xB1);
inline const QColor kBlue(0xD8, 0xE4, 0xF8);
inline const QColor kYellow(0xFF, 0xFF, 0x80);
inline const QColor kAqua(0x00, 0xFF, 0xFF);
inline const QColor kLime(0x00, 0xFF, 0x00);
inline const QColor kPink(0xFF, 0xD0, 0xFF);
inline const QColor kKijun(0x9E, 0xED, 0xDB);
inline const QColor kJuuryou(0xFF, 0xE9, 0xDF);
inline const QColor kSky(0xA6, 0xCA, 0xF0);

QString U(const char* s);

// Buttons fill their background with the Button role, other widgets
// with Window.
void Tint(QWidget* w, const QColor& c);

// Unchecks radios of exclusive groups, which Qt otherwise refuses.
void Uncheck(QRadioButton* r);

// Checks a radio; its handler runs only when that changes its state.
void Check(QRadioButton* r);

// A two-way choice: 0 checks the first radio, 1 the second, anything
// else neither.
void ShowChoice(int value, QRadioButton* r0, QRadioButton* r1);

std::string Utf8(const QString& s);

QString FromText(std::span<const char16_t> t);

void ToText(std::span<char16_t> dst, const QString& s);

// A page of two columns of equal width, filled top down.
struct Columns {
  QVBoxLayout* left;
  QVBoxLayout* right;
};
Columns TwoColumns(QWidget* page);

inline constexpr const char* kPlanTabs[3] = {"現況", "改修案１", "改修案２"};
inline constexpr const char* kRegionNames[4] = {"a", "b", "1", "2"};

// Names with the plan folded in as the form spells them: plan 0 adds
// nothing, plans 1 and 2 add their number.
std::string PlanName(const char* base, int plan, const std::string& tail);

}  // namespace gaiyou

// Builds the controls and binds them to the settings, page by page in the
// order of the tables, so showing and OK walk them in that order.
struct TgaiyouDlg::Build {
  TgaiyouDlg& d;

  template <typename T>
  T* Reg(T* w, const std::string& name) {
    if (!name.empty()) {
      w->setObjectName(QString::fromStdString(name));
      d.controls_[name] = w;
    }
    return w;
  }

  QRadioButton* Radio(QWidget* parent, const std::string& name, const char* caption);
  QCheckBox* CheckBox(QWidget* parent, const std::string& name, const char* caption);
  QLabel* Label(QWidget* parent, const char* text, const std::string& name = {});
  QLineEdit* Edit(QWidget* parent, const std::string& name, int maxLen, int chars);
  QGroupBox* Group(QWidget* parent, const char* caption, const std::string& name = {},
                   QColor tint = QColor());
  QButtonGroup* Exclusive(std::initializer_list<QRadioButton*> rs);
  // A group box of radios in a row or a column, all in one exclusive group.
  QGroupBox* Radios(QWidget* parent, const char* caption,
                    std::vector<std::pair<std::string, const char*>> radios, bool vertical,
                    QColor tint = QColor(), const std::string& groupName = {});

  // A group of one check box and its notes below it.
  QGroupBox* CheckWithNotes(QWidget* parent, const char* caption, const std::string& name,
                            const char* checkCaption, std::initializer_list<const char*> notes);

  // ---- Bindings ----------------------------------------------------------

  void BindRadios(std::vector<std::string> names, gaiyou::IntRef ref, gaiyou::Code code,
                  std::vector<int> values = {});
  void BindCheck(QCheckBox* box, gaiyou::IntRef ref, gaiyou::CheckCode code);
  // A text edit of at most `maxLen` characters. A stored text longer than
  // that (from a file) is shown whole, so OK does not cut it.
  void BindText(QLineEdit* e, gaiyou::TextRef ref, int maxLen);
  // A number edit shown with `format`. OK stores the number typed (an
  // empty text 0) once every number edit reads; one that does not is
  // refused as `field`, the name the user knows it by.
  void BindNumber(QLineEdit* e, gaiyou::DblRef ref, const char* format, std::string field);

  // ---- Pages, each in the unit named after its tab -------------------------

  QWidget* Page0();                      // gaiyou_page_kihon.cpp
  QWidget* Page1();                      // gaiyou_page_tatemono.cpp
  QWidget* Page2();                      // gaiyou_page_kiso.cpp
  QWidget* Page3();                      // gaiyou_page_rekka.cpp
  QWidget* Page4();                      // gaiyou_page_jouken.cpp
  QWidget* Page5();                      // gaiyou_page_hyouji.cpp
  QWidget* BottomPanel();                // gaiyou.cpp: the legend, OK and キャンセル
  QWidget* PlanPage(int p);              // gaiyou_page_tatemono.cpp
  QWidget* PartLoads(QWidget* parent);   // gaiyou_page_tatemono.cpp
  QWidget* FloorAreaPlan(int p);         // gaiyou_page_hyouji.cpp
};
