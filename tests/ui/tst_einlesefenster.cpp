// The preview "QSOs einlesen", driven by keys: the field of the district
// chosen, the choices switched, Enter takes, Escape takes nothing.

#include "adif/fremddatei.h"
#include "ui/einlesefenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// Builds one ADIF record from length-prefixed tags, so satz("DL1ABC", "k02") gives "<CALL:6>DL1ABC
// … <DARC_DOK:3>k02 <EOR>\r\n"; date, band and mode are fixed, so records differ only in call,
// district and time.
QByteArray satz(const char* call, const char* dok, const char* zeit = "0815") {
    QByteArray s = QByteArray("<CALL:") + QByteArray::number(qstrlen(call)) + '>' + call +
                   " <QSO_DATE:8>20230305 <TIME_ON:4>" + zeit + " <BAND:3>20M <MODE:3>USB ";
    // An empty dok leaves the district tag out entirely, which gives the record without a
    // district.
    if (*dok) s += QByteArray("<DARC_DOK:") + QByteArray::number(qstrlen(dok)) + '>' + dok + ' ';
    return s + "<EOR>\r\n";
}

// New, in the log, a repeat, without district, outside the list.
const QByteArray ohneldk = "<ADIF_VER:5>3.1.4 <EOH>\r\n" + satz("DL1ABC", "k02") +
                           satz("DL1AAA", "K01", "1234") + satz("DL3CCC", "K01") +
                           satz("DL4DDD", "") + satz("DL5EEE", "K99");

// The same with the district in LDK.
QByteArray mitldk() {
    QByteArray b = ohneldk;
    // Only the tag name changes, and the length prefix counts the value, so every record stays
    // well formed.
    return b.replace("DARC_DOK", "LDK");
}

QsoListe logbuch() {
    QsoListe l;
    // This entry matches the file's DL1AAA record at 1234 on the same day, which is why one record
    // counts as already in the log.
    l.append({"DL1AAA", "K01", "Erstort", "05.03.2023", "12:34", "20 m", "SSB"});
    return l;
}

// Only K01 and K02 are known, so K99 lies outside the list; the file's lower-case "k02" is
// expected back as K02.
const Kreisliste referenz(QStringList{"K01;Erster", "K02;Zweiter"});

QStringList calls(const std::vector<Felder>& qsos) {
    QStringList t;
    // A QSO without a district comes out as "DL4DDD/".
    for (const Felder& f : qsos) t << f.call + u'/' + f.ldk;
    return t;
}

template <class W>
W* teil(QWidget& fenster, const char* name) {
    auto* w = fenster.findChild<W*>(QString::fromLatin1(name));
    // qFatal ends the run at once, so a renamed child widget fails here and not later on a null
    // pointer.
    if (!w) qFatal("%s fehlt", name);
    return w;
}

// Home, then down in the closed list until the item that begins with text.
bool waehle(QComboBox* liste, const QString& text) {
    liste->setFocus();
    // Down is pressed at most count times, so the loop ends even when nothing matches; the last
    // check covers the item reached last.
    QTest::keyClick(liste, Qt::Key_Home);
    for (int i = 0; i < liste->count(); ++i) {
        if (liste->currentText().startsWith(text)) return true;
        QTest::keyClick(liste, Qt::Key_Down);
    }
    return liste->currentText().startsWith(text);
}

}  // namespace

class TestEinlesefenster : public QObject {
    Q_OBJECT

