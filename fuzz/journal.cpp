// liesjournal on any bytes. What it takes for good is exactly what the
// writer writes for it, line by line, up to the length it reports; and a
// replay of it onto any list never goes outside that list.

#include "files/journal.h"
#include "befund.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(daten),
                               static_cast<qsizetype>(groesse));
    const Journalinhalt inhalt = liesjournal(bytes);
    pruefe(inhalt.gutelaenge >= 0 && inhalt.gutelaenge <= bytes.size(), "Länge außerhalb");
    if (inhalt.kopfzustand != Journalinhalt::Kopf::gut) {
        pruefe(inhalt.eintraege.empty(), "Einträge ohne Kopf");
        return 0;
    }
    QByteArray wieder = kopfzeile(inhalt.kopf);
    int nummer = 0;
    for (const Journaleintrag& e : inhalt.eintraege) wieder += eintragzeile(++nummer, e);
    pruefe(wieder == bytes.first(inhalt.gutelaenge), "anders als geschrieben",
           bytes.first(inhalt.gutelaenge).toByteArray());
    pruefe(inhalt.abgerissen == (bytes.sliced(inhalt.gutelaenge).indexOf('\n') < 0 &&
                                 inhalt.gutelaenge < bytes.size() && inhalt.beschaedigtbei == 0),
           "abgerissen falsch");
    // The range error of the list would end the run.
    QsoListe qsos;
    qsos.append("DL1AB", "K01", "Ort", "01.02.2023", "12:34", "20 m", "SSB");
    const int n = wendean(qsos, inhalt.eintraege);
    pruefe(n >= 0 && n <= int(inhalt.eintraege.size()), "mehr angewandt als da");
    return 0;
}
