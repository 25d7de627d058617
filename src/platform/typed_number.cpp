/*
 * Reads typed numbers from a line edit or an editable list through ReadTypedNumber. On a refusal
 * it brings the edit to the front (its tab page, the focus, the text selected) before showing an
 * error through UserInterface. TypedValueOrRefuse ties these together: a number passes, an empty
 * text gives the caller's default, and anything else is refused.
 */
#include "platform/typed_number.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <cmath>

namespace vk::platform {

TypedNumber ReadTyped(const QString& text) { return ReadTypedNumber(text.toStdString()); }

QString EditNumberText(const char* fmt, double v) {
  return QString::fromStdString(FormatShownNumber(fmt, v));
}

void MakeEditableList(QComboBox& list) {
  list.setEditable(true);
  // Making a list editable gives it a completer that writes the first
  // entry beginning with the typed text into the edit.
  list.setCompleter(nullptr);
  list.setInsertPolicy(QComboBox::NoInsert);
}

QString TypedText(const QWidget* edit) {
  if (const auto* e = qobject_cast<const QLineEdit*>(edit)) return e->text();
  if (const auto* c = qobject_cast<const QComboBox*>(edit)) return c->currentText();
  return {};
}

double WholePart(double v) {
  const double whole = std::trunc(v);
  // trunc(-0.4) gives -0.0, which compares equal to 0, so +0.0 is returned instead.
  return whole == 0 ? 0.0 : whole;  // no negative zero to show
}

std::string NotANumberText(std::string_view field, const QString& typed) {
  std::string s(field);
  s += "の入力値「";
  s += typed.toStdString();
  s += "」は数値ではありません。\n\n数値を入力し直して下さい。";
  return s;
}

void ShowForMending(QWidget* edit, QTabWidget* pages) {
  if (!edit) return;
  // Climbs from the edit through its parents until one is a page of `pages`; indexOf gives -1 for
  // any other widget.
  for (QWidget* w = edit; pages && w; w = w->parentWidget())
    if (const int page = pages->indexOf(w); page >= 0) {
      pages->setCurrentIndex(page);
      break;
    }
  edit->setFocus();
  if (auto* e = qobject_cast<QLineEdit*>(edit))
    e->selectAll();
  else if (auto* c = qobject_cast<QComboBox*>(edit); c && c->lineEdit())
    c->lineEdit()->selectAll();
}

void RefuseTypedText(UserInterface& ui, std::string_view field, QWidget* edit, QTabWidget* pages) {
  // The text is read first, so the message quotes exactly what the user typed.
  const QString typed = TypedText(edit);
  ShowForMending(edit, pages);
  ui.Message(kTypedNumberCaption, NotANumberText(field, typed), MsgIcon::Error, MsgButtons::Ok);
}

void RefuseUnkeptValue(UserInterface& ui, std::string_view caption, const std::string& why,
                       QWidget* edit, QTabWidget* pages) {
  ShowForMending(edit, pages);
  ui.Message(caption, why + "\n\n値を入力し直して下さい。", MsgIcon::Error, MsgButtons::Ok);
}

std::optional<double> TypedValueOrRefuse(UserInterface& ui, std::string_view field, QWidget* edit,
                                         double whenEmpty, QTabWidget* pages) {
  const TypedNumber n = ReadTyped(TypedText(edit));
  if (n.kind == TypedKind::Number) return n.value;
  if (n.kind == TypedKind::Empty) return whenEmpty;
  // Any kind other than Number or Empty is refused; the caller then gets nullopt.
  RefuseTypedText(ui, field, edit, pages);
  return std::nullopt;
}

}  // namespace vk::platform
