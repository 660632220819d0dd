/*
 * Drives Logvergleich through one step on a log of three QSOs. merke notes the log, the step
 * changes it, and folge must then call its callback once per change it finds and return true, or
 * return false when the step made more than one change. The callback gets the kind of change, the
 * QSO, and for an overwrite the QSO it replaced. A second folge on the unchanged log must return
 * true and report nothing, so folge also takes the log it compared as the state for the next
 * comparison.
 */
#include "log/logvergleich.h"

#include <QTest>

namespace {

// Only LDK, band and mode vary; call, place, date and time are the same in every QSO built here.
Felder qso(const QString& ldk, const QString& band = "20 m", const QString& mode = "CW") {
    return {"DL1ABC", ldk, "Ort", "01.02.2023", "12:34", band, mode};
}

// Renders one report as text: an overwrite of K02/20 m/CW by K09/40 m/SSB gives "aus K02/20 m/CW
// wird K09/40 m/SSB". alt is read only for an overwrite, so it may be null for the other kinds.
QString text(Aenderung art, const TQSO& q, const TQSO* alt) {
    const QString neu = q.ldk + u'/' + q.band + u'/' + q.mode;
    switch (art) {
        case Aenderung::neu:
            return "neu " + neu;
        case Aenderung::geloescht:
            return "weg " + neu;
        case Aenderung::geaendert:
            return "aus " + alt->ldk + u'/' + alt->band + u'/' + alt->mode + " wird " + neu;
    }
    return {};
}

}  // namespace

class TestLogvergleich : public QObject {
    Q_OBJECT
  private slots:
    // The log K01 K02 K03, then one step; what the step told, or
    // "mehr" when it was more than one change.
    void folgt_data() {
        QTest::addColumn<QString>("schritt");
        QTest::addColumn<QString>("gemeldet");
        QTest::newRow("nichts (eine Suche)") << ""
                                             << "";
        QTest::newRow("neu am Ende") << "+K04"
                                     << "neu K04/20 m/CW";
        QTest::newRow("neu, gleich dem letzten") << "+K03"
                                                 << "neu K03/20 m/CW";
        QTest::newRow("vorn weg") << "-0"
                                  << "weg K01/20 m/CW";
        QTest::newRow("Mitte weg") << "-1"
                                   << "weg K02/20 m/CW";
        QTest::newRow("hinten weg") << "-2"
                                    << "weg K03/20 m/CW";
        QTest::newRow("überschrieben") << "=1"
                                       << "aus K02/20 m/CW wird K09/40 m/SSB";
        // Location, date and time change while LDK, band and mode stay, and folge reports nothing.
        QTest::newRow("nur der Ort geändert") << "~1"
                                              << "";
        QTest::newRow("zwei neu") << "++"
                                  << "mehr";
        QTest::newRow("zwei überschrieben") << "=="
                                            << "mehr";
    }
    void folgt() {
        QFETCH(QString, schritt);
        QFETCH(QString, gemeldet);
        QsoListe log;
        for (const char* c : {"K01", "K02", "K03"}) log.append(qso(c));
        Logvergleich v;
        v.merke(log);
        if (schritt.startsWith(u'+')) log.append(qso(schritt.mid(1)));
        if (schritt == u"++") log.append(qso("K05"));
        if (schritt.startsWith(u'-')) log.remove(schritt.mid(1).toInt());
        if (schritt == u"=1") log.overwrite(1, qso("K09", "40 m", "SSB"));
        if (schritt == u"==") {
            log.overwrite(0, qso("K08"));
            log.overwrite(2, qso("K09"));
        }
        if (schritt == u"~1") log.overwrite(1, {"DL1ABC", "K02", "Anderswo", "", "", "20 m", "CW"});
        QStringList t;
        const bool einer = v.folge(log, [&](Aenderung art, const TQSO& q, const TQSO* alt) {
            t.append(text(art, q, alt));
        });
        // When folge returns false, "mehr" replaces the collected texts, so what the callback
        // heard is not compared.
        QCOMPARE(einer ? t.join(u';') : QStringLiteral("mehr"), gemeldet);
        // Seen now: a second look finds nothing.
        t.clear();
        QVERIFY(v.folge(log, [&](Aenderung art, const TQSO& q, const TQSO* alt) {
            t.append(text(art, q, alt));
        }));
        QVERIFY(t.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestLogvergleich)
#include "tst_logvergleich.moc"
