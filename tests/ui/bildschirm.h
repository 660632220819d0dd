#pragma once

// A test program of its own on one offscreen screen of a given size and
// dots per inch, with the scale factor a desktop sets for it in the
// environment, which the program drops as it starts.

#include "app/skalierung.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

template <class Test>
int aufbildschirm(int argc, char* argv[], QSize groesse, int dpi, const QByteArray& faktor) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("bildschirm.json"));
    QFile json(datei);
    if (!json.open(QIODevice::WriteOnly)) return 1;
    json.write(QStringLiteral(R"({"screens": [{"name": "s%3", "x": 0, "y": 0, "width": %1,
                                  "height": %2, "logicalDpi": %3}]})")
                   .arg(groesse.width())
                   .arg(groesse.height())
                   .arg(dpi)
                   .toUtf8());
    json.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(datei));
    qputenv("QT_SCALE_FACTOR", faktor);
    ohneskalierung();
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
