#include "files/adifdatei.h"
#include "ui/haupt.h"
#include "ui/hinweisbox.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Notes every message box as it is shown ("Fehler: ..." or "Hinweis: ...")
// and answers it with OK from inside its own event loop, as a user would.
class Boxfaenger : public QObject {
  public:
    QStringList boxen;

    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        auto* box = qobject_cast<QMessageBox*>(objekt);
        if (box && ereignis->type() == QEvent::Show) {
            const bool fehler = box->icon() == QMessageBox::Critical;
            boxen << QString(fehler ? "Fehler: " : "Hinweis: ") + box->text();
            QMetaObject::invokeMethod(
                box, [box] { box->button(QMessageBox::Ok)->click(); }, Qt::QueuedConnection);
        }
        return false;
    }
};

QByteArray geschrieben(const QsoListe& qsos) {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    schreibeqsos(qsos, puffer, "LDK.ADI");
    return puffer.data();
}

QsoListe liste(int anzahl) {
    QsoListe qsos;
    for (int i = 0; i < anzahl; ++i)
        qsos.append("DL" + QString::number(i), "K01", "Ort", "01.02.2023", "12:34", "20 m", "SSB");
    return qsos;
}

QByteArray inhalt(const QString& name) {
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) return "(nicht lesbar)";
    return f.readAll();
}

bool schreibe(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// "keine": no file; "ordner": a folder of that name, which cannot be read;
// else the file's content.
bool lege(const QString& name, const QByteArray& was) {
    if (was == "keine") return true;
    if (was == "ordner") return QDir().mkdir(name);
    return schreibe(name, was);
}

QStringList zeilen(const QsoListe& qsos) {
    QStringList z;
    for (int i = 0; i < qsos.count(); ++i) z << qsos.read(i).call;
    return z;
}

// A folder that not even root may write into, while the guard lives.
class Schreibschutz {
  public:
    explicit Schreibschutz(const QString& ordner)
        : fd_(::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY)) {
        int flags = 0;
        gesetzt_ = fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0 &&
                   (flags |= FS_IMMUTABLE_FL, ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0);
    }
    ~Schreibschutz() {
        int flags = 0;
        if (gesetzt_ && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        if (fd_ >= 0) ::close(fd_);
    }
    bool gesetzt() const { return gesetzt_; }

  private:
    int fd_;
    bool gesetzt_ = false;
};

const QByteArray ldkdatei = "\xEF\xBB\xBFK01;Kreis A\rK02;Kreis B\r\n";
const QByteArray fremd = "Export\n<EOH>\n<CALL:6>DL9ABC <FREQ:6>14.200 <eor>\n";

}  // namespace

