#include "ui/standfenster.h"

#include "check/uhr.h"
#include "files/standexport.h"
#include "log/standtexte.h"
#include "text/auswahllisten.h"
#include "ui/fehleranzeige.h"
#include "ui/standmodell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QVBoxLayout>
#include <bit>
#include <utility>

namespace {

const QString allemodes = QStringLiteral("alle Modes");

QString dateidialog(QWidget* eltern, const QString& titel, const QString& vorschlag,
                    const QString& filter) {
    return QFileDialog::getSaveFileName(eltern, titel, QDir::current().filePath(vorschlag), filter);
}

}  // namespace

Tstandfenster::Tstandfenster(const QsoListe& qsos, const Kreisliste& ldkliste, QWidget* eltern)
    : QWidget(eltern, Qt::Window), qsos_(qsos), ldkliste_(ldkliste) {
    dateiwahl = [this](const QString& titel, const QString& vorschlag, const QString& filter) {
        return dateidialog(this, titel, vorschlag, filter);
    };
    baueoberflaeche();
}

void Tstandfenster::baueoberflaeche() {
    setWindowTitle(QStringLiteral("Stand zum Kreiswimpel"));
    resize(1000, 640);
    emodefilter = new QComboBox(this);
    emodefilter->addItem(allemodes);
    cbfehlende = new QCheckBox(QStringLiteral("nur fehlende Kreise"), this);
    esortierung = new QComboBox(this);
    esortierung->addItems({QStringLiteral("nach LDK"), QStringLiteral("nach Anzahl gearbeitet")});
    btncsv = new QPushButton(QStringLiteral("Als CSV speichern …"), this);
    btnhtml = new QPushButton(QStringLiteral("Als HTML speichern …"), this);
    btnschliessen = new QPushButton(QStringLiteral("Schließen"), this);
    lsumme = new QLabel(this);
    lsumme->setTextFormat(Qt::PlainText);
    lgespeichert = new QLabel(this);
    lgespeichert->setTextFormat(Qt::PlainText);
    modell_ = new Standmodell(this);
    tabelle = new QTableView(this);
    tabelle->setModel(modell_);
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle->verticalHeader()->hide();
    // Seventeen columns and hundreds of rows: as low as their texts, and of
    // one height, so that a list of a million rows is laid out at no cost.
    tabelle->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabelle->verticalHeader()->setDefaultSectionSize(tabelle->fontMetrics().height() + 6);

    auto* leiste = new QHBoxLayout;
    leiste->addWidget(new QLabel(QStringLiteral("Mode:"), this));
    leiste->addWidget(emodefilter);
    leiste->addWidget(cbfehlende);
    leiste->addWidget(new QLabel(QStringLiteral("Sortierung:"), this));
    leiste->addWidget(esortierung);
    leiste->addStretch();
    leiste->addWidget(btncsv);
    leiste->addWidget(btnhtml);
    auto* fuss = new QHBoxLayout;
    fuss->addWidget(lgespeichert, 1);
    fuss->addWidget(btnschliessen);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(leiste);
    spalte->addWidget(lsumme);
    spalte->addWidget(tabelle, 1);
    spalte->addLayout(fuss);

    const auto neu = [this] { geschuetzt([this] { zeige(); }); };
    connect(emodefilter, &QComboBox::currentIndexChanged, this, neu);
    connect(esortierung, &QComboBox::currentIndexChanged, this, neu);
    connect(cbfehlende, &QCheckBox::toggled, this, neu);
    connect(btncsv, &QPushButton::clicked, this, [this] { geschuetzt([this] { btncsvClick(); }); });
    connect(btnhtml, &QPushButton::clicked, this,
            [this] { geschuetzt([this] { btnhtmlClick(); }); });
    connect(btnschliessen, &QPushButton::clicked, this, &QWidget::close);
}

void Tstandfenster::aktualisieren() {
    stand_.emplace(ldkliste_, baender(), modes());
    stand_->nimm(qsos_);
    veraltet_ = false;
    fuellemodefilter();
    zeige();
}

void Tstandfenster::nimm(Aenderung art, const TQSO& qso, const TQSO* alt) {
    if (veraltet_ || !stand_) return;
    const Standaenderung a = stand_->nimm(art, qso, alt);
    if (a.neuespalten) {
        fuellemodefilter();
        return zeige();
    }
    modell_->folge(a);
    for (int z : a.zeilen)
        if (z >= 0) passespaltenan(z);
    zeigesummen();
}

void Tstandfenster::logveraendert() {
    if (isVisible())
        aktualisieren();
    else
        veraltet_ = true;
}

void Tstandfenster::showEvent(QShowEvent* ereignis) {
    if (veraltet_) geschuetzt([this] { aktualisieren(); });
    QWidget::showEvent(ereignis);
}

// A new log may bring modes of its own; the one chosen stays chosen while
// the log still has it.
void Tstandfenster::fuellemodefilter() {
    const QString gewaehlt = emodefilter->currentText();
    const QSignalBlocker still(emodefilter);
    emodefilter->clear();
    emodefilter->addItem(allemodes);
    emodefilter->addItems(stand_->modes());
    emodefilter->setCurrentIndex(std::max(0, emodefilter->findText(gewaehlt)));
}

Standsicht Tstandfenster::sicht() const {
    Standsicht s;
    s.filter.mode = emodefilter->currentIndex() - 1;
    s.nurfehlende = cbfehlende->isChecked();
    s.sortierung = esortierung->currentIndex() == 1 ? Sortierung::nachanzahl : Sortierung::nachcode;
    return s;
}

// What the window shows: the mode chosen, and the rows the switches leave.
void Tstandfenster::zeige() {
    if (!stand_) return;
    modell_->zeige(*stand_, sicht());
    passespaltenan();
    zeigesummen();
}

