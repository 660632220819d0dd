// The award window on a screen of 192 dpi (200 %), with Qt's own scaling
// off as the program has it: every control keeps the room of its text, and
// the window stays within the screen.
#include "bediener.h"
#include "bildschirm.h"
#include "ui/standfenster.h"

#include <QCheckBox>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>

using namespace bediener;

namespace {

// The room a list's style gives its text, which Qt cuts with "…" where the
// text is wider.
int textraum(const QComboBox* liste) {
    QStyleOptionComboBox o;
    o.initFrom(liste);
    return liste->style()
        ->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, liste)
        .width();
}

}  // namespace

class TestStand192 : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 192.0);
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0);
    }

    void steuerelementeInIhrerBreite() {
        Testfenster f;
        QVERIFY(starte(f, {{0, "DL1ABC", "K01", "Ort", "01.02.2023", "12:34", "20 m", "SSB"}}));
        QTest::keyClick(&f, Qt::Key_F2);
        auto* fenster = teil<Tstandfenster>(f, "standfenster");
        QVERIFY(fenster && QTest::qWaitForWindowExposed(fenster));
        const Tstandfenster& s = *fenster;
        for (const QComboBox* liste : s.findChildren<QComboBox*>())
            for (int i = 0; i < liste->count(); ++i) {
                const QString text = liste->itemText(i);
                QVERIFY2(liste->fontMetrics().horizontalAdvance(text) <= textraum(liste),
                         qPrintable(text));
            }
        QList<QWidget*> andere;
        for (QLabel* l : s.findChildren<QLabel*>()) andere.append(l);
        for (QAbstractButton* k : s.findChildren<QAbstractButton*>()) andere.append(k);
        for (const QWidget* w : std::as_const(andere))
            if (w->isVisible())
                QVERIFY2(w->width() >= w->sizeHint().width(), qPrintable(w->objectName()));
        QVERIFY(f.screen()->availableGeometry().contains(s.frameGeometry()));
    }
};

int main(int argc, char* argv[]) {
    return aufbildschirm<TestStand192>(argc, argv, {1280, 1024}, 192, "2");
}

#include "tst_stand192.moc"
