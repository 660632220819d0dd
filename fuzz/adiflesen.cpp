// The log reader on any bytes. Whatever it makes of them must survive the
// file: written, read again and written again, it gives the same bytes;
// and a file the reader takes for its own form is exactly what the writer
// makes of the QSOs read from it. The reader's fast way and its general way
// make the same of every input, whole or broken off.

#include "adif/adifdatei.h"
#include "befund.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

namespace {

QByteArray geschrieben(const QsoListe& qsos) {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    schreibeqsos(qsos, puffer, QStringLiteral("LDK.ADI"));
    return puffer.data();
}

bool gleich(const QsoListe& a, const QsoListe& b) {
    if (a.count() != b.count()) return false;
    for (int i = 0; i < a.count(); ++i)
        if (!(a.read(i) == b.read(i))) return false;
    return true;
}

// Both ways give what the reference gives, and so does the fast way in
// blocks of a size that the input's length picks, so that the blocks end
// at other places from one input to the next.
void wiebezug(QByteArrayView bytes, bool vollstaendig, const QByteArray& eingabe) {
    QsoListe bezug;
    const Logstand b = ladeqsos(bezug, bytes, vollstaendig, Leseweg::ohneabkuerzung);
    const auto vergleiche = [&](const QsoListe& qsos, const Logstand& a, const char* was) {
        pruefe(gleich(qsos, bezug) && a.eigeneform == b.eigeneform, was, eingabe);
    };
    for (const Leseweg weg : {Leseweg::schnell, Leseweg::allgemein}) {
        QsoListe qsos;
        vergleiche(qsos, ladeqsos(qsos, bytes, vollstaendig, weg),
                   vollstaendig ? "anders als der Bezug" : "abgebrochen: anders als der Bezug");
    }
    QsoListe inbloecken;
    vergleiche(inbloecken, ladeqsos(inbloecken, bytes, vollstaendig, 1 + eingabe.size() % 97),
               vollstaendig ? "in Blöcken anders als der Bezug"
                            : "abgebrochen, in Blöcken anders als der Bezug");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(daten),
                               static_cast<qsizetype>(groesse));
    wiebezug(bytes, true, bytes.toByteArray());
    wiebezug(bytes.first(bytes.size() / 2), false, bytes.toByteArray());
    QsoListe erste;
    const Logstand eingabe = ladeqsos(erste, bytes, true, Leseweg::schnell);
    const QByteArray eins = geschrieben(erste);
    if (eingabe.eigeneform) pruefe(eins == bytes, "eigene Form, doch anders geschrieben", eins);

    QsoListe zweite;
    const Logstand wieder = ladeqsos(zweite, eins);
    const QByteArray zwei = geschrieben(zweite);
    pruefe(zwei == eins, "zweimal geschrieben nicht gleich", eins + "\n----\n" + zwei);
    pruefe(wieder.eigeneform, "Geschriebenes nicht als eigene Form erkannt", eins);
    return 0;
}
