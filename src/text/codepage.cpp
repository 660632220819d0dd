#include "text/codepage.h"

#include <array>

#ifdef Q_OS_WIN
#include <windows.h>
#include <QStringConverter>
#endif

namespace codepage {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F. The five bytes it
// leaves undefined stand for the C1 controls of the same number, so that no
// byte of a file is ever lost.
constexpr std::array<char16_t, 32> obere_steuerzeichen = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
};

char byte_fuer(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (size_t i = 0; i < obere_steuerzeichen.size(); ++i)
        if (obere_steuerzeichen[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

#ifdef Q_OS_WIN
bool systemist1252() {
    return GetACP() == 1252;
}

// Qt's system encoder lets Windows map a missing character to a look-alike
// ("ł" to "l") and leaves the replacement to the code page. Here every
// character outside the basic plane, and every one the code page lacks,
// becomes one "?".
QByteArray systemkodiert(const QString& nfc) {
    QString einfach = nfc;
    for (qsizetype i = 0; i < einfach.size(); ++i) {
        if (!einfach.at(i).isSurrogate()) continue;
        const bool paar = einfach.at(i).isHighSurrogate() && i + 1 < einfach.size() &&
                          einfach.at(i + 1).isLowSurrogate();
        einfach.replace(i, paar ? 2 : 1, u'?');
    }
    if (einfach.isEmpty()) return {};
    const UINT cp = GetACP();
    // UTF-8 as the system code page lacks no character and takes neither the
    // flag nor a replacement.
    const bool utf8 = cp == CP_UTF8;
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const char* ersatz = utf8 ? nullptr : "?";
    const auto* quelle = reinterpret_cast<const wchar_t*>(einfach.utf16());
    const int laenge = static_cast<int>(einfach.size());
    const int noetig = WideCharToMultiByte(cp, flags, quelle, laenge, nullptr, 0, ersatz, nullptr);
    if (noetig <= 0) return QStringEncoder(QStringConverter::System).encode(einfach);
    QByteArray bytes(noetig, Qt::Uninitialized);
    const int geschrieben = WideCharToMultiByte(cp, flags, quelle, laenge, bytes.data(),
                                                static_cast<int>(bytes.size()), ersatz, nullptr);
    bytes.truncate(geschrieben > 0 ? geschrieben : 0);
    return bytes;
}
#endif

}  // namespace

QChar zeichen(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return QChar(obere_steuerzeichen[byte - 0x80]);
    return QChar(byte);
}

QByteArray zuansi(const QString& text) {
    const QString nfc = text.normalized(QString::NormalizationForm_C);
#ifdef Q_OS_WIN
    if (!systemist1252()) return systemkodiert(nfc);
#endif
    QByteArray bytes;
    bytes.reserve(nfc.size());
    for (qsizetype i = 0; i < nfc.size(); ++i) {
        const QChar c = nfc.at(i);
        // A character outside the basic plane is one character: one "?".
        if (c.isHighSurrogate() && i + 1 < nfc.size() && nfc.at(i + 1).isLowSurrogate()) ++i;
        bytes.append(byte_fuer(c.unicode()));
    }
    return bytes;
}

QString ausansi(QByteArrayView bytes) {
#ifdef Q_OS_WIN
    if (!systemist1252()) return QStringDecoder(QStringConverter::System).decode(bytes);
#endif
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* ziel = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        ziel[i] = zeichen(static_cast<unsigned char>(bytes[i]));
    return text;
}

}  // namespace codepage
