/*
 * Lists the QSOs behind a cell of the award table in a pane beneath it, and passes a chosen one on
 * to the main window. baueqsos builds the pane hidden and connects activation in both tables.
 * tabelleActivated stores the cell's district, band and mode in qsocode_, qsoband_ and qsomode_,
 * and then listeqsos fills and shows the pane from them. Because those fields persist, listeqsos
 * can list the same cell again after the log changes.
 */
#include "log/kreisqsos.h"
#include "log/standtexte.h"
#include "sitzung/logsitzung.h"
#include "ui/fehleranzeige.h"
#include "ui/kreisqsomodell.h"
#include "ui/standfenster.h"
#include "ui/standmodell.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// "K01 auf 20 m, CW: 3 QSOs"; "K01, alle Bänder: 1 QSO".
QString qsotitel(const QString& code, const QString& band, const QString& mode, size_t n) {
    QString t =
        code + (band.isEmpty() ? QStringLiteral(", alle Bänder") : QStringLiteral(" auf ") + band);
    if (!mode.isEmpty()) t += QStringLiteral(", ") + mode;
    // A count of exactly 1 takes the singular "QSO"; 0 and every other count take "QSOs".
    return t + QStringLiteral(": %1 %2").arg(n).arg(n == 1 ? u"QSO" : u"QSOs");
}

}  // namespace

void Tstandfenster::baueqsos() {
    qsomodell_ = new Kreisqsomodell(sitzung_.qsos(), this);
    qsobereich = new QWidget(this);
    lqsos = new QLabel(qsobereich);
    lqsos->setTextFormat(Qt::PlainText);
    qsotabelle = new QTableView(qsobereich);
    qsotabelle->setModel(qsomodell_);
    qsotabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    qsotabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    qsotabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    qsotabelle->verticalHeader()->hide();
    qsotabelle->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    qsotabelle->verticalHeader()->setDefaultSectionSize(qsotabelle->fontMetrics().height() + 6);
    qsotabelle->horizontalHeader()->setStretchLastSection(true);
    auto* spalte = new QVBoxLayout(qsobereich);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(lqsos);
    spalte->addWidget(qsotabelle, 1);
    qsobereich->hide();
    connect(tabelle, &QAbstractItemView::activated, this,
            [this](const QModelIndex& i) { geschuetzt([&] { tabelleActivated(i); }); });
    connect(qsotabelle, &QAbstractItemView::activated, this,
            [this](const QModelIndex& i) { geschuetzt([&] { qsotabelleActivated(i); }); });
}

// The totals row, hidden in the table, lists nothing.
void Tstandfenster::tabelleActivated(const QModelIndex& zelle) {
    const std::vector<int>& reihe = modell_->reihe();
    // Nothing is listed before stand_ is first built, and the row must be one of the districts in
    // reihe.
    if (!stand_ || !zelle.isValid() || zelle.row() >= int(reihe.size())) return;
    const Standfilter& f = modell_->sicht().filter;
    // A band column names its own band, so column vorspalten + 3 gives band 3. Any other column
    // takes the band filter's index, and a negative index leaves qsoband_ empty, which means any
    // band.
    const int band = modell_->bandspalte(zelle.column()) ? zelle.column() - vorspalten : f.band;
    qsocode_ = stand_->code(reihe[size_t(zelle.row())]).toString();
    qsoband_ = band < 0 ? QString() : stand_->baender().at(band);
    qsomode_ = f.mode < 0 ? QString() : stand_->modes().at(f.mode);
    listeqsos();
    qsotabelle->resizeColumnsToContents();
    // With no QSOs, the pane shows only its title with a count of 0, and focus stays on the award
    // table.
    if (qsomodell_->rowCount() == 0) return;
    qsotabelle->setCurrentIndex(qsomodell_->index(0, 0));
    qsotabelle->setFocus();
}

// Also after a change of the log, whose list indices may have moved.
void Tstandfenster::listeqsos() {
    qsomodell_->zeige(kreisqsos(sitzung_.qsos(), qsocode_, qsoband_, qsomode_));
    lqsos->setText(qsotitel(qsocode_, qsoband_, qsomode_, qsomodell_->indizes().size()));
    qsobereich->show();
}

void Tstandfenster::qsotabelleActivated(const QModelIndex& zelle) {
    if (!zelle.isValid()) return;
    // indizes maps the pane's row to the QSO's index in the session's list, which is what
    // qsogewaehlt carries.
    emit qsogewaehlt(qsomodell_->indizes().at(size_t(zelle.row())));
}
