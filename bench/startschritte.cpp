// The steps of the program's start and end, one after the other on one
// thread, each on its own clock, in the working directory with its log, on
// the display that QT_QPA_PLATFORM and DISPLAY name. The program runs the
// reading beside Qt's own start; here each step is alone, so that the table
// shows what stands on the way once the log is read.
//
//   kwschritte

#include "ablage/dateinamen.h"
#include "ablage/journaldatei.h"
#include "ablage/rettung.h"
#include "ablage/seitendateien.h"
#include "adif/adifdatei.h"
#include "app/skalierung.h"
#include "app/uebersetzung.h"
#include "datei/streuwert.h"
#include "hauptteile.h"
#include "sitzung/ldkliste.h"
#include "sitzung/logende.h"
#include "sitzung/logsitzung.h"
#include "ui/boxbreite.h"
#include "ui/desktopeintrag.h"
#include "ui/haupt.h"
#include "xeingabe.h"

#include <QtGui/qguiapplication_platform.h>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStyleFactory>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using Uhr = std::chrono::steady_clock;

std::string ausgabe;

template <class Schritt>
void miss(const char* name, Schritt&& schritt) {
    const auto von = Uhr::now();
    schritt();
    const double dauer = std::chrono::duration<double, std::milli>(Uhr::now() - von).count();
    char text[64];
    std::snprintf(text, sizeof text, "%s_ms=%.3f ", name, dauer);
    ausgabe += text;
}

void* xcbverbindung() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Until the widget has painted and the X server holds the picture.
class Bildwarter : public QObject {
  public:
    explicit Bildwarter(QWidget* flaeche) { flaeche->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint) schleife_.quit();
        return false;
    }
    void warte() {
        schleife_.exec();
        QCoreApplication::processEvents();
        rundreise(xcbverbindung());
    }

  private:
    QEventLoop schleife_;
};

}  // namespace

int main(int argc, char* argv[]) {
    ohneskalierung();
    deutscheformate();
    const QString log = dateinamen::logdatei();
    std::unique_ptr<QApplication> app;
    miss("qt", [&] {
        app = std::make_unique<QApplication>(argc, argv);
        meldeandesktop();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        deutscheqttexte();
        boxenmittitelbreite();
    });
    // Without a journal of its own: the journal's steps are timed apart.
    auto sitzung = std::make_unique<Logsitzung>();
    std::unique_ptr<TForm1> form;
    miss("fenster", [&] { form = std::make_unique<TForm1>(*sitzung); });
    Kreisliste ldk;
    miss("ldkliste", [&] {
        if (QFileInfo::exists(dateinamen::ldkliste())) ldk = ladeldkliste(dateinamen::ldkliste());
    });
    QsoListe qsos;
    Logstand stand = Logstand::keinedatei();
    miss("lesen", [&] {
        if (QFileInfo::exists(log)) stand = ladeqsos(qsos, log);
    });
    // Part of the reading, which hashes the bytes it read for the journal.
    QFile datei(log);
    const QByteArray bytes = datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    volatile quint64 wert = 0;
    miss("davonstreuwert", [&] { wert = streuwert(bytes); });
    Journal journal(dateinamen::journal(), log);
    miss("journal", [&] { journal.beginne(qsos, stand); });
    miss("uebernahme", [&] { sitzung->beginne(ldk, std::move(qsos), stand); });
    miss("seitendateien", [&] { seitenhinweis(log, seitendateien(log, {QDir::homePath()})); });
    miss("listung", [&] { form->aktualisieren(QString()); });
    Bildwarter bild(Hauptteile(*form).grid->viewport());
    miss("erstesbild", [&] {
        form->show();
        bild.warte();
    });
    miss("verbergen", [&] {
        form->hide();
        rundreise(xcbverbindung());
    });
    Logende ende;
    miss("neuschreiben",
         [&] { ende = beendelog(sitzung->qsos(), stand, log, rettungsordner(), journal.datei()); });
    miss("journalweg", [&] { journal.beende(); });
    miss("abbau", [&] {
        form.reset();
        sitzung.reset();
        app.reset();
    });
    std::printf("%sverbleib=%d\n", ausgabe.c_str(), static_cast<int>(ende.verbleib));
    return ende.verbleib == Verbleib::logdatei ? 0 : 1;
}
