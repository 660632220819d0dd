// Mouse input goes through the window, as a user's would: a move reaches the
// control under the mouse, a release the control that was pressed.
#define QTEST_QPA_MOUSE_HANDLING

#include "ui/fensterteile.h"
#include "ui/haupt.h"
#include "ui/oeffnerprobe.h"
#include "ui/weitereprogramme.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

namespace {

// The grid's header row counts as part of the grid for the mouse.
QWidget* mausteil(const Testfenster& f, const QString& name) {
    if (name == u"kopfzeile") return f.grid->horizontalHeader();
    return fensterteile(f).value(name);
}

// Bare window surface just left of the link label.
QPoint flaeche(const Testfenster& f) {
    return f.lkartora->geometry().topLeft() + QPoint(-4, f.lkartora->height() / 2);
}

// A point of the window where the named control is the one on top; the
// picture is seen in its left margin, beside the entry panel.
QPoint punkt(const Testfenster& f, const QString& name) {
    if (name == "flaeche") return flaeche(f);
    const QWidget* w = mausteil(f, name);
    if (name == "Image1") return w->mapTo(&f, QPoint(3, w->height() / 2));
    return w->mapTo(&f, w->rect().center());
}

bool liegtoben(const Testfenster& f, const QString& name, QPoint p) {
    const QWidget* oben = f.childAt(p);
    if (name == "flaeche") return oben == nullptr;
    const QWidget* w = mausteil(f, name);
    return oben == w || w->isAncestorOf(oben);
}

// What the other-programs window looked like while it was shown.
struct Befund {
    bool modal = false;
    bool hauptfenstereigner = false;
    QPointer<Tweitereprogramme> fenster;
    QRect rahmen;
    QString titel;
    QStringList captions;
    QList<QRect> plaetze;
};

Befund erfasse(Tweitereprogramme* w, const Testfenster& f) {
    Befund b;
    b.modal = QApplication::activeModalWidget() == w;
    b.hauptfenstereigner = w->parentWidget() == &f;
    b.fenster = w;
    b.rahmen = w->frameGeometry();
    b.titel = w->windowTitle();
    for (QPushButton* k : {w->SpeedButton1, w->SpeedButton2, w->SpeedButton3, w->SpeedButton4})
        b.captions << k->text();
    b.captions << w->Label1->text();
    for (QWidget* e :
         {static_cast<QWidget*>(w->Image1), static_cast<QWidget*>(w->SpeedButton1),
          static_cast<QWidget*>(w->SpeedButton2), static_cast<QWidget*>(w->SpeedButton3),
          static_cast<QWidget*>(w->Label1), static_cast<QWidget*>(w->SpeedButton4)})
        b.plaetze << e->geometry();
    return b;
}

// Clicks "weitere Programme"; while the window is open, takes its picture,
// lets the caller act on it and then closes it through its close box.
Befund oeffneweitere(Testfenster& f,
                     const std::function<void(Tweitereprogramme*)>& waehrenddessen) {
    auto befund = std::make_shared<Befund>();
    QTimer::singleShot(0, &f, [&f, befund, waehrenddessen] {
        auto* w = f.findChild<Tweitereprogramme*>();
        if (!w) return;
        *befund = erfasse(w, f);
        waehrenddessen(w);
        w->close();
    });
    QTest::mouseClick(&f, Qt::LeftButton, {}, punkt(f, "btnweitere"));
    // Shown without a loop of its own, the window would be closed here.
    QCoreApplication::processEvents();
    return *befund;
}

}  // namespace

class TestLinks : public QObject {
    Q_OBJECT
    std::unique_ptr<Testfenster> f;

  private slots:
    void init() {
        f = std::make_unique<Testfenster>();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        // Qt drops a move to where the mouse already is; every case starts
        // from a corner of the window that no case moves to.
        QTest::mouseMove(f.get(), QPoint(1, 1));
    }
    void cleanup() { f.reset(); }

    void beschriftungpasst() {
        const QString host = f->lkartora->text();
        QVERIFY2(host.endsWith(".example"), qPrintable(host));
        QVERIFY(QFontMetrics(f->lkartora->font()).horizontalAdvance(host) <= 162);
    }

