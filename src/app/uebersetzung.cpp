#include "app/uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool deutscheqttexte(const QString& ordner) {
    auto* uebersetzer = new QTranslator(QCoreApplication::instance());
    if (!uebersetzer->load(QStringLiteral("qtbase_de"), ordner)) {
        delete uebersetzer;
        return false;
    }
    return QCoreApplication::installTranslator(uebersetzer);
}

bool deutscheqttexte() {
    return deutscheqttexte(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
