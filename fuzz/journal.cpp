// The journal's reader on any bytes. What it takes for good, written again,
// reads back the same and whole; where the good part ends says what
// followed; read a few bytes at a time it reads the same; and a replay of
// it onto any list never goes outside that list.

#include "ablage/journal.h"
#include "ablage/journalinhalt.h"
#include "befund.h"

#include <cstddef>
#include <cstdint>

namespace {

bool gleich(const Journalinhalt& a, const Journalinhalt& b) {
    return a.kopfzustand == b.kopfzustand && a.eintraege == b.eintraege && a.schluss == b.schluss &&
           a.gutelaenge == b.gutelaenge && a.zeilenende == b.zeilenende;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QByteArray bytes(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    // Bounds small enough for the inputs, so that lines and journals beyond
    // them are read too.
    const Journalinhalt inhalt = liesjournal(bytes, 32768, 4096);
    pruefe(inhalt.gutelaenge >= 0 && inhalt.gutelaenge <= bytes.size(), "Länge außerhalb");
    pruefe(gleich(inhalt, liesjournal(bytes, 32768, 4096, 3)), "in Stücken anders gelesen");
    if (inhalt.kopfzustand != Kopfzustand::gut) {
        pruefe(inhalt.eintraege.empty(), "Einträge ohne Kopf");
        return 0;
    }
    // Written again, the records read come back as they were read.
    QByteArray wieder = kopfzeile(inhalt.kopf);
    int nummer = 0;
    for (const Journaleintrag& e : inhalt.eintraege) wieder += eintragzeile(++nummer, e);
    const Journalinhalt nochmal = liesjournal(wieder);
    pruefe(nochmal.kopfzustand == Kopfzustand::gut && nochmal.eintraege == inhalt.eintraege &&
               nochmal.gutelaenge == wieder.size() &&
               nochmal.schluss == Journalleser::Schluss::ende,
           "anders als geschrieben", bytes.first(inhalt.gutelaenge));
    pruefe(inhalt.gutelaenge > 0 && inhalt.zeilenende == (bytes[inhalt.gutelaenge - 1] == '\n'),
           "Zeilenende falsch");
    const QByteArrayView rest = QByteArrayView(bytes).sliced(inhalt.gutelaenge);
    pruefe((inhalt.schluss == Journalleser::Schluss::ende) == rest.isEmpty(),
           "Ende, aber Bytes danach");
    pruefe(inhalt.schluss != Journalleser::Schluss::abgerissen || rest.indexOf('\n') < 0,
           "abgerissen, aber ein Zeilenende danach");
    // The range error of the list would end the run.
    QsoListe qsos;
    qsos.append({"DL1AB", "K01", "Ort", "01.02.2023", "12:34", "20 m", "SSB"});
    for (const Journaleintrag& e : inhalt.eintraege)
        if (!wendean(qsos, e)) break;
    return 0;
}
