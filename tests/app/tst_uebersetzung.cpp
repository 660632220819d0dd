/*
 * Checks that deutscheqttexte() turns Qt's own widget texts German, judged by the action texts of
 * a line edit's standard context menu. Given a folder without any translation it returns false and
 * Paste stays English; given Qt's installed translations it returns true and Paste becomes
 * Einfügen.
 */
#include "app/uebersetzung.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

QStringList kontextmenue() {
    QLineEdit feld;
    feld.setText(QStringLiteral("DL1ABC"));
    // The caller owns the menu that createStandardContextMenu returns, so unique_ptr deletes it
    // when the list is built.
    const std::unique_ptr<QMenu> menue(feld.createStandardContextMenu());
    QStringList texte;
    for (const QAction* a : menue->actions())
        if (!a->isSeparator()) texte << a->text().remove(u'&').section(u'\t', 0, 0);
    return texte;
}

}  // namespace

// The case without the translation runs first: a translation once installed
// stays for the life of the application.
class TestUebersetzung : public QObject {
    Q_OBJECT
  private slots:
    void ohneuebersetzungenglisch() {
        QTemporaryDir leer;
        QVERIFY(leer.isValid());
        QVERIFY(!deutscheqttexte(leer.path()));
        QVERIFY(kontextmenue().contains(QStringLiteral("Paste")));
    }

    void kontextmenuedeutsch() {
        const QString ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        // Without qtbase_de.qm in Qt's translations folder there is nothing German to expect, so
        // the test is skipped instead of failing.
        if (!QFileInfo::exists(ordner + QStringLiteral("/qtbase_de.qm")))
            QSKIP("Qt's German translation is not installed");
        QVERIFY(deutscheqttexte());
        const QStringList texte = kontextmenue();
        QVERIFY2(texte.contains(QStringLiteral("Einfügen")), qPrintable(texte.join(u'|')));
        QVERIFY(!texte.contains(QStringLiteral("Paste")));
    }
};

QTEST_MAIN(TestUebersetzung)
#include "tst_uebersetzung.moc"
