#include "schritt.h"
#include "ui/fensterteile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>

#include <functional>
#include <map>

namespace {

// The ways a text reaches a field; each leaves the cursor behind it.
void tippen(QLineEdit* e, const QString& text) {
    for (const QChar zeichen : text)
        QTest::sendKeyEvent(QTest::Click, e, Qt::Key(zeichen.toUpper().unicode()), QString(zeichen),
                            Qt::NoModifier);
}

void strgv(QLineEdit* e, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(e, QKeySequence::Paste);
}

void kontextmenue(QLineEdit* e, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QContextMenuEvent menue(QContextMenuEvent::Keyboard, {2, 2}, e->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(e, &menue);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(popup);
    // The entry of Qt's menu is found by its key, which the menu shows.
    const QString taste = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QAction* einfuegen = nullptr;
    for (QAction* eintrag : popup->actions())
        if (eintrag->text().section(u'\t', 1) == taste) einfuegen = eintrag;
    QVERIFY(einfuegen);
    einfuegen->trigger();
    popup->close();
}

void eingabemethode(QLineEdit* e, const QString& text) {
    QInputMethodEvent komposition;
    komposition.setCommitString(text);
    QCoreApplication::sendEvent(e, &komposition);
}

const std::map<QString, std::function<void(QLineEdit*, const QString&)>> wege = {
    {"getippt", tippen},
    {"Strg+V", strgv},
    {"Kontextmenü", kontextmenue},
    {"Eingabemethode", eingabemethode}};

}  // namespace

class TestGrossschrift : public QObject {
    Q_OBJECT
  private slots:
    // Whichever way the letters come, they stand in capitals and the field
    // can take them back and bring them again.
    void rueckgaengig_data() {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("nachher");
        for (const auto& [weg, _] : wege)
            QTest::newRow(qPrintable("ecall " + weg)) << "ecall" << weg << "x9a"
                                                      << "DLX9A";
        QTest::newRow("eldk getippt") << "eldk"
                                      << "getippt"
                                      << "k01"
                                      << "DLK01";
        QTest::newRow("ß bleibt") << "ecall"
                                  << "Strg+V"
                                  << "ßö"
                                  << "DLßÖ";
    }
    void rueckgaengig() {
        QFETCH(QString, feld);
        QFETCH(QString, weg);
        QFETCH(QString, eingabe);
        QFETCH(QString, nachher);
        Testfenster f;
        QLineEdit* e = textfeld(f, feld);
        QVERIFY(e);
        e->setText(QStringLiteral("DL"));
        SCHRITT(wege.at(weg)(e, eingabe));
        QCOMPARE(e->text(), nachher);
        QCOMPARE(e->cursorPosition(), int(nachher.size()));
        QVERIFY(e->isUndoAvailable());
        QTest::keySequence(e, QKeySequence::Undo);
        QCOMPARE(e->text(), QStringLiteral("DL"));
        QTest::keySequence(e, QKeySequence::Redo);
        QCOMPARE(e->text(), nachher);
    }

    // A paste is a step of its own, as in any field: the first "Rückgängig"
    // takes back the pasted piece, the second what was typed before it.
    void einfuegeneinschritt() {
        Testfenster f;
        f.ecall->setText(QStringLiteral("DL"));
        tippen(f.ecall, QStringLiteral("1"));
        strgv(f.ecall, QStringLiteral("abc"));
        tippen(f.ecall, QStringLiteral("/p"));
        QCOMPARE(f.ecall->text(), QStringLiteral("DL1ABC/P"));
        for (const char* stand : {"DL1ABC", "DL1", "DL"}) {
            QTest::keySequence(f.ecall, QKeySequence::Undo);
            QCOMPARE(f.ecall->text(), QString::fromLatin1(stand));
        }
    }

    // A text the program sets, such as a QSO of another program's file in
    // the change view, is shown in capitals as well.
    void gesetzt() {
        Testfenster f;
        f.ecall->setText(QStringLiteral("dl1abc"));
        QCOMPARE(f.ecall->text(), QStringLiteral("DL1ABC"));
        f.estandort->setText(QStringLiteral("bad homburg"));
        QCOMPARE(f.estandort->text(), QStringLiteral("bad homburg"));
    }
};

QTEST_MAIN(TestGrossschrift)
#include "tst_grossschrift.moc"
