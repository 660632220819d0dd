#include "bediener.h"
#include "boxfaenger.h"
#include "sitzung/logsitzung.h"
#include "ui/hinweisbox.h"
#include "ui/standfenster.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace bediener;

namespace {

const QColor gruen{0, 122, 0};
const QColor rot{192, 0, 0};
const QColor navy{0, 0, 128};

// K01 worked on 20 m in CW and on 40 m in SSB.
const QList<TQSO> k01log{{0, "DL1ABC", "K01", "Bad Homburg", "01.02.2023", "12:34", "20 m", "CW"},
                         {0, "DK2XY", "K01", "Usingen", "03.04.2024", "08:15", "40 m", "SSB"},
                         {0, "DF3ZZ", "K01", "Usingen", "05.06.2024", "09:00", "20 m", "CW"}};

QLabel* status(const QWidget& f) {
    return teil<QLabel>(f, "lstatus");
}

// What the status shows: nothing while hidden.
QString gezeigt(const QWidget& f) {
    const QLabel* l = status(f);
    return l && l->isVisible() ? l->text() : QString();
}

bool schreibedatei(const QString& name, const QByteArray& bytes) {
    QFile datei(name);
    return datei.open(QIODevice::WriteOnly) && datei.write(bytes) == bytes.size();
}

// One run of the program in the working folder, with its journal, up to
// the first view; it ends without a word, as a crashed one does. Message
// boxes are noted and closed.
struct Lauf {
    QStringList boxen;
    Boxfaenger faenger{[this](QMessageBox& box) { boxen << box.text(); }};
    Logsitzung sitzung{QStringLiteral("LDK-Journal.KWJ")};
    TForm1 f{sitzung};
    bool beginne() {
        f.FormCreate();
        zeigeanstehendeboxen();
        f.show();
        f.activateWindow();
        return QTest::qWaitForWindowActive(&f);
    }
};

// The entry's district, band and mode, with the keys.
void tippeein(const QWidget& f, const QString& ldk, const QString& band, const QString& mode) {
    SCHRITT(schreibe(teil<QLineEdit>(f, "eldk"), ldk));
    SCHRITT(waehle(teil<QComboBox>(f, "eband"), band));
    waehle(teil<QComboBox>(f, "emode"), mode);
}

}  // namespace

