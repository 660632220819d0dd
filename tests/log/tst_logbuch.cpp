#include "log/fehler.h"
#include "log/logbuch.h"

#include <QTest>
#include <functional>

namespace {

Felder qso(const char* call, const char* ldk = "K01") {
    return {QString::fromLatin1(call), ldk, "Ort", "01.02.2023", "12:34", "20 m", "SSB"};
}

QStringList calls(const QsoListe& l) {
    QStringList c;
    for (int i = 0; i < l.count(); ++i) c << l.read(i).call;
    return c;
}

QString alstext(const Logaenderung& a) {
    const char* art[] = {"neu", "geaendert", "geloescht"};
    QString t = QStringLiteral("%1 %2 %3").arg(art[int(a.art)]).arg(a.index).arg(a.qso.call);
    if (a.art == Aenderung::geaendert) t += " statt " + a.vorher.call;
    return t;
}

// Stands for the journal: what it was handed, one entry per call.
struct Aufzeichnung {
    QList<QStringList> aufrufe;
    Logvermerk vermerk() {
        return [this](const std::vector<Logaenderung>& aenderungen) {
            QStringList a;
            for (const Logaenderung& x : aenderungen) a << alstext(x);
            aufrufe << a;
        };
    }
    QStringList alle() const {
        QStringList a;
        for (const QStringList& x : aufrufe) a << x;
        return a;
    }
};

using Schritte = std::function<void(Logbuch&)>;

}  // namespace

Q_DECLARE_METATYPE(Schritte)

class TestLogbuch : public QObject {
    Q_OBJECT
  private slots:
    // Each change is told once, with what an index needs to follow it: the
    // QSO, and for an overwrite the one it replaced. A change the list
    // refuses is told to nobody.
    void hoert_data() {
        QTest::addColumn<Schritte>("schritte");
        QTest::addColumn<QStringList>("gehoert");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("anhängen") << Schritte([](Logbuch& l) { l.append(qso("C")); })
                                  << QStringList{"neu 2 C"} << QStringList{"A", "B", "C"};
        QTest::newRow("überschreiben")
            << Schritte([](Logbuch& l) { l.overwrite(1, qso("X", "K02")); })
            << QStringList{"geaendert 1 X statt B"} << QStringList{"A", "X"};
        QTest::newRow("löschen") << Schritte([](Logbuch& l) { l.remove(0); })
                                 << QStringList{"geloescht 0 A"} << QStringList{"B"};
        QTest::newRow("viele in einem Schritt") << Schritte([](Logbuch& l) {
            l.append(std::vector<Felder>{qso("C"), qso("D")});
        }) << QStringList{"neu 2 C", "neu 3 D"} << QStringList{"A", "B", "C", "D"};
        QTest::newRow("abgewiesen") << Schritte([](Logbuch& l) {
            QVERIFY_THROWS_EXCEPTION(Bereichsfehler, l.overwrite(2, qso("Y")));
            QVERIFY_THROWS_EXCEPTION(Bereichsfehler, l.remove(-1));
        }) << QStringList{} << QStringList{"A", "B"};
    }
    void hoert() {
        QFETCH(Schritte, schritte);
        QFETCH(QStringList, gehoert);
        QFETCH(QStringList, log);
        QsoListe zwei;
        zwei.append(qso("A"));
        zwei.append(qso("B"));
        Logbuch l;
        Aufzeichnung journal;
        l.uebernimm(std::move(zwei), journal.vermerk());
        // Two listeners, each told after the journal has it and the list
        // holds it, the first connected first.
        QStringList erster, zweiter, folge;
        connect(&l, &Logbuch::veraendert, [&](const Logaenderung& a) {
            QVERIFY(journal.alle().contains(alstext(a)));
            QCOMPARE(calls(l.qsos()), log);
            erster << alstext(a);
            folge << "erster";
        });
        connect(&l, &Logbuch::veraendert, [&](const Logaenderung& a) {
            zweiter << alstext(a);
            folge << "zweiter";
        });
        schritte(l);
        QCOMPARE(erster, gehoert);
        QCOMPARE(zweiter, gehoert);
        QCOMPARE(journal.alle(), gehoert);
        QCOMPARE(folge.size(), 2 * gehoert.size());
        for (int i = 0; i < folge.size(); ++i)
            QCOMPARE(folge[i], i % 2 ? QStringLiteral("zweiter") : QStringLiteral("erster"));
        QCOMPARE(calls(l.qsos()), log);
    }

    // An import's many QSOs reach the journal in one piece, so that it
    // writes them with one flush.
    void vieleineinemvermerk() {
        Logbuch l;
        Aufzeichnung journal;
        l.uebernimm(QsoListe(), journal.vermerk());
        l.append(std::vector<Felder>{qso("A"), qso("B"), qso("C")});
        l.append(qso("D"));
        QCOMPARE(journal.aufrufe,
                 (QList<QStringList>{{"neu 0 A", "neu 1 B", "neu 2 C"}, {"neu 3 D"}}));
    }

    // The list read at start is taken whole: listeners rebuild, and hear of
    // no single QSO; reading tells nobody anything.
    void uebernimmt() {
        Logbuch l;
        int neu = 0, einzeln = 0;
        connect(&l, &Logbuch::neugeladen, [&] { ++neu; });
        connect(&l, &Logbuch::veraendert, [&] { ++einzeln; });
        QsoListe gelesen;
        gelesen.append(qso("A"));
        l.uebernimm(std::move(gelesen), nullptr);
        QCOMPARE(l.read(0).call, QStringLiteral("A"));
        QCOMPARE(l.count(), 1);
        QCOMPARE(neu, 1);
        QCOMPARE(einzeln, 0);
    }
};

QTEST_APPLESS_MAIN(TestLogbuch)
#include "tst_logbuch.moc"
