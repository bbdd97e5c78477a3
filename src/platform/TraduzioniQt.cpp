#include "platform/TraduzioniQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QTranslator* installaTraduzioniQt(QCoreApplication& applicazione) {
    auto* traduttore = new QTranslator(&applicazione);
    if (!traduttore->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(traduttore)) {
        delete traduttore;
        return nullptr;
    }
    return traduttore;
}
