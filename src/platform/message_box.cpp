/*
 * Shows the core's messages as modal QMessageBoxes: the icon and button set are translated to Qt
 * values, each button gets its Japanese text and is paired with its answer, and the answer of the
 * button pressed is returned.
 */
#include "platform/message_box.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include <utility>
#include <vector>

namespace vk::platform {

namespace {

QString FromUtf8(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QMessageBox::Icon QtIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    // None, and any value outside the switch, gives no icon.
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

struct ButtonSpec {
  QMessageBox::StandardButton button;
  const char* text;
  MsgAnswer answer;
};

// Order matters: Message makes the first button the default and the last the Escape button. Ok,
// and any unlisted value, gives a lone OK.
std::vector<ButtonSpec> ButtonsOf(MsgButtons buttons) {
  const ButtonSpec yes{QMessageBox::Yes, kButtonYes, MsgAnswer::Yes};
  const ButtonSpec no{QMessageBox::No, kButtonNo, MsgAnswer::No};
  const ButtonSpec cancel{QMessageBox::Cancel, kButtonCancel, MsgAnswer::Cancel};
  const ButtonSpec ok{QMessageBox::Ok, kButtonOk, MsgAnswer::Ok};
  switch (buttons) {
    case MsgButtons::OkCancel: return {ok, cancel};
    case MsgButtons::YesNo: return {yes, no};
    case MsgButtons::YesNoCancel: return {yes, no, cancel};
    case MsgButtons::Ok: break;
  }
  return {ok};
}

}  // namespace

MsgAnswer QtUserInterface::Message(std::string_view caption, std::string_view text,
                                   MsgIcon icon, MsgButtons buttons) {
  // The parent may be null before the main window exists or after it is destroyed, and the box
  // then has no parent.
  QMessageBox box(parent_.data());
  box.setWindowTitle(FromUtf8(caption));
  // Texts are shown as they stand: a path with '<' must not turn into markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(FromUtf8(text));
  box.setIcon(QtIcon(icon));

  const std::vector<ButtonSpec> specs = ButtonsOf(buttons);
  std::vector<std::pair<QAbstractButton*, MsgAnswer>> made;
  for (const ButtonSpec& spec : specs) {
    // The standard button keeps Qt's role for it, and only its label is replaced.
    QPushButton* b = box.addButton(spec.button);
    b->setText(QString::fromUtf8(spec.text));
    made.emplace_back(b, spec.answer);
  }
  // The first button is the default; the last one answers Escape and the
  // close box (キャンセル, いいえ or the lone OK).
  box.setDefaultButton(static_cast<QPushButton*>(made.front().first));
  box.setEscapeButton(made.back().first);

  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  for (const auto& [button, answer] : made)
    if (button == clicked) return answer;
  // Reached when clickedButton matches none of the buttons; the last button's answer is returned,
  // the same as for Escape.
  return made.back().second;
}

}  // namespace vk::platform
