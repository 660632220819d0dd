#include "app/uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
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

void deutscheformate() {
#ifndef Q_OS_WIN
    // Qt's own file dialog lists dates and sizes in the system's locale,
    // which on Linux are these two variables; a Windows dialog is the
    // system's own. LC_ALL would beat them: its value stays for the rest
    // as the default of them all.
    if (const QByteArray alle = qgetenv("LC_ALL"); !alle.isEmpty()) {
        qputenv("LANG", alle);
        qunsetenv("LC_ALL");
    }
    qputenv("LC_TIME", QByteArrayLiteral("de_DE.UTF-8"));
    qputenv("LC_NUMERIC", QByteArrayLiteral("de_DE.UTF-8"));
#endif
    // Only now: the first locale made reads the system's.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}
