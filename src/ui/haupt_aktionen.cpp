#include "check/eingabeablauf.h"
#include "check/normalisierer.h"
#include "check/pruefung.h"
#include "log/fehler.h"
#include "log/listenmodell.h"
#include "log/listung.h"
#include "sitzung/logsitzung.h"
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

}  // namespace

// The list index of the QSO in the grid's current row; none for a row below
// the listing, where a string grid's row map would point at the oldest QSO.
std::optional<int> TForm1::gewaehlterqso() const {
    const QModelIndex aktuell = grid->currentIndex();
    const int j = liste->listenindex(aktuell.isValid() ? aktuell.row() : 0);
    if (j < 0 || j >= sitzung_.count()) return std::nullopt;
    return j;
}

QWidget* TForm1::feldvon(Eingabefeld welches) const {
    QWidget* const felder[Feldnummer::anzahl] = {ecall, eldk,  estandort, edatum,
                                                 ezeit, eband, emode};
    const int f = static_cast<int>(welches);
    if (f < 0 || f >= Feldnummer::anzahl) throw Bereichsfehler();
    return felder[f];
}

Felder TForm1::feldtexte() const {
    return {ecall->text(), eldk->text(),         estandort->text(),   edatum->text(),
            ezeit->text(), eband->currentText(), emode->currentText()};
}

void TForm1::fuellefelder(const Ansicht& sicht, const Felder& felder) {
    entfernefremde(eband);
    entfernefremde(emode);
    if (!sicht.felderausqso) {
        for (QLineEdit* feld : {ecall, eldk, estandort, edatum, ezeit}) feld->clear();
        eband->setCurrentIndex(0);
        emode->setCurrentIndex(0);
        return;
    }
    ecall->setText(felder.call);
    eldk->setText(felder.ldk);
    estandort->setText(felder.standort);
    edatum->setText(felder.datum);
    ezeit->setText(felder.zeit);
    waehle(eband, felder.band);
    waehle(emode, felder.mode);
}

// The grid keeps its current row and its scroll position, as a string grid
// does: only the user's keys and clicks move the view. A current row below a
// shorter listing goes to the last row, never back to row 1.
void TForm1::zeigeliste(std::vector<int> zeilen) {
    liste->setzekopf(kopftexte());
    const int n = static_cast<int>(zeilen.size());
    liste->zeige(std::move(zeilen));
    const QModelIndex aktuell = grid->currentIndex();
    if (!aktuell.isValid())
        grid->setCurrentIndex(liste->index(0, 0));
    else if (!grid->selectionModel()->isRowSelected(aktuell.row()))
        grid->selectionModel()->select(
            aktuell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    pcaptionliste->setText(anzahltext(n));
}

void TForm1::zeige(const Bild& bild) {
    if (bild.fehler != 0) return zeigefehler(bild.fehler);
    pcaptionoben->setText(bild.ansicht.ueberschrift);
    fuellefelder(bild.ansicht, bild.felder);
    lsuchen->setVisible(bild.ansicht.suchensichtbar);
    btnb1->setText(bild.ansicht.knopf);
    zeigeliste(bild.zeilen);
    if (bild.fokus == Fokusziel::ecall) ecall->setFocus();
    if (bild.fokus == Fokusziel::grid) grid->setFocus();
    zeigestatus();
}

void TForm1::aktualisieren(const QString& b1) {
    zeige(aktualisiere(eingabe_, b1, feldtexte(), sitzung_, sitzung_.ldkliste()));
}

void TForm1::zeigefehler(int code) {
    if (code == 0) return;
    const Pruefmeldung* meldung = pruefmeldung(code);
    // The check yields only codes of its table; any other is a value out of
    // bounds, and the save it belongs to stays undone.
    if (!meldung) throw Bereichsfehler();
    // The field first, so that the cursor stands in it when the box is closed.
    feldvon(meldung->feld)->setFocus();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Fehler"),
                    QStringLiteral("Fehler:\r\n") + QString::fromUtf16(meldung->text),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void TForm1::btnb1Click() {
    zeige(klickb1(eingabe_, btnb1->text(), feldtexte(), sitzung_, sitzung_.ldkliste()));
}

void TForm1::lsuchenClick() {
    zeige(klicksuchen(eingabe_, btnb1->text(), feldtexte(), sitzung_, sitzung_.ldkliste()));
}

void TForm1::btnaendernClick() {
    if (const std::optional<int> j = gewaehlterqso())
        zeige(klickaendern(eingabe_, *j, feldtexte(), sitzung_, sitzung_.ldkliste()));
}

void TForm1::btnloeschenClick() {
    if (const std::optional<int> j = gewaehlterqso())
        zeige(klickloeschen(eingabe_, *j, feldtexte(), sitzung_, sitzung_.ldkliste()));
}

void TForm1::vomletztenClick() {
    const std::optional<Felder> werte = vomletzten(eingabe_);
    if (!werte) return;
    edatum->setText(werte->datum);
    waehle(eband, werte->band);
    waehle(emode, werte->mode);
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
