/*
 * Each run builds the table anew from the session that Fensterlauf has loaded, so no run reuses
 * another's work. The printed time is the median of all runs, and the sum text comes from the last
 * run.
 */
#include "fensterlauf.h"
#include "log/standtexte.h"
#include "messung.h"
#include "sitzung/logsitzung.h"
#include "text/auswahllisten.h"
#include "ui/haupt.h"
#include "ui/standfenster.h"

#include <QApplication>
#include <QLabel>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

// The award table over a loaded log: "rechnen" builds it in the core alone,
// "fenster" opens the award window until its table is painted.
int messestand(int argc, char** argv) {
    // Exactly four arguments must follow the program name: "stand", the kind, the file and the
    // number of runs.
    if (argc != 5) return 2;
    const QString art = QString::fromLocal8Bit(argv[2]);
    // atoi gives 0 for a count that is not a number, so at least one run is always made.
    const int wiederholungen = std::max(1, std::atoi(argv[4]));
    Fensterlauf lauf(argc, argv, QString::fromLocal8Bit(argv[3]), 500);
    const Logsitzung& sitzung = lauf.sitzung;

    std::vector<double> zeiten;
    QString summe;
    for (int i = 0; i < wiederholungen; ++i) {
        const auto start = Uhrzeit::now();
        if (art == u"fenster") {
            // The window is built and shown inside the timed span, and the forced repaint makes
            // the table paint before the clock stops.
            Tstandfenster fenster(sitzung, &lauf.form);
            fenster.show();
            fenster.tabelle->viewport()->repaint();
            zeiten.push_back(ms(start, Uhrzeit::now()));
            summe = fenster.lsumme->text().section(u'\n', 0, 0);
        } else {
            Stand stand(sitzung.ldkliste(), baender(), modes());
            stand.nimm(sitzung.qsos());
            zeiten.push_back(ms(start, Uhrzeit::now()));
            summe = summentext(stand);
        }
    }
    std::printf("stand_ms=%.3f qsos=%d kreise=%lld summe=\"%s\"\n", median(zeiten), sitzung.count(),
                static_cast<long long>(sitzung.ldkliste().zeilen()), summe.toUtf8().constData());
    return 0;
}
