// Typing into an edit as a user does.
#pragma once

class QLineEdit;
class QString;

namespace vk::test {

// Replaces the edit's text as the user does: the edit takes the focus, its
// text is selected, then typed over. A text beyond ASCII (full-width
// digits, Japanese) arrives committed by the input method, as an input
// method delivers it while the user is typing Japanese. What the edit
// keeps is its own: a limit may stop the typing.
void TypeInto(QLineEdit* e, const QString& text);

}  // namespace vk::test
