/*
 * Checks that deutscheformate(), called in main after the environment was set to US English, makes
 * month names, the system locale's dates and the sizes and dates of Qt's widget file dialog come
 * out in German. main sets the variables, calls deutscheformate() and only then builds the
 * application, so whatever Qt reads from the environment at start already sees English. monatsname
 * asks the locales directly; dateidialog writes a file of known size and time and reads both back
 * from the dialog's file system model.
 */
#include "app/uebersetzung.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Dates and sizes as Qt's own file dialog lists them, under a desktop that
// speaks English.
class TestDeutscheformate : public QObject {
    Q_OBJECT
  private slots:
    // Windows keeps its own system locale, which its own dialogs speak.
    void monatsname() {
        QCOMPARE(QLocale().monthName(3), QStringLiteral("März"));
#ifndef Q_OS_WIN
        QCOMPARE(QLocale::system().toString(QDate(2023, 3, 1), QStringLiteral("d. MMMM")),
                 QStringLiteral("1. März"));
#endif
    }

    void dateidialog() {
#ifdef Q_OS_WIN
        QSKIP("A Windows program shows the system's own file dialog, in the desktop's language");
#endif
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        QFile datei(ordner.filePath(QStringLiteral("qsos.csv")));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        // 1536 bytes are 1.5 KiB, which the German size format prints with a decimal comma and two
        // places, as 1,50 KiB.
        QVERIFY(datei.write(QByteArray(1536, 'x')) == 1536);
        QVERIFY(datei.flush());
        // The set time must show in the short German form, day.month.two-digit year, then
        // hours:minutes.
        const QDateTime geaendert(QDate(2023, 3, 1), QTime(12, 34));
        QVERIFY(datei.setFileTime(geaendert, QFileDevice::FileModificationTime));
        datei.close();

        QFileDialog dialog(nullptr, QStringLiteral("Speichern"), ordner.path());
        // Without this option the dialog may use the platform's own; the widget dialog is the one
        // that holds the QFileSystemModel found below.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* modell = dialog.findChild<QFileSystemModel*>();
        QVERIFY(modell);
        const QModelIndex eintrag = modell->index(datei.fileName());
        // The model fills its rows in the background, so the size column is polled until the entry
        // is loaded; column 3, the modification time, is read only after that.
        QTRY_COMPARE(modell->index(eintrag.row(), 1, eintrag.parent()).data().toString(),
                     QStringLiteral("1,50 KiB"));
        QCOMPARE(modell->index(eintrag.row(), 3, eintrag.parent()).data().toString(),
                 QStringLiteral("01.03.23 12:34"));
    }
};

// The locale is taken before the application exists, as the program does.
int main(int argc, char* argv[]) {
    // LC_ALL overrides LC_TIME, and both are set so that every category starts out English.
    qputenv("LC_ALL", QByteArrayLiteral("en_US.UTF-8"));
    qputenv("LC_TIME", QByteArrayLiteral("en_US.UTF-8"));
    deutscheformate();
    QApplication app(argc, argv);
    TestDeutscheformate test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_deutscheformate.moc"
