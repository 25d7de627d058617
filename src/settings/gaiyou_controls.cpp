/*
 * Supplies the dialog's widget helpers and the builder's makers and bindings. Makers create Qt
 * widgets and register the named ones in the dialog's controls_ map through Reg. Bindings push
 * closures onto the dialog's load_, check_ and store_ lists. A load closure copies a setting into
 * its controls, a check closure refuses an unreadable number, and a store closure writes back only
 * when its control is not Untouched, so a value the control could not show survives an untouched
 * OK. The closures capture the builder's this and reach the dialog through d, so the builder must
 * still exist whenever they run.
 */
#include "settings/gaiyou_controls.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "model/text.h"
#include "platform/number_text.h"
#include "platform/typed_number.h"

namespace gaiyou {

QString U(const char* s) { return QString::fromUtf8(s); }

// Sets both Window and the widget's own background role, so the colour shows whichever role it
// paints with. setAutoFillBackground makes it paint at all.
void Tint(QWidget* w, const QColor& c) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  p.setColor(w->backgroundRole(), c);
  w->setPalette(p);
}

// An exclusive group or an auto-exclusive radio will not let its checked button be unchecked
// directly. So both are switched off around setChecked(false) and switched back on afterwards.
void Uncheck(QRadioButton* r) {
  if (!r->isChecked()) return;
  QButtonGroup* g = r->group();
  const bool exclusive = g && g->exclusive();
  if (exclusive) g->setExclusive(false);
  r->setAutoExclusive(false);
  r->setChecked(false);
  r->setAutoExclusive(true);
  if (exclusive) g->setExclusive(true);
}

void Check(QRadioButton* r) {
  if (r) r->setChecked(true);
}

void ShowChoice(int value, QRadioButton* r0, QRadioButton* r1) {
  if (value == 0) {
    Check(r0);
  } else if (value == 1) {
    Check(r1);
  } else {
    Uncheck(r0);
    Uncheck(r1);
  }
}

std::string Utf8(const QString& s) { return s.toStdString(); }

QString FromText(std::span<const char16_t> t) {
  const std::u16string_view v = vk::TextOf(t.data(), t.size());
  return QString::fromUtf16(v.data(), static_cast<qsizetype>(v.size()));
}

void ToText(std::span<char16_t> dst, const QString& s) {
  vk::CopyText(dst.data(), dst.size(), s.toStdU16String());
}

// PlanName("Eyukamen", 2, "1") gives "Eyukamen21", and plan 0 gives "Eyukamen1".
std::string PlanName(const char* base, int plan, const std::string& tail) {
  std::string s = base;
  if (plan > 0) s += std::to_string(plan);
  return s + tail;
}

Columns TwoColumns(QWidget* page) {
  auto* cols = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  cols->addLayout(left, 1);
  cols->addLayout(right, 1);
  return {left, right};
}

}  // namespace gaiyou

using namespace gaiyou;

QRadioButton* TgaiyouDlg::Build::Radio(QWidget* parent, const std::string& name, const char* caption) {
  return Reg(new QRadioButton(U(caption), parent), name);
}
QCheckBox* TgaiyouDlg::Build::CheckBox(QWidget* parent, const std::string& name, const char* caption) {
  return Reg(new QCheckBox(U(caption), parent), name);
}
QLabel* TgaiyouDlg::Build::Label(QWidget* parent, const char* text, const std::string& name) {
  return Reg(new QLabel(U(text), parent), name);
}
QLineEdit* TgaiyouDlg::Build::Edit(QWidget* parent, const std::string& name, int maxLen, int chars) {
  auto* e = Reg(new QLineEdit(parent), name);
  if (maxLen > 0) e->setMaxLength(maxLen);
  // chars counts half-width characters: 8 gives the advance of four U+3042 glyphs plus 12 pixels.
  // A maxLen of 0 leaves Qt's default length.
  e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QChar(0x3042)) * chars / 2 + 12);
  return e;
}
QGroupBox* TgaiyouDlg::Build::Group(QWidget* parent, const char* caption,
                                     const std::string& name, QColor tint) {
  auto* g = Reg(new QGroupBox(U(caption), parent), name);
  if (tint.isValid()) Tint(g, tint);
  return g;
}
QButtonGroup* TgaiyouDlg::Build::Exclusive(std::initializer_list<QRadioButton*> rs) {
  // Parented to the dialog, which owns the group and deletes it with itself.
  auto* g = new QButtonGroup(&d);
  for (QRadioButton* r : rs) g->addButton(r);
  return g;
}
// A group box of radios in a row or a column, all in one exclusive group.
QGroupBox* TgaiyouDlg::Build::Radios(QWidget* parent, const char* caption,
                                      std::vector<std::pair<std::string, const char*>> radios,
                                      bool vertical, QColor tint, const std::string& groupName) {
  QGroupBox* g = Group(parent, caption, groupName, tint);
  QBoxLayout* lay = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(g))
                             : static_cast<QBoxLayout*>(new QHBoxLayout(g));
  lay->setContentsMargins(6, 2, 6, 4);
  lay->setSpacing(vertical ? 1 : 10);
  auto* bg = new QButtonGroup(&d);
  for (auto& [name, caption2] : radios) {
    QRadioButton* r = Radio(g, name, caption2);
    bg->addButton(r);
    lay->addWidget(r);
  }
  // The stretch keeps a row of radios packed to the left.
  if (!vertical) lay->addStretch(1);
  return g;
}

