// "QSOs einlesen" from the main window, by keys as a user goes: Ctrl+I, the
// path typed into the file dialog, Enter in the preview; the grid and the
// count follow, "Rückgängig" takes exactly the imported QSOs out, and is
// refused once the log has changed otherwise.

#include "adif/logproben.h"
#include "ui/bediener.h"
#include "ui/einlesefenster.h"
#include "ui/einlesemeldung.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

using namespace bediener;

namespace {

const QList<TQSO> alt = {
    {0, "DL1AAA", "K01", "Erstort", "05.03.2023", "12:34", "20 m", "SSB"},
    {0, "DL2BBB", "K02", "Zweitort", "06.03.2023", "13:00", "40 m", "CW"},
};

// New, a repeat of K01 on 20 m SSB, one that the log holds.
const QByteArray export_ =
    "Ein anderes Logprogramm\r\n<ADIF_VER:5>3.1.4 <EOH>\r\n"
    "<CALL:6>DL7NEU <QSO_DATE:8>20230307 <TIME_ON:6>081500 <BAND:3>20M <MODE:3>USB "
    "<LDK:3>K03 <QTH:8>München <EOR>\r\n"
    "<CALL:6>DL8WDH <QSO_DATE:8>20230308 <TIME_ON:4>0900 <BAND:3>20M <MODE:3>SSB "
    "<LDK:3>k01 <EOR>\r\n"
    "<CALL:6>DL1AAA <QSO_DATE:8>20230305 <TIME_ON:4>1234 <BAND:3>20M <MODE:3>LSB "
    "<LDK:3>K01 <EOR>\r\n";

// Once a modal window of the type is up, the action runs on it; looks
// again every 10 ms, for two seconds at most.
template <class Fenster>
void sobald(const std::function<void(Fenster&)>& aktion, int runde = 0) {
    QTimer::singleShot(runde == 0 ? 0 : 10, [aktion, runde] {
        if (auto* f = qobject_cast<Fenster*>(QApplication::activeModalWidget())) return aktion(*f);
        if (runde < 200) sobald<Fenster>(aktion, runde + 1);
    });
}

Teinlesemeldung* meldung(const Testfenster& f) {
    const auto alle = f.findChildren<Teinlesemeldung*>();
    return alle.isEmpty() ? nullptr : alle.back();
}

}  // namespace

class TestQsoseinlesen : public QObject {
    Q_OBJECT

    std::optional<Arbeitsordner> ordner_;
    QByteArray heimvorher_;

    // Ctrl+I, the file's path typed and Enter, then Enter in the preview.
    void liesein(Testfenster& f, const QString& datei) {
        bool gewaehlt = false;
        bool vorschau = false;
        sobald<QFileDialog>([&, datei](QFileDialog& d) {
            gewaehlt = true;
            auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            QTest::keyClicks(name, datei);
            QTest::keyClick(name, Qt::Key_Return);

            if (d.isVisible()) {
                gewaehlt = false;
                d.reject();
            }
            sobald<Teinlesefenster>([&](Teinlesefenster& v) {
                // The keys go where the preview's focus is: its table.
                QCOMPARE(v.focusWidget(), v.findChild<QWidget*>("tabelle"));
                QTest::keyClick(v.focusWidget(), Qt::Key_Return);
                vorschau = !v.isVisible();
                if (!vorschau) v.reject();
            });
        });
        QVERIFY(f.isActiveWindow());
        taste(Qt::Key_I, Qt::ControlModifier);
        QVERIFY(gewaehlt);
        QVERIFY(vorschau);
    }

  private slots:
    // Rescue files are looked for in the home folder: it is the test's.
    void init() {
        ordner_.emplace();
        QVERIFY(ordner_->gut());
        heimvorher_ = qgetenv("HOME");
        qputenv("HOME", QDir::currentPath().toLocal8Bit());
        QVERIFY(schreibe("export.ADI", export_));
    }
    void cleanup() {
        qputenv("HOME", heimvorher_);
        ordner_.reset();
    }

    void einlesen_und_zurueck() {
        Testfenster f;
        QVERIFY(starte(f, alt));
        klick(f.ecall);
        SCHRITT(liesein(f, "export.ADI"));

        // The new one and the repeat; the one the log holds stays out.
        QCOMPARE(f.sitzung().count(), 4);
        QCOMPARE(f.pcaptionliste->text(), QString("( 4 QSO )"));
        QCOMPARE(zeilen(f, 8).first(), QString("4|DL8WDH|K01||08.03.2023|09:00|20 m|SSB"));
        QCOMPARE(zeilen(f, 8).at(1), QString("3|DL7NEU|K03|München|07.03.2023|08:15|20 m|SSB"));
        Teinlesemeldung* m = meldung(f);
        QVERIFY(m && m->isVisible());
        QCOMPARE(m->findChild<QLabel*>("ltext")->text(),
                 QString("2 QSOs aus „export.ADI“ ins Log übernommen."));

        auto* zurueck = m->findChild<QPushButton*>("btnrueckgaengig");
        QVERIFY(zurueck->isEnabled());
        zurueck->setFocus();
        QTest::keyClick(zurueck, Qt::Key_Space);
        QCOMPARE(f.sitzung().count(), 2);
        QCOMPARE(f.pcaptionliste->text(), QString("( 2 QSO )"));
        QCOMPARE(zeilen(f, 2), (QStringList{"2|DL2BBB", "1|DL1AAA"}));
        QVERIFY(!zurueck->isEnabled());
    }

