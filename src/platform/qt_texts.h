// Qt's own texts (the buttons and messages of its file and print dialogs)
// in Japanese, as the program's own texts are, whatever the locale.
#pragma once

class QCoreApplication;

namespace vk::platform {

// Loads Qt's Japanese translations (Debian's qt6-translations-l10n) into
// `app`, and the program's own Japanese for the few texts of Qt's dialogs
// that catalogue lacks. Returns whether Qt's translations were found.
bool UseJapaneseQtTexts(QCoreApplication& app);

}  // namespace vk::platform
