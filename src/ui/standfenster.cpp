#include "ui/standfenster.h"

#include "ausgabe/standexport.h"
#include "check/uhr.h"
#include "log/standtexte.h"
#include "sitzung/logsitzung.h"
#include "text/auswahllisten.h"
#include "ui/fehleranzeige.h"
#include "ui/standmodell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace {

const QString allemodes = QStringLiteral("alle Modes");
const QString allebaender = QStringLiteral("alle Bänder");
const QStringList festesortierungen{QStringLiteral("nach LDK"),
                                    QStringLiteral("nach Anzahl gearbeitet"),
                                    QStringLiteral("nach Anzahl Bänder")};
const QString nachband = QStringLiteral("zuerst gearbeitet auf ");

// Qt's own width of a list leaves its longest text too little room when its
// own scaling is off on a screen of 192 dpi: the style's arrow takes more
// than the size it asks for. The room is measured where the text is drawn.
void passebreite(QComboBox* liste) {
    QStyleOptionComboBox o;
    o.initFrom(liste);
    o.rect.setWidth(1000);
    const QRect feld = liste->style()->subControlRect(QStyle::CC_ComboBox, &o,
                                                      QStyle::SC_ComboBoxEditField, liste);
    int text = 0;
    for (int i = 0; i < liste->count(); ++i)
        text = std::max(text, liste->fontMetrics().horizontalAdvance(liste->itemText(i)));
    liste->setMinimumWidth(text + o.rect.width() - feld.width() +
                           2 * liste->fontMetrics().averageCharWidth());
}

QString dateidialog(QWidget* eltern, const QString& titel, const QString& vorschlag,
                    const QString& filter) {
    return QFileDialog::getSaveFileName(eltern, titel, QDir::current().filePath(vorschlag), filter);
}

}  // namespace

Tstandfenster::Tstandfenster(const Logsitzung& sitzung, QWidget* eltern)
    : QWidget(eltern, Qt::Window), sitzung_(sitzung) {
    dateiwahl = [this](const QString& titel, const QString& vorschlag, const QString& filter) {
        return dateidialog(this, titel, vorschlag, filter);
    };
    baueoberflaeche();
    connect(&sitzung_, &Logbuch::veraendert, this,
            [this](const Logaenderung& a) { geschuetzt([&] { nimm(a); }); });
    connect(&sitzung_, &Logbuch::neugeladen, this,
            [this] { geschuetzt([this] { logveraendert(); }); });
}

void Tstandfenster::baueoberflaeche() {
    setWindowTitle(QStringLiteral("Stand zum Kreiswimpel"));
    baueleiste();
    bauetabellen();
    baueqsos();
    baueverlauf();
    btnschliessen = new QPushButton(QStringLiteral("Schließen"), this);
    lsumme = new QLabel(this);
    lsumme->setTextFormat(Qt::PlainText);
    lgespeichert = new QLabel(this);
    lgespeichert->setTextFormat(Qt::PlainText);

    // Two rows, so that the controls keep the width of their texts on a
    // screen of 192 dpi too.
    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("Band:"), this));
    filter->addWidget(ebandfilter);
    filter->addWidget(new QLabel(QStringLiteral("Mode:"), this));
    filter->addWidget(emodefilter);
    filter->addWidget(cbfehlende);
    filter->addStretch();
    auto* leiste = new QHBoxLayout;
    leiste->addWidget(new QLabel(QStringLiteral("Sortierung:"), this));
    leiste->addWidget(esortierung);
    leiste->addStretch();
    leiste->addWidget(btncsv);
    leiste->addWidget(btnhtml);
    auto* fuss = new QHBoxLayout;
    fuss->addWidget(lgespeichert, 1);
    fuss->addWidget(btnschliessen);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(filter);
    spalte->addLayout(leiste);
    spalte->addWidget(lsumme);
    auto* oben = new QWidget(this);
    auto* tabellen = new QVBoxLayout(oben);
    tabellen->setContentsMargins(0, 0, 0, 0);
    tabellen->setSpacing(0);
    tabellen->addWidget(tabelle, 1);
    tabellen->addWidget(tabellefuss);
    auto* teilung = new QSplitter(Qt::Vertical, this);
    teilung->setChildrenCollapsible(false);
    teilung->addWidget(oben);
    teilung->addWidget(qsobereich);
    teilung->setStretchFactor(0, 2);
    teilung->setStretchFactor(1, 1);
    seiten->insertTab(0, teilung, QStringLiteral("Tabelle"));
    seiten->setCurrentIndex(0);
    spalte->addWidget(seiten, 1);
    spalte->addLayout(fuss);

    connect(btnschliessen, &QPushButton::clicked, this, &QWidget::close);
    for (const auto taste : {Qt::Key_Escape, Qt::Key_F2})
        connect(new QShortcut(taste, this), &QShortcut::activated, this, &QWidget::close);
}

