#include "ausgabe/standexport.h"

#include "datei/systemfehler.h"

#include <QSaveFile>
#include <cerrno>

namespace {

QString titel(const Standauszug& a) {
    QString t = QStringLiteral("Stand zum Kreiswimpel vom ") +
                a.datum.toString(QStringLiteral("dd.MM.yyyy"));
    QStringList nur;
    if (a.filter.band >= 0) nur.append(a.stand.baender().at(a.filter.band));
    if (a.filter.mode >= 0) nur.append(a.stand.modes().at(a.filter.mode));
    if (!nur.isEmpty()) t += QStringLiteral(", nur ") + nur.join(QStringLiteral(", "));
    return t;
}

// A spreadsheet takes a cell that begins with one of these for a formula;
// a call or a place from another program's file may begin so.
bool formelanfang(const QString& text) {
    return !text.isEmpty() && QStringView(u"=+-@\t\r").contains(text.front());
}

// A field that holds the separator, a quote, a line break or blanks at its
// ends is quoted, its quotes doubled, so that it reads back as it was; one
// that a spreadsheet would take for a formula gets an apostrophe in front,
// which the spreadsheet hides and which keeps it a text.
QString csvfeld(const QString& wert) {
    const QString text = formelanfang(wert) ? u'\'' + wert : wert;
    const bool quoten = text.contains(u';') || text.contains(u'"') || text.contains(u'\r') ||
                        text.contains(u'\n') || text.startsWith(u' ') || text.endsWith(u' ');
    if (!quoten) return text;
    QString t = text;
    t.replace(u'"', QStringLiteral("\"\""));
    return u'"' + t + u'"';
}

void csvzeile(QString& ziel, const QStringList& felder) {
    for (qsizetype i = 0; i < felder.size(); ++i) {
        if (i > 0) ziel += u';';
        ziel += csvfeld(felder.at(i));
    }
    ziel += QStringLiteral("\r\n");
}

// XML knows no control characters but tab and the line ends, nor halves of
// a surrogate pair; a value of another program's file may hold any of them.
QString html(const QString& text) {
    QString t;
    t.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            t += c;
            t += text.at(++i);
        } else if (c == u'&') {
            t += QStringLiteral("&amp;");
        } else if (c == u'<') {
            t += QStringLiteral("&lt;");
        } else if (c == u'>') {
            t += QStringLiteral("&gt;");
        } else if (c == u'"') {
            t += QStringLiteral("&quot;");
        } else if (c.isSurrogate() || (c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0xFFFE ||
                   c.unicode() == 0xFFFF) {
            t += QChar(QChar::ReplacementCharacter);
        } else {
            t += c;
        }
    }
    return t;
}

void htmlzeile(QString& ziel, const QStringList& zellen, const QString& zelle,
               const QString& klasse = QString()) {
    ziel +=
        klasse.isEmpty() ? QStringLiteral("<tr>") : QStringLiteral("<tr class=\"%1\">").arg(klasse);
    for (qsizetype i = 0; i < zellen.size(); ++i) {
        const bool band = i >= vorspalten && i < zellen.size() - 2;
        const bool voll = band && !zellen.at(i).isEmpty() && zelle == u"td";
        ziel +=
            QStringLiteral("<%1%2>%3</%1>")
                .arg(zelle, voll ? QStringLiteral(" class=\"ja\"") : QString(), html(zellen.at(i)));
    }
    ziel += QStringLiteral("</tr>\n");
}

const char16_t stil[] =
    u"body{font-family:Arial,sans-serif;font-size:10pt;color:#000}"
    u"h1{font-size:14pt;color:#000080}"
    u"table{border-collapse:collapse}"
    u"th,td{border:1px solid #808080;padding:2px 4px;text-align:left}"
    u"thead th,tfoot th{background:#dcdcdc}"
    u"td.ja{background:#9fd49f;font-weight:bold}"
    u"tr.fremd td{color:#800000;font-style:italic}"
    u"@media print{thead{display:table-header-group}"
    u"td.ja{-webkit-print-color-adjust:exact;print-color-adjust:exact}}";

}  // namespace

QByteArray standcsv(const Standauszug& a) {
    QString text;
    csvzeile(text, standkopf(a.stand));
    for (int z : a.reihe) csvzeile(text, standzellen(a.stand, z, a.filter));
    csvzeile(text, standfuss(a.stand, a.filter));
    text += QStringLiteral("\r\n");
    csvzeile(text, {titel(a)});
    for (const QString& zeile : summen(a.stand, a.filter)) csvzeile(text, {zeile});
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray standhtml(const Standauszug& a) {
    QString text =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\"/>\n");
    text += QStringLiteral("<title>%1</title>\n<style>%2</style>\n</head>\n<body>\n")
                .arg(html(titel(a)), QString::fromUtf16(stil));
    text += QStringLiteral("<h1>%1</h1>\n").arg(html(titel(a)));
    for (const QString& zeile : summen(a.stand, a.filter))
        text += QStringLiteral("<p>%1</p>\n").arg(html(zeile));
    text += QStringLiteral("<table>\n<thead>\n");
    htmlzeile(text, standkopf(a.stand), QStringLiteral("th"));
    text += QStringLiteral("</thead>\n<tbody>\n");
    for (int z : a.reihe)
        htmlzeile(text, standzellen(a.stand, z, a.filter), QStringLiteral("td"),
                  a.stand.inliste(z) ? QString() : QStringLiteral("fremd"));
    text += QStringLiteral("</tbody>\n<tfoot>\n");
    htmlzeile(text, standfuss(a.stand, a.filter), QStringLiteral("th"));
    text += QStringLiteral("</tfoot>\n</table>\n</body>\n</html>\n");
    return text.toUtf8();
}

void schreibesicher(const QString& datei, const QByteArray& bytes) {
    QSaveFile ziel(datei);
    errno = 0;
    if (!ziel.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) throw systemfehler(datei);
    errno = 0;
    if (ziel.write(bytes) != bytes.size()) throw systemfehler(datei);
    errno = 0;
    if (!ziel.commit()) throw systemfehler(datei);
}
