#pragma once

// Drives the main window as a user would: keys go where the focus is, clicks
// land on the controls, rows are picked with the mouse. Message boxes are
// read and closed from inside their own event loop.

#include "log/tqso.h"
#include "schritt.h"
#include "ui/fensterteile.h"
#include "ui/haupt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

namespace bediener {

// The district codes the check knows in these tests.
inline QStringList ldkliste() {
    return {"K01;Hochtaunuskreis", "K02;Hamburg", "K03;Usingen", "K11;Altona", "F01;Frankfurt"};
}

// The start-up of a program that found these QSOs in its log file: the log
// list, the reference list, the first view, the window shown and active.
inline bool starte(Testfenster& f, const QList<TQSO>& log = {}) {
    QsoListe qsos;
    for (const TQSO& q : log) qsos.append(q);
    f.sitzung().beginne(Kreisliste(ldkliste()), std::move(qsos), Logstand::keinedatei());
    f.aktualisieren(QString());
    f.show();
    f.activateWindow();
    return QTest::qWaitForWindowActive(&f);
}

inline void klick(QWidget* w) {
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

inline void taste(Qt::Key k, Qt::KeyboardModifiers m = {}) {
    QVERIFY(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), k, m);
}

// Letters beyond ASCII, such as the umlauts, come as a key with its text,
// as a German keyboard sends them.
inline void tippe(const QString& text) {
    QVERIFY(QApplication::focusWidget());
    for (const QChar c : text) {
        QWidget* w = QApplication::focusWidget();
        if (c.unicode() < 128)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Clicks into the field and replaces what it holds by typing.
inline void schreibe(QLineEdit* feld, const QString& text) {
    SCHRITT(klick(feld));
    QCOMPARE(QApplication::focusWidget(), feld);
    SCHRITT(taste(Qt::Key_A, Qt::ControlModifier));
    if (text.isEmpty())
        taste(Qt::Key_Delete);
    else
        tippe(text);
}

// Opens the drop-down list with a click and picks the item with the keys.
inline void waehle(QComboBox* liste, const QString& text) {
    const int ziel = liste->findText(text);
    QVERIFY2(ziel >= 0, qPrintable(text));
    SCHRITT(klick(liste));
    QVERIFY(liste->view()->isVisible());
    // The offscreen platform reports the open popup as activated; handled
    // while the popup is open, Qt ignores that, handled later it would take
    // the activation from the window.
    QCoreApplication::processEvents();
    SCHRITT(taste(Qt::Key_Home));
    for (int i = 0; i < ziel; ++i) SCHRITT(taste(Qt::Key_Down));
    SCHRITT(taste(Qt::Key_Return));
    QVERIFY(!liste->view()->isVisible());
    QCoreApplication::processEvents();
    QVERIFY(liste->window()->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), liste);
    QCOMPARE(liste->currentText(), text);
}

using Eingabe = Felder;

// Fills the seven fields in the order of the form, leaving each one for the
// next with a click.
inline void gibein(Testfenster& f, const Eingabe& e) {
    SCHRITT(schreibe(f.ecall, e.call));
    SCHRITT(schreibe(f.eldk, e.ldk));
    SCHRITT(schreibe(f.estandort, e.standort));
    SCHRITT(schreibe(f.edatum, e.datum));
    SCHRITT(schreibe(f.ezeit, e.zeit));
    SCHRITT(waehle(f.eband, e.band));
    waehle(f.emode, e.mode);
}

// The seven fields as the user sees them.
inline QStringList felder(const Testfenster& f) {
    return {f.ecall->text(), f.eldk->text(),         f.estandort->text(),   f.edatum->text(),
            f.ezeit->text(), f.eband->currentText(), f.emode->currentText()};
}

inline QString zelle(const Testfenster& f, int zeile, int spalte) {
    return f.grid->model()->index(zeile - 1, spalte).data().toString();
}

// The filled rows of the grid from row 1 on, the cells of a row joined by
// "|"; with spalten = 2 only running number and call sign.
inline QStringList zeilen(const Testfenster& f, int spalten = 8) {
    QStringList ergebnis;
    for (int r = 1; r <= f.grid->model()->rowCount(); ++r) {
        QStringList zellen;
        bool leer = true;
        for (int s = 0; s < f.grid->model()->columnCount(); ++s) {
            const QString text = zelle(f, r, s);
            leer = leer && text.isEmpty();
            if (s < spalten) zellen << text;
        }
        if (leer) break;
        ergebnis << zellen.join(u'|');
    }
    return ergebnis;
}

inline int aktuellezeile(const Testfenster& f) {
    const QModelIndex i = f.grid->currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

// Scrolls the row into view and clicks on its call-sign cell.
inline void klickzeile(Testfenster& f, int zeile) {
    const QModelIndex zelle = f.grid->model()->index(zeile - 1, 1);
    f.grid->scrollTo(zelle);
    QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, {}, f.grid->visualRect(zelle).center());
}

// What a message box showed while an action ran.
struct Meldebox {
    bool gezeigt = false;
    QString titel;
    QString text;
    QMessageBox::StandardButtons knoepfe;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QWidget* eltern = nullptr;
    QWidget* fokusimfenster = nullptr;  // the main window's focus field behind the box
};

// Runs the action; a message box that it opens, at once or queued after the
// event, is read and closed with a click on its OK button. The look-out is
// posted again behind whatever the action queued, a few rounds, so that a
// box shown later is still caught and an action without a box ends.
inline Meldebox mitmeldung(Testfenster& f, const std::function<void()>& aktion) {
    Meldebox m;
    bool fertig = false;
    int runden = 0;
    std::function<void()> schaue;
    schaue = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (++runden < 4)
                QTimer::singleShot(0, schaue);
            else
                fertig = true;
            return;
        }
        m.gezeigt = true;
        m.titel = box->windowTitle();
        m.text = box->text();
        m.knoepfe = box->standardButtons();
        m.symbol = box->icon();
        m.format = box->textFormat();
        m.eltern = box->parentWidget();
        m.fokusimfenster = f.focusWidget();
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (ok)
            klick(ok);
        else
            box->reject();
        fertig = true;
    };
    QTimer::singleShot(0, schaue);
    aktion();
    while (!fertig) QCoreApplication::processEvents();
    return m;
}

// A click on a control of the window where no message is expected: a box
// that comes all the same is closed and fails the test, rather than
// waiting for a click that never comes.
inline void bediene(Testfenster& f, QWidget* w) {
    const Meldebox m = mitmeldung(f, [&] { klick(w); });
    QVERIFY2(!m.gezeigt, qPrintable(m.text));
}

}  // namespace bediener
