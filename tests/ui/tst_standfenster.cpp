// The award window as a user meets it: opened from the main window, read,
// filtered, saved as files, and following the log while it is open.

#include "sitzung/ldkliste.h"
#include "standhelfer.h"

#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace bediener;
using namespace standhelfer;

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

// The codes of the rows shown, in their order, without the totals.
QStringList gezeigtecodes(const Tstandfenster& s) {
    const QList<QStringList> t = tabelle(s);
    QStringList codes;
    for (qsizetype r = 1; r + 1 < t.size(); ++r) codes.append(t[r][0]);
    return codes;
}

QString zeilemit(const Tstandfenster& s, const QString& code) {
    for (const QStringList& z : tabelle(s))
        if (z.value(0) == code) return z.join(u'|');
    return {};
}

}  // namespace

class TestStandfenster : public QObject {
    Q_OBJECT
    QTemporaryDir ordner;

  private slots:
    void initTestCase() { QVERIFY(ordner.isValid()); }

    void oeffnetMitF2() {
        Testfenster f;
        QVERIFY(oeffnemitF2(f, fixture()));
        const Tstandfenster& s = *standfenster(f);
        QCOMPARE(s.windowTitle(), QStringLiteral("Stand zum Kreiswimpel"));
        QVERIFY(s.isWindow());
        QCOMPARE(erstesumme(s), QStringLiteral("2 von 5 Kreisen gearbeitet (40,0 %)"));
        QVERIFY(s.lsumme->text().contains("5 Einträge LDK/Band/Mode"));
        QVERIFY(s.lsumme->text().contains("Kreise je Mode: CW 1, SSB 2, FM 0, RTTY 0, FT8 0"));
        QVERIFY(s.lsumme->text().contains("1 Kreis im Log, der nicht in der Kreisliste steht"));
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
        QVERIFY(oeffnemitF2(f, fixture()));
        Tstandfenster& s = *standfenster(f);
        s.emodefilter->setCurrentIndex(s.emodefilter->findText(mode));
        QCOMPARE(s.emodefilter->currentText(), mode);
        s.esortierung->setCurrentIndex(s.esortierung->findText(sortierung));
        QCOMPARE(s.esortierung->currentText(), sortierung);
        if (nurfehlende) SCHRITT(klick(s.cbfehlende));
        QCOMPARE(s.cbfehlende->isChecked(), nurfehlende);
        QCOMPARE(erstesumme(s), summe);
        QCOMPARE(gezeigtecodes(s), codes);
        QCOMPARE(tabelle(s).last().value(0), QStringLiteral("Kreise je Band"));
        if (mode == u"CW") QVERIFY(!zeilemit(s, "K01").contains("SSB"));
    }

