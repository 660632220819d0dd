// The district list from any bytes, behind each byte-order mark and behind
// none. The lines hold no line end, and joined by LF they give back the
// decoded text with each line end as one LF and a final one dropped; the
// code of every line is found.

#include "sitzung/ldkliste.h"
#include "befund.h"
#include "check/ldkbekannt.h"
#include "text/codepage.h"

#include <QStringDecoder>
#include <array>
#include <cstddef>
#include <cstdint>

namespace {

struct Marke {
    QByteArrayView bytes;
    QStringConverter::Encoding kodierung;
};

// The first byte of the input picks the mark; its index 0 is no mark.
const std::array<Marke, 4> marken = {
    Marke{"", QStringConverter::System}, Marke{"\xEF\xBB\xBF", QStringConverter::Utf8},
    Marke{"\xFF\xFE", QStringConverter::Utf16LE}, Marke{"\xFE\xFF", QStringConverter::Utf16BE}};

// Without a mark of its own, the rest may begin with one.
QString dekodiert(QByteArrayView datei) {
    for (size_t m = 1; m < marken.size(); ++m)
        if (datei.startsWith(marken[m].bytes))
            return QStringDecoder(marken[m].kodierung).decode(datei.sliced(marken[m].bytes.size()));
    return codepage::ausansi(datei);
}

// CR LF, CR and LF each become one LF; a final one goes.
QString einheitlich(const QString& text) {
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    if (s.endsWith(u'\n')) s.chop(1);
    return s;
}

// Each line's code is known, and its district is the first line with it.
void pruefecodes(const QStringList& zeilen, const Kreisliste& liste) {
    pruefe(liste.zeilen() == zeilen.size(), "Zeilen verloren", zeige(zeilen.join(u'\n')));
    int kreise = 0;
    for (const QString& zeile : zeilen) {
        const qsizetype semikolon = zeile.indexOf(u';');
        const QString code = zeile.left(qMax<qsizetype>(semikolon, 0));
        pruefe(ldkbekannt(liste, code), "Code einer Zeile nicht gefunden", zeige(code));
        if (code.isEmpty() || liste.nummer(code) != kreise) continue;
        const QStringView name = QStringView(zeile).sliced(semikolon + 1);
        pruefe(name.startsWith(liste.name(kreise)), "Name nicht der Zeile", zeige(zeile));
        ++kreise;
    }
    pruefe(kreise == liste.anzahl(), "Kreise ohne Zeile", zeige(zeilen.join(u'\n')));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse == 0) return 0;
    const size_t marke = daten[0] % marken.size();
    const QByteArrayView rest(reinterpret_cast<const char*>(daten) + 1,
                              static_cast<qsizetype>(groesse) - 1);
    const QByteArray datei = marken[marke].bytes.toByteArray() + rest.toByteArray();
    const QStringList zeilen = ldkzeilen(datei);

    for (const QString& zeile : zeilen)
        pruefe(!zeile.contains(u'\r') && !zeile.contains(u'\n'), "Zeilenende in einer Zeile",
               zeige(zeile));
    const QString text = dekodiert(datei);
    pruefe(zeilen.join(u'\n') == einheitlich(text), "Zeilen geben den Text nicht wieder",
           zeige(text));
    pruefe(zeilen.isEmpty() == text.isEmpty(), "Zeilen ohne Text oder Text ohne Zeilen",
           zeige(text));
    pruefecodes(zeilen, ldkliste(datei));
    return 0;
}
