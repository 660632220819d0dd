#include "ablage/dateinamen.h"
#include "adif/adifdatei.h"
#include "app/programmende.h"
#include "app/skalierung.h"
#include "hauptteile.h"
#include "log/listenmodell.h"
#include "messung.h"
#include "sitzung/logsitzung.h"
#include "sitzung/startlesung.h"
#include "ui/haupt.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLineEdit>
#include <QStyleFactory>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void programmumgebung() {
    ohneskalierung();
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Calls back once, when the grid has painted for the first time.
class Erstesbild : public QObject {
  public:
    Erstesbild(QWidget* flaeche, std::function<void()> danach) : danach_(std::move(danach)) {
        flaeche->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint && danach_) {
            QTimer::singleShot(0, danach_);
            danach_ = nullptr;
        }
        return false;
    }

  private:
    std::function<void()> danach_;
};

}  // namespace

// The program's own run, in the working directory, until the first view is
// shown; then the end with its rewrite. The time of the first view is the
// wall clock, so that the caller can count from the process's start.
int messestart(int argc, char** argv) {
    programmumgebung();
    Startlesung lesung(std::launch::async);
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The session with its journal, as the program keeps it.
    Logsitzung sitzung(dateinamen::journal());
    TForm1 form(sitzung);
    Programmende ende(form, sitzung);
    qint64 erstansicht = 0;
    Uhrzeit::time_point start;
    // Quitting runs the end, with its rewrite, as closing the window does.
    Erstesbild bild(Hauptteile(form).grid->viewport(), [&] {
        erstansicht = QDateTime::currentMSecsSinceEpoch();
        start = Uhrzeit::now();
        QApplication::quit();
    });
    form.FormCreate(lesung);
    form.show();
    ende.wacheueberexit();
    QApplication::exec();
    ende.beenden();
    const auto fertig = Uhrzeit::now();
    std::printf("erstansicht_ms_epoche=%lld ende_ms=%.3f qsos=%d\n",
                static_cast<long long>(erstansicht), ms(start, fertig), sitzung.count());
    return 0;
}

// Rebuilds of the view over a loaded log, each with the grid painted, as a
// user would see them: the full listing, a search by a two-letter piece of
// a call sign, and a save with its check.
int messeneuaufbau(int argc, char** argv) {
    if (argc != 5) return 2;
    const QString art = QString::fromLocal8Bit(argv[2]);
    const QString datei = QString::fromLocal8Bit(argv[3]);
    const int wiederholungen = std::max(1, std::atoi(argv[4]));
    programmumgebung();
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Every save goes into the session's journal and onto the disk, as in
    // the program; the journal lies beside the log file. Each save names a
    // district that the log does not hold yet, so that the check walks the
    // whole log and lets the save through.
    QTemporaryDir ordner(QFileInfo(datei).absolutePath() + QStringLiteral("/journal-XXXXXX"));
    Logsitzung sitzung(ordner.filePath(dateinamen::journal()));
    QsoListe qsos;
    const Logstand stand = ladeqsos(qsos, datei);
    QStringList kreise;
    for (int i = 0; i < wiederholungen; ++i) kreise << QStringLiteral("ZZ%1;Neu").arg(i);
    sitzung.beginne(Kreisliste(kreise), std::move(qsos), stand);
    TForm1 form(sitzung);
    const Hauptteile t(form);
    form.aktualisieren(QString());
    form.show();
    QApplication::processEvents();

    std::vector<double> zeiten;
    for (int i = 0; i < wiederholungen; ++i) {
        if (art == u"suche") {
            form.lsuchenClick();
            t.ecall->setText(QStringLiteral("AB"));
        } else if (art == u"speichern") {
            t.fuelle(QStringLiteral("DL1NEU"), QStringLiteral("ZZ%1").arg(i));
        }
        const auto start = Uhrzeit::now();
        if (art == u"voll")
            form.aktualisieren(QString());
        else
            form.btnb1Click();
        t.grid->viewport()->repaint();
        zeiten.push_back(ms(start, Uhrzeit::now()));
    }
    std::printf("neuaufbau_ms=%.3f qsos=%d zeilen=%d\n", median(zeiten), sitzung.count(),
                form.findChild<Listenmodell*>(QStringLiteral("liste"))->listenzeilen());
    return 0;
}
