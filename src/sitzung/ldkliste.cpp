#include "sitzung/ldkliste.h"

#include "datei/ganzlesen.h"
#include "datei/lesedatei.h"
#include "text/codepage.h"

#include <QStringDecoder>

namespace {

// The byte-order mark decides the encoding and is not part of the first line.
QString dekodiert(QByteArrayView bytes) {
    struct Marke {
        QByteArrayView bytes;
        QStringConverter::Encoding kodierung;
    };
    for (const Marke& m : {Marke{"\xEF\xBB\xBF", QStringConverter::Utf8},
                           Marke{"\xFF\xFE", QStringConverter::Utf16LE},
                           Marke{"\xFE\xFF", QStringConverter::Utf16BE}})
        if (bytes.startsWith(m.bytes))
            return QStringDecoder(m.kodierung).decode(bytes.sliced(m.bytes.size()));
    return codepage::ausansi(bytes);
}

// Each line of the text without its line end, to f.
template <class F>
void fuerjedezeile(const QString& text, F&& f) {
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') continue;
        f(QStringView(text).sliced(anfang, i - anfang));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
        anfang = i + 1;
    }
    // A break after the last line adds no empty line.
    if (anfang < text.size()) f(QStringView(text).sliced(anfang));
}

}  // namespace

QStringList ldkzeilen(QByteArrayView bytes) {
    QStringList zeilen;
    fuerjedezeile(dekodiert(bytes), [&](QStringView zeile) { zeilen.append(zeile.toString()); });
    return zeilen;
}

Kreisliste ldkliste(QByteArrayView bytes) {
    Kreisliste liste;
    fuerjedezeile(dekodiert(bytes), [&](QStringView zeile) { liste.nimm(zeile); });
    // On the reading's thread, so that the award window need not sort.
    liste.ordne();
    return liste;
}

Kreisliste ladeldkliste(const QString& datei) {
    return ldkliste(liesdatei(datei, listengrenze).bytes());
}