    // Each click is a request of its own; a press that is released off the
    // label is no click.
    void lkartoraklick_data() {
        QTest::addColumn<QString>("druck");
        QTest::addColumn<QString>("loslassen");
        QTest::addColumn<int>("wiederholungen");
        QTest::addColumn<int>("oeffnungen");
        QTest::newRow("ein Klick") << "lkartora"
                                   << "lkartora" << 1 << 1;
        QTest::newRow("zwei Klicks") << "lkartora"
                                     << "lkartora" << 2 << 2;
        QTest::newRow("daneben losgelassen") << "lkartora"
                                             << "flaeche" << 1 << 0;
        QTest::newRow("neben das Label") << "flaeche"
                                         << "flaeche" << 1 << 0;
    }
    void lkartoraklick() {
        QFETCH(QString, druck);
        QFETCH(QString, loslassen);
        QFETCH(int, wiederholungen);
        QFETCH(int, oeffnungen);
        Oeffnerprobe probe;
        for (int i = 0; i < wiederholungen; ++i) {
            QTest::mousePress(f.get(), Qt::LeftButton, {}, punkt(*f, druck));
            QTest::mouseRelease(f.get(), Qt::LeftButton, {}, punkt(*f, loslassen));
        }
        const QString adresse = "http://" + f->lkartora->text();
        QCOMPARE(probe.adressen, QStringList(oeffnungen, adresse));
        const QUrl url(adresse, QUrl::StrictMode);
        QVERIFY(url.isValid());
        QCOMPARE(url.host(), f->lkartora->text());
        QCOMPARE(url.path(), QString());
    }

    // The label is underlined while the mouse is over it, and only bare
    // window surface or the grid take the underline away again.
    void schweben_data() {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<bool>("vorher");
        QTest::addColumn<bool>("nachher");
        QTest::newRow("aufs Label") << "lkartora" << false << true;
        QTest::newRow("aufs Label, schon unterstrichen") << "lkartora" << true << true;
        QTest::newRow("freie Fläche") << "flaeche" << true << false;
        QTest::newRow("freie Fläche, nicht unterstrichen") << "flaeche" << false << false;
        QTest::newRow("Gitter") << "grid" << true << false;
        QTest::newRow("Kopfzeile des Gitters") << "kopfzeile" << true << false;
        for (const char* name : {"ecall", "eldk", "estandort", "edatum", "ezeit", "eband", "emode",
                                 "btnb1", "btnweitere", "btnaendern", "btnloeschen",
                                 "pcaptionliste", "pcaptionoben", "Panel2", "lsuchen", "Image1"})
            QTest::newRow(name) << name << true << true;
        QTest::newRow("Image1, nicht unterstrichen") << "Image1" << false << false;
    }
    void schweben() {
        QFETCH(QString, ziel);
        QFETCH(bool, vorher);
        QFETCH(bool, nachher);
        const QPoint p = punkt(*f, ziel);
        QVERIFY2(liegtoben(*f, ziel, p), qPrintable(ziel));
        QTest::mouseMove(f.get(), vorher ? punkt(*f, "lkartora") : flaeche(*f));
        QCOMPARE(f->lkartora->font().underline(), vorher);

        QTest::mouseMove(f.get(), p);
        QCOMPARE(f->lkartora->font().underline(), nachher);
        QVERIFY(f->lkartora->font().bold());
    }

    // Built afresh for each showing: what was changed in one showing is
    // gone in the next, and the window is centred on the desktop, not over
    // the main window, which has been moved off the centre.
    void weitereprogramme() {
        f->move(0, 0);
        Oeffnerprobe probe;
        const Befund erstes = oeffneweitere(*f, [](Tweitereprogramme* w) {
            w->move(5, 5);
            w->SpeedButton1->setText("verändert");
            w->SpeedButton2->move(0, 0);
        });
        QVERIFY(erstes.titel.startsWith("weitere AFU-Programme"));
        QVERIFY(erstes.modal);
        QVERIFY(erstes.hauptfenstereigner);
        QVERIFY(erstes.fenster.isNull());
        QVERIFY(f->findChildren<Tweitereprogramme*>().isEmpty());

        const Befund zweites = oeffneweitere(*f, [](Tweitereprogramme*) {});
        QVERIFY(zweites.modal);
        QVERIFY(zweites.fenster.isNull());
        QCOMPARE(zweites.titel, erstes.titel);
        QCOMPARE(zweites.captions, erstes.captions);
        QCOMPARE(zweites.plaetze, erstes.plaetze);
        QCOMPARE(zweites.rahmen, erstes.rahmen);

        const QPoint mitte = f->screen()->availableGeometry().center();
        const QPoint abstand = zweites.rahmen.center() - mitte;
        QVERIFY2(qAbs(abstand.x()) <= 1 && qAbs(abstand.y()) <= 1,
                 qPrintable(QString("%1, %2").arg(abstand.x()).arg(abstand.y())));
        QCOMPARE(probe.adressen, QStringList());
        QVERIFY(f->isVisible());
    }

    // While the window is open, the main window takes no input.
    void weitereprogrammesperrthauptfenster() {
        Oeffnerprobe probe;
        const Befund befund = oeffneweitere(*f, [this](Tweitereprogramme*) {
            QTest::mouseClick(f.get(), Qt::LeftButton, {}, punkt(*f, "lkartora"));
            QTest::mouseMove(f.get(), punkt(*f, "lkartora"));
        });
        QVERIFY(befund.modal);
        QCOMPARE(probe.adressen, QStringList());
        QVERIFY(!f->lkartora->font().underline());
    }
};

QTEST_MAIN(TestLinks)
#include "tst_links.moc"
