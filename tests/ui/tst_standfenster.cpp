// The award window as a user meets it: opened from the main window, read,
// filtered, saved as files, and following the log while it is open.

#include "bediener.h"
#include "ui/standfenster.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace bediener;

namespace {

// Five districts in the list of these tests (K01, K02, K03, K11, F01); two
// are worked, one of them on two bands and in two modes, and one code of
// another program's file is no district of the list.
QList<TQSO> fixture() {
    return {{0, "DL1ABC", "K01", "Bad Homburg", "01.02.2023", "12:34", "20 m", "SSB"},
            {0, "DL1ABC", "K01", "Bad Homburg", "01.02.2023", "12:40", "20 m", "CW"},
            {0, "DK2BCD", "K01", "Bad Homburg", "02.02.2023", "09:00", "40 m", "CW"},
            {0, "DK2BCD", "K02", "Hamburg", "03.02.2023", "10:00", "80 m", "SSB"},
            {0, "PA0XYZ", "X77", "Utrecht", "04.02.2023", "11:00", "20 m", "FT8"}};
}

QString erstesumme(const Tstandfenster& s) {
    return s.lsumme->text().section(u'\n', 0, 0);
}

// The table as shown: each row's cells joined by "|".
QList<QStringList> tabelle(const Tstandfenster& s) {
    const QAbstractItemModel* m = s.tabelle->model();
    QList<QStringList> t;
    QStringList kopf;
    for (int c = 0; c < m->columnCount(); ++c)
        kopf.append(m->headerData(c, Qt::Horizontal).toString());
    t.append(kopf);
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList zeile;
        for (int c = 0; c < m->columnCount(); ++c) zeile.append(m->index(r, c).data().toString());
        t.append(zeile);
    }
    return t;
}

QString zeilemit(const Tstandfenster& s, const QString& code) {
    for (const QStringList& z : tabelle(s))
        if (z.value(0) == code) return z.join(u'|');
    return {};
}

// Made at its first showing, as a child of the main window.
Tstandfenster* standfenster(const TForm1& f) {
    return teil<Tstandfenster>(f, "standfenster");
}

bool oeffnemitF2(Testfenster& f) {
    QTest::keyClick(&f, Qt::Key_F2);
    return standfenster(f) && QTest::qWaitForWindowActive(standfenster(f));
}

QByteArray lies(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

}  // namespace

class TestStandfenster : public QObject {
    Q_OBJECT
    QTemporaryDir ordner;

  private slots:
    void initTestCase() { QVERIFY(ordner.isValid()); }

    void oeffnetMitF2() {
        Testfenster f;
        QVERIFY(starte(f, fixture()));
        QVERIFY(oeffnemitF2(f));
        const Tstandfenster& s = *standfenster(f);
        QCOMPARE(s.windowTitle(), QStringLiteral("Stand zum Kreiswimpel"));
        QVERIFY(s.isWindow());
        QCOMPARE(erstesumme(s), QStringLiteral("2 von 5 Kreisen gearbeitet (40,0 %)"));
        QVERIFY(s.lsumme->text().contains("5 Einträge LDK/Band/Mode"));
        QVERIFY(s.lsumme->text().contains("Kreise je Mode: CW 1, SSB 2, FM 0, RTTY 0, FT8 0"));
        QVERIFY(s.lsumme->text().contains("1 Kreise im Log, die nicht in der Kreisliste stehen"));
        QCOMPARE(zeilemit(s, "K01"),
                 QStringLiteral("K01|Hochtaunuskreis|||CW||CW SSB|||||||||2|3"));
        QCOMPARE(zeilemit(s, "X77"),
                 QStringLiteral("X77|(nicht in der Kreisliste)|||||FT8|||||||||1|1"));
        // A second F2 shows the same window, not another one.
        Tstandfenster* erstes = standfenster(f);
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QVERIFY(oeffnemitF2(f));
        QCOMPARE(standfenster(f), erstes);
        QCOMPARE(f.findChildren<Tstandfenster*>().size(), 1);
    }

