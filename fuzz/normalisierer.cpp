// The three normalisers on any text. datumkomplett leaves the 8-bit copy
// as typed or makes a date of ten characters with points at 3 and 6 alone;
// zeitkomplett leaves it or makes hh:mm with no other ":" or "."; neither
// completes its own result again. wortanfaenge changes nothing but a
// letter a to z at the start of a word, into A to Z, and refuses more than
// 256 characters with the range error. None throws anything else.

#include "check/normalisierer.h"
#include "befund.h"
#include "check/uhr.h"
#include "log/fehler.h"
#include "text/codepage.h"

#include <cstddef>
#include <cstdint>
#include <exception>

namespace {

QString alsgetippt(const QString& feldtext) {
    return codepage::ausansi(codepage::zuansi(feldtext).left(255));
}

bool istdatum(const QString& t) {
    return t.size() == 10 && t.at(2) == u'.' && t.at(5) == u'.' && t.count(u'.') == 2;
}

bool istzeit(const QString& t) {
    return t.size() == 5 && t.at(2) == u':' && t.count(u':') == 1 && !t.contains(u'.');
}

void pruefedatum(const QString& feldtext) {
    const QString r = datumkomplett(feldtext);
    pruefe(r == alsgetippt(feldtext) || istdatum(r), "Datum weder getippt noch vollständig",
           zeige(feldtext + u'|' + r));
    pruefe(datumkomplett(r) == r, "Datum ein zweites Mal vervollständigt", zeige(r));
}

void pruefezeit(const QString& feldtext) {
    const QString r = zeitkomplett(feldtext);
    pruefe(r == alsgetippt(feldtext) || istzeit(r), "Zeit weder getippt noch vollständig",
           zeige(feldtext + u'|' + r));
    pruefe(zeitkomplett(r) == r, "Zeit ein zweites Mal vervollständigt", zeige(r));
}

bool istklein(char c) {
    return c >= 'a' && c <= 'z';
}

bool wortbeginn(const QByteArray& t, qsizetype i) {
    return i == 0 || t[i - 1] == ' ' || t[i - 1] == '-' || t[i - 1] == '.';
}

void pruefeanfaenge(const QByteArray& text) {
    QByteArray r;
    try {
        r = wortanfaenge(text);
    } catch (const Bereichsfehler&) {
        pruefe(text.size() > 256, "Bereichsfehler bei höchstens 256 Zeichen", text);
        return;
    }
    pruefe(text.size() <= 256, "mehr als 256 Zeichen angenommen", text);
    pruefe(r.size() == text.size(), "Länge geändert", text + '|' + r);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool heben = istklein(text[i]) && wortbeginn(text, i);
        const char soll = heben ? static_cast<char>(text[i] - 32) : text[i];
        pruefe(r[i] == soll, "falscher Wortanfang", text + '|' + r);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A fixed today, so that a found input shows the same again.
    uhr::setzeheute(QDate(2023, 6, 15));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(daten),
                               static_cast<qsizetype>(groesse));
    // As UTF-8 the bytes give the field any character, beyond the code page
    // too; as code page bytes they give the 8-bit text itself.
    const QString feldtext = QString::fromUtf8(bytes);
    try {
        pruefedatum(feldtext);
        pruefezeit(feldtext);
        pruefedatum(codepage::ausansi(bytes));
        pruefezeit(codepage::ausansi(bytes));
        pruefeanfaenge(bytes.toByteArray());
        pruefeanfaenge(codepage::zuansi(feldtext));
    } catch (const std::exception& e) {
        verletzt("unerwarteter Fehler", e.what());
    }
    return 0;
}
