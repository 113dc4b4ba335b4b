#pragma once
// Qt's own texts (an edit field's context menu, the names of standard actions) in the language
// of the user's messages, from the translations Qt ships (Debian's qt6-translations-l10n), as
// Qt programs load them at start. The program's own texts are Russian in every locale and are
// not translated.

#include <QTranslator>

#include <memory>

class QCoreApplication;
class QLocale;

namespace ui {

// Qt's translation for the first language of the locale's messages; none for the C locale or
// English, the language Qt's texts are written in (nothing is looked up then), nor when Qt has
// no translation for the language.
std::unique_ptr<QTranslator> QtTranslation(const QLocale& messages);

// Installs Qt's translation for the system's messages locale (LC_ALL, then LC_MESSAGES, then
// LANG, as Qt reads them), if there is one.
void InstallQtTranslation(QCoreApplication& application);

} // namespace ui