// The lists are as wide as their longest text, whatever the font, and a
// layout short of room never squeezes them below it.
void Tstandfenster::baueleiste() {
    const auto liste = [this] {
        auto* l = new QComboBox(this);
        l->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        return l;
    };
    ebandfilter = liste();
    ebandfilter->addItem(allebaender);
    emodefilter = liste();
    emodefilter->addItem(allemodes);
    cbfehlende = new QCheckBox(QStringLiteral("nur fehlende Kreise"), this);
    esortierung = liste();
    esortierung->addItems(festesortierungen);
    for (QComboBox* l : {ebandfilter, emodefilter, esortierung}) passebreite(l);
    btncsv = new QPushButton(QStringLiteral("Als CSV speichern …"), this);
    btnhtml = new QPushButton(QStringLiteral("Als HTML speichern …"), this);

    const auto neu = [this] { geschuetzt([this] { zeige(); }); };
    for (QComboBox* l : {ebandfilter, emodefilter, esortierung})
        connect(l, &QComboBox::currentIndexChanged, this, neu);
    connect(cbfehlende, &QCheckBox::toggled, this, neu);
    connect(btncsv, &QPushButton::clicked, this, [this] { geschuetzt([this] { btncsvClick(); }); });
    connect(btnhtml, &QPushButton::clicked, this,
            [this] { geschuetzt([this] { btnhtmlClick(); }); });
}

// The table and, beneath it, its totals row in a view of its own that
// shares the table's columns and follows its sideways scrolling; the
// table's own last row, the same totals, stays hidden.
void Tstandfenster::bauetabellen() {
    modell_ = new Standmodell(this);
    tabelle = new QTableView(this);
    tabellefuss = new QTableView(this);
    tabelle->setModel(modell_);
    tabellefuss->setModel(new Standfussmodell(modell_));
    for (QTableView* t : {tabelle, tabellefuss}) {
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->verticalHeader()->hide();
        // Seventeen columns and hundreds of rows: as low as their texts, and
        // of one height, so that a million rows are laid out at no cost.
        t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    }
    tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle->horizontalHeader()->setSortIndicatorShown(true);
    tabelle->horizontalHeader()->setSectionsClickable(true);
    tabellefuss->horizontalHeader()->hide();
    tabellefuss->setSelectionMode(QAbstractItemView::NoSelection);
    tabellefuss->setFocusPolicy(Qt::NoFocus);
    tabellefuss->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabellefuss->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabellefuss->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    tabellefuss->setFixedHeight(tabellefuss->verticalHeader()->defaultSectionSize() +
                                2 * tabellefuss->frameWidth());
    connect(tabelle->horizontalHeader(), &QHeaderView::sectionResized, tabellefuss,
            [this](int spalte, int, int breite) { tabellefuss->setColumnWidth(spalte, breite); });
    connect(tabelle->horizontalScrollBar(), &QScrollBar::valueChanged,
            tabellefuss->horizontalScrollBar(), &QScrollBar::setValue);
    connect(tabelle->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int spalte) { geschuetzt([&] { tabelleHeaderClick(spalte); }); });
    // Rows that come and go before it move the hidden row along; a new
    // listing shows every row again.
    connect(modell_, &QAbstractItemModel::modelReset, this,
            [this] { tabelle->setRowHidden(modell_->fusszeile(), true); });
}

