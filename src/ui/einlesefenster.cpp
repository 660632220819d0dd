/*
 * The import preview dialog. The constructor builds the widgets, fills the list of district
 * fields, and then computes the first preview. pruefe rebuilds the Einlesevorschau from the file,
 * the log and the district list whenever the chosen field changes. zeige only applies the three
 * checkboxes to that preview, updating the model, the per-status counts, the total and the accept
 * button. The model keeps a pointer to vorschau_, so the preview must live as long as the dialog,
 * and each change is followed by zeige.
 */
#include "ui/einlesefenster.h"

#include "ui/einlesemodell.h"
#include "ui/fehleranzeige.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

namespace {

// German grouping, for example 1234 reads "1.234".
QString zahl(qsizetype n) {
    return QLocale(QLocale::German).toString(n);
}

QString qsos(qsizetype n) {
    // Only exactly 1 takes the singular: 0 gives "0 QSOs".
    return n == 1 ? QStringLiteral("1 QSO") : zahl(n) + QStringLiteral(" QSOs");
}

template <class W>
W* benannt(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

}  // namespace

Teinlesefenster::Teinlesefenster(Fremddatei datei, const QString& name, const QsoListe& log,
                                 const Kreisliste& ldkliste, QWidget* eltern)
    : QDialog(eltern), datei_(std::move(datei)), log_(log), ldkliste_(ldkliste) {
    // The order matters. fuellefelder needs eldkfeld_ and lohneldk_ to exist. pruefe runs once at
    // the end, because fuellefelder blocks the combo box's signals while it fills it.
    baueoberflaeche(name);
    fuellefelder();
    pruefe();
}

void Teinlesefenster::baueoberflaeche(const QString& name) {
    setWindowTitle(QStringLiteral("QSOs einlesen"));
    resize(900, 600);
    ldatei_ = benannt(new QLabel(this), "ldatei");
    ldatei_->setTextFormat(Qt::PlainText);
    ldatei_->setText(QStringLiteral("„%1“: %2 Sätze")
                         .arg(QDir::toNativeSeparators(name), zahl(datei_.saetze())));
    eldkfeld_ = benannt(new QComboBox(this), "eldkfeld");
    lohneldk_ = benannt(new QLabel(this), "lohneldk");
    lohneldk_->setTextFormat(Qt::PlainText);
    lohneldk_->setWordWrap(true);
    // The hint is shown only when the file names no LDK field itself; fuellefelder then chooses
    // which of its two texts it carries.
    lohneldk_->setVisible(datei_.ldkfeld() == Fremddatei::keines);
    modell_ = new Einlesemodell(this);
    tabelle_ = benannt(new QTableView(this), "tabelle");
    tabelle_->setModel(modell_);
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab goes on to the choices, as in every other window.
    tabelle_->setTabKeyNavigation(false);
    // Row height follows the font, plus a few pixels of padding.
    tabelle_->verticalHeader()->setDefaultSectionSize(tabelle_->fontMetrics().height() + 6);
    tabelle_->horizontalHeader()->setStretchLastSection(true);
    // As wide as their usual texts: the status, a call, a district, a place,
    // a date, a time, a band, a mode; the reason takes the rest.
    const QFontMetrics schrift(tabelle_->font());
    // Each of the first eight columns gets the width of its sample text plus three average
    // characters. Column 8, the reason, stretches as the last section.
    const int rand = 3 * schrift.averageCharWidth();
    for (const auto& [spalte, muster] : {std::pair{0, "LDK nicht in der Liste"},
                                         {1, "DL1ABC/MM"},
                                         {2, "LDK"},
                                         {3, "Bad Homburg v. d. H."},
                                         {4, "01.02.2023"},
                                         {5, "Zeit"},
                                         {6, "70 cm"},
                                         {7, "RTTY"}})
        tabelle_->setColumnWidth(spalte,
                                 schrift.horizontalAdvance(QString::fromUtf8(muster)) + rand);
    lzahlen_ = benannt(new QLabel(this), "lzahlen");
    lzahlen_->setTextFormat(Qt::PlainText);
    lzahlen_->setWordWrap(true);
    cbneue_ = benannt(new QCheckBox(QStringLiteral("neue QSOs übernehmen"), this), "cbneue");
    cbwiederholungen_ = benannt(
        new QCheckBox(QStringLiteral("auch Wiederholungen (echte QSOs, sie zählen nichts)"), this),
        "cbwiederholungen");
    cbohnekreis_ = benannt(
        new QCheckBox(QStringLiteral("auch QSOs ohne LDK oder mit LDK außerhalb der Liste"), this),
        "cbohnekreis");
    // The checkboxes start from a default-constructed Einlesewahl, so their defaults live in one
    // place.
    const Einlesewahl vorgabe;
    cbneue_->setChecked(vorgabe.neue);
    cbwiederholungen_->setChecked(vorgabe.wiederholungen);
    cbohnekreis_->setChecked(vorgabe.ohnekreis);
    lsumme_ = benannt(new QLabel(this), "lsumme");
    lsumme_->setTextFormat(Qt::PlainText);
    btnuebernehmen_ =
        benannt(new QPushButton(QStringLiteral("Übernehmen"), this), "btnuebernehmen");
    btnabbrechen_ = benannt(new QPushButton(QStringLiteral("Abbrechen"), this), "btnabbrechen");
    btnuebernehmen_->setDefault(true);

    auto* feldzeile = new QHBoxLayout;
    feldzeile->addWidget(new QLabel(QStringLiteral("LDK aus dem Feld:"), this));
    feldzeile->addWidget(eldkfeld_, 1);
    auto* fuss = new QHBoxLayout;
    fuss->addWidget(lsumme_, 1);
    fuss->addWidget(btnuebernehmen_);
    fuss->addWidget(btnabbrechen_);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(ldatei_);
    spalte->addLayout(feldzeile);
    spalte->addWidget(lohneldk_);
    spalte->addWidget(tabelle_, 1);
    spalte->addWidget(lzahlen_);
    spalte->addWidget(cbneue_);
    spalte->addWidget(cbwiederholungen_);
    spalte->addWidget(cbohnekreis_);
    spalte->addLayout(fuss);

    // A new field changes every QSO's district and so its status, which means the whole preview is
    // rebuilt through pruefe.
    connect(eldkfeld_, &QComboBox::currentIndexChanged, this,
            [this] { geschuetzt([this] { pruefe(); }); });
    // The checkboxes change only what is taken, not any status, so zeige alone is enough.
    for (QCheckBox* cb : {cbneue_, cbwiederholungen_, cbohnekreis_})
        connect(cb, &QCheckBox::toggled, this, [this] { zeige(); });
    connect(btnuebernehmen_, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnabbrechen_, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in the table, the field list or a choice takes the QSOs in.
    tabelle_->setFocus();
}

// Each field with a few of its values, as a district would take them; LDK
// is chosen where the file has it.
void Teinlesefenster::fuellefelder() {
    // Blocking keeps each addItem from triggering pruefe before the list is complete.
    const QSignalBlocker still(eldkfeld_);
    eldkfeld_->addItem(QStringLiteral("(keines)"), Fremddatei::keines);
    for (const Fremdfeld& f : datei_.felder()) {
        const QString beispiele =
            f.beispiele.isEmpty() ? QStringLiteral("leer") : f.beispiele.join(QStringLiteral(", "));
        // Each item's data is the field's number from datei_.feld, which pruefe reads back through
        // currentData.
        eldkfeld_->addItem(QStringLiteral("%1 (%2)").arg(f.name, beispiele), datei_.feld(f.name));
    }
    const int vermutet = datei_.vermutetesldkfeld(ldkliste_);
    // A field named by the file wins over the guessed one.
    const int feld = datei_.ldkfeld() != Fremddatei::keines ? datei_.ldkfeld() : vermutet;
    // findData returns -1 when no item carries the field; max(0, …) then falls back to the first
    // item, "(keines)".
    eldkfeld_->setCurrentIndex(std::max(0, eldkfeld_->findData(feld)));
    lohneldk_->setText(
        vermutet == Fremddatei::keines
            ? QStringLiteral("Die Datei hat kein Feld LDK. Bitte das Feld wählen, in dem das "
                             "andere Programm den Kreis führt; die Beispiele zeigen je Feld die "
                             "ersten Werte.")
            : QStringLiteral("Die Datei hat kein Feld LDK. Gewählt ist das Feld, dessen Werte "
                             "meist Kenner der Kreisliste sind; bitte prüfen, die Beispiele "
                             "zeigen je Feld die ersten Werte."));
}

void Teinlesefenster::pruefe() {
    // The new preview replaces the old one at the same address, so the pointer the model holds
    // stays valid.
    vorschau_ = vorschau(datei_, eldkfeld_->currentData().toInt(), log_, ldkliste_);
    zeige();
}

void Teinlesefenster::zeige() {
    const Einlesewahl w = wahl();
    // zeige resets the model, so the table rereads the rows and their greying after every change.
    modell_->zeige(&vorschau_, w);
    QStringList zahlen;
    // The counts cover every status from 0 up to Einlesestatus::anzahl, whatever the choice, so
    // the user can see what a checkbox would add.
    for (int s = 0; s < static_cast<int>(Einlesestatus::anzahl); ++s) {
        const auto status = static_cast<Einlesestatus>(s);
        zahlen << QStringLiteral("%1: %2").arg(statustext(status), zahl(vorschau_.zahl(status)));
    }
    lzahlen_->setText(zahlen.join(QStringLiteral(" · ")));
    const int n = vorschau_.zunehmend(w);
    lsumme_->setText(QStringLiteral("Übernommen werden %1.").arg(qsos(n)));
    // With nothing to take, accepting is not possible; Escape and "Abbrechen" still close the
    // dialog.
    btnuebernehmen_->setEnabled(n > 0);
}

Einlesewahl Teinlesefenster::wahl() const {
    return {cbneue_->isChecked(), cbwiederholungen_->isChecked(), cbohnekreis_->isChecked()};
}

std::vector<Felder> Teinlesefenster::gewaehlt() const {
    // A rejected or still-open dialog yields an empty list, so the caller may call this after
    // exec() whatever the result.
    return result() == QDialog::Accepted ? vorschau_.zunehmen(wahl()) : std::vector<Felder>();
}
