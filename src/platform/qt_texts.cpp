#include "platform/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstring>

namespace vk::platform {

namespace {

// Texts of Qt's dialogs that Debian's Japanese catalogue leaves in English:
// the page-list choice and the double-sided printing group of the print
// set-up dialog's options.
struct MissingText {
  const char* context;
  const char* source;
  const char* japanese;
};
constexpr MissingText kMissingTexts[] = {
    {"QPrintSettingsOutput", "Pages", "ページ指定"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers "
     "separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "印刷するページをカンマで区切って指定します。範囲は二つのページ番号をハイフンで"
     "結んで指定します。例：3,5-7,9 は 3、5、6、7、9 ページを印刷します。"},
    {"QPrintSettingsOutput", "Double Sided Printing", "両面印刷"},
    {"QPrintSettingsOutput", "Off", "しない"},
    {"QPrintSettingsOutput", "Long side binding", "長辺綴じ"},
    {"QPrintSettingsOutput", "Short side binding", "短辺綴じ"},
};

// The program's own translator, consulted before Qt's: it knows only the
// texts above and leaves every other text to Qt's catalogue.
class MissingQtTexts : public QTranslator {
 public:
  using QTranslator::QTranslator;
  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override {
    (void)disambiguation;
    (void)n;
    if (!context || !sourceText) return {};
    for (const MissingText& t : kMissingTexts)
      if (std::strcmp(t.context, context) == 0 && std::strcmp(t.source, sourceText) == 0)
        return QString::fromUtf8(t.japanese);
    return {};
  }
  bool isEmpty() const override { return false; }
};

}  // namespace

bool UseJapaneseQtTexts(QCoreApplication& app) {
  auto* qt = new QTranslator(&app);
  const bool found =
      qt->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (found)
    QCoreApplication::installTranslator(qt);
  else
    delete qt;
  // Installed last, so asked first.
  QCoreApplication::installTranslator(new MissingQtTexts(&app));
  return found;
}

}  // namespace vk::platform