void Tstandfenster::aktualisieren() {
    stand_.emplace(sitzung_.ldkliste(), baender(), modes());
    stand_->nimm(sitzung_.qsos());
    veraltet_ = false;
    neuzeigen_ = false;
    fuellefilter();
    zeige();
}

// The table takes each change at once; the view moves the rows it touched,
// unless a change brought a new column or the changes come in a crowd: then
// it is built anew once, when the event loop comes back.
void Tstandfenster::nimm(const Logaenderung& aenderung) {
    if (veraltet_ || !stand_) return;
    const Standaenderung a =
        stand_->nimm(aenderung.art, aenderung.qso,
                     aenderung.art == Aenderung::geaendert ? &aenderung.vorher : nullptr);
    if (aenderungen_++ == 0)
        QMetaObject::invokeMethod(
            this, [this] { geschuetzt([this] { nachdenaenderungen(); }); }, Qt::QueuedConnection);
    if (a.neuespalten || aenderungen_ > 64) neuzeigen_ = true;
    if (neuzeigen_) return;
    modell_->folge(a);
    for (int z : a.zeilen)
        if (z >= 0) passespaltenan(z);
    zeigesummen();
}

// A view built anew draws the growth with it.
void Tstandfenster::nachdenaenderungen() {
    aenderungen_ = 0;
    if (qsobereich->isVisible()) listeqsos();
    if (!neuzeigen_ || veraltet_) return zeigeverlauf();
    neuzeigen_ = false;
    fuellefilter();
    zeige();
}

void Tstandfenster::logveraendert() {
    if (qsobereich->isVisible()) listeqsos();
    if (isVisible())
        aktualisieren();
    else
        veraltet_ = true;
}

void Tstandfenster::showEvent(QShowEvent* ereignis) {
    // The table built afresh draws the growth with it.
    geschuetzt([this] { veraltet_ ? aktualisieren() : zeigeverlauf(); });
    if (!platziert_) {
        platziert_ = true;
        platziere();
    }
    QWidget::showEvent(ereignis);
}

namespace {

// Fills a list anew; the text chosen stays chosen while the list still has it.
void fuelle(QComboBox* liste, const QStringList& texte) {
    const QString gewaehlt = liste->currentText();
    const QSignalBlocker still(liste);
    liste->clear();
    liste->addItems(texte);
    liste->setCurrentIndex(std::max(0, liste->findText(gewaehlt)));
    passebreite(liste);
}

}  // namespace

// A new log may bring bands and modes of its own.
void Tstandfenster::fuellefilter() {
    fuelle(ebandfilter, QStringList{allebaender} + stand_->baender());
    fuelle(emodefilter, QStringList{allemodes} + stand_->modes());
    QStringList sortierungen = festesortierungen;
    for (const QString& band : stand_->baender()) sortierungen.append(nachband + band);
    fuelle(esortierung, sortierungen);
}

// The lists' places: the fixed orders first, then one per band.
Standsicht Tstandfenster::sicht() const {
    Standsicht s;
    s.filter = {ebandfilter->currentIndex() - 1, emodefilter->currentIndex() - 1};
    s.nurfehlende = cbfehlende->isChecked();
    const int art = esortierung->currentIndex();
    if (art >= festesortierungen.size()) {
        s.sortierung = Sortierung::nachband;
        s.sortierband = art - int(festesortierungen.size());
    } else {
        s.sortierung = std::array{Sortierung::nachcode, Sortierung::nachanzahl,
                                  Sortierung::nachbaendern}[size_t(std::max(0, art))];
    }
    return s;
}

