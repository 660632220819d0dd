// kwstandliste zeilen N | einezeile MB  [QSOS [SAVES (at most 6)]]
//
// The award window with a huge district list: a list of N lines, or of one
// line whose name takes MB megabytes. The list is written to a file and
// read as at start; a log of QSOS QSOs over the list's districts is in the
// main window. Measured: the read, F2 until the award table is painted,
// and a save in the main window until the open award table is painted again,
// set against the same save with no award window, and, with more than one
// district, the award window's own part of a save (fenster_ms). Prints
// name=value pairs.

#include "app/skalierung.h"
#include "hauptteile.h"
#include "messung.h"
#include "sitzung/ldkliste.h"
#include "sitzung/logsitzung.h"
#include "text/auswahllisten.h"
#include "ui/haupt.h"
#include "ui/standfenster.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStyleFactory>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Peak resident memory of the process so far.
double spitzemb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith("VmHWM:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

QByteArray listendatei(bool einezeile, qint64 n) {
    if (einezeile) return "L0;" + QByteArray(n * 1000 * 1000, 'x') + "\r\n";
    QByteArray d;
    d.reserve(n * 24);
    for (qint64 i = 0; i < n; ++i)
        d += "L" + QByteArray::number(i) + ";Kreis Nummer " + QByteArray::number(i) + "\r\n";
    return d;
}

// The k-th QSO of the log, in one of the first modes, or the k-th save, in
// the last mode: each save is a district-band-mode entry no QSO has yet, so
// that the check lets it through.
Felder eintrag(const Kreisliste& liste, int k, bool save) {
    const QStringList b = baender().mid(1);
    const QStringList m = modes().mid(1);
    const QString mode = save ? m.last() : m.at(k % (m.size() - 1));
    const int kreis = liste.anzahl() > 1 ? int((qint64(k) * 7919 + 17) % liste.anzahl()) : 0;
    return {QStringLiteral("DL%1ABC").arg(k % 10),
            liste.code(kreis).toString(),
            QStringLiteral("Ort"),
            QStringLiteral("05.02.2023"),
            QStringLiteral("14:00"),
            b.at(k % b.size()),
            mode};
}

// Counts the paintings of a widget.
class Bilder : public QObject {
  public:
    explicit Bilder(QWidget* flaeche) { flaeche->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint) ++anzahl;
        return false;
    }
    int anzahl = 0;
};

Tstandfenster* standfenster(const TForm1& form) {
    return form.findChild<Tstandfenster*>(QStringLiteral("standfenster"));
}

void tippe(const Hauptteile& t, const Felder& f) {
    t.ecall->setText(f.call);
    t.eldk->setText(f.ldk);
    t.estandort->setText(f.standort);
    t.edatum->setText(f.datum);
    t.ezeit->setText(f.zeit);
    t.eband->setCurrentIndex(t.eband->findText(f.band));
    t.emode->setCurrentIndex(t.emode->findText(f.mode));
}

double speichere(TForm1& form, const Hauptteile& t, const Felder& f) {
    const auto start = Uhrzeit::now();
    tippe(t, f);
    form.btnb1Click();
    if (Tstandfenster* s = standfenster(form)) s->tabelle->viewport()->repaint();
    return ms(start, Uhrzeit::now());
}

// The award window's own part of a save, as the user sees it: from the
// change signal, before the window hears it, until the window has taken it,
// and then the steps it queued and the painting of what changed; the main
// window's part is left out.
struct Fensteranteil {
    Uhrzeit::time_point vor;
    Uhrzeit::time_point nach;

    double miss(TForm1& form, const Hauptteile& t, const Felder& f) {
        tippe(t, f);
        form.btnb1Click();
        const auto danach = Uhrzeit::now();
        QCoreApplication::sendPostedEvents(standfenster(form));
        return ms(vor, nach) + ms(danach, Uhrzeit::now());
    }
};

}  // namespace

int main(int argc, char** argv) {
    const bool einezeile = argc >= 3 && std::strcmp(argv[1], "einezeile") == 0;
    if (argc < 3 || (!einezeile && std::strcmp(argv[1], "zeilen") != 0)) {
        std::fprintf(stderr, "Aufruf: kwstandliste zeilen N | einezeile MB [QSOS [SAVES]]\n");
        return 2;
    }
    const qint64 n = std::atoll(argv[2]);
    const int qsos = argc >= 4 ? std::atoi(argv[3]) : 10000;
    // Twice the saves on one district must stay within the bands.
    const int saves = std::clamp(argc >= 5 ? std::atoi(argv[4]) : 5, 1, 6);
    ohneskalierung();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("LDKLISTE.CSV"));
    {
        QFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly) || datei.write(listendatei(einezeile, n)) < 0)
            return 1;
    }
    auto start = Uhrzeit::now();
    Kreisliste liste = ladeldkliste(pfad);
    const double laden = ms(start, Uhrzeit::now());
    QsoListe log;
    for (int k = 0; k < qsos; ++k) log.append(eintrag(liste, k, false));
    Logsitzung sitzung;
    sitzung.beginne(std::move(liste), std::move(log), Logstand::keinedatei());
    const Kreisliste& kreise = sitzung.ldkliste();
    TForm1 form(sitzung);
    const Hauptteile t(form);
    form.aktualisieren(QString());
    form.show();

    std::vector<double> ohne;
    for (int k = 0; k < saves; ++k) ohne.push_back(speichere(form, t, eintrag(kreise, k, true)));

    Fensteranteil anteil;
    QObject::connect(&sitzung, &Logbuch::veraendert, &app, [&] { anteil.vor = Uhrzeit::now(); });
    // Until the table is painted on the screen, as the user sees it.
    start = Uhrzeit::now();
    form.zeigestand();
    QObject::connect(&sitzung, &Logbuch::veraendert, &app, [&] { anteil.nach = Uhrzeit::now(); });
    const Bilder bilder(standfenster(form)->tabelle->viewport());
    while (bilder.anzahl == 0) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double oeffnen = ms(start, Uhrzeit::now());

    std::vector<double> mit;
    for (int k = saves; k < 2 * saves; ++k)
        mit.push_back(speichere(form, t, eintrag(kreise, k, true)));
    // One district takes only as many saves as there are bands.
    std::vector<double> fenster;
    for (int k = 2 * saves; k < 3 * saves && kreise.anzahl() > 1; ++k)
        fenster.push_back(anteil.miss(form, t, eintrag(kreise, k, true)));

    std::printf(
        "liste=%s n=%lld kreise=%d qsos=%d laden_ms=%.1f oeffnen_ms=%.1f "
        "speichern_mit_ms=%.2f speichern_ohne_ms=%.2f folgen_ms=%.2f fenster_ms=%.2f "
        "spitze_mb=%.0f "
        "summe=\"%s\"\n",
        einezeile ? "einezeile" : "zeilen", static_cast<long long>(n), kreise.anzahl(),
        sitzung.count(), laden, oeffnen, median(mit), median(ohne), median(mit) - median(ohne),
        fenster.empty() ? -1.0 : median(fenster), spitzemb(),
        standfenster(form)->lsumme->text().section(u'\n', 0, 0).toUtf8().constData());
    return 0;
}
