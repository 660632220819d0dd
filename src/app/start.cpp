#include "app/start.h"

#include "app/programmende.h"
#include "files/dateinamen.h"
#include "files/logsitzung.h"
#include "files/sperre.h"
#include "ui/haupt.h"

#include <QApplication>
#include <QMessageBox>

int programmlauf(Startlesung& lesung) {
    // Before the window, so that it outlives every view of it.
    Logsitzung sitzung(dateinamen::journal());
    TForm1 form(sitzung);
    Programmende ende(form, sitzung);
    form.FormCreate(lesung);
    form.show();
    ende.wacheueberexit();
    const int ergebnis = QApplication::exec();
    // The loop may also have ended without quitting through the application.
    ende.beenden();
    return ergebnis;
}

int zweiterlauf(const Sperre& sperre) {
    const QString wer =
        sperre.inhaber() > 0 ? QStringLiteral(" (Prozess %1)").arg(sperre.inhaber()) : QString();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Kreiswimpel"),
                    QStringLiteral("Das Log „%1“ in diesem Ordner ist schon in einem anderen "
                                   "Kreiswimpel geöffnet%2. Damit keines der beiden Fenster die "
                                   "QSOs des anderen überschreibt, startet dieses zweite nicht; "
                                   "bitte arbeiten Sie im ersten weiter. Läuft dort sicher kein "
                                   "Kreiswimpel mehr (etwa auf einem anderen Rechner "
                                   "abgestürzt), löschen Sie „%3“.")
                        .arg(dateinamen::logdatei(), wer, dateinamen::sperre()),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return 1;
}