  private slots:
    void kreisfeld_und_enter() {
        const QsoListe log = logbuch();
        Teinlesefenster fenster(Fremddatei(ohneldk), "export.adi", log, referenz);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QCOMPARE(fenster.windowTitle(), QString("QSOs einlesen"));
        auto* feld = teil<QComboBox>(fenster, "eldkfeld");
        auto* zahlen = teil<QLabel>(fenster, "lzahlen");
        auto* summe = teil<QLabel>(fenster, "lsumme");
        auto* uebernehmen = teil<QPushButton>(fenster, "btnuebernehmen");
        QCOMPARE(teil<QLabel>(fenster, "ldatei")->text(), QString("„export.adi“: 5 Sätze"));

        // No LDK in the file: the field whose values are codes of the list
        // is chosen, and the user is told to look.
        QCOMPARE(feld->currentText(), QString("DARC_DOK (K02, K01, K99)"));
        QVERIFY(teil<QLabel>(fenster, "lohneldk")->isVisible());
        QVERIFY(teil<QLabel>(fenster, "lohneldk")->text().contains("bitte prüfen"));

        // No field: nothing counts, and nothing can be taken.
        QVERIFY(waehle(feld, "(keines)"));
        // Of the five records, one is already in the log and the other four then lack a district.
        QVERIFY2(zahlen->text().contains("ohne LDK: 4") && zahlen->text().contains("neu: 0"),
                 qPrintable(zahlen->text()));
        QVERIFY(!uebernehmen->isEnabled());

        QVERIFY(waehle(feld, "DARC_DOK"));
        // DL1ABC is new, DL1AAA is in the log, DL3CCC repeats K01, DL4DDD has no district and
        // DL5EEE has K99; by default the new one and the repeat are taken, which gives 2.
        QVERIFY2(zahlen->text().contains("neu: 1") && zahlen->text().contains("Wiederholung: 1") &&
                     zahlen->text().contains("schon im Log: 1") &&
                     zahlen->text().contains("ohne LDK: 1") &&
                     zahlen->text().contains("LDK nicht in der Liste: 1"),
                 qPrintable(zahlen->text()));
        QCOMPARE(summe->text(), QString("Übernommen werden 2 QSOs."));
        const QAbstractItemModel* tabelle = teil<QTableView>(fenster, "tabelle")->model();
        QCOMPARE(tabelle->rowCount(), 5);
        QCOMPARE(tabelle->index(0, 0).data().toString(), QString("neu"));
        QCOMPARE(tabelle->index(0, 2).data().toString(), QString("K02"));
        QCOMPARE(tabelle->index(0, 7).data().toString(), QString("SSB"));
        QCOMPARE(tabelle->index(1, 0).data().toString(), QString("schon im Log"));

        // Focus is still on the district list after waehle, and Return there must still accept the
        // dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(fenster.result(), int(QDialog::Accepted));
        QCOMPARE(calls(fenster.gewaehlt()), (QStringList{"DL1ABC/K02", "DL3CCC/K01"}));
    }

    void wahl_data() {
        // Each named check box is toggled once from its starting state.
        QTest::addColumn<QStringList>("schalter");  // switched with the space bar
        QTest::addColumn<QStringList>("genommen");
        QTest::newRow("Vorgabe") << QStringList() << QStringList{"DL1ABC/K02", "DL3CCC/K01"};
        QTest::newRow("ohne Wiederholungen")
            << QStringList{"cbwiederholungen"} << QStringList{"DL1ABC/K02"};
        // This adds both records without a known district: DL4DDD with none and DL5EEE with K99.
        QTest::newRow("auch ohne bekannten LDK")
            << QStringList{"cbohnekreis"}
            << QStringList{"DL1ABC/K02", "DL3CCC/K01", "DL4DDD/", "DL5EEE/K99"};
        QTest::newRow("nur Wiederholungen") << QStringList{"cbneue"} << QStringList{"DL3CCC/K01"};
    }
    void wahl() {
        QFETCH(QStringList, schalter);
        QFETCH(QStringList, genommen);
        const QsoListe log = logbuch();
        Teinlesefenster fenster(Fremddatei(mitldk()), "export.adi", log, referenz);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QCOMPARE(teil<QComboBox>(fenster, "eldkfeld")->currentText(),
                 QString("LDK (K02, K01, K99)"));
        QVERIFY(!teil<QLabel>(fenster, "lohneldk")->isVisible());
        // Focus starts on the table, so Return at once accepts the dialog.
        QCOMPARE(QApplication::focusWidget(), teil<QTableView>(fenster, "tabelle"));
        for (const QString& name : schalter) {
            auto* cb = teil<QCheckBox>(fenster, qPrintable(name));
            cb->setFocus();
            QTest::keyClick(cb, Qt::Key_Space);
        }
        // Exactly one QSO is worded in the singular.
        const QString summe =
            genommen.size() == 1
                ? QStringLiteral("Übernommen werden 1 QSO.")
                : QStringLiteral("Übernommen werden %1 QSOs.").arg(genommen.size());
        QCOMPARE(teil<QLabel>(fenster, "lsumme")->text(), summe);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(calls(fenster.gewaehlt()), genommen);
    }

    void abbrechen() {
        const QsoListe log = logbuch();
        Teinlesefenster fenster(Fremddatei(mitldk()), "export.adi", log, referenz);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(fenster.result(), int(QDialog::Rejected));
        QVERIFY(fenster.gewaehlt().empty());
        // The log was passed as const and still holds its single entry after cancelling.
        QCOMPARE(log.count(), 1);
    }
};

QTEST_MAIN(TestEinlesefenster)
#include "tst_einlesefenster.moc"
