/*
 * Loads the Qt translation that fits a locale and, when there is one, installs it in the
 * application and makes the application its owner.
 */
#include "ui/runtime/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace ui {

std::unique_ptr<QTranslator> QtTranslation(const QLocale& messages) {
    const QStringList languages = messages.uiLanguages();
    if (languages.isEmpty())
        return nullptr;
    // Only the front entry decides: for en-US followed by de-DE this is English, so German is not
    // tried.
    const QLocale::Language first = QLocale(languages.front()).language();
    if (first == QLocale::C || first == QLocale::English)
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(messages, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return translator;
}

void InstallQtTranslation(QCoreApplication& application) {
    std::unique_ptr<QTranslator> translator = QtTranslation(QLocale::system());
    if (!translator)
        return;
    // Installing does not take ownership; without the release and parent below, the translator
    // would be deleted on return.
    QCoreApplication::installTranslator(translator.get());
    translator.release()->setParent(&application); // lives as long as the application
}

} // namespace ui