// A group of one check box and its notes below it.
QGroupBox* TgaiyouDlg::Build::CheckWithNotes(QWidget* parent, const char* caption,
                                              const std::string& name, const char* checkCaption,
                                              std::initializer_list<const char*> notes) {
  QGroupBox* g = Group(parent, caption);
  auto* lay = new QVBoxLayout(g);
  lay->setContentsMargins(6, 2, 6, 4);
  lay->setSpacing(1);
  lay->addWidget(CheckBox(g, name, checkCaption));
  for (const char* n : notes) lay->addWidget(Label(g, n));
  return g;
}

// ---- Bindings ----------------------------------------------------------

void TgaiyouDlg::Build::BindRadios(std::vector<std::string> names, IntRef ref, Code code,
                                   std::vector<int> values) {
  std::vector<QRadioButton*> rs;
  for (const std::string& n : names) rs.push_back(d.R(n.c_str()));
  // With no values given, radio i stands for value i.
  if (values.empty())
    for (int i = 0; i < static_cast<int>(rs.size()); ++i) values.push_back(i);
  const int n = static_cast<int>(rs.size());
  d.load_.push_back([this, rs, ref, code, values, n] {
    const int v = ref(d.doc_);
    int idx = -1;
    // When values repeat, the last matching radio wins.
    for (int i = 0; i < n; ++i)
      if (values[i] == v) idx = i;
    if (code != Code::Each) {
      // Values 0..n-2 by their radio, anything else the last.
      idx = -1;
      for (int i = 0; i < n - 1; ++i)
        if (values[i] == v) idx = i;
      // With two radios and values {0, 1}, a stored 5 checks the second radio under Last or
      // EachShowLast, and no radio under Each.
      if (idx < 0) idx = n - 1;
    }
    if (idx < 0) {
      for (QRadioButton* r : rs) Uncheck(r);
    } else {
      Check(rs[idx]);
    }
  });
  d.store_.push_back([this, rs, ref, code, values, n] {
    // When the user touched none of the radios, the setting stays as stored, even if load showed
    // it by the fallback radio or by no radio.
    if (std::all_of(rs.begin(), rs.end(), [this](QRadioButton* r) { return d.Untouched(r); }))
      return;
    int checked = -1;
    for (int i = 0; i < n && checked < 0; ++i)
      if (rs[i]->isChecked()) checked = i;
    if (code == Code::Last) {
      // Under Last, no checked radio stores the last value. Under Each and EachShowLast, the
      // setting is then left alone.
      ref(d.doc_) = values[checked >= 0 ? checked : n - 1];
    } else if (checked >= 0) {
      ref(d.doc_) = values[checked];
    }
  });
}

void TgaiyouDlg::Build::BindCheck(QCheckBox* box, IntRef ref, CheckCode code) {
  d.load_.push_back([this, box, ref, code] {
    const int v = ref(d.doc_);
    switch (code) {
      case CheckCode::NonZero:
        box->setChecked(v != 0);
        break;
      case CheckCode::One:
        box->setChecked(v == 1);
        break;
      // Any other stored value, such as 2, keeps the box as it was. The value survives OK unless
      // the user touches the box, because store writes only then.
      case CheckCode::Tri:
        if (v == 0) box->setChecked(false);
        if (v == 1) box->setChecked(true);
        break;
    }
  });
  d.store_.push_back([this, box, ref] {
    if (!d.Untouched(box)) ref(d.doc_) = box->isChecked() ? 1 : 0;
  });
}

// A text edit of at most `maxLen` characters. A stored text longer than
// that (from a file) is shown whole, so OK does not cut it.
void TgaiyouDlg::Build::BindText(QLineEdit* e, TextRef ref, int maxLen) {
  d.load_.push_back([this, e, ref, maxLen] {
    const QString t = FromText(ref(d.doc_));
    // QLineEdit cuts setText to its maximum length, so the maximum is raised to the stored text's
    // length first.
    e->setMaxLength(std::max<int>(maxLen, static_cast<int>(t.size())));
    e->setText(t);
  });
  d.store_.push_back([this, e, ref] {
    if (!d.Untouched(e)) ToText(ref(d.doc_), e->text());
  });
}

void TgaiyouDlg::Build::BindNumber(QLineEdit* e, DblRef ref, const char* format,
                                   std::string field) {
  d.load_.push_back([this, e, ref, format] {
    e->setText(vk::platform::EditNumberText(format, ref(d.doc_)));
  });
  // A field the user cannot reach to mend (a storey the house does not
  // have, a group its method hides) is not refused: what it holds, when no
  // number, stores nothing and the value stays as stored.
  d.check_.push_back([this, e, field = std::move(field)] {
    // Untouched, unreachable or readable edits pass. Only a reachable, touched edit whose text is
    // not a number fails.
    if (d.Untouched(e) || !d.Reachable(e) ||
        vk::platform::ReadTyped(e->text()).kind != vk::TypedKind::NotANumber)
      return true;
    d.RefuseTyped(field, e);
    // False reports the refusal to whatever runs the checks.
    return false;
  });
  d.store_.push_back([this, e, ref] {
    if (d.Untouched(e)) return;
    const vk::TypedNumber n = vk::platform::ReadTyped(e->text());
    if (n.kind != vk::TypedKind::NotANumber) ref(d.doc_) = n.value;
  });
}
