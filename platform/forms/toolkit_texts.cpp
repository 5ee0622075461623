/*
 * Loads the Spanish qtbase catalogue from Qt's own translations folder and installs it; the
 * application keeps only a pointer, so the caller must hold on to the result.
 */
#include "platform/forms/toolkit_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace forms {

std::unique_ptr<QTranslator> spanishToolkitTexts() {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace forms
