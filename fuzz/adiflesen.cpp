// The log reader on any bytes. Whatever it makes of them must survive the
// file: written, read again and written again, it gives the same bytes;
// and a file the reader takes for its own form is exactly what the writer
// makes of the QSOs read from it.

#include "befund.h"
#include "files/adifdatei.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(daten),
                               static_cast<qsizetype>(groesse));
    QsoListe erste;
    const Logstand eingabe = ladeqsos(erste, bytes);
    const QByteArray eins = geschrieben(erste);
    if (eingabe.eigeneform) pruefe(eins == bytes, "eigene Form, doch anders geschrieben", eins);

    QsoListe zweite;
    const Logstand wieder = ladeqsos(zweite, eins);
    const QByteArray zwei = geschrieben(zweite);
    pruefe(zwei == eins, "zweimal geschrieben nicht gleich", eins + "\n----\n" + zwei);
    pruefe(wieder.eigeneform, "Geschriebenes nicht als eigene Form erkannt", eins);
    return 0;
}