class TestHauptStart : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;
    QString vorher_;
    QByteArray heimvorher_;
    Boxfaenger faenger_;

  private slots:
    void initTestCase() { qApp->installEventFilter(&faenger_); }

    void init() {
        vorher_ = QDir::currentPath();
        heimvorher_ = qgetenv("HOME");
        ordner_ = {};
        QVERIFY(QDir::setCurrent(ordner_.path()));
        QVERIFY(QDir().mkdir("heim"));
        qputenv("HOME", ordner_.filePath("heim").toLocal8Bit());
        faenger_.boxen.clear();
    }
    void cleanup() {
        QDir::setCurrent(vorher_);
        qputenv("HOME", heimvorher_);
    }

    void start_data() {
        QTest::addColumn<QByteArray>("liste");
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QStringList>("ldkzeilen");
        QTest::addColumn<int>("qsos");
        QTest::addColumn<QStringList>("boxen");  // the files the error boxes name
        QTest::addColumn<bool>("ersteansicht");
        const QByteArray log = geschrieben(liste(3));
        const QStringList zwei = {"K01;Kreis A", "K02;Kreis B"};
        QTest::newRow("weder Liste noch Log") << QByteArray("keine") << QByteArray("keine")
                                              << QStringList() << 0 << QStringList() << true;
        QTest::newRow("beide") << ldkdatei << log << zwei << 3 << QStringList() << true;
        QTest::newRow("nur das Log")
            << QByteArray("keine") << log << QStringList() << 3 << QStringList() << true;
        QTest::newRow("Liste unlesbar, Log wird gelesen")
            << QByteArray("ordner") << log << QStringList() << 3 << QStringList{"LDKLISTE.CSV"}
            << true;
        QTest::newRow("Log unlesbar")
            << ldkdatei << QByteArray("ordner") << zwei << 0 << QStringList{"LDK.ADI"} << false;
        QTest::newRow("beide unlesbar")
            << QByteArray("ordner") << QByteArray("ordner") << QStringList() << 0
            << QStringList{"LDKLISTE.CSV", "LDK.ADI"} << false;
    }
    void start() {
        QFETCH(QByteArray, liste);
        QFETCH(QByteArray, log);
        QFETCH(QStringList, ldkzeilen);
        QFETCH(int, qsos);
        QFETCH(QStringList, boxen);
        QFETCH(bool, ersteansicht);
        QVERIFY(lege("LDKLISTE.CSV", liste));
        QVERIFY(lege("LDK.ADI", log));
        TForm1 form;
        form.B1 = "vor dem Start";
        form.FormCreate();
        zeigeanstehendeboxen();
        QCOMPARE(form.ldkliste, ldkzeilen);
        QCOMPARE(form.qsos.count(), qsos);
        QCOMPARE(faenger_.boxen.size(), boxen.size());
        for (int i = 0; i < boxen.size(); ++i)
            QVERIFY2(faenger_.boxen[i].startsWith("Fehler: ") &&
                         faenger_.boxen[i].contains("„" + boxen[i] + "“"),
                     qPrintable(faenger_.boxen[i]));
        // The first view sets B1 to the empty caption.
        QCOMPARE(form.B1.isEmpty(), ersteansicht);
    }

    void endeeigenedatei() {
        QVERIFY(schreibe("LDK.ADI", geschrieben(liste(3))));
        TForm1 form;
        form.FormCreate();
        form.qsos.append("DL9NEU", "K02", "Neustadt", "02.02.2023", "01:02", "2 m", "FM");
        form.qsos.remove(0);
        form.FormDestroy();
        QCOMPARE(faenger_.boxen, QStringList());
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{"LDK.ADI"});
        QCOMPARE(inhalt("LDK.ADI"), geschrieben(form.qsos));
    }

    void endefremdedatei() {
        QVERIFY(schreibe("LDK.ADI", fremd));
        TForm1 form;
        form.FormCreate();
        form.FormDestroy();
        QCOMPARE(faenger_.boxen.size(), 1);
        QVERIFY2(faenger_.boxen[0].startsWith("Hinweis: ") &&
                     faenger_.boxen[0].contains("„LDK-alt-1.ADI“"),
                 qPrintable(faenger_.boxen[0]));
        QCOMPARE(inhalt("LDK-alt-1.ADI"), fremd);
        QCOMPARE(zeilen(form.qsos), QStringList{"DL9ABC"});
        QCOMPARE(inhalt("LDK.ADI"), geschrieben(form.qsos));
    }

    // Start could not read the log: at the end it is neither overwritten
    // nor lost.
    void endenachlesefehler() {
        QVERIFY(QDir().mkdir("LDK.ADI"));
        TForm1 form;
        form.FormCreate();
        zeigeanstehendeboxen();
        form.qsos.append("DL9NEU", "K02", "Neustadt", "02.02.2023", "01:02", "2 m", "FM");
        faenger_.boxen.clear();
        form.FormDestroy();
        QCOMPARE(faenger_.boxen.size(), 2);
        QVERIFY2(
            faenger_.boxen[0].startsWith("Fehler: ") && faenger_.boxen[0].contains("„LDK.ADI“"),
            qPrintable(faenger_.boxen[0]));
        QVERIFY2(faenger_.boxen[1].startsWith("Hinweis: ") &&
                     faenger_.boxen[1].contains("„LDK-neu-1.ADI“"),
                 qPrintable(faenger_.boxen[1]));
        QVERIFY(QFileInfo("LDK.ADI").isDir());
        QCOMPARE(inhalt("LDK-neu-1.ADI"), geschrieben(form.qsos));
    }

    // The folder cannot be written: the error first, then where the log went.
    void endeschreibfehler() {
        QVERIFY(QDir().mkdir("log"));
        QVERIFY(QDir::setCurrent("log"));
        const QByteArray alt = geschrieben(liste(2));
        QVERIFY(schreibe("LDK.ADI", alt));
        TForm1 form;
        form.FormCreate();
        form.qsos.append("DL9NEU", "K02", "Neustadt", "02.02.2023", "01:02", "2 m", "FM");
        {
            Schreibschutz schutz(".");
            if (!schutz.gesetzt())
                QSKIP("Dieses Dateisystem kennt keinen Schreibschutz für Ordner");
            form.FormDestroy();
        }
        const QString rettung = QDir(qEnvironmentVariable("HOME")).filePath("LDK-Rettung-1.ADI");
        QCOMPARE(faenger_.boxen.size(), 2);
        QVERIFY2(faenger_.boxen[0].startsWith("Fehler: ") && faenger_.boxen[0].contains("LDK.ADI"),
                 qPrintable(faenger_.boxen[0]));
        QVERIFY2(faenger_.boxen[1].startsWith("Hinweis: ") &&
                     faenger_.boxen[1].contains(QDir::toNativeSeparators(rettung)),
                 qPrintable(faenger_.boxen[1]));
        QCOMPARE(inhalt("LDK.ADI"), alt);
        QsoListe gerettet;
        ladeqsos(gerettet, rettung);
        QCOMPARE(zeilen(gerettet), zeilen(form.qsos));
    }
};

QTEST_MAIN(TestHauptStart)
#include "tst_haupt_start.moc"
