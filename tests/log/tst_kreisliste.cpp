/*
 * Tests Kreisliste, which takes lines of the form code;name, numbers the districts in order of
 * their first line, finds a number by code, tells whether a code is known and compares two lists.
 */
#include "log/kreisliste.h"

#include <QTest>

namespace {

// Each district as "number:code=name".
QStringList kreise(const Kreisliste& l) {
    QStringList t;
    for (int n = 0; n < l.anzahl(); ++n)
        t.append(QStringLiteral("%1:%2=%3").arg(n).arg(l.code(n)).arg(l.name(n)));
    return t;
}

}  // namespace

class TestKreisliste : public QObject {
    Q_OBJECT
  private slots:
    void kreise_data() {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("Name bis zum nächsten Semikolon")
            << QStringList{"K01;Eins;x;y", "K02;Zwei"} << QStringList{"0:K01=Eins", "1:K02=Zwei"};
        // A repeated code keeps its first line and number, and K02 without a semicolon is no
        // district at all.
        QTest::newRow("erste Zeile eines Codes zählt")
            << QStringList{"K01;Eins", "K01;Doppelt", "K02"} << QStringList{"0:K01=Eins"};
        // A district needs a semicolon with a code before it; "A;" gives code A with an empty
        // name.
        QTest::newRow("Zeilen ohne Code sind keine Kreise")
            << QStringList{"ohne Semikolon", ";leer", "", "A;"} << QStringList{"0:A="};
        QTest::newRow("Code wie geschrieben") << QStringList{"ab;x", "AB ;y", "\"AB\";z"}
                                              << QStringList{"0:ab=x", "1:AB =y", "2:\"AB\"=z"};
    }
    void kreise() {
        QFETCH(QStringList, zeilen);
        QFETCH(QStringList, erwartet);
        const Kreisliste l(zeilen);
        QCOMPARE(::kreise(l), erwartet);
        // zeilen counts every line given, also those that made no district: the second row has
        // three lines and one district.
        QCOMPARE(l.zeilen(), zeilen.size());
        for (int n = 0; n < l.anzahl(); ++n) QCOMPARE(l.nummer(l.code(n)), n);
    }

    // Many codes, so that the table grows many times and codes share
    // places: each is found under its own number, and none that is not in
    // the list, not even one that differs only at its end.
    void vieleCodes() {
        Kreisliste l;
        const int n = 200000;
        for (int i = 0; i < n; ++i) l.nimm(QStringLiteral("K%1;Kreis %1").arg(i));
        QCOMPARE(l.anzahl(), n);
        for (int i = 0; i < n; i += 997) {
            QCOMPARE(l.nummer(QStringLiteral("K%1").arg(i)), i);
            QCOMPARE(l.name(i), QStringLiteral("Kreis %1").arg(i));
            // A trailing blank or lower case makes another code, so near matches must not be
            // found.
            QVERIFY(!l.bekannt(QStringLiteral("K%1 ").arg(i)));
            QVERIFY(!l.bekannt(QStringLiteral("k%1").arg(i)));
        }
        QCOMPARE(l.nummer(QStringLiteral("K%1").arg(n - 1)), n - 1);
        QCOMPARE(l.nummer(QStringLiteral("K%1").arg(n)), -1);
        QVERIFY(!l.bekannt(u""));
    }

    void gleich() {
        const Kreisliste a(QStringList{"K01;Eins;Rest", "K02;Zwei"});
        QCOMPARE(a, Kreisliste(QStringList{"K01;Eins;anderer Rest", "K02;Zwei"}));
        QVERIFY(!(a == Kreisliste(QStringList{"K01;Eins", "K02;Zwo"})));
        // The lists differ only by an extra empty line, so equality also compares the line count,
        // while the text after the name does not matter.
        QVERIFY(!(a == Kreisliste(QStringList{"K01;Eins", "K02;Zwei", ""})));
        QVERIFY(!(a == Kreisliste(QStringList{"K02;Zwei", "K01;Eins"})));
    }
};

QTEST_APPLESS_MAIN(TestKreisliste)
#include "tst_kreisliste.moc"
