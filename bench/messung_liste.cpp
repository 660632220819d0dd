// The log list's own actions on a big log: an append at the end, a change
// and a removal in the middle, each timed alone many times (the slowest
// one counts, since a single slow action is what the user waits for), and
// what the list costs in memory per QSO.

#include "adif/adifdatei.h"
#include "messung.h"

#include <QFile>
#include <cstdio>

namespace {

// Resident memory of this process in kB, from the kernel's status file.
long rsskb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith("VmRSS:")) return zeile.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

Felder neues(int i) {
    return {QStringLiteral("DL%1NEU").arg(i),
            "K01",
            "Bad Homburg",
            "01.02.2023",
            "12:34",
            "20 m",
            "SSB"};
}

}  // namespace

int messeliste(const QStringList& argumente) {
    const int mal = argumente.value(2, QStringLiteral("50")).toInt();
    const long vorher = rsskb();
    QsoListe qsos;
    ladeqsos(qsos, argumente.at(1));
    const long nachher = rsskb();
    const int n = qsos.count();
    // Only the list is left: the read buffer was given back.
    std::printf("qsos=%d liste_bytes_je_qso=%.1f\n", n,
                double(nachher - vorher) * 1024.0 / std::max(n, 1));
    const Zeiten anhaengen = miss(mal, [&](int i) { qsos.append(neues(i)); });
    const Zeiten aendern = miss(mal, [&](int i) { qsos.overwrite(qsos.count() / 2, neues(i)); });
    const Zeiten loeschen = miss(mal, [&](int) { qsos.remove(qsos.count() / 2); });
    std::printf(
        "anhaengen_ms=%.4f anhaengen_max_ms=%.4f aendern_ms=%.4f aendern_max_ms=%.4f"
        " loeschen_ms=%.4f loeschen_max_ms=%.4f\n",
        anhaengen.median, anhaengen.hoechstens, aendern.median, aendern.hoechstens, loeschen.median,
        loeschen.hoechstens);
    return 0;
}
