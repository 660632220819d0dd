// Texts of 10,000 characters in the fields that take free text, typed key
// by key or pasted: the location refuses them with the range error and
// keeps them, the date and time keep their first 255 characters, and the
// window carries on.

#include "bediener.h"
#include "check/uhr.h"

#include <QClipboard>
#include <QTest>

using namespace bediener;

namespace {

constexpr int zehntausend = 10000;

// Each typed key lays out the whole text anew, which costs the sanitizer
// build a minute for ten thousand of them. There a text eight times as long
// as the location takes goes the same way through the field and its check.
#ifdef KW_SANITIZE
constexpr int getippt = 2000;
#else
constexpr int getippt = zehntausend;
#endif

QString lang(const QString& stueck, int laenge = zehntausend) {
    QString text;
    while (text.size() < laenge) text += stueck;
    return text.left(laenge);
}

void gibin(QLineEdit* feld, const QString& text, bool einfuegen) {
    if (!einfuegen) return schreibe(feld, text);
    SCHRITT(klick(feld));
    QGuiApplication::clipboard()->setText(text);
    SCHRITT(taste(Qt::Key_A, Qt::ControlModifier));
    taste(Qt::Key_V, Qt::ControlModifier);
}

}  // namespace

class TestLangeEingaben : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { uhr::setzeheute(QDate(2023, 6, 15)); }
    void cleanupTestCase() { uhr::setzeheute(QDate()); }

    void zehntausendzeichen_data() {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("einfuegen");
        QTest::addColumn<bool>("fehler");  // the range error box
        QTest::addColumn<QString>("danach");
        const QString ort = lang("bad homburg ");
        const QString umlaute = lang(QStringLiteral("höhe-über "));
        const QString datum = lang("1.2.23");
        const QString ortgetippt = lang("bad homburg ", getippt);
        QTest::newRow("Ort getippt") << "estandort" << ortgetippt << false << true << ortgetippt;
        QTest::newRow("Ort eingefügt") << "estandort" << ort << true << true << ort;
        QTest::newRow("Ort mit Umlauten eingefügt")
            << "estandort" << umlaute << true << true << umlaute;
        QTest::newRow("Datum eingefügt") << "edatum" << datum << true << false << datum.left(255);
        QTest::newRow("Zeit eingefügt")
            << "ezeit" << lang("12:34") << true << false << lang("12:34").left(255);
    }
    void zehntausendzeichen() {
        QFETCH(QString, feld);
        QFETCH(QString, text);
        QFETCH(bool, einfuegen);
        QFETCH(bool, fehler);
        QFETCH(QString, danach);
        Testfenster f;
        QVERIFY(starte(f));
        QLineEdit* e = textfeld(f, feld);
        SCHRITT(gibin(e, text, einfuegen));
        QCOMPARE(e->text(), text);

        const Meldebox m = mitmeldung(f, [&] { taste(Qt::Key_Tab); });
        if (QTest::currentTestFailed()) return;
        QCOMPARE(m.gezeigt, fehler);
        if (fehler) QCOMPARE(m.text, QStringLiteral("Fehler bei Bereichsprüfung."));
        QCOMPARE(e->text(), danach);

        // The window goes on: a save is checked and refused like any other
        // incomplete entry, and stores nothing.
        const Meldebox pruefung = mitmeldung(f, [&] { klick(f.btnb1); });
        if (QTest::currentTestFailed()) return;
        QVERIFY(pruefung.gezeigt);
        QVERIFY(pruefung.text != m.text);
        QCOMPARE(f.sitzung().count(), 0);
        QCOMPARE(e->text(), danach);
    }

    // A paste beyond what a field takes is cut, and the user is told so.
    void ueberdiehoechstlaenge_data() {
        QTest::addColumn<QString>("feld");
        QTest::newRow("Call") << "ecall";
        QTest::newRow("Ort") << "estandort";
    }
    void ueberdiehoechstlaenge() {
        QFETCH(QString, feld);
        Testfenster f;
        QVERIFY(starte(f));
        QLineEdit* e = textfeld(f, feld);
        // More than the longest text a field takes.
        const QString text(40000, u'X');
        const Meldebox m = mitmeldung(f, [&] { gibin(e, text, true); });
        if (QTest::currentTestFailed()) return;
        QVERIFY(m.gezeigt);
        QVERIFY2(m.text.contains(QString::number(e->maxLength())), qPrintable(m.text));
        QCOMPARE(e->text(), text.left(e->maxLength()));
    }
};

QTEST_MAIN(TestLangeEingaben)
#include "tst_langeeingaben.moc"