    // Saved by hand after the import: the import stays, and so does that QSO.
    void zurueck_verweigert() {
        Testfenster f;
        QVERIFY(starte(f, alt));
        klick(f.ecall);
        SCHRITT(liesein(f, "export.ADI"));
        QCOMPARE(f.sitzung().count(), 4);
        auto* zurueck = meldung(f)->findChild<QPushButton*>("btnrueckgaengig");
        QVERIFY(zurueck->isEnabled());

        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        SCHRITT(gibein(f, {"DL9HND", "K02", "Hand", "09.03.2023", "10:00", "2 m", "FM"}));
        klick(f.btnb1);
        QCOMPARE(f.sitzung().count(), 5);
        QVERIFY(!zurueck->isEnabled());
        QVERIFY(meldung(f)->findChild<QLabel*>("ltext")->text().contains("geht nicht mehr"));
        zurueck->click();
        QCOMPARE(f.sitzung().count(), 5);
        QCOMPARE(zeilen(f, 2).first(), QString("5|DL9HND"));
    }

    // The start's hint on a side file: "Übernehmen …", Enter in the preview,
    // and the file goes into "übernommen" once the user says so.
    void seitendatei() {
        QsoListe log;
        for (const TQSO& q : alt)
            log.append({q.call, q.ldk, q.standort, q.datum, q.zeit, q.band, q.mode});
        QVERIFY(schreibe("LDK.ADI", geschrieben(log)));
        QVERIFY(schreibe("LDKLISTE.CSV", ldkliste().join("\r\n").toLatin1()));
        log.append({"DL5ALT", "K03", "Altort", "01.03.2024", "09:00", "6 m", "SSB"});
        QVERIFY(schreibe("LDK-alt-1.ADI", geschrieben(log)));
        QStringList gesehen;
        sobald<QMessageBox>([&](QMessageBox& hinweis) {
            gesehen << hinweis.text();
            sobald<Teinlesefenster>([&](Teinlesefenster& v) {
                gesehen << teil<QLabel>(v, "lzahlen")->text();
                sobald<QMessageBox>([&](QMessageBox& frage) {
                    gesehen << frage.text();
                    for (QAbstractButton* b : frage.buttons())
                        if (b->text() == "Verschieben") b->click();
                });
                QTest::keyClick(v.focusWidget(), Qt::Key_Return);
            });
            for (QAbstractButton* b : hinweis.buttons())
                if (b->text() == "Übernehmen …") b->click();
        });
        Testfenster f;
        f.FormCreate();
        f.show();
        QTRY_VERIFY(QFileInfo::exists("übernommen/LDK-alt-1.ADI"));
        QVERIFY(!QFileInfo::exists("LDK-alt-1.ADI"));
        QCOMPARE(gesehen.size(), 3);
        QVERIFY2(gesehen[0].contains("„LDK-alt-1.ADI“"), qPrintable(gesehen[0]));
        QVERIFY2(gesehen[1].contains("neu: 1") && gesehen[1].contains("schon im Log: 2"),
                 qPrintable(gesehen[1]));
        QVERIFY2(gesehen[2].contains("übernommen"), qPrintable(gesehen[2]));
        QCOMPARE(f.sitzung().count(), 3);
        QCOMPARE(f.pcaptionliste->text(), QString("( 3 QSO )"));
        QCOMPARE(zeilen(f, 2).first(), QString("3|DL5ALT"));
    }

    // The grid's menu has the same entry.
    void kontextmenue() {
        Testfenster f;
        QVERIFY(starte(f, alt));
        bool gesehen = false;
        bool dialog = false;
        QTimer::singleShot(50, [&] {
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menue) return;
            gesehen = menue->actions().size() == 1 &&
                      menue->actions().first()->text() == QString("QSOs einlesen");
            sobald<QFileDialog>([&](QFileDialog& d) {
                dialog = true;
                d.reject();
            });
            menue->setActiveAction(menue->actions().first());
            QTest::keyClick(menue, Qt::Key_Return);
        });
        QContextMenuEvent ereignis(QContextMenuEvent::Mouse, {20, 20},
                                   f.grid->viewport()->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(f.grid->viewport(), &ereignis);
        QVERIFY(gesehen);
        QVERIFY(dialog);
        QCOMPARE(f.sitzung().count(), 2);
    }
};

QTEST_MAIN(TestQsoseinlesen)
#include "tst_qsoseinlesen.moc"
