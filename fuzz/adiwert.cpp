// adiwert on any text, under each of the seven names and under one name
// taken from the input. A value is trimmed and never holds a line end; and
// on a single line that ends no record, the reader takes for each field
// the value that adiwert finds there.

#include "adif/adifdatei.h"
#include "adif/adifwerte.h"
#include "befund.h"

#include <QStringList>
#include <array>
#include <cstddef>
#include <cstdint>

namespace {

const std::array<QString, adif::felder> namen = {
    QStringLiteral("call"),     QStringLiteral("ldk"),     QStringLiteral("qth"),
    QStringLiteral("qso_date"), QStringLiteral("time_on"), QStringLiteral("band"),
    QStringLiteral("mode")};

void pruefegestalt(const QString& wert, const QString& text) {
    if (wert.isEmpty()) return;
    pruefe(wert.front().unicode() > 32 && wert.back().unicode() > 32, "Wert nicht getrimmt",
           zeige(wert));
    pruefe(!wert.contains(u'\r') && !wert.contains(u'\n'), "Zeilenende im Wert", zeige(wert));
    pruefe(wert.size() <= text.size(), "Wert länger als der Text", zeige(wert));
}

// The reader's fields of a QSO in the order of the written record.
std::array<QString, adif::felder> felder(const TQSO& q) {
    return {q.call, q.ldk, q.standort, q.datum, q.zeit, q.band, q.mode};
}

// A line the reader takes as one record of its own: one line, without LF
// or CR, holding a "<", with nothing that could end a record or a header.
bool einzelsatz(const QString& text) {
    return text.contains(u'<') && !text.contains(u'\n') && !text.contains(u'\r') &&
           !text.contains(QStringLiteral("eor"), Qt::CaseInsensitive) &&
           !text.contains(QStringLiteral("eoh"), Qt::CaseInsensitive);
}

void vergleichemitleser(const QString& text) {
    QsoListe qsos;
    // With the byte-order mark the reader takes the bytes as UTF-8, which is
    // what the text came from.
    ladeqsos(qsos, QByteArray("\xEF\xBB\xBF") + text.toUtf8());
    pruefe(qsos.count() == 1, "kein QSO aus der Zeile", zeige(text));
    const auto gelesen = felder(qsos.read(0));
    for (int f = 0; f < adif::felder; ++f) {
        const auto i = static_cast<size_t>(f);
        const QString erwartet = adif::gelesen(f, adiwert(text, namen[i]));
        pruefe(gelesen[i] == erwartet, "Leser und adiwert uneins",
               zeige(namen[i] + u'|' + gelesen[i] + u'|' + erwartet));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse == 0) return 0;
    // The first byte: how long the input's own name is (up to 15).
    const auto namelaenge = static_cast<qsizetype>(qMin<std::size_t>(daten[0] % 16, groesse - 1));
    const QByteArrayView rest(reinterpret_cast<const char*>(daten) + 1,
                              static_cast<qsizetype>(groesse) - 1);
    const QString eigenername = QString::fromUtf8(rest.first(namelaenge));
    // UTF-8 turns every invalid sequence into one character; the text thus
    // reaches characters far outside the code page too.
    const QString text = QString::fromUtf8(rest.sliced(namelaenge));

    for (const QString& name : namen) pruefegestalt(adiwert(text, name), text);
    pruefegestalt(adiwert(text, eigenername), text);
    if (einzelsatz(text)) vergleichemitleser(text);
    return 0;
}