    // The caption of the picture opens it too, and says so, without
    // painting anything over the picture.
    void oeffnetMitKlickAufDieUeberschrift() {
        Testfenster f;
        QVERIFY(starte(f, fixture()));
        QCOMPARE(f.lkreiswimpel->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(f.lkreiswimpel->toolTip().contains("F2"));
        const QRect ort = f.lkreiswimpel->geometry();
        const QImage bild = QImage(":/haupt/hintergrund.jpg").copy(ort.translated(-21, -8));
        QCOMPARE(f.grab(ort).toImage().convertToFormat(bild.format()), bild);
        QVERIFY(!standfenster(f));
        SCHRITT(klick(f.lkreiswimpel));
        QVERIFY(standfenster(f) && QTest::qWaitForWindowExposed(standfenster(f)));
        QCOMPARE(erstesumme(*standfenster(f)),
                 QStringLiteral("2 von 5 Kreisen gearbeitet (40,0 %)"));
    }

    void filterSortierungFehlende_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("sortierung");
        QTest::addColumn<bool>("nurfehlende");
        QTest::addColumn<QString>("summe");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("alle") << "alle Modes"
                              << "nach LDK" << false << "2 von 5 Kreisen gearbeitet (40,0 %)"
                              << QStringList{"F01", "K01", "K02", "K03", "K11", "X77"};
        QTest::newRow("CW") << "CW"
                            << "nach LDK" << false << "1 von 5 Kreisen gearbeitet (20,0 %)"
                            << QStringList{"F01", "K01", "K02", "K03", "K11", "X77"};
        QTest::newRow("fehlende") << "alle Modes"
                                  << "nach LDK" << true << "2 von 5 Kreisen gearbeitet (40,0 %)"
                                  << QStringList{"F01", "K03", "K11"};
        QTest::newRow("fehlende in CW")
            << "CW"
            << "nach LDK" << true << "1 von 5 Kreisen gearbeitet (20,0 %)"
            << QStringList{"F01", "K02", "K03", "K11", "X77"};
        // The district outside the list stays at the end of the table.
        QTest::newRow("nach Anzahl")
            << "alle Modes"
            << "nach Anzahl gearbeitet" << false << "2 von 5 Kreisen gearbeitet (40,0 %)"
            << QStringList{"K01", "K02", "F01", "K03", "K11", "X77"};
    }
    void filterSortierungFehlende() {
        QFETCH(QString, mode);
        QFETCH(QString, sortierung);
        QFETCH(bool, nurfehlende);
        QFETCH(QString, summe);
        QFETCH(QStringList, codes);
        Testfenster f;
        QVERIFY(starte(f, fixture()));
        QVERIFY(oeffnemitF2(f));
        Tstandfenster& s = *standfenster(f);
        s.emodefilter->setCurrentIndex(s.emodefilter->findText(mode));
        QCOMPARE(s.emodefilter->currentText(), mode);
        s.esortierung->setCurrentIndex(s.esortierung->findText(sortierung));
        QCOMPARE(s.esortierung->currentText(), sortierung);
        if (nurfehlende) SCHRITT(klick(s.cbfehlende));
        QCOMPARE(s.cbfehlende->isChecked(), nurfehlende);
        QCOMPARE(erstesumme(s), summe);
        QStringList gezeigt;
        const QList<QStringList> t = tabelle(s);
        for (qsizetype r = 1; r + 1 < t.size(); ++r) gezeigt.append(t[r][0]);
        QCOMPARE(gezeigt, codes);
        QCOMPARE(t.last().value(0), QStringLiteral("Kreise je Band"));
        if (mode == u"CW") QVERIFY(!zeilemit(s, "K01").contains("SSB"));
    }

