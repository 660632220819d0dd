#include "ablage/dateinamen.h"
#include "ablage/seitendateien.h"
#include "sitzung/logsitzung.h"
#include "sitzung/startlesung.h"
#include "ui/fehleranzeige.h"
#include "ui/haupt.h"
#include "ui/hinweisbox.h"
#include "ui/meldungsbox.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {

// The user may make room on a disk and try again; ending is the other way.
bool nochmal(QWidget* fenster, const std::vector<Meldung>& meldungen) {
    QStringList zeilen;
    for (const Meldung& meldung : meldungen)
        zeilen << (meldung.schwere == Schwere::fehler ? meldung.text + u'.' : meldung.text);
    zeilen << QString()
           << QStringLiteral(
                  "Schaffen Sie Platz oder geben Sie den Ordner frei, und versuchen "
                  "Sie es dann erneut.");
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Kreiswimpel"), zeilen.join(u'\n'),
                    QMessageBox::Retry | QMessageBox::Discard, fenster);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Retry)->setText(QStringLiteral("Erneut versuchen"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("Ohne Speichern beenden"));
    box.setDefaultButton(QMessageBox::Retry);
    box.setEscapeButton(QMessageBox::Retry);
    return box.exec() == QMessageBox::Retry;
}

}  // namespace

// The session's start, then the first view, which lists whatever was read;
// what the start has to say is shown once the view is built.
void TForm1::FormCreate() {
    Startlesung lesung(std::launch::deferred);
    FormCreate(lesung);
}

void TForm1::FormCreate(Startlesung& lesung) {
    connect(&sitzung_, &Logsitzung::meldet, this, &zeigemeldung);
    const std::vector<Meldung> meldungen = sitzung_.starte(lesung);
    // The word on side files offers to take them in.
    const QString seiten = seitenhinweis(dateinamen::logdatei(), sitzung_.seitendateien());
    for (const Meldung& meldung : meldungen) {
        if (seiten.isEmpty() || meldung.text != seiten) {
            zeigemeldung(meldung);
            continue;
        }
        zeigehinweisbox(meldung.text, QStringLiteral("Übernehmen …"),
                        [this] { uebernimmseitendateien(); });
    }
    geschuetzt([this] { aktualisieren(QString()); });
}

// The one rewrite of the log file at the end of the run. Each message is
// shown before the next, and all before the program ends.
void TForm1::FormDestroy(bool fragen) {
    for (;;) {
        const Logende ende = sitzung_.beende();
        if (!fragen || ende.verbleib != Verbleib::nirgends) return zeigemeldungen(ende.meldungen);
        if (!nochmal(this, ende.meldungen)) return;
    }
}
