/*
 * Raises the initials of place names, with one template serving both 8-bit and Unicode text.
 * Example: "bad homburg v.d.h." becomes "Bad Homburg V.D.H.", while "ölbach" keeps its "ö".
 */
#include "text/anfaenge.h"

namespace {

bool istklein(char c) {
    return c >= 'a' && c <= 'z';
}
bool istklein(QChar c) {
    return c >= u'a' && c <= u'z';
}
char alsgross(char c) {
    return static_cast<char>(c - ('a' - 'A'));
}
QChar alsgross(QChar c) {
    return QChar(c.unicode() - (u'a' - u'A'));
}
bool trenner(char c) {
    return c == ' ' || c == '-' || c == '.';
}
bool trenner(QChar c) {
    return c == u' ' || c == u'-' || c == u'.';
}

template <class Text>
Text setzeanfaenge(Text t) {
    if (t.isEmpty()) return t;
    // The first character has no separator before it, so it is tested apart from the loop.
    if (istklein(t.at(0))) t[0] = alsgross(t.at(0));
    for (qsizetype i = 0; i + 1 < t.size(); ++i)
        if (trenner(t.at(i)) && istklein(t.at(i + 1))) t[i + 1] = alsgross(t.at(i + 1));
    return t;
}

}  // namespace

QByteArray grossanfaenge(QByteArray text) {
    return setzeanfaenge(std::move(text));
}

QString grossanfaenge(QString text) {
    return setzeanfaenge(std::move(text));
}