class TestStatusanzeige : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // A blinking cursor would make two pictures of one window differ.
        QApplication::setCursorFlashTime(0);
    }

    void beimtippen_data() {
        QTest::addColumn<QString>("ldk");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("grund");
        QTest::newRow("nichts gewählt") << "K01"
                                        << "-"
                                        << "-"
                                        << "K01: gearbeitet auf 20 m (CW), 40 m (SSB)" << navy;
        QTest::newRow("Wiederholung")
            << "K01"
            << "20 m"
            << "CW"
            << "K01 auf 20 m CW schon gearbeitet: DL1ABC am 01.02.2023" << rot;
        QTest::newRow("klein getippt")
            << "k01"
            << "20 m"
            << "CW"
            << "K01 auf 20 m CW schon gearbeitet: DL1ABC am 01.02.2023" << rot;
        QTest::newRow("neuer Mode") << "K01"
                                    << "20 m"
                                    << "SSB"
                                    << "K01: neuer Mode auf 20 m" << gruen;
        QTest::newRow("neues Band") << "K01"
                                    << "80 m"
                                    << "CW"
                                    << "K01: neues Band (bisher 20 m, 40 m)" << gruen;
        QTest::newRow("neuer Kreis") << "K02"
                                     << "20 m"
                                     << "CW"
                                     << "K02: neuer Kreis" << gruen;
        QTest::newRow("nicht in der Liste") << "X9"
                                            << "20 m"
                                            << "CW"
                                            << "X9: nicht in der Kreisliste" << navy;
    }
    // The text follows each key and choice, is the label's accessible name,
    // and its panel has the colour of its kind.
    void beimtippen() {
        QFETCH(QString, ldk);
        QFETCH(QString, band);
        QFETCH(QString, mode);
        QFETCH(QString, text);
        QFETCH(QColor, grund);
        Testfenster f;
        QVERIFY(starte(f, k01log));
        QVERIFY(status(f));
        SCHRITT(tippeein(f, ldk, band, mode));
        QCOMPARE(gezeigt(f), text);
        QCOMPARE(status(f)->accessibleName(), text);
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(status(f));
        QVERIFY(zugang);
        QCOMPARE(zugang->text(QAccessible::Name), text);
        const QImage bild = f.grab().toImage();
        const QPoint ecke = status(f)->geometry().topLeft() + QPoint(1, 1);
        QCOMPARE(bild.pixelColor(ecke), grund);
        // Within the strip beside "weitere Programme", clear of every control.
        QVERIFY(QRect(176, 508, 305, 31).contains(status(f)->geometry()));
        QVERIFY(!status(f)->geometry().intersects(f.btnweitere->geometry()));
        QVERIFY(!status(f)->geometry().intersects(f.lkartora->geometry()));
    }

    // A text too long for the strip, here by a call from another
    // program's file, loses its end and keeps to the strip's two lines.
    void zulang() {
        Testfenster f;
        const QString call = "DL1ABC/" + QString(60, u'X');
        QVERIFY(starte(f, {{0, call, "K01", "Ort", "01.02.2023", "12:34", "20 m", "CW"}}));
        SCHRITT(tippeein(f, "K01", "20 m", "CW"));
        const QString text = gezeigt(f);
        QVERIFY2(text.startsWith("K01 auf 20 m CW schon gearbeitet: DL1ABC/XXX"), qPrintable(text));
        QVERIFY2(text.endsWith(u'…'), qPrintable(text));
        const QFontMetrics fm(status(f)->font());
        const QRect platz = status(f)->contentsRect();
        QVERIFY(fm.boundingRect(platz, Qt::TextWordWrap, text).height() <= platz.height());
        QVERIFY(QRect(176, 508, 305, 31).contains(status(f)->geometry()));
    }

    // The status is a key ahead of the check: one letter less, and the
    // code is another.
    void jedetaste() {
        Testfenster f;
        QVERIFY(starte(f, k01log));
        SCHRITT(waehle(f.eband, "20 m"));
        SCHRITT(waehle(f.emode, "CW"));
        SCHRITT(klick(f.eldk));
        const QStringList erwartet{"K: nicht in der Kreisliste", "K0: nicht in der Kreisliste",
                                   "K01 auf 20 m CW schon gearbeitet: DL1ABC am 01.02.2023"};
        for (int i = 0; i < 3; ++i) {
            SCHRITT(tippe(QString("k01").at(i)));
            QCOMPARE(gezeigt(f), erwartet[i]);
        }
        SCHRITT(taste(Qt::Key_Backspace));
        QCOMPARE(gezeigt(f), erwartet[1]);
        SCHRITT(taste(Qt::Key_Backspace));
        SCHRITT(taste(Qt::Key_Backspace));
        QCOMPARE(gezeigt(f), QString());
    }

    // The log's changes reach the status: the entry just saved is a
    // repeat, and after its deletion it is new again; a change that moves a
    // QSO to another band takes its pair along.
    void folgtdemlog() {
        Testfenster f;
        QVERIFY(starte(f));
        const Eingabe e{"DL1ABC", "K02", "Bad Homburg", "01.02.2023", "12:34", "20 m", "CW"};
        SCHRITT(gibein(f, e));
        QCOMPARE(gezeigt(f), "K02: neuer Kreis");
        SCHRITT(bediene(f, f.btnb1));
        QCOMPARE(f.sitzung().count(), 1);
        QCOMPARE(gezeigt(f), QString());  // the fields are empty again
        SCHRITT(tippeein(f, "K02", "20 m", "CW"));
        QCOMPARE(gezeigt(f), "K02 auf 20 m CW schon gearbeitet: DL1ABC am 01.02.2023");

        klickzeile(f, 1);
        SCHRITT(bediene(f, f.btnaendern));
        SCHRITT(waehle(f.eband, "40 m"));
        SCHRITT(bediene(f, f.btnb1));
        QCOMPARE(f.sitzung().read(0).band, "40 m");
        SCHRITT(tippeein(f, "K02", "20 m", "CW"));
        QCOMPARE(gezeigt(f), "K02: neues Band (bisher 40 m)");

        klickzeile(f, 1);
        SCHRITT(bediene(f, f.btnloeschen));
        QCOMPARE(f.sitzung().count(), 0);
        SCHRITT(tippeein(f, "K02", "20 m", "CW"));
        QCOMPARE(gezeigt(f), "K02: neuer Kreis");
    }

    // QSOs that come into the log without a click in the window, as an
    // import brings them, reach the status of the entry being typed.
    void folgtdemimport() {
        Testfenster f;
        QVERIFY(starte(f, k01log));
        SCHRITT(tippeein(f, "K02", "20 m", "CW"));
        QCOMPARE(gezeigt(f), "K02: neuer Kreis");
        f.sitzung().append(
            std::vector<Felder>{{"DL7AA", "K03", "Ort", "07.07.2024", "10:00", "20 m", "CW"},
                                {"DL8BB", "K02", "Ort", "08.08.2024", "11:00", "20 m", "CW"}});
        QTRY_COMPARE(gezeigt(f), "K02 auf 20 m CW schon gearbeitet: DL8BB am 08.08.2024");
    }

    // A change shows a QSO of the log, a search no QSO at all: neither has
    // a status, whatever is typed; back in a new entry it is there again.
    void nurbeimneueintrag() {
        Testfenster f;
        QVERIFY(starte(f, k01log));
        SCHRITT(tippeein(f, "K01", "20 m", "CW"));
        QVERIFY(!gezeigt(f).isEmpty());
        klickzeile(f, 1);
        SCHRITT(bediene(f, f.btnaendern));
        QCOMPARE(f.eldk->text(), "K01");
        QCOMPARE(gezeigt(f), QString());
        SCHRITT(tippeein(f, "K02", "40 m", "SSB"));
        QCOMPARE(gezeigt(f), QString());
        SCHRITT(bediene(f, f.lsuchen));
        QCOMPARE(f.btnb1->text(), "suchen");
        SCHRITT(tippeein(f, "K01", "20 m", "CW"));
        QCOMPARE(gezeigt(f), QString());
        SCHRITT(bediene(f, f.btnb1));  // lists the matches, then a new entry
        QCOMPARE(f.btnb1->text(), "Speichern");
        SCHRITT(tippeein(f, "K01", "20 m", "CW"));
        QCOMPARE(gezeigt(f), "K01 auf 20 m CW schon gearbeitet: DL1ABC am 01.02.2023");
    }

    // The index is built once the start has read the log and replayed the
    // journal a crashed run left, and it hears each change after the
    // journal.
    void nachdemstart() {
        QTemporaryDir ordner;
        const QString vorher = QDir::currentPath();
        const QByteArray heim = qgetenv("HOME");
        QVERIFY(QDir::setCurrent(ordner.path()));
        qputenv("HOME", ordner.path().toLocal8Bit());
        const auto zurueck = qScopeGuard([&] {
            QDir::setCurrent(vorher);
            qputenv("HOME", heim);
        });
        QVERIFY(schreibedatei("LDKLISTE.CSV", "K01;Eins\r\nK02;Zwei\r\n"));
        QVERIFY(schreibedatei("LDK.ADI",
                              "<CALL:6>DL1ABC <LDK:3>K01 <QTH:3>Ort <QSO_DATE:8>20230201 "
                              "<TIME_ON:4>1234 <BAND:3>20m <MODE:2>CW <EOR>\r\n"));
        {
            Lauf lauf;
            QVERIFY(lauf.beginne());
            QCOMPARE(lauf.boxen, QStringList());
            QCOMPARE(lauf.sitzung.count(), 1);
            SCHRITT(tippeein(lauf.f, "K01", "20 m", "CW"));
            QCOMPARE(gezeigt(lauf.f), "K01 auf 20 m CW schon gearbeitet: DL1ABC am 01.02.2023");
            SCHRITT(schreibe(teil<QLineEdit>(lauf.f, "ecall"), "DK2XY"));
            SCHRITT(schreibe(teil<QLineEdit>(lauf.f, "estandort"), "Usingen"));
            SCHRITT(schreibe(teil<QLineEdit>(lauf.f, "edatum"), "03.04.2024"));
            SCHRITT(schreibe(teil<QLineEdit>(lauf.f, "ezeit"), "08:15"));
            SCHRITT(tippeein(lauf.f, "K02", "40 m", "SSB"));
            QCOMPARE(gezeigt(lauf.f), "K02: neuer Kreis");
            SCHRITT(klick(teil(lauf.f, "btnb1")));
            QCOMPARE(lauf.sitzung.count(), 2);
            QCOMPARE(lauf.boxen, QStringList());
            SCHRITT(tippeein(lauf.f, "K02", "40 m", "SSB"));
            QCOMPARE(gezeigt(lauf.f), "K02 auf 40 m SSB schon gearbeitet: DK2XY am 03.04.2024");
        }
        Lauf danach;
        QVERIFY(danach.beginne());
        QCOMPARE(danach.boxen.size(), 1);  // the word on the crashed run
        QCOMPARE(danach.sitzung.count(), 2);
        SCHRITT(tippeein(danach.f, "K02", "40 m", "SSB"));
        QCOMPARE(gezeigt(danach.f), "K02 auf 40 m SSB schon gearbeitet: DK2XY am 03.04.2024");
    }

    // The award window, while open, follows the entry: the typed
    // district's row is chosen and in view, the chosen band's column
    // marked; a code that no row shows leaves the choice alone.
    void standfolgt() {
        Testfenster f;
        QList<TQSO> log = k01log;
        for (int i = 0; i < 300; ++i)
            log.append({0, "DL1ABC", QString("Z%1").arg(i, 3, 10, QChar('0')), "Ort", "01.02.2023",
                        "12:34", "20 m", "CW"});
        QVERIFY(starte(f, log));
        SCHRITT(taste(Qt::Key_F2));
        auto* stand = teil<Tstandfenster>(f, "standfenster");
        QVERIFY(stand);
        QVERIFY(QTest::qWaitForWindowExposed(stand));
        // The award window keeps the focus; the keys go to the main
        // window's fields straight.
        const auto gibein = [&f](const QString& ldk, const QString& band) {
            f.eldk->clear();
            QTest::keyClicks(f.eldk, ldk);
            QTest::keyClick(f.eband, Qt::Key_Home);
            for (int i = f.eband->findText(band); i > 0; --i)
                QTest::keyClick(f.eband, Qt::Key_Down);
        };
        const auto gewaehlt = [stand] {
            const QModelIndex i = stand->tabelle->currentIndex();
            return stand->tabelle->selectionModel()->isRowSelected(i.row())
                       ? stand->tabelle->model()->index(i.row(), 0).data().toString()
                       : QString();
        };
        const auto markiert = [stand](const QString& kopf) {
            const QAbstractItemModel* m = stand->tabelle->model();
            for (int s = 0; s < m->columnCount(); ++s)
                if (m->headerData(s, Qt::Horizontal).toString() == kopf)
                    return m->headerData(s, Qt::Horizontal, Qt::BackgroundRole).isValid();
            return false;
        };
        gibein("Z250", "40 m");
        QCOMPARE(f.eband->currentText(), "40 m");
        QCOMPARE(gewaehlt(), "Z250");
        const QRect zeile = stand->tabelle->visualRect(stand->tabelle->currentIndex());
        QVERIFY(stand->tabelle->viewport()->rect().contains(zeile));
        QVERIFY(markiert("40 m"));
        QVERIFY(!markiert("20 m"));
        gibein("K01", "20 m");
        QCOMPARE(gewaehlt(), "K01");
        QVERIFY(markiert("20 m"));
        QVERIFY(!markiert("40 m"));
        gibein("X9", "20 m");
        QCOMPARE(gewaehlt(), "K01");
    }

    // With "LDK" empty the window is what it was before the status came:
    // the strip is the bare window, and not a pixel of the status is left
    // once the code is gone.
    void leerwiezuvor() {
        Testfenster f;
        QVERIFY(starte(f, k01log));
        SCHRITT(klick(f.eldk));
        const QImage vorher = f.grab().toImage();
        for (int y = 508; y < 538; ++y)
            for (int x = 176; x < 480; ++x)
                if (vorher.pixelColor(x, y) != f.palette().color(QPalette::Window))
                    QFAIL(qPrintable(QString("%1,%2").arg(x).arg(y)));
        SCHRITT(tippe("K01"));
        QVERIFY(!gezeigt(f).isEmpty());
        QVERIFY(f.grab().toImage() != vorher);
        SCHRITT(taste(Qt::Key_A, Qt::ControlModifier));
        SCHRITT(taste(Qt::Key_Delete));
        QCOMPARE(gezeigt(f), QString());
        QCOMPARE(f.grab().toImage(), vorher);
    }
};

QTEST_MAIN(TestStatusanzeige)
#include "tst_statusanzeige.moc"
