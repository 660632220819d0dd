#include "abbild.h"
#include "datei/dateiinhalt.h"

#include <QFileInfo>

namespace {

// One QSO exactly as the program writes it, so that its rewrite at the end
// gives the same bytes back.
const QByteArray eigenezeile =
    "<CALL:6>DL1ABC <LDK:3>K01 <QTH:11>Bad Homburg <QSO_DATE:8>20230201 "
    "<TIME_ON:4>1234 <BAND:3>20m <MODE:3>SSB <EOR>\r\n";

}  // namespace

// The launcher of the menu entry, started as the desktop starts it: by its
// name on the PATH, from a folder that is not the user's log folder.
class TestStarter : public QObject {
    Q_OBJECT
    Abbild abbild;
    QTemporaryDir ordner;

    QString heim() const { return ordner.filePath(QStringLiteral("heim")); }
    QString logordner() const { return heim() + QStringLiteral("/Kreiswimpel"); }
    QString anderswo() const { return ordner.filePath(QStringLiteral("anderswo")); }

    void starte(Kind& kind, bool mitheim) {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.remove("HOME");
        if (mitheim) umgebung.insert("HOME", heim());
        umgebung.insert("PATH", abbild.pfad(QStringLiteral("bin")) + u':' +
                                    umgebung.value(QStringLiteral("PATH")));
        umgebung.insert("QT_QPA_PLATFORM", "offscreen");
        kind.setProcessEnvironment(umgebung);
        kind.setWorkingDirectory(anderswo());
        // The shell looks the name up as a desktop's launcher does and gives
        // its process over to it.
        kind.start(QStringLiteral("/bin/sh"), {"-c", "exec kreiswimpel-start"});
    }

  private slots:
    void initTestCase() { QVERIFY2(abbild.fehler().isEmpty(), abbild.fehler().constData()); }

    void init() {
        QDir(heim()).removeRecursively();
        QDir(anderswo()).removeRecursively();
        QVERIFY(QDir().mkpath(heim()));
        QVERIFY(QDir().mkpath(anderswo()));
    }

    // On first use the folder is made; later its log is read and kept.
    void start_data() {
        QTest::addColumn<bool>("ordnerda");
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QByteArray>("danach");
        QTest::newRow("erster Start") << false << QByteArray() << QByteArray();
        QTest::newRow("Ordner mit Log") << true << eigenezeile << eigenezeile;
    }
    void start() {
        QFETCH(bool, ordnerda);
        QFETCH(QByteArray, log);
        QFETCH(QByteArray, danach);
        if (ordnerda) {
            QVERIFY(QDir().mkpath(logordner()));
            QVERIFY(schreibe(logordner() + QStringLiteral("/LDK.ADI"), log));
        }
        Kind kind;
        starte(kind, true);
        QVERIFY(kind.waitForStarted());
        QVERIFY2(beendemitsigterm(kind), kind.readAllStandardError().constData());
        QCOMPARE(kind.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kind.exitCode(), 0);
        QCOMPARE(inhalt(logordner() + QStringLiteral("/LDK.ADI")), danach);
        QCOMPARE(QDir(anderswo()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // Without a district list in the log folder the launcher names the
    // installed example, which is there to be copied.
    void beispielgenannt_data() {
        QTest::addColumn<bool>("listeda");
        QTest::newRow("ohne Liste") << false;
        QTest::newRow("mit Liste") << true;
    }
    void beispielgenannt() {
        QFETCH(bool, listeda);
        QVERIFY(QDir().mkpath(logordner()));
        if (listeda)
            QVERIFY(schreibe(logordner() + QStringLiteral("/LDKLISTE.CSV"), "K01;Erster\r\n"));
        Kind kind;
        starte(kind, true);
        QVERIFY(kind.waitForStarted());
        QVERIFY(beendemitsigterm(kind));
        const QString beispiel =
            abbild.pfad(QStringLiteral("share/doc/kreiswimpel/examples/LDKLISTE.CSV"));
        QVERIFY(QFileInfo(beispiel).isFile());
        const QString fehlerausgabe = QString::fromUtf8(kind.readAllStandardError());
        QCOMPARE(fehlerausgabe.contains(QStringLiteral("noch keine LDKLISTE.CSV")), !listeda);
        QCOMPARE(fehlerausgabe.contains(QFileInfo(beispiel).canonicalFilePath()), !listeda);
    }

    // While it runs, the process is the installed program itself, not a
    // shell that waits for it, and it works in the user's log folder.
    void prozess() {
        Kind kind;
        starte(kind, true);
        QVERIFY(kind.waitForStarted());
        const qint64 pid = kind.processId();
        QTRY_COMPARE_WITH_TIMEOUT(
            prozessprogramm(pid),
            QFileInfo(abbild.pfad(QStringLiteral("bin/kreiswimpel"))).canonicalFilePath(), 60000);
        QCOMPARE(prozessordner(pid), QFileInfo(logordner()).canonicalFilePath());
        QVERIFY(beendemitsigterm(kind));
        QCOMPARE(kind.exitCode(), 0);
    }

    // Without a home folder there is no place for the log: the launcher says
    // so and makes no folder where it happens to be.
    void ohneheim() {
        Kind kind;
        starte(kind, false);
        QVERIFY(kind.waitForFinished(60000));
        QCOMPARE(kind.exitCode(), 1);
        QVERIFY(kind.readAllStandardError().contains("HOME ist nicht gesetzt"));
        QCOMPARE(QDir(anderswo()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }
};

QTEST_GUILESS_MAIN(TestStarter)
#include "tst_starter.moc"
