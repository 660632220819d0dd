#pragma once

// The award window as the tests of its parts open it from the main window.

#include "bediener.h"
#include "ui/standfenster.h"

#include <QFile>

namespace standhelfer {

// Made at its first showing, as a child of the main window.
inline Tstandfenster* standfenster(const TForm1& f) {
    return teil<Tstandfenster>(f, "standfenster");
}

inline bool oeffnemitF2(Testfenster& f) {
    QTest::keyClick(&f, Qt::Key_F2);
    return standfenster(f) && QTest::qWaitForWindowActive(standfenster(f));
}

// The main window started on the log, then the award window opened from it.
inline bool oeffnemitF2(Testfenster& f, const QList<TQSO>& log) {
    return bediener::starte(f, log) && oeffnemitF2(f);
}

inline QByteArray lies(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

}  // namespace standhelfer
