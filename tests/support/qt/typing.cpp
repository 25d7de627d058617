/*
 * Replaces an edit's selected text with key clicks for ASCII text, a Delete press for an empty
 * text, or one input-method commit for anything else.
 */
#include "support/qt/typing.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

namespace vk::test {

void TypeInto(QLineEdit* e, const QString& text) {
  e->setFocus();
  e->selectAll();
  bool ascii = true;
  for (QChar c : text) ascii = ascii && c.unicode() < 0x80;
  if (ascii && !text.isEmpty()) {
    QTest::keyClicks(e, text);
  } else if (text.isEmpty()) {
    // With all the text selected just above, one Delete clears the edit.
    QTest::keyClick(e, Qt::Key_Delete);
  } else {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(e, &commit);
  }
}

}  // namespace vk::test