    // Both files hold what the window shows: the CSV read back gives its
    // cells, the HTML page is well-formed XML with the same table.
    void speichertBeideDateien() {
        Testfenster f;
        QVERIFY(starte(f, fixture()));
        QVERIFY(oeffnemitF2(f));
        Tstandfenster& s = *standfenster(f);
        s.emodefilter->setCurrentIndex(s.emodefilter->findText("CW"));
        QString gefragt;
        QString ziel;
        s.dateiwahl = [&](const QString&, const QString& vorschlag, const QString& filter) {
            gefragt = vorschlag + " " + filter;
            return ziel;
        };
        ziel = ordner.filePath("stand.csv");
        QVERIFY(!mitmeldung(f, [&] { klick(s.btncsv); }).gezeigt);
        QVERIFY(gefragt.contains("*.csv"));
        const QByteArray csv = lies(ziel);
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        QList<QStringList> zeilen;
        for (const QString& z : QString::fromUtf8(csv.mid(3)).split("\r\n"))
            zeilen.append(z.split(u';'));
        const QList<QStringList> gezeigt = tabelle(s);
        QCOMPARE(zeilen.mid(0, gezeigt.size()), gezeigt);
        QVERIFY(zeilen.contains(QStringList{"1 von 5 Kreisen gearbeitet (20,0 %)"}));
        QVERIFY(s.lgespeichert->text().contains("stand.csv"));

        ziel = ordner.filePath("stand.html");
        QVERIFY(!mitmeldung(f, [&] { klick(s.btnhtml); }).gezeigt);
        QVERIFY(gefragt.contains("*.html"));
        QXmlStreamReader xml(lies(ziel));
        QList<QStringList> html;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"tr") html.append(QStringList{});
            if (xml.isStartElement() && (xml.name() == u"td" || xml.name() == u"th"))
                html.last().append(xml.readElementText());
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(html, gezeigt);
    }

    // Cancelling the dialog writes nothing; a file that cannot be written
    // is an error shown in the program's box, and the window goes on.
    void speichernAbgebrochenOderGescheitert() {
        Testfenster f;
        QVERIFY(starte(f, fixture()));
        QVERIFY(oeffnemitF2(f));
        Tstandfenster& s = *standfenster(f);
        s.dateiwahl = [](const QString&, const QString&, const QString&) { return QString(); };
        QVERIFY(!mitmeldung(f, [&] { klick(s.btncsv); }).gezeigt);
        QVERIFY(s.lgespeichert->text().isEmpty());
        const QString unmoeglich = ordner.filePath("fehlt/stand.html");
        s.dateiwahl = [&](const QString&, const QString&, const QString&) { return unmoeglich; };
        const Meldebox m = mitmeldung(f, [&] { klick(s.btnhtml); });
        if (QTest::currentTestFailed()) return;
        QVERIFY(m.gezeigt);
        QCOMPARE(m.titel, QStringLiteral("Kreiswimpel"));
        QVERIFY2(m.text.contains(unmoeglich), qPrintable(m.text));
        QVERIFY(!QFile::exists(unmoeglich));
        QVERIFY(s.lgespeichert->text().isEmpty());
    }

    // A save, a change and a delete in the main window show at once in the
    // open window; a window out of sight catches up when shown again.
    void folgtDemLog() {
        Testfenster f;
        QVERIFY(starte(f, fixture()));
        QVERIFY(oeffnemitF2(f));
        Tstandfenster& s = *standfenster(f);
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));

        SCHRITT(gibein(f, {"DL5XYZ", "K03", "Usingen", "05.02.2023", "14:00", "20 m", "SSB"}));
        SCHRITT(bediene(f, f.btnb1));
        QCOMPARE(f.sitzung().count(), 6);
        QVERIFY(s.isVisible());
        QCOMPARE(erstesumme(s), QStringLiteral("3 von 5 Kreisen gearbeitet (60,0 %)"));
        QVERIFY(zeilemit(s, "K03").startsWith("K03|Usingen|||||SSB|"));

        // Row 1 is the newest QSO, K03: changed to K11.
        klickzeile(f, 1);
        SCHRITT(bediene(f, f.btnaendern));
        SCHRITT(schreibe(f.eldk, "K11"));
        SCHRITT(bediene(f, f.btnb1));
        QVERIFY(zeilemit(s, "K03").endsWith("|0|0"));
        QVERIFY(zeilemit(s, "K11").endsWith("|1|1"));

        s.close();
        klickzeile(f, 1);
        SCHRITT(bediene(f, f.btnloeschen));
        QCOMPARE(f.sitzung().count(), 5);
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QVERIFY(oeffnemitF2(f));
        QCOMPARE(erstesumme(s), QStringLiteral("2 von 5 Kreisen gearbeitet (40,0 %)"));
        QVERIFY(zeilemit(s, "K11").endsWith("|0|0"));
    }

    // A search changes no QSO, so the open window is left as it is: a
    // column the user widened keeps its width, which a count would fit
    // anew.
    void sucheLaesstIhnInRuhe() {
        Testfenster f;
        QVERIFY(starte(f, fixture()));
        QVERIFY(oeffnemitF2(f));
        Tstandfenster& s = *standfenster(f);
        s.tabelle->setColumnWidth(0, 333);
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        SCHRITT(bediene(f, f.lsuchen));
        SCHRITT(schreibe(f.ecall, "DL1ABC"));
        SCHRITT(bediene(f, f.btnb1));
        QCOMPARE(zeilen(f, 2), (QStringList{"1|DL1ABC", "2|DL1ABC"}));
        QCOMPARE(s.tabelle->columnWidth(0), 333);
        SCHRITT(gibein(f, {"DL5XYZ", "K03", "Usingen", "05.02.2023", "14:00", "20 m", "SSB"}));
        SCHRITT(bediene(f, f.btnb1));
        QCOMPARE(erstesumme(s), QStringLiteral("3 von 5 Kreisen gearbeitet (60,0 %)"));
        QVERIFY(s.tabelle->columnWidth(0) != 333);
    }

    // Closing the main window ends the program also while the award window
    // is open: the loop ends by itself, not by the watchdog.
    void hauptfensterZuEndetDasProgramm() {
        Testfenster f;
        QVERIFY(starte(f, fixture()));
        QVERIFY(oeffnemitF2(f));
        QTimer::singleShot(0, &f, &QWidget::close);
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!f.isVisible());
    }
};

QTEST_MAIN(TestStandfenster)
#include "tst_standfenster.moc"