void Tstandfenster::zeigesummen() {
    lsumme->setText(summen(*stand_, modell_->sicht().filter).join(u'\n'));
}

namespace {

// A column's width: as wide as the widest of its texts, in bold, the widest
// face used, within a bound for the names of a hostile list.
class Spaltenmass {
  public:
    explicit Spaltenmass(const QFont& schrift) : mass_(fett(schrift)) {}
    int breite(const QString& text) const {
        return std::min(mass_.horizontalAdvance(text), 40 * mass_.averageCharWidth()) +
               3 * mass_.averageCharWidth();
    }

  private:
    static QFont fett(QFont f) {
        f.setBold(true);
        return f;
    }
    QFontMetrics mass_;
};

// The places in the view of the rows whose code or name is longest by
// characters: a list of a million districts is measured at these, not at
// each.
std::vector<int> laengste(const Stand& stand, const std::vector<int>& reihe, int spalte) {
    constexpr size_t genug = 200;
    std::vector<std::pair<qsizetype, int>> l;
    l.reserve(reihe.size());
    for (size_t r = 0; r < reihe.size(); ++r) {
        const int z = reihe[r];
        l.emplace_back(spalte == 0 ? stand.code(z).size() : stand.name(z).size(), int(r));
    }
    if (l.size() > genug) {
        std::nth_element(l.begin(), l.begin() + genug, l.end(), std::greater<>());
        l.resize(genug);
    }
    std::vector<int> zeilen;
    for (const auto& [laenge, r] : l) zeilen.push_back(r);
    return zeilen;
}

// The texts of each band's cells, once each: the modes of a cell as a set
// of bits, the first 64 modes, which is what a log holds.
std::vector<QStringList> bandtexte(const Stand& stand, const Standmodell& modell) {
    const Standfilter& f = modell.sicht().filter;
    std::vector<QSet<quint64>> mengen(static_cast<size_t>(stand.baender().size()));
    for (int z : modell.reihe()) {
        int band = -1;
        quint64 bits = 0;
        for (const Eintrag& e : stand.zeile(z).eintraege) {
            if (!f.passt(e) || e.mode >= 64) continue;
            if (e.band != band && band >= 0) mengen[size_t(band)].insert(std::exchange(bits, 0));
            band = e.band;
            bits |= quint64(1) << e.mode;
        }
        if (band >= 0) mengen[size_t(band)].insert(bits);
    }
    std::vector<QStringList> texte(mengen.size());
    for (size_t b = 0; b < mengen.size(); ++b)
        for (quint64 bits : std::as_const(mengen[b])) {
            QStringList t;
            for (; bits != 0; bits &= bits - 1) t.append(stand.modes().at(std::countr_zero(bits)));
            texte[b].append(t.join(u' '));
        }
    return texte;
}

}  // namespace

// Qt's own fitting asks every cell for its size hint, which took a fifth of
// a second on a real display with four hundred rows: the band cells repeat,
// so each text is measured once, and of the codes and names the longest.
void Tstandfenster::passespaltenan() {
    const Spaltenmass mass(tabelle->font());
    const std::vector<int>& reihe = modell_->reihe();
    const std::vector<QStringList> baender = bandtexte(*stand_, *modell_);
    for (int c = 0; c < modell_->columnCount(); ++c) {
        QSet<QString> texte{modell_->headerData(c, Qt::Horizontal).toString(),
                            modell_->index(modell_->fusszeile(), c).data().toString()};
        if (c < vorspalten) {
            for (int r : laengste(*stand_, reihe, c))
                texte.insert(modell_->index(r, c).data().toString());
        } else if (modell_->bandspalte(c)) {
            for (const QString& t : baender[size_t(c - vorspalten)]) texte.insert(t);
        } else {
            texte.insert(QStringLiteral("999"));
        }
        int breite = 0;
        for (const QString& t : std::as_const(texte)) breite = std::max(breite, mass.breite(t));
        tabelle->setColumnWidth(c, breite);
    }
}

// A changed row only widens its columns.
void Tstandfenster::passespaltenan(int z) {
    const std::vector<int>& reihe = modell_->reihe();
    const auto r = std::find(reihe.begin(), reihe.end(), z);
    if (r == reihe.end()) return;
    const Spaltenmass mass(tabelle->font());
    for (int c = 0; c < modell_->columnCount(); ++c) {
        const int breite = mass.breite(modell_->index(int(r - reihe.begin()), c).data().toString());
        if (breite > tabelle->columnWidth(c)) tabelle->setColumnWidth(c, breite);
    }
}

void Tstandfenster::exportiere(const QString& titel, const QString& vorschlag,
                               const QString& filter, QByteArray (*bytes)(const Standauszug&)) {
    const QString datei = dateiwahl(titel, vorschlag, filter);
    if (datei.isEmpty()) return;
    const Standauszug auszug{*stand_, modell_->reihe(), modell_->sicht().filter, uhr::heute()};
    lgespeichert->clear();
    schreibesicher(datei, bytes(auszug));
    lgespeichert->setText(QStringLiteral("Gespeichert: ") + QDir::toNativeSeparators(datei));
}

void Tstandfenster::btncsvClick() {
    exportiere(QStringLiteral("Stand als CSV speichern"), QStringLiteral("Kreiswimpel-Stand.csv"),
               QStringLiteral("CSV-Dateien (*.csv)"), standcsv);
}

void Tstandfenster::btnhtmlClick() {
    exportiere(QStringLiteral("Stand als HTML-Seite speichern"),
               QStringLiteral("Kreiswimpel-Stand.html"),
               QStringLiteral("HTML-Seiten (*.html *.htm)"), standhtml);
}
