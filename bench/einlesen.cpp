// The preview of "QSOs einlesen" on a big export of another program: from
// opening the file to the status of every record and the counts, against
// a log already in memory. The export is made here from a fixed seed, in
// the shape general loggers write: a header, some twenty fields a record
// in UTF-8 with lengths in bytes, the district in DARC_DOK, bands in
// capitals, USB and LSB, times with seconds, a band only as a frequency
// now and then, and QSOs that the log holds already.
//
// The window "QSOs einlesen" on the same file is timed to its first
// picture. Then the QSOs chosen are taken in through a session that journals to the
// disk, in one step, and a thousand of them once more one by one.
//
//   kweinlesen [EXPORT_QSOS [LOG_QSOS]]     defaults 100000 and 100000

#include "check/einlesen.h"
#include "adif/fremddatei.h"
#include "adif/fremdwerte.h"
#include "log/qsoliste.h"
#include "messung.h"
#include "sitzung/einlesung.h"
#include "sitzung/logsitzung.h"
#include "ui/einlesefenster.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>

namespace {

class Zufall {
  public:
    int bis(int n) {
        zustand_ = zustand_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((zustand_ >> 33) % static_cast<quint64>(n));
    }

  private:
    quint64 zustand_ = 4711;
};

constexpr int kreise = 400;

QString kreis(int i) {
    return QStringLiteral("K%1").arg(i, 3, 10, QChar(u'0'));
}

struct Qso {
    QString call, ldk, datum, zeit, band, mode;
};

Qso erfunden(Zufall& z, int i) {
    static const char* baender[] = {"160M", "80M", "40M", "20M", "15M", "10M", "2M", "70CM"};
    static const char* modes[] = {"CW", "SSB", "FM", "RTTY", "FT8"};
    const QDate tag = QDate(2010, 1, 1).addDays(z.bis(5000));
    return {QStringLiteral("DL%1%2").arg(i % 10).arg(QChar(u'A' + z.bis(26))) +
                QString::number(i, 36).toUpper(),
            kreis(z.bis(kreise + 20)),
            tag.toString(QStringLiteral("yyyyMMdd")),
            QStringLiteral("%1%2%3")
                .arg(z.bis(24), 2, 10, QChar(u'0'))
                .arg(z.bis(60), 2, 10, QChar(u'0'))
                .arg(z.bis(60), 2, 10, QChar(u'0')),
            QString::fromLatin1(baender[z.bis(8)]),
            QString::fromLatin1(modes[z.bis(5)])};
}

void feld(QByteArray& zeile, const char* name, const QString& wert) {
    const QByteArray w = wert.toUtf8();
    zeile += '<';
    zeile += name;
    zeile += ':';
    zeile += QByteArray::number(w.size());
    zeile += '>';
    zeile += w;
    zeile += ' ';
}

QByteArray satz(Zufall& z, const Qso& q) {
    static const char* namen[] = {"Jürgen", "Uwe", "Björn", "Gisela", "Hans-Peter"};
    static const char* orte[] = {"München", "Köln", "Görlitz", "Bad Homburg", "Straßberg"};
    QByteArray zeile;
    const bool ssb = q.mode == u"SSB";
    feld(zeile, "CALL", q.call);
    feld(zeile, "QSO_DATE", q.datum);
    feld(zeile, "TIME_ON", q.zeit);
    feld(zeile, "QSO_DATE_OFF", q.datum);
    feld(zeile, "TIME_OFF", q.zeit);
    if (z.bis(10) > 0) feld(zeile, "BAND", q.band);
    feld(zeile, "FREQ", q.band == u"20M" ? QStringLiteral("14.2") : QStringLiteral("7.1"));
    feld(zeile, "MODE", ssb && z.bis(2) ? QStringLiteral("USB") : q.mode);
    if (ssb) feld(zeile, "SUBMODE", QStringLiteral("LSB"));
    feld(zeile, "RST_SENT", QStringLiteral("59"));
    feld(zeile, "RST_RCVD", QStringLiteral("57"));
    feld(zeile, "NAME", QString::fromUtf8(namen[z.bis(5)]));
    feld(zeile, "QTH", QString::fromUtf8(orte[z.bis(5)]));
    if (z.bis(20) > 0) feld(zeile, "DARC_DOK", q.ldk.toLower() + u' ');
    feld(zeile, "GRIDSQUARE", QStringLiteral("JO40AB"));
    feld(zeile, "COUNTRY", QStringLiteral("Fed. Rep. of Germany"));
    feld(zeile, "DXCC", QStringLiteral("230"));
    feld(zeile, "STATION_CALLSIGN", QStringLiteral("DL0XYZ"));
    feld(zeile, "MY_GRIDSQUARE", QStringLiteral("JO31AA"));
    feld(zeile, "COMMENT", QStringLiteral("tnx fer QSO, 73"));
    zeile += "<EOR>\r\n";
    return zeile;
}

QByteArray export_(int n, QsoListe& log, int imlog) {
    Zufall z;
    QByteArray bytes =
        "Exportiert von einem anderen Logprogramm\r\n<ADIF_VER:5>3.1.4 "
        "<PROGRAMID:6>Fremdes <EOH>\r\n";
    for (int i = 0; i < n; ++i) {
        const Qso q = erfunden(z, i);
        bytes += satz(z, q);
        // Every hundredth QSO twice, as a second export appended to the first gives.
        if (i % 100 == 0) bytes += satz(z, q);
        if (i < imlog)
            log.append({q.call, q.ldk, "Ort", fremd::datum(q.datum), fremd::zeit(q.zeit),
                        fremd::band(q.band, QString()), fremd::mode(q.mode, QString())});
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    // The window is measured off any screen, painted into an image.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int lognr = argc > 2 ? std::atoi(argv[2]) : 100000;
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("fremd.adi"));
    QsoListe log;
    {
        QFile f(datei);
        // A tenth of the export is in the log already.
        if (!f.open(QIODevice::WriteOnly) || f.write(export_(n, log, n / 10)) < 0) return 1;
    }
    Zufall z;
    for (int i = log.count(); i < lognr; ++i) {
        const Qso q = erfunden(z, -i);
        log.append({q.call, q.ldk, "Ort", "01.02.2023", "12:34", "20 m", q.mode});
    }
    Kreisliste ldkliste;
    for (int i = 0; i < kreise; ++i) ldkliste.nimm(kreis(i) + QStringLiteral(";Kreis %1").arg(i));

    const auto t0 = Uhrzeit::now();
    const Fremddatei fremd = liesfremddatei(datei);
    const auto t1 = Uhrzeit::now();
    const std::vector<Fremdfeld> felder = fremd.felder();
    const auto t2 = Uhrzeit::now();
    const int dok = fremd.feld(u"darc_dok");
    std::vector<Felder> qsos;
    qsos.reserve(static_cast<size_t>(fremd.saetze()));
    for (int i = 0; i < fremd.saetze(); ++i) qsos.push_back(fremd.qso(i, dok));
    const auto t3 = Uhrzeit::now();
    const Einlesevorschau v = pruefeeinlesen(std::move(qsos), log, ldkliste);
    const auto t4 = Uhrzeit::now();

    // The window as Ctrl+I opens it, from reading the file to its first
    // picture, the field of the district proposed by the window itself.
    const auto f0 = Uhrzeit::now();
    double fensterms = 0;
    {
        Teinlesefenster fenster(liesfremddatei(datei), QStringLiteral("fremd.adi"), log, ldkliste);
        fenster.show();
        const QPixmap bild = fenster.grab();
        fensterms = ms(f0, Uhrzeit::now());
        if (bild.isNull()) return 1;
    }

    // Taking them in through a session that journals to the disk: the
    // whole choice in one step, and for comparison a thousand one by one.
    const int logzahl = log.count();
    QDir::setCurrent(ordner.path());
    Logsitzung sitzung(QStringLiteral("LDK-Journal.KWJ"));
    sitzung.beginne(ldkliste, std::move(log), Logstand::keinedatei());
    const std::vector<Felder> gewaehlt = v.zunehmen(Einlesewahl());
    const auto t5 = Uhrzeit::now();
    const Einlesung einlesung(sitzung, gewaehlt);
    const auto t6 = Uhrzeit::now();
    for (size_t i = 0; i < 1000 && i < gewaehlt.size(); ++i) sitzung.append(gewaehlt[i]);
    const auto t7 = Uhrzeit::now();

    std::printf(
        "saetze=%d log=%d felder=%zu lesen_ms=%.1f felder_ms=%.1f formen_ms=%.1f "
        "pruefen_ms=%.1f vorschau_ms=%.1f fenster_ms=%.1f uebernommen=%d uebernehmen_ms=%.1f "
        "einzeln_1000_ms=%.1f",
        fremd.saetze(), logzahl, felder.size(), ms(t0, t1), ms(t1, t2), ms(t2, t3), ms(t3, t4),
        ms(t0, t4), fensterms, einlesung.anzahl(), ms(t5, t6), ms(t6, t7));
    for (int s = 0; s < static_cast<int>(Einlesestatus::anzahl); ++s)
        std::printf(" %s=%d",
                    qPrintable(statustext(static_cast<Einlesestatus>(s)).replace(u' ', u'_')),
                    v.anzahl[static_cast<size_t>(s)]);
    std::printf("\n");
    return 0;
}