// What the window shows: the band and mode chosen, and the rows the
// switches leave. A chosen band hides the other bands' columns, which the
// filter leaves empty.
void Tstandfenster::zeige() {
    if (!stand_) return;
    modell_->zeige(*stand_, sicht());
    const int band = modell_->sicht().filter.band;
    for (int c = 0; c < modell_->columnCount(); ++c) {
        const bool weg = modell_->bandspalte(c) && band >= 0 && c - vorspalten != band;
        tabelle->setColumnHidden(c, weg);
        tabellefuss->setColumnHidden(c, weg);
    }
    passespaltenan();
    zeigesortierung();
    zeigesummen();
    zeigeeingabe();
    zeigeverlauf();
}

void Tstandfenster::folge(const QString& code, const QString& band) {
    folgecode_ = code;
    folgeband_ = band == u"-" ? QString() : band;
    zeigeeingabe();
}

// A code that no row shows leaves the user's choice as it is.
void Tstandfenster::zeigeeingabe() {
    if (!stand_ || veraltet_) return;
    const int band = folgeband_.isEmpty() ? -1 : stand_->bandzu(folgeband_);
    modell_->markiere(band < 0 ? -1 : vorspalten + band);
    const int z = folgecode_.isEmpty() ? -1 : stand_->zeilezu(folgecode_);
    const std::vector<int>& reihe = modell_->reihe();
    const auto stelle = std::find(reihe.begin(), reihe.end(), z);
    if (z < 0 || stelle == reihe.end()) return;
    const QModelIndex zelle =
        modell_->index(int(stelle - reihe.begin()), band < 0 ? 0 : vorspalten + band);
    tabelle->selectionModel()->setCurrentIndex(
        zelle, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    tabelle->scrollTo(zelle);
}

void Tstandfenster::zeigesummen() {
    lsumme->setText(summen(*stand_, modell_->sicht().filter).join(u'\n'));
}

// The header marks the column of the order chosen: the codes rising, the
// counts falling.
void Tstandfenster::zeigesortierung() {
    const Standsicht& s = modell_->sicht();
    const int spalten = modell_->columnCount();
    int spalte = 0;
    switch (s.sortierung) {
        case Sortierung::nachcode:
            spalte = 0;
            break;
        case Sortierung::nachanzahl:
            spalte = spalten - 1;
            break;
        case Sortierung::nachbaendern:
            spalte = spalten - 2;
            break;
        case Sortierung::nachband:
            spalte = vorspalten + s.sortierband;
            break;
    }
    tabelle->horizontalHeader()->setSortIndicator(
        spalte, s.sortierung == Sortierung::nachcode ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// The code and the name sort by code, a band by worked there first, the
// last two columns by their numbers; the list of orders shows the choice.
void Tstandfenster::tabelleHeaderClick(int spalte) {
    const int spalten = modell_->columnCount();
    int art = 0;
    if (modell_->bandspalte(spalte))
        art = int(festesortierungen.size()) + spalte - vorspalten;
    else if (spalte == spalten - 1)
        art = 1;
    else if (spalte == spalten - 2)
        art = 2;
    esortierung->setCurrentIndex(art);
    zeigesortierung();
}

Standauszug Tstandfenster::auszug() const {
    return {*stand_, modell_->reihe(), modell_->sicht().filter, uhr::heute()};
}

void Tstandfenster::exportiere(const QString& titel, const QString& vorschlag,
                               const QString& filter, const std::function<QByteArray()>& bytes) {
    const QString datei = dateiwahl(titel, vorschlag, filter);
    if (datei.isEmpty()) return;
    lgespeichert->clear();
    schreibesicher(datei, bytes());
    lgespeichert->setText(QStringLiteral("Gespeichert: ") + QDir::toNativeSeparators(datei));
}

void Tstandfenster::btncsvClick() {
    exportiere(QStringLiteral("Stand als CSV speichern"), QStringLiteral("Kreiswimpel-Stand.csv"),
               QStringLiteral("CSV-Dateien (*.csv)"), [this] { return standcsv(auszug()); });
}

void Tstandfenster::btnhtmlClick() {
    exportiere(
        QStringLiteral("Stand als HTML-Seite speichern"), QStringLiteral("Kreiswimpel-Stand.html"),
        QStringLiteral("HTML-Seiten (*.html *.htm)"), [this] { return standhtml(auszug()); });
}
