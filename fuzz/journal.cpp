// liesjournal on any bytes. What it takes for good, written again, reads
// back the same and whole; the good part ends with a line; and a replay of
// it onto any list never goes outside that list.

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
    // Written again, the records read come back as they were read.
    QByteArray wieder = kopfzeile(inhalt.kopf);
    int nummer = 0;
    for (const Journaleintrag& e : inhalt.eintraege) wieder += eintragzeile(++nummer, e);
    const Journalinhalt nochmal = liesjournal(wieder);
    pruefe(nochmal.kopfzustand == Journalinhalt::Kopf::gut &&
               nochmal.eintraege == inhalt.eintraege && nochmal.gutelaenge == wieder.size() &&
               !nochmal.abgerissen && nochmal.beschaedigtbei == 0,
           "anders als geschrieben", bytes.first(inhalt.gutelaenge).toByteArray());
    pruefe(inhalt.gutelaenge > 0 && bytes[inhalt.gutelaenge - 1] == '\n',
           "gute Länge endet nicht mit einer Zeile");
    pruefe(inhalt.abgerissen == (bytes.sliced(inhalt.gutelaenge).indexOf('\n') < 0 &&
                                 inhalt.gutelaenge < bytes.size() && inhalt.beschaedigtbei == 0),
           "abgerissen falsch");
    // The range error of the list would end the run.
    QsoListe qsos;
    qsos.append({"DL1AB", "K01", "Ort", "01.02.2023", "12:34", "20 m", "SSB"});
    const int n = wendean(qsos, inhalt.eintraege);
    pruefe(n >= 0 && n <= int(inhalt.eintraege.size()), "mehr angewandt als da");
    return 0;
}
