/*
 * Tests fortschritt, which turns a log into dated points, each giving how many districts of the
 * Kreisliste have been worked by that day, optionally only on one band or in one mode. logaus
 * builds the QSOs from short lines and alstext writes the points back as text, so each row states
 * its log and its curve in a few strings.
 */
#include "log/fortschritt.h"

#include <QTest>

namespace {

// QSOs as "ldk|datum|band|mode".
QsoListe logaus(const QStringList& zeilen) {
    QsoListe qsos;
    for (const QString& z : zeilen) {
        const QStringList t = z.split(u'|');
        // Call, place and time are fixed; only district, date, band and mode vary between rows.
        qsos.append({"DL1ABC", t[0], "Usingen", t[1], "12:00", t[2], t[3]});
    }
    return qsos;
}

// The points as "dd.mm.yyyy=count".
QStringList alstext(const std::vector<Fortschrittspunkt>& punkte) {
    QStringList t;
    for (const Fortschrittspunkt& p : punkte)
        t.append(p.datum.toString(u"dd.MM.yyyy") + u'=' + QString::number(p.kreise));
    return t;
}

}  // namespace

class TestFortschritt : public QObject {
    Q_OBJECT

  private slots:
    void punkte_data() {
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("punkte");
        QTest::newRow("leeres Log") << QStringList{} << ""
                                    << "" << QStringList{};
        QTest::newRow("ein Kreis zweimal")
            << QStringList{"K01|01.02.2023|20 m|SSB", "K01|05.02.2023|40 m|CW"} << ""
            << "" << QStringList{"01.02.2023=1"};
        // The count is running: K03 on the second day makes 3, not 1, and a day adds one point
        // however many new districts it brings.
        QTest::newRow("zwei Kreise an einem Tag")
            << QStringList{"K01|01.02.2023|20 m|SSB", "K02|01.02.2023|20 m|SSB",
                           "K03|02.02.2023|20 m|SSB"}
            << ""
            << "" << QStringList{"01.02.2023=2", "02.02.2023=3"};
        // The list's order is no order of dates; a year sorts before its
        // days.
        QTest::newRow("nach Datum, nicht nach Platz")
            << QStringList{"K02|01.01.2023|20 m|SSB", "K01|31.12.2022|20 m|SSB",
                           "K01|15.12.2022|40 m|SSB"}
            << ""
            << "" << QStringList{"15.12.2022=1", "01.01.2023=2"};
        // Codes count only as written in the list: lower case, a trailing blank, an empty code or
        // one not listed add nothing.
        QTest::newRow("nicht in der Liste, anders geschrieben")
            << QStringList{"X77|01.02.2023|20 m|SSB", "k01|02.02.2023|20 m|SSB",
                           "K01 |03.02.2023|20 m|SSB", "|04.02.2023|20 m|SSB",
                           "K02|05.02.2023|20 m|SSB"}
            << ""
            << "" << QStringList{"05.02.2023=1"};
        // A date that cannot be read as dd.MM.yyyy, such as 31.02. or 1.2., counts not at all, so
        // K01 still counts on its valid 02.03.2023.
        QTest::newRow("kein Datum")
            << QStringList{"K01|31.02.2023|20 m|SSB", "K02||20 m|SSB", "K03|1.2.2023|20 m|SSB",
                           "K01|02.03.2023|20 m|SSB"}
            << ""
            << "" << QStringList{"02.03.2023=1"};
        const QStringList gemischt{"K01|01.02.2023|20 m|SSB", "K01|03.02.2023|40 m|CW",
                                   "K02|02.02.2023|40 m|CW", "K03|04.02.2023|20 m|cw"};
        QTest::newRow("alle Modes")
            << gemischt << ""
            << "" << QStringList{"01.02.2023=1", "02.02.2023=2", "04.02.2023=3"};
        // K03's mode "cw" is not CW here, and K01's second QSO on 03.02. is the first K01 in CW,
        // so it makes a point.
        QTest::newRow("nur CW") << gemischt << ""
                                << "CW" << QStringList{"02.02.2023=1", "03.02.2023=2"};
        QTest::newRow("nur 20 m") << gemischt << "20 m"
                                  << "" << QStringList{"01.02.2023=1", "04.02.2023=2"};
        QTest::newRow("20 m in CW") << gemischt << "20 m"
                                    << "CW" << QStringList{};
    }
    void punkte() {
        QFETCH(QStringList, log);
        QFETCH(QString, band);
        QFETCH(QString, mode);
        QFETCH(QStringList, punkte);
        const Kreisliste liste(QStringList{"K01;Hochtaunuskreis", "K02;Hamburg", "K03;Usingen"});
        QCOMPARE(alstext(fortschritt(logaus(log), liste, band, mode)), punkte);
    }
};

QTEST_MAIN(TestFortschritt)
#include "tst_fortschritt.moc"
