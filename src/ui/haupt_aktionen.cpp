#include "check/normalisierer.h"
#include "check/pruefung.h"
#include "log/eingabemodus.h"
#include "log/fehler.h"
#include "log/listung.h"
#include "ui/haupt.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <optional>

namespace {

// Marks an item that the change view adds for a band or mode that is no item
// of its list, as in a QSO from another program's file.
constexpr int fremdrolle = Qt::UserRole + 1;

void entfernefremde(QComboBox* liste) {
    for (int i = liste->count() - 1; i >= 0; --i)
        if (liste->itemData(i, fremdrolle).toBool()) liste->removeItem(i);
}

// A value that matches no item is shown as an item of its own, so that "OK"
// stores it unchanged unless the user picks another.
void waehle(QComboBox* liste, const QString& wert) {
    for (int i = 0; i < liste->count(); ++i) {
        if (liste->itemText(i) == wert) {
            liste->setCurrentIndex(i);
            return;
        }
    }
    liste->addItem(wert);
    liste->setItemData(liste->count() - 1, true, fremdrolle);
    liste->setCurrentIndex(liste->count() - 1);
}

void nimmschnappschuss(TForm1& f) {
    f.datum = f.edatum->text();
    f.zeit = f.ezeit->text();
    f.qcall = f.ecall->text();
    f.qldk = f.eldk->text();
    f.band = f.eband->currentText();
    f.mode = f.emode->currentText();
    f.standort = f.estandort->text();
}

// False when the check refuses the entry; then nothing has changed.
bool speichere(TForm1& f) {
    const int code = pruefeqso(f.qcall, f.qldk, f.datum, f.zeit, f.band, f.mode, f.standort, f.B1,
                               f.qsos, f.ldkliste);
    if (code != 0) {
        f.zeigefehler(code);
        return false;
    }
    if (f.B1 == u"Speichern")
        f.qsos.append(f.qcall, f.qldk, f.standort, f.datum, f.zeit, f.band, f.mode);
    else
        f.qsos.overwrite(f.qsonummer, f.qcall, f.qldk, f.standort, f.datum, f.zeit, f.band, f.mode);
    return true;
}

void fuellefelder(TForm1& f, bool ausqso) {
    entfernefremde(f.eband);
    entfernefremde(f.emode);
    if (!ausqso) {
        for (QLineEdit* feld : {f.ecall, f.eldk, f.estandort, f.edatum, f.ezeit}) feld->clear();
        f.eband->setCurrentIndex(0);
        f.emode->setCurrentIndex(0);
        return;
    }
    const TQSO& q = f.qsos.read(f.qsonummer);
    f.ecall->setText(q.call);
    f.eldk->setText(q.ldk);
    f.estandort->setText(q.standort);
    f.edatum->setText(q.datum);
    f.ezeit->setText(q.zeit);
    waehle(f.eband, q.band);
    waehle(f.emode, q.mode);
}

// The grid keeps its current row and its scroll position, as a string grid
// does: only the user's keys and clicks move the view. A current row below a
// shorter listing goes to the last row, never back to row 1.
void zeigeliste(TForm1& f) {
    f.liste->setzekopf(kopftexte());
    std::vector<int> zeilen =
        listung(f.qsos, f.B1, {f.qcall, f.qldk, f.datum, f.zeit, f.standort, f.band, f.mode});
    const int n = static_cast<int>(zeilen.size());
    f.liste->zeige(std::move(zeilen));
    const QModelIndex aktuell = f.grid->currentIndex();
    if (!aktuell.isValid())
        f.grid->setCurrentIndex(f.liste->index(0, 0));
    else if (!f.grid->selectionModel()->isRowSelected(aktuell.row()))
        f.grid->selectionModel()->select(
            aktuell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    f.pcaptionliste->setText(anzahltext(n));
}

// The list index of the QSO in the grid's current row; none for a row below
// the listing, where a string grid's row map would point at the oldest QSO.
std::optional<int> gewaehlterqso(const TForm1& f) {
    const QModelIndex aktuell = f.grid->currentIndex();
    const int j = f.liste->listenindex(aktuell.isValid() ? aktuell.row() : 0);
    if (j < 0 || j >= f.qsos.count()) return std::nullopt;
    return j;
}

QWidget* feld(const TForm1& f, Feld welches) {
    switch (welches) {
        case Feld::ecall:
            return f.ecall;
        case Feld::eldk:
            return f.eldk;
        case Feld::estandort:
            return f.estandort;
        case Feld::edatum:
            return f.edatum;
        case Feld::ezeit:
            return f.ezeit;
        case Feld::eband:
            return f.eband;
        case Feld::emode:
            return f.emode;
    }
    throw Bereichsfehler();
}

void setzefokus(TForm1& f, Fokusziel ziel) {
    if (ziel == Fokusziel::ecall) f.ecall->setFocus();
    if (ziel == Fokusziel::grid) f.grid->setFocus();
}

}  // namespace

void TForm1::aktualisieren(const QString& b1) {
    B1 = b1;
    nimmschnappschuss(*this);
    if (mitspeichern(B1, modus) && !speichere(*this)) return;
    const Ansicht sicht = ansicht(modus);
    pcaptionoben->setText(sicht.ueberschrift);
    if (modus == u"loeschen") qsos.remove(qsonummer);
    fuellefelder(*this, sicht.felderausqso);
    lsuchen->setVisible(sicht.suchensichtbar);
    btnb1->setText(sicht.knopf);
    zeigeliste(*this);
    setzefokus(*this, fokusnach(modus, B1));
}

void TForm1::zeigefehler(int code) {
    if (code == 0) return;
    const Pruefmeldung* meldung = pruefmeldung(code);
    // The check yields only codes of its table; any other is a value out of
    // bounds, and the save it belongs to stays undone.
    if (!meldung) throw Bereichsfehler();
    // The field first, so that the cursor stands in it when the box is closed.
    feld(*this, meldung->feld)->setFocus();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Fehler"),
                    QStringLiteral("Fehler:\r\n") + QString::fromUtf16(meldung->text),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void TForm1::btnb1Click() {
    modus = modusnachb1(modus);
    aktualisieren(btnb1->text());
}

void TForm1::lsuchenClick() {
    modus = QStringLiteral("suchen");
    aktualisieren(btnb1->text());
}

void TForm1::btnaendernClick() {
    const std::optional<int> j = gewaehlterqso(*this);
    if (!j) return;
    qsonummer = *j;
    modus = QStringLiteral("aendern");
    aktualisieren(QString());
}

void TForm1::btnloeschenClick() {
    const std::optional<int> j = gewaehlterqso(*this);
    if (!j) return;
    qsonummer = *j;
    modus = QStringLiteral("loeschen");
    aktualisieren(QString());
}

void TForm1::edatumExit() {
    edatum->setText(datumkomplett(edatum->text()));
}

void TForm1::ezeitExit() {
    ezeit->setText(zeitkomplett(ezeit->text()));
}

// A location of more than 256 characters raises the range error before the
// field is touched, so it keeps the text as typed.
void TForm1::estandortExit() {
    estandort->setText(standortkomplett(estandort->text()));
}
