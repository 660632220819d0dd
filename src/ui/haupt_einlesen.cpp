#include "ablage/dateinamen.h"
#include "ablage/seitendateien.h"
#include "adif/fremddatei.h"
#include "log/listung.h"
#include "sitzung/einlesung.h"
#include "sitzung/logsitzung.h"
#include "ui/einlesefenster.h"
#include "ui/einlesemeldung.h"
#include "ui/fehleranzeige.h"
#include "ui/haupt.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The file dialog matches these in any case of letters.
const QString adiffilter = QStringLiteral("ADIF-Dateien (*.adi *.adif)");

QString anzeigename(const QString& datei) {
    return QDir::toNativeSeparators(QDir::current().relativeFilePath(datei));
}

// Never deleted without asking: the file goes aside only when the user says so.
bool sollbeiseite(QWidget* fenster, const QString& datei) {
    QMessageBox frage(QMessageBox::Question, QStringLiteral("Kreiswimpel"),
                      QStringLiteral("„%1“ in den Ordner „übernommen“ daneben verschieben? Solange "
                                     "die Datei hier liegt, nennt sie jeder Start.")
                          .arg(anzeigename(datei)),
                      QMessageBox::NoButton, fenster);
    frage.setTextFormat(Qt::PlainText);
    QAbstractButton* ja = frage.addButton(QStringLiteral("Verschieben"), QMessageBox::YesRole);
    frage.addButton(QStringLiteral("Liegen lassen"), QMessageBox::NoRole);
    frage.exec();
    return frage.clickedButton() == ja;
}

}  // namespace

// Ctrl+I and the grid's menu: another program's file, shown before
// anything changes.
void TForm1::einlesenClick() {
    QFileDialog dialog(this, QStringLiteral("QSOs einlesen"), QDir::currentPath(), adiffilter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString datei = dialog.selectedFiles().constFirst();
    liesein(liesfremddatei(datei), datei);
}

// The QSOs chosen go into the log in one step, through the session: in the
// journal before the grid shows them.
bool TForm1::liesein(Fremddatei fremd, const QString& datei) {
    Teinlesefenster vorschau(std::move(fremd), anzeigename(datei), sitzung_.qsos(),
                             sitzung_.ldkliste(), this);
    if (vorschau.exec() != QDialog::Accepted) return false;
    const std::vector<Felder> qsos = vorschau.gewaehlt();
    if (qsos.empty()) return false;
    auto* einlesung = new Einlesung(sitzung_, qsos);
    zeigeliste(vollliste(sitzung_.qsos()));
    auto* meldung = new Teinlesemeldung(einlesung, anzeigename(datei), this);
    connect(meldung, &Teinlesemeldung::zurueckgenommen, this,
            [this] { zeigeliste(vollliste(sitzung_.qsos())); });
    meldung->show();
    return true;
}

// The start's hint on side files: each file in turn, and after it was taken
// in, the question whether it may go aside.
void TForm1::uebernimmseitendateien() {
    for (const QString& datei : sitzung_.seitendateien().alle(dateinamen::logdatei())) {
        if (!QFileInfo::exists(datei)) continue;
        bool genommen = false;
        geschuetzt([&] { genommen = liesein(liesseitendatei(datei), datei); });
        if (genommen && sollbeiseite(this, datei)) geschuetzt([&] { legeuebernommen(datei); });
    }
}
