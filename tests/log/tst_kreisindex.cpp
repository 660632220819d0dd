#include "log/kreisindex.h"

#include <QMap>
#include <QRandomGenerator>
#include <QTest>

namespace {

// district|band|mode → first index and count, from the whole list.
using Paarliste = QMap<QString, std::pair<int, int>>;

QString schluessel(const QString& ldk, const QString& band, const QString& mode) {
    return QStringList{ldk, band, mode}.join(u'|');
}

Paarliste neugerechnet(const QsoListe& qsos) {
    Paarliste p;
    for (int i = 0; i < qsos.count(); ++i) {
        const QString k = schluessel(qsos.feld(i, Feldnummer::ldk).toString(),
                                     qsos.feld(i, Feldnummer::band).toString(),
                                     qsos.feld(i, Feldnummer::mode).toString());
        if (!p.contains(k)) p.insert(k, {i, 0});
        ++p[k].second;
    }
    return p;
}

// Few values, so that pairs are shared, lost and found again; two codes and
// a band differ from others only by case or a blank.
const QStringList ldk{"K01", "K02", "k01", "K01 ", "X99", ""};

// The pairs of every code the QSOs may carry.
Paarliste vomindex(const Kreisindex& index) {
    Paarliste p;
    for (const QString& code : ldk)
        for (const Kreispaar& k : index.paare(code))
            p.insert(schluessel(code, k.band, k.mode), {k.erster, k.anzahl});
    return p;
}

Felder zufallsqso(QRandomGenerator& zufall) {
    static const QStringList baender{"20 m", "40 m", "20 M"};
    static const QStringList modes{"CW", "SSB", "PSK31"};
    const auto von = [&](const QStringList& l) { return l[zufall.bounded(int(l.size()))]; };
    return {QStringLiteral("DL%1ABC").arg(zufall.bounded(100)),
            von(ldk),
            "Ort",
            "01.02.2023",
            "12:34",
            von(baender),
            von(modes)};
}

// One random append, overwrite or remove, each told to the index as the
// list's change would tell it.
QString schritt(QsoListe& qsos, Kreisindex& index, QRandomGenerator& zufall) {
    const int art = qsos.count() == 0 ? 0 : zufall.bounded(4);
    const Felder f = zufallsqso(zufall);
    if (art <= 1) {
        qsos.append(f);
        index.aendere({Aenderung::neu, qsos.count() - 1, qsos.read(qsos.count() - 1), {}});
        return QStringLiteral("neu");
    }
    const int i = zufall.bounded(qsos.count());
    const TQSO vorher = qsos.read(i);
    if (art == 2) {
        qsos.overwrite(i, f);
        index.aendere({Aenderung::geaendert, i, qsos.read(i), vorher});
        return QStringLiteral("geändert %1").arg(i);
    }
    qsos.remove(i);
    index.aendere({Aenderung::geloescht, i, vorher, {}});
    return QStringLiteral("gelöscht %1").arg(i);
}

}  // namespace

class TestKreisindex : public QObject {
    Q_OBJECT
  private slots:
    // Every step is compared with the pairs counted afresh over the whole
    // list: a first QSO that is not moved down by a removal before it, or
    // not handed on when it goes, shows at once.
    void folgtjederaenderung_data() {
        QTest::addColumn<quint32>("saat");
        QTest::addColumn<int>("vorab");
        QTest::newRow("aus leerem Log") << 25u << 0;
        QTest::newRow("nach dem Lesen von 300 QSOs") << 2026u << 300;
        QTest::newRow("andere Saat") << 7u << 40;
    }
    void folgtjederaenderung() {
        QFETCH(quint32, saat);
        QFETCH(int, vorab);
        QRandomGenerator zufall(saat);
        QsoListe qsos;
        for (int i = 0; i < vorab; ++i) qsos.append(zufallsqso(zufall));
        Kreisindex index(qsos);
        index.baue();
        QCOMPARE(vomindex(index), neugerechnet(qsos));
        for (int n = 0; n < 2000; ++n) {
            const QString was = schritt(qsos, index, zufall);
            if (vomindex(index) != neugerechnet(qsos))
                QFAIL(qPrintable(QStringLiteral("Schritt %1 (%2)").arg(n).arg(was)));
        }
        Kreisindex neu(qsos);
        neu.baue();
        QCOMPARE(vomindex(neu), vomindex(index));
    }

    // The cases a random walk may meet late: the first QSO of a pair goes
    // while another of the pair stands behind it, by removal and by
    // overwrite, and an overwrite that keeps the pair.
    void erstergehtweiter_data() {
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("stelle");
        QTest::addColumn<int>("erster");
        QTest::addColumn<int>("anzahl");
        QTest::newRow("erster gelöscht") << int(Aenderung::geloescht) << 1 << 2 << 1;
        QTest::newRow("erster überschrieben") << int(Aenderung::geaendert) << 1 << 3 << 1;
        QTest::newRow("davor gelöscht") << int(Aenderung::geloescht) << 0 << 0 << 2;
        QTest::newRow("überschrieben, Paar bleibt") << int(Aenderung::geaendert) << 3 << 1 << 2;
    }
    void erstergehtweiter() {
        QFETCH(int, art);
        QFETCH(int, stelle);
        QFETCH(int, erster);
        QFETCH(int, anzahl);
        QsoListe qsos;
        for (const char* ldk : {"K02", "K01", "K02", "K01"})
            qsos.append({"DL1ABC", ldk, "Ort", "01.02.2023", "12:34", "20 m", "CW"});
        Kreisindex index(qsos);
        index.baue();
        const TQSO vorher = qsos.read(stelle);
        if (art == int(Aenderung::geloescht)) {
            qsos.remove(stelle);
            index.aendere({Aenderung::geloescht, stelle, vorher, {}});
        } else {
            // A change of the call keeps the pair; one of the band does not.
            Felder f{"DL2XYZ", "K01", "Ort", "01.02.2023", "12:34", "20 m", "CW"};
            if (stelle == 1) f.band = "40 m";
            qsos.overwrite(stelle, f);
            index.aendere({Aenderung::geaendert, stelle, qsos.read(stelle), vorher});
        }
        const std::vector<Kreispaar>& paare = index.paare("K01");
        const auto p = std::find_if(paare.begin(), paare.end(),
                                    [](const Kreispaar& k) { return k.band == "20 m"; });
        QVERIFY(p != paare.end());
        QCOMPARE(p->erster, erster);
        QCOMPARE(p->anzahl, anzahl);
        QCOMPARE(vomindex(index), neugerechnet(qsos));
    }
};

QTEST_GUILESS_MAIN(TestKreisindex)
#include "tst_kreisindex.moc"
