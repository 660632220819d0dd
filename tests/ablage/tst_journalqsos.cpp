// What a journal set aside brought into its log, to be taken in again.

#include "ablage/journal.h"
#include "ablage/journalqsos.h"

#include <QTest>

namespace {

// One journal record to be written: the kind of change, the list position it names, and the call.
// Every other field is fixed, which qsos() checks for band and LDK.
struct Schritt {
    Aenderung art;
    int index;
    const char* call;
};

// Builds a journal head plus one record per step, numbered from 1. With abgerissen the last five
// bytes are cut off, so the final record is torn.
QByteArray journal(const QList<Schritt>& schritte, bool abgerissen = false) {
    QByteArray bytes = kopfzeile(Journalkopf{true, 100, 1, 2, 3});
    int nummer = 0;
    for (const Schritt& s : schritte)
        bytes += eintragzeile(
            ++nummer,
            {s.art, s.index, TQSO{0, s.call, "K01", "Ort", "01.02.2023", "12:34", "20 m", "SSB"}});
    if (abgerissen) bytes.chop(5);
    return bytes;
}

}  // namespace

class TestJournalqsos : public QObject {
    Q_OBJECT

  private slots:
    void qsos_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("calls");
        constexpr auto neu = Aenderung::neu;
        constexpr auto aendern = Aenderung::geaendert;
        constexpr auto loeschen = Aenderung::geloescht;
        QTest::newRow("leer") << journal({}) << QStringList();
        QTest::newRow("drei angehängt") << journal({{neu, 40, "A"}, {neu, 41, "B"}, {neu, 42, "C"}})
                                        << QStringList{"A", "B", "C"};
        QTest::newRow("ein angehängtes geändert")
            << journal({{neu, 40, "A"}, {neu, 41, "B"}, {aendern, 40, "A2"}})
            << QStringList{"A2", "B"};
        // Deleting index 40 removes A and moves B down to 40, so the next append lands at 41.
        QTest::newRow("ein angehängtes wieder gelöscht")
            << journal({{neu, 40, "A"}, {neu, 41, "B"}, {loeschen, 40, "A"}, {neu, 41, "C"}})
            << QStringList{"B", "C"};
        QTest::newRow("ein altes geändert: kein zweites")
            << journal({{aendern, 7, "ALT"}, {neu, 40, "A"}}) << QStringList{"A"};
        // Deleting old entry 3 shifts A from 40 to 39, so B is appended at 40 again and the change
        // at 39 hits A.
        QTest::newRow("ein altes gelöscht, dann angehängt")
            << journal({{neu, 40, "A"}, {loeschen, 3, "ALT"}, {neu, 40, "B"}, {aendern, 39, "A2"}})
            << QStringList{"A2", "B"};
        // The second append at 40 does not follow A at 40; only the records before it count.
        QTest::newRow("passt nicht: bis dahin")
            << journal({{neu, 40, "A"}, {neu, 40, "B"}, {neu, 41, "C"}}) << QStringList{"A"};
        QTest::newRow("abgerissen")
            << journal({{neu, 40, "A"}, {neu, 41, "B"}}, true) << QStringList{"A"};
        // Records without a head line give nothing.
        QTest::newRow("ohne Kopf") << QByteArray("neu 1 0 =A\n") << QStringList();
    }
    void qsos() {
        QFETCH(QByteArray, bytes);
        QStringList calls;
        for (const Felder& f : journalqsos(bytes)) {
            calls << f.call;
            QCOMPARE(f.band, QString("20 m"));
            QCOMPARE(f.ldk, QString("K01"));
        }
        QTEST(calls, "calls");
    }
};

QTEST_GUILESS_MAIN(TestJournalqsos)
#include "tst_journalqsos.moc"
