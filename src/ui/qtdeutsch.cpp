/*
 * Installs Qt's German translations from the system's Qt directory, parented to the application,
 * and only when loading succeeds.
 */
#include "ui/qtdeutsch.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void ladeqtdeutsch() {
    auto* uebersetzung = new QTranslator(QCoreApplication::instance());
    if (uebersetzung->load(QStringLiteral("qtbase_de"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(uebersetzung);
}