    // Both files hold what the window shows: the CSV read back gives its
    // cells, the HTML page is well-formed XML with the same table.
    void speichertBeideDateien() {
        Testfenster f;
        QVERIFY(oeffnemitF2(f, fixture()));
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
        QVERIFY(oeffnemitF2(f, fixture()));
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
        QVERIFY(oeffnemitF2(f, fixture()));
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
        QVERIFY(oeffnemitF2(f, fixture()));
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

    // Within the screen's free area, however many band columns a log of
    // another program brings; as wide as all columns where that fits.
    void imBildschirm_data() {
        QTest::addColumn<int>("fremdebaender");
        QTest::newRow("die Bänder der Liste") << 0;
        QTest::newRow("40 Bänder mehr") << 40;
    }
    void imBildschirm() {
        QFETCH(int, fremdebaender);
        QList<TQSO> log = fixture();
        for (int b = 0; b < fremdebaender; ++b)
            log.append({0, "DL1ABC", "K03", "Ort", "01.02.2023", "12:00",
                        QString("%1 mm").arg(b + 1), "CW"});
        Testfenster f;
        QVERIFY(oeffnemitF2(f, log));
        const Tstandfenster& s = *standfenster(f);
        const QRect frei = f.screen()->availableGeometry();
        QVERIFY2(frei.contains(s.frameGeometry()),
                 qPrintable(
                     QString("%1,%2 %3x%4").arg(s.x()).arg(s.y()).arg(s.width()).arg(s.height())));
        const bool allespalten = s.tabelle->horizontalScrollBar()->maximum() == 0;
        QVERIFY(allespalten || s.frameGeometry().width() == frei.width());
        if (fremdebaender == 0 && frei.width() >= 1000) QVERIFY(allespalten);
    }

    // Escape and F2 close the window; F2 in the main window brings it back.
    void tastenSchliessen_data() {
        QTest::addColumn<int>("taste");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("F2") << int(Qt::Key_F2);
    }
    void tastenSchliessen() {
        QFETCH(int, taste);
        Testfenster f;
        QVERIFY(oeffnemitF2(f, fixture()));
        Tstandfenster* s = standfenster(f);
        // Activation comes after the window is shown; the keys go to the
        // window that has it.
        QTRY_COMPARE(QApplication::activeWindow(), s);
        QTest::keyClick(s->tabelle, Qt::Key(taste));
        QVERIFY(!s->isVisible());
        f.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &f);
        QTest::keyClick(&f, Qt::Key_F2);
        QCOMPARE(standfenster(f), s);
        QVERIFY(s->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), s);
        QTest::keyClick(s->emodefilter, Qt::Key(taste));
        QVERIFY(!s->isVisible());
    }

    // A click on a header sorts by its column and shows it in the list of
    // orders and in the header; a choice in the list marks its column.
    void kopfklick_data() {
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<QString>("sortierung");
        QTest::addColumn<QStringList>("codes");
        const QStringList nachcode{"F01", "K01", "K02", "K03", "K11", "X77"};
        QTest::newRow("LDK") << "LDK"
                             << "nach LDK" << nachcode;
        QTest::newRow("Name") << "Name"
                              << "nach LDK" << nachcode;
        QTest::newRow("80 m") << "80 m"
                              << "zuerst gearbeitet auf 80 m"
                              << QStringList{"K02", "F01", "K01", "K03", "K11", "X77"};
        QTest::newRow("40 m") << "40 m"
                              << "zuerst gearbeitet auf 40 m"
                              << QStringList{"K01", "F01", "K02", "K03", "K11", "X77"};
        QTest::newRow("Bänder") << "Bänder"
                                << "nach Anzahl Bänder"
                                << QStringList{"K01", "K02", "F01", "K03", "K11", "X77"};
        QTest::newRow("Band/Mode")
            << "Band/Mode"
            << "nach Anzahl gearbeitet" << QStringList{"K01", "K02", "F01", "K03", "K11", "X77"};
    }
    void kopfklick() {
        QFETCH(QString, spalte);
        QFETCH(QString, sortierung);
        QFETCH(QStringList, codes);
        Testfenster f;
        QVERIFY(oeffnemitF2(f, fixture()));
        Tstandfenster& s = *standfenster(f);
        // From another order than the one clicked.
        s.esortierung->setCurrentIndex(s.esortierung->findText("zuerst gearbeitet auf 23 cm"));
        QHeaderView* kopf = s.tabelle->horizontalHeader();
        int c = 0;
        while (c < kopf->count() && s.tabelle->model()->headerData(c, Qt::Horizontal) != spalte)
            ++c;
        QVERIFY(c < kopf->count());
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {},
                          QPoint(kopf->sectionViewportPosition(c) + kopf->sectionSize(c) / 2,
                                 kopf->height() / 2));
        QCOMPARE(s.esortierung->currentText(), sortierung);
        QCOMPARE(gezeigtecodes(s), codes);
        const int angezeigt = kopf->sortIndicatorSection();
        QVERIFY(angezeigt == c || (spalte == u"Name" && angezeigt == 0));
        s.esortierung->setCurrentIndex(s.esortierung->findText("nach Anzahl gearbeitet"));
        QCOMPARE(kopf->sortIndicatorSection(), kopf->count() - 1);
    }

    // The totals stay in sight beneath the rows, in the table's columns,
    // also when a save adds a row; the table's own totals row stays hidden.
    void summeImBlick() {
        Testfenster f;
        QVERIFY(oeffnemitF2(f, fixture()));
        Tstandfenster& s = *standfenster(f);
        const QAbstractItemModel* m = s.tabelle->model();
        const auto pruefe = [&] {
            QVERIFY(s.tabellefuss->isVisible());
            QCOMPARE(s.tabellefuss->model()->rowCount(), 1);
            for (int c = 0; c < m->columnCount(); ++c) {
                QCOMPARE(s.tabellefuss->model()->index(0, c).data(),
                         m->index(m->rowCount() - 1, c).data());
                QCOMPARE(s.tabellefuss->columnWidth(c), s.tabelle->columnWidth(c));
            }
            QCOMPARE(s.tabellefuss->model()->index(0, 0).data().toString(), "Kreise je Band");
            QVERIFY(s.tabelle->isRowHidden(m->rowCount() - 1));
            for (int r = 0; r + 1 < m->rowCount(); ++r) QVERIFY(!s.tabelle->isRowHidden(r));
            QVERIFY(s.tabellefuss->geometry().top() >= s.tabelle->geometry().bottom());
        };
        pruefe();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        SCHRITT(gibein(f, {"DL5XYZ", "K03", "Usingen", "05.02.2023", "14:00", "80 m", "CW"}));
        SCHRITT(bediene(f, f.btnb1));
        QCOMPARE(s.tabellefuss->model()->index(0, 3).data().toString(), "2");
        pruefe();
        // A code outside the list, as an import brings it, joins as the
        // last row before the totals.
        f.sitzung().append(
            std::vector<Felder>{{"DL5XYZ", "ZZ9", "Usingen", "05.02.2023", "14:00", "80 m", "CW"}});
        QCOMPARE(m->index(m->rowCount() - 2, 0).data().toString(), "ZZ9");
        pruefe();
    }

    // "Missing on 80 m" and "missing on 20 m in CW": the band filter beside
    // the mode filter, the summary saying what it counts, and only the
    // chosen band's column.
    void bandfilter_data() {
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("summe");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("fehlend auf 80 m")
            << "80 m"
            << "alle Modes"
            << QStringList{"1 von 5 Kreisen gearbeitet (20,0 %)", "Nur QSOs auf 80 m gezählt"}
            << QStringList{"F01", "K01", "K03", "K11", "X77"};
        QTest::newRow("fehlend auf 20 m in CW")
            << "20 m"
            << "CW"
            << QStringList{"1 von 5 Kreisen gearbeitet (20,0 %)", "Nur QSOs auf 20 m in CW gezählt"}
            << QStringList{"F01", "K02", "K03", "K11", "X77"};
        QTest::newRow("fehlend auf 20 m in SSB")
            << "20 m"
            << "SSB"
            << QStringList{"1 von 5 Kreisen gearbeitet (20,0 %)",
                           "Nur QSOs auf 20 m in SSB gezählt"}
            << QStringList{"F01", "K02", "K03", "K11", "X77"};
    }
    void bandfilter() {
        QFETCH(QString, band);
        QFETCH(QString, mode);
        QFETCH(QStringList, summe);
        QFETCH(QStringList, codes);
        Testfenster f;
        QVERIFY(oeffnemitF2(f, fixture()));
        Tstandfenster& s = *standfenster(f);
        s.ebandfilter->setCurrentIndex(s.ebandfilter->findText(band));
        s.emodefilter->setCurrentIndex(s.emodefilter->findText(mode));
        SCHRITT(klick(s.cbfehlende));
        QCOMPARE(s.lsumme->text().split(u'\n').mid(0, 2), summe);
        QCOMPARE(gezeigtecodes(s), codes);
        const QList<QStringList> t = tabelle(s);
        for (int c = 0; c < t[0].size(); ++c) {
            const bool bandspalte = c >= 2 && c < t[0].size() - 2;
            QCOMPARE(s.tabelle->isColumnHidden(c), bandspalte && t[0][c] != band);
        }
    }

    // A list of a million lines, as the program accepts one: the window
    // opens on it and follows a save and a delete. Only the rows worked
    // are read, at the head of the table sorted by number worked.
    void millionenListe() {
        QByteArray datei;
        for (int i = 0; i < 1000000; ++i)
            datei += "L" + QByteArray::number(i) + ";Kreis " + QByteArray::number(i) + "\r\n";
        Testfenster f;
        QVERIFY(starte(f, fixture()));
        // The start once more, as a start that found the long list.
        QsoListe qsos;
        for (const TQSO& q : fixture())
            qsos.append({q.call, q.ldk, q.standort, q.datum, q.zeit, q.band, q.mode});
        f.sitzung().beginne(ldkliste(datei + bediener::ldkliste().join("\r\n").toLatin1()),
                            std::move(qsos), Logstand::keinedatei());
        f.aktualisieren(QString());
        QCOMPARE(f.sitzung().ldkliste().anzahl(), 1000005);
        QVERIFY(oeffnemitF2(f));
        Tstandfenster& s = *standfenster(f);
        const QAbstractItemModel* m = s.tabelle->model();
        QCOMPARE(erstesumme(s), QStringLiteral("2 von 1000005 Kreisen gearbeitet (0,0 %)"));
        QCOMPARE(m->rowCount(), 1000005 + 1 + 1);  // the district outside, the totals
        s.esortierung->setCurrentIndex(s.esortierung->findText("nach Anzahl gearbeitet"));
        const auto kopf = [&](int r) { return m->index(r, 0).data().toString(); };
        QCOMPARE(kopf(0), QStringLiteral("K01"));
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));

        SCHRITT(gibein(f, {"DL5XYZ", "L765432", "Usingen", "05.02.2023", "14:00", "20 m", "SSB"}));
        SCHRITT(bediene(f, f.btnb1));
        QCOMPARE(f.sitzung().count(), 6);
        QCOMPARE(erstesumme(s), QStringLiteral("3 von 1000005 Kreisen gearbeitet (0,0 %)"));
        QCOMPARE(m->rowCount(), 1000007);
        QStringList vorn;
        for (int r = 0; r < 3; ++r) vorn.append(kopf(r));
        QCOMPARE(vorn, (QStringList{"K01", "K02", "L765432"}));
        QCOMPARE(m->index(2, 1).data().toString(), QStringLiteral("Kreis 765432"));
        QCOMPARE(m->index(2, 6).data().toString(), QStringLiteral("SSB"));

        klickzeile(f, 1);
        SCHRITT(bediene(f, f.btnloeschen));
        QCOMPARE(f.sitzung().count(), 5);
        QCOMPARE(erstesumme(s), QStringLiteral("2 von 1000005 Kreisen gearbeitet (0,0 %)"));
        QCOMPARE(kopf(2), QStringLiteral("F01"));
        QCOMPARE(m->index(m->rowCount() - 1, 0).data().toString(),
                 QStringLiteral("Kreise je Band"));
    }

    // Closing the main window ends the program also while the award window
    // is open: the loop ends by itself, not by the watchdog.
    void hauptfensterZuEndetDasProgramm() {
        Testfenster f;
        QVERIFY(oeffnemitF2(f, fixture()));
        QTimer::singleShot(0, &f, &QWidget::close);
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!f.isVisible());
    }
};

QTEST_MAIN(TestStandfenster)
#include "tst_standfenster.moc"
