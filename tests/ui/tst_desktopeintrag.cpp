#include "app/uebersetzung.h"
#include "ui/desktopeintrag.h"
#include "ui/fensterteile.h"
#include "ui/haupt.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <memory>

class TestDesktopeintrag : public QObject {
    Q_OBJECT
  private slots:
    // The window icon holds every size the menu entry installs, each drawn
    // at its own size rather than scaled from another, and not blank.
    void symbol_data() {
        QTest::addColumn<int>("groesse");
        for (int g : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QString::number(g))) << g;
    }
    void symbol() {
        QFETCH(int, groesse);
        const QIcon icon = programmsymbol();
        QVERIFY(icon.availableSizes().contains(QSize(groesse, groesse)));
        const QImage bild = icon.pixmap(groesse).toImage();
        QCOMPARE(bild.size(), QSize(groesse, groesse));
        int gedeckt = 0;
        for (int y = 0; y < groesse; ++y)
            for (int x = 0; x < groesse; ++x) gedeckt += qAlpha(bild.pixel(x, y)) > 128;
        QVERIFY2(gedeckt > groesse * groesse / 10, qPrintable(QString::number(gedeckt)));
    }

    // The main window shows the icon in its title bar and the taskbar.
    void hauptfenster() {
        meldeandesktop();
        auto form = std::make_unique<Testfenster>();
        QVERIFY(form->windowIcon().availableSizes().contains(QSize(32, 32)));
    }

    // A screen reader names the program by its name; the desktop still
    // finds its entry by the id, and the titles stay as they are.
    void zugangsname() {
        meldeandesktop();
        QAccessibleInterface* programm = QAccessible::queryAccessibleInterface(qApp);
        QVERIFY(programm);
        QCOMPARE(programm->role(), QAccessible::Application);
        QCOMPARE(programm->text(QAccessible::Name), QStringLiteral("Kreiswimpel"));
        QCOMPARE(QGuiApplication::desktopFileName(), QCoreApplication::applicationName());
        QVERIFY(QCoreApplication::applicationName().contains(u'.'));
        Testfenster form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Kartora  Kreiswimpel"));
        QCOMPARE(form.windowHandle()->title(), QStringLiteral("Kartora  Kreiswimpel"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    }

    // An entry field's context menu speaks German, as the rest does.
    void kontextmenue() {
        QVERIFY(deutscheqttexte());
        QLineEdit feld;
        std::unique_ptr<QMenu> menue(feld.createStandardContextMenu());
        QStringList texte;
        for (const QAction* a : menue->actions())
            if (!a->isSeparator()) texte << a->text().section(u'\t', 0, 0);
        QVERIFY2(texte.contains(QStringLiteral("&Rückgängig")), qPrintable(texte.join(u'|')));
        QVERIFY2(texte.contains(QStringLiteral("Alles auswählen")), qPrintable(texte.join(u'|')));
    }
};

QTEST_MAIN(TestDesktopeintrag)
#include "tst_desktopeintrag.moc"
