// Numbers a user types into an edit or an editable list: read as typed
// (full-width forms included) or refused with the field named, so a typo
// never reaches the house as 0 or as the part of it that reads.
#pragma once

#include <QString>

#include <optional>
#include <string_view>

#include "platform/number_text.h"
#include "platform/ui.h"

class QComboBox;
class QWidget;
class QTabWidget;

namespace vk::platform {

// The caption of the message that refuses a typed text.
inline constexpr const char* kTypedNumberCaption = "入力値確認";

// What `text` holds as a typed number.
TypedNumber ReadTyped(const QString& text);

// `v` formatted with the printf format `fmt` for an edit. A value that
// shows as zero shows as the zero of the format: an edit never shows
// "-0.000", whatever sign the stored zero (or tiny value) carries.
QString EditNumberText(const char* fmt, double v);

// Makes `list` a list the user can type in, the one way every editable
// list of the program is made: the text typed is the text taken. Qt's
// inline completion (「1.2」 completed to the item 「1.220」 as it is typed)
// is off, and Enter adds nothing to the list; the entries are only offered,
// taken when the user picks one.
void MakeEditableList(QComboBox& list);

// The text of `edit`: a line edit's, or the text an editable list shows.
QString TypedText(const QWidget* edit);

// A typed number of a field kept in whole units: its whole part, cut
// toward zero (1.5 and -1.5 give 1 and -1), wherever it is typed.
double WholePart(double v);

// The message that refuses `typed` in the field the user knows as `field`
// (「1階階高の入力値「abc」は数値ではありません。」 and the request to type
// it again).
std::string NotANumberText(std::string_view field, const QString& typed);

// Brings `edit` before the user to mend what it holds: the tab page of
// `pages` holding it comes to the front (when given), it takes the focus
// and its text is selected.
void ShowForMending(QWidget* edit, QTabWidget* pages = nullptr);

// Refuses the text of `edit` (a line edit, or an editable list): the tab
// page holding it comes to the front when `pages` is given, it takes the
// focus with its text selected, and the message names `field` and the
// text. The text stays as typed.
void RefuseTypedText(UserInterface& ui, std::string_view field, QWidget* edit,
                     QTabWidget* pages = nullptr);

// Refuses a number typed into `edit` that the file its value goes to could
// not keep (a save would change it): `why` names the field, the number and
// the range kept (FirstValueOutOfRange's words). The page of `pages`
// holding the edit comes to the front (when given), the edit takes the
// focus with its text selected, and the text stays as typed.
void RefuseUnkeptValue(UserInterface& ui, std::string_view caption, const std::string& why,
                       QWidget* edit, QTabWidget* pages = nullptr);

// The number in `edit` when it holds one, an empty text giving
// `whenEmpty`; otherwise refuses it as RefuseTypedText does and gives
// nothing. `edit` is a line edit or an editable list.
std::optional<double> TypedValueOrRefuse(UserInterface& ui, std::string_view field, QWidget* edit,
                                         double whenEmpty, QTabWidget* pages = nullptr);

}  // namespace vk::platform
