#include "abbild.h"

#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace {

const QString kennung = QStringLiteral(KW_KENNUNG);

QString desktopdatei() {
    return QStringLiteral("share/applications/") + kennung + QStringLiteral(".desktop");
}

QString metainfo() {
    return QStringLiteral("share/metainfo/") + kennung + QStringLiteral(".metainfo.xml");
}

QString symbol(int groesse) {
    return QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(groesse) + kennung +
           QStringLiteral(".png");
}

const int symbolgroessen[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The texts of the metainfo's elements of one name, in the order given.
QStringList elemente(const QString& datei, const QString& name) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("(nicht lesbar)")};
    QXmlStreamReader xml(&f);
    QStringList texte;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == name)
            texte << xml.readElementText();
    return texte;
}

}  // namespace

class TestInstallation : public QObject {
    Q_OBJECT
    Abbild abbild;

  private slots:
    void initTestCase() { QVERIFY2(abbild.fehler().isEmpty(), abbild.fehler().constData()); }

    // Each file where the freedesktop standards look for it; programs that
    // can be run, and every PNG of the size its folder promises.
    void ort_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<bool>("ausfuehrbar");
        QTest::addColumn<int>("groesse");
        QTest::newRow("Programm") << "bin/kreiswimpel" << true << 0;
        QTest::newRow("Starter") << "bin/kreiswimpel-start" << true << 0;
        QTest::newRow("Desktop-Datei") << desktopdatei() << false << 0;
        QTest::newRow("Metainfo") << metainfo() << false << 0;
        QTest::newRow("SVG") << "share/icons/hicolor/scalable/apps/" + kennung + ".svg" << false
                             << 0;
        for (int g : symbolgroessen)
            QTest::newRow(qPrintable(QStringLiteral("PNG %1").arg(g))) << symbol(g) << false << g;
        QTest::newRow("Handbuch") << "share/man/man1/kreiswimpel.1.gz" << false << 0;
        QTest::newRow("Copyright") << "share/doc/kreiswimpel/copyright" << false << 0;
        QTest::newRow("Beispiel-Kreisliste")
            << "share/doc/kreiswimpel/examples/LDKLISTE.CSV" << false << 0;
    }
    void ort() {
        QFETCH(QString, datei);
        QFETCH(bool, ausfuehrbar);
        QFETCH(int, groesse);
        const QFileInfo info(abbild.pfad(datei));
        QVERIFY2(info.isFile(), qPrintable(datei));
        QVERIFY(info.size() > 0);
        QCOMPARE(info.isExecutable(), ausfuehrbar);
        QVERIFY(info.permissions() & QFileDevice::ReadOther);
        if (groesse > 0) QCOMPARE(QImage(info.filePath()).size(), QSize(groesse, groesse));
    }

    // The freedesktop tools' own verdict on the two files.
    void pruefer_data() {
        QTest::addColumn<QString>("programm");
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("paket");
        QTest::newRow("desktop-file-validate")
            << "desktop-file-validate" << QStringList{abbild.pfad(desktopdatei())}
            << "desktop-file-utils";
        // Without the network, so that the test runs anywhere; the addresses
        // in the file are checked for their form only.
        QTest::newRow("appstreamcli")
            << "appstreamcli" << QStringList{"validate", "--no-net", abbild.pfad(metainfo())}
            << "appstream";
    }
    void pruefer() {
        QFETCH(QString, programm);
        QFETCH(QStringList, argumente);
        QFETCH(QString, paket);
        const QString pfad = QStandardPaths::findExecutable(programm);
        QVERIFY2(!pfad.isEmpty(),
                 qPrintable(programm + " fehlt; Paket " + paket + " installieren"));
        QProcess pruefung;
        pruefung.setProcessChannelMode(QProcess::MergedChannels);
        pruefung.start(pfad, argumente);
        QVERIFY(pruefung.waitForFinished(60000));
        const QByteArray ausgabe = pruefung.readAll();
        QVERIFY2(pruefung.exitCode() == 0, ausgabe.constData());
        // desktop-file-validate says nothing, and still exits with 0, when it
        // finds a mere hint; a hint is a flaw as well.
        if (programm == "desktop-file-validate") QVERIFY2(ausgabe.isEmpty(), ausgabe.constData());
    }

    // The menu entry starts the installed launcher and shows an installed
    // icon; the window class it expects and the metainfo's launchable are
    // both the desktop id, so that the desktop joins window and entry.
    void verweise() {
        QSettings eintrag(abbild.pfad(desktopdatei()), QSettings::IniFormat);
        eintrag.beginGroup(QStringLiteral("Desktop Entry"));
        const QString befehl = eintrag.value(QStringLiteral("Exec")).toString();
        QVERIFY(QFileInfo(abbild.pfad(QStringLiteral("bin/") + befehl)).isExecutable());
        QCOMPARE(eintrag.value(QStringLiteral("Icon")).toString(), kennung);
        QCOMPARE(eintrag.value(QStringLiteral("StartupWMClass")).toString(), kennung);
        QCOMPARE(elemente(abbild.pfad(metainfo()), QStringLiteral("id")), QStringList{kennung});
        QCOMPARE(elemente(abbild.pfad(metainfo()), QStringLiteral("launchable")),
                 QStringList{kennung + QStringLiteral(".desktop")});
    }

    // Started from the staged tree in a folder of its own, the program runs
    // until the desktop ends it, and writes its log there.
    void programmlaeuft() {
        QTemporaryDir ordner;
        Kind kind;
        kind.setWorkingDirectory(ordner.path());
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert("HOME", ordner.path());
        umgebung.insert("QT_QPA_PLATFORM", "offscreen");
        kind.setProcessEnvironment(umgebung);
        kind.start(abbild.pfad(QStringLiteral("bin/kreiswimpel")), {});
        QVERIFY(kind.waitForStarted());
        QVERIFY2(beendemitsigterm(kind), kind.readAllStandardError().constData());
        QCOMPARE(kind.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kind.exitCode(), 0);
        QVERIFY(QFileInfo(ordner.filePath("LDK.ADI")).isFile());
    }
};

QTEST_GUILESS_MAIN(TestInstallation)
#include "tst_installation.moc"
