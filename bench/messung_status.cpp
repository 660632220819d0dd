// The award status while typing, on a big log: each key press in "LDK" or
// choice of a band or mode asks for the status of the text typed so far.
// Timed alone per key press, in the core and in the window; the index it
// reads is built once after the reading and then only told of each change,
// which is timed too.

#include "adif/adifdatei.h"
#include "check/kreisstatus.h"
#include "fensterlauf.h"
#include "hauptteile.h"
#include "log/kreisindex.h"
#include "log/kreisliste.h"
#include "messung.h"
#include "sitzung/logsitzung.h"
#include "text/auswahllisten.h"
#include "ui/haupt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <cstdio>
#include <cstdlib>

namespace {

struct Taste {
    QString ldk;
    QString band;
    QString mode;
};

// Every code of the list typed key by key, and one that is in no list,
// while band and mode go through the form's items, "-" included.
std::vector<Taste> tasten(const Kreisliste& liste) {
    std::vector<Taste> t;
    QStringList codes;
    for (int n = 0; n < liste.anzahl(); ++n) codes.append(liste.code(n).toString());
    codes.append(QStringLiteral("XX99"));
    for (qsizetype c = 0; c < codes.size(); ++c) {
        const QString& band = baender().at(c % baender().size());
        const QString& mode = modes().at(c / baender().size() % modes().size());
        for (qsizetype n = 1; n <= codes[c].size(); ++n)
            t.push_back({codes[c].left(n), band, mode});
    }
    return t;
}

Felder neues(int i, const QString& ldk) {
    return {
        QStringLiteral("DL%1NEU").arg(i), ldk, "Bad Homburg", "01.02.2023", "12:34", "20 m", "SSB"};
}

}  // namespace

int messestatus(const QStringList& argumente) {
    const int mal = argumente.value(2, QStringLiteral("20")).toInt();
    QsoListe qsos;
    ladeqsos(qsos, argumente.at(1));
    const Kreisliste liste(kreisliste(qsos, 400));
    Kreisindex index(qsos);
    const auto von = Uhrzeit::now();
    index.baue();
    const double baue = ms(von, Uhrzeit::now());

    const std::vector<Taste> folge = tasten(liste);
    int gearbeitet = 0;
    const Zeiten taste = miss(mal * int(folge.size()), [&](int i) {
        const Taste& t = folge[size_t(i) % folge.size()];
        const Kreisstatus s = kreisstatus(t.ldk, t.band, t.mode, liste, index);
        gearbeitet += s.art == Statusart::wiederholung;
    });
    // Each change as the list tells it; a removal that takes the first QSO
    // of a pair makes the index look for the next one.
    const QString code = liste.code(0).toString();
    const Zeiten neu = miss(mal, [&](int i) {
        qsos.append(neues(i, code));
        index.aendere({Aenderung::neu, qsos.count() - 1, qsos.read(qsos.count() - 1), {}});
    });
    const Zeiten loeschen = miss(mal, [&](int) {
        const int stelle = index.paare(code).front().erster;
        const TQSO weg = qsos.read(stelle);
        qsos.remove(stelle);
        index.aendere({Aenderung::geloescht, stelle, weg, {}});
    });
    std::printf(
        "qsos=%d tasten=%d wiederholungen=%d baue_ms=%.3f status_ms=%.5f status_p99_ms=%.5f"
        " status_max_ms=%.5f neu_max_ms=%.5f loeschen_ms=%.4f loeschen_max_ms=%.4f\n",
        qsos.count(), int(folge.size()) * mal, gearbeitet, baue, taste.median, taste.p99,
        taste.hoechstens, neu.hoechstens, loeschen.median, loeschen.hoechstens);
    return 0;
}

// The same keys sent to the window's "LDK" field, offscreen: from the key
// event until the status panel has painted its new text. Band and mode are
// chosen, untimed, before each code's first key.
int messestatusfenster(int argc, char** argv) {
    if (argc < 3) return 2;
    const int mal = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    Fensterlauf lauf(argc, argv, QString::fromLocal8Bit(argv[2]), 400);
    const Logsitzung& sitzung = lauf.sitzung;
    TForm1& form = lauf.form;
    form.show();
    QCoreApplication::processEvents();
    const Hauptteile teile(form);
    auto* status = Hauptteile::teil<QLabel>(form, "lstatus");
    if (!status) return 1;

    const std::vector<Taste> folge = tasten(sitzung.ldkliste());
    std::vector<double> zeiten;
    for (int runde = 0; runde < mal; ++runde) {
        for (const Taste& taste : folge) {
            if (taste.ldk.size() == 1) {
                teile.eldk->clear();
                teile.eband->setCurrentText(taste.band);
                teile.emode->setCurrentText(taste.mode);
            }
            const QChar zeichen = taste.ldk.back();
            QKeyEvent druck(QEvent::KeyPress, zeichen.toUpper().unicode(), Qt::NoModifier,
                            QString(zeichen));
            QKeyEvent los(QEvent::KeyRelease, zeichen.toUpper().unicode(), Qt::NoModifier,
                          QString(zeichen));
            const auto von = Uhrzeit::now();
            QApplication::sendEvent(teile.eldk, &druck);
            QApplication::sendEvent(teile.eldk, &los);
            status->repaint();
            zeiten.push_back(ms(von, Uhrzeit::now()));
        }
    }
    const Zeiten z = zeitenaus(std::move(zeiten));
    std::printf(
        "qsos=%d tasten=%d fenster_ms=%.4f fenster_p99_ms=%.4f fenster_max_ms=%.4f"
        " letzter=\"%s\"\n",
        sitzung.count(), int(folge.size()) * mal, z.median, z.p99, z.hoechstens,
        status->text().toUtf8().constData());
    return 0;
}
