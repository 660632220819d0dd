/*
 * Writes the run's QSO list back to the log file at the end and gathers, in order, the error of
 * each failed step and a hint saying where the list went. When beiseitegrund finds a reason, the
 * old file is set aside before the rewrite. Each file step runs through Ende::versuche, so a
 * failure is recorded and the next fallback is tried: a new file beside the old one, then each
 * rescue folder in turn, then only a word on the journal. Ende keeps the messages and the
 * resulting Verbleib.
 */
#include "sitzung/logende.h"

#include "ablage/beiseite.h"
#include "ablage/rettung.h"
#include "datei/dateistand.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Singular only for exactly one: 1 gives "1 QSO", while 0 and 2 give "0 QSOs" and "2 QSOs".
QString anzahl(int n) {
    return n == 1 ? QStringLiteral("1 QSO") : QStringLiteral("%1 QSOs").arg(n);
}

QString grundtext(Beiseitegrund grund, const QString& name) {
    switch (grund) {
        case Beiseitegrund::unvollstaendig:
            return QStringLiteral("„%1“ konnte beim Start nicht ganz gelesen werden").arg(name);
        case Beiseitegrund::geaendert:
            return QStringLiteral("„%1“ wurde seit dem Start von einem anderen Programm geändert")
                .arg(name);
        case Beiseitegrund::fremdeform:
            return QStringLiteral(
                       "„%1“ enthält Angaben oder eine Form, die dieses Programm nicht "
                       "schreibt")
                .arg(name);
        case Beiseitegrund::keiner:
            break;
    }
    return QString();
}

// Holds a reference to the QSO list and the file facts of one end; it lives only inside beendelog.
class Ende {
  public:
    Ende(const QsoListe& qsos, const QString& datei, const QString& journal)
        : qsos_(qsos), info_(datei), name_(info_.fileName()), journal_(journal) {}

    std::vector<Meldung> meldungen;
    Verbleib verbleib = Verbleib::nirgends;

    // Runs a step; its I/O error is told, and the caller goes on.
    template <class Schritt>
    bool versuche(Schritt&& schritt) {
        try {
            schritt();
            return true;
        } catch (const EAFehler& fehler) {
            meldungen.push_back(Meldung::aus(fehler));
            return false;
        }
    }

    // The stem is the log's base name plus "-neu" in the log's own folder: funk.adi gives
    // funk-neu. The hint shows the name of the path that schreibeneu returns.
    bool schreibeneben() {
        QString neu;
        if (!versuche([&] { neu = schreibeneu(qsos_, info_.path(), stamm(u"-neu")); }))
            return false;
        verbleib = Verbleib::daneben;
        sage(QStringLiteral("„%1“ konnte nicht beiseitegelegt werden und bleibt, wie sie war. "
                            "Das Log dieses Laufs (%2) steht in „%3“.")
                 .arg(name_, anzahl(qsos_.count()), QFileInfo(neu).fileName()));
        return true;
    }

    // The rescue folders are tried in their given order, and the loop stops at the first that
    // takes the list. kopie adds the name of the set-aside file when there is one.
    void rette(const QStringList& ordner, const QString& alt) {
        const QString kopie =
            alt.isEmpty() ? QString()
                          : QStringLiteral(" Die bisherige Datei liegt zudem als „%1“ daneben.")
                                .arg(QFileInfo(alt).fileName());
        for (const QString& o : ordner) {
            QString pfad;
            if (versuche([&] { pfad = schreibeneu(qsos_, o, stamm(u"-Rettung")); })) {
                verbleib = Verbleib::rettung;
                sage(QStringLiteral("Das Log dieses Laufs (%1) wurde in „%2“ gesichert. „%3“ ist "
                                    "unverändert.%4")
                         .arg(anzahl(qsos_.count()), QDir::toNativeSeparators(pfad), name_, kopie));
                return;
            }
        }
        // verbleib stays nirgends here, which keeps Logsitzung::beende from removing the journal
        // that still holds the changes.
        if (!journal_.isEmpty()) {
            sage(QStringLiteral("Das Log dieses Laufs konnte nirgends gespeichert werden. „%1“ ist "
                                "unverändert; was seit dem Start eingetragen, geändert oder "
                                "gelöscht wurde, steht im Journal „%2“, und der nächste Start "
                                "übernimmt es.%3")
                     .arg(name_, QFileInfo(journal_).fileName(), kopie));
            return;
        }
        sage(QStringLiteral("Das Log dieses Laufs konnte nirgends gespeichert werden; was seit dem "
                            "Start eingetragen, geändert oder gelöscht wurde, ist verloren. „%1“ "
                            "ist unverändert.%2")
                 .arg(name_, kopie));
    }

    void beiseitegelegt(Beiseitegrund grund, const QString& alt) {
        sage(QStringLiteral("%1. Damit nichts verloren geht, liegt die bisherige Datei jetzt als "
                            "„%2“ daneben; „%3“ enthält das Log dieses Laufs (%4), ein QSO je "
                            "Zeile.")
                 .arg(grundtext(grund, name_), QFileInfo(alt).fileName(), name_,
                      anzahl(qsos_.count())));
    }

  private:
    void sage(QString text) { meldungen.push_back({Schwere::hinweis, std::move(text)}); }

    QString stamm(const char16_t* zusatz) const {
        return info_.completeBaseName() + QString::fromUtf16(zusatz);
    }

    const QsoListe& qsos_;
    const QFileInfo info_;
    const QString name_;
    const QString journal_;
};

}  // namespace

std::vector<Meldung> schliesselog(const QsoListe& qsos, const Logstand& gelesen,
                                  const QString& datei, const QStringList& rettungsordner) {
    return beendelog(qsos, gelesen, datei, rettungsordner).meldungen;
}

Logende beendelog(const QsoListe& qsos, const Logstand& gelesen, const QString& datei,
                  const QStringList& rettungsordner, const QString& journal) {
    Ende ende(qsos, datei, journal);
    const Beiseitegrund grund = beiseitegrund(gelesen, Dateistand::von(datei));
    QString alt;
    // The list is set aside only when there is a reason. If that fails, the old file must not be
    // overwritten, so the list goes beside it, and failing that, to a rescue folder. alt is still
    // empty at that point, so no copy is named.
    if (grund != Beiseitegrund::keiner && !ende.versuche([&] { alt = legebeiseite(datei); })) {
        // The former file stays as it is; the log list goes beside it.
        if (!ende.schreibeneben()) ende.rette(rettungsordner, alt);
        return {std::move(ende.meldungen), ende.verbleib};
    }
    // A failed rewrite sends the list to a rescue folder. The hint also names alt when the old
    // file was set aside first.
    if (!ende.versuche([&] { schreibeqsos(qsos, datei); })) {
        ende.rette(rettungsordner, alt);
        return {std::move(ende.meldungen), ende.verbleib};
    }
    if (!alt.isEmpty()) ende.beiseitegelegt(grund, alt);
    // No step on this path changed ende.verbleib, so logdatei is given directly.
    return {std::move(ende.meldungen), Verbleib::logdatei};
}
