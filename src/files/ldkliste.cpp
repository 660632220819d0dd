#include "files/ldkliste.h"

#include "text/codepage.h"
#include "log/fehler.h"

#include <QFile>
#include <QStringDecoder>
#include <cerrno>
#include <cstdio>
#include <memory>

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

// The last errno of the C library, never 0, so that a failure is never
// mistaken for success further up.
int systemcode() {
    return errno != 0 ? errno : EIO;
}

struct Schliesser {
    void operator()(std::FILE* datei) const { std::fclose(datei); }
};
using Datei = std::unique_ptr<std::FILE, Schliesser>;

// Qt's file classes do not give the system's error code, so the file is read
// through the C library; errno is taken right after the call that failed.
Datei oeffne(const QString& name) {
    errno = 0;
#ifdef Q_OS_WIN
    Datei datei(_wfopen(reinterpret_cast<const wchar_t*>(name.utf16()), L"rb"));
#else
    Datei datei(std::fopen(QFile::encodeName(name).constData(), "rb"));
#endif
    if (!datei) throw EAFehler::ausSystemcode(systemcode(), name);
    return datei;
}

QByteArray liesdatei(const QString& name) {
    const Datei datei = oeffne(name);
    QByteArray inhalt;
    char puffer[65536];
    for (;;) {
        errno = 0;
        const size_t gelesen = std::fread(puffer, 1, sizeof puffer, datei.get());
        // A directory opens on some systems and fails only here.
        if (std::ferror(datei.get())) throw EAFehler::ausSystemcode(systemcode(), name);
        inhalt.append(puffer, static_cast<qsizetype>(gelesen));
        if (gelesen < sizeof puffer) return inhalt;
    }
}

}  // namespace

QStringList ldkzeilen(QByteArrayView bytes) {
    const QString text = dekodiert(bytes);
    QStringList zeilen;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') continue;
        zeilen.append(text.mid(anfang, i - anfang));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
        anfang = i + 1;
    }
    // A break after the last line adds no empty line.
    if (anfang < text.size()) zeilen.append(text.mid(anfang));
    return zeilen;
}

QStringList ladeldkliste(const QString& datei) {
    return ldkzeilen(liesdatei(datei));
}
