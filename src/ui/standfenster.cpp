#include "ui/standfenster.h"

#include "check/uhr.h"
#include "files/logsitzung.h"
#include "files/standexport.h"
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

namespace {

const QString allemodes = QStringLiteral("alle Modes");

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
    connect(&sitzung_, &Logbuch::veraendert, this, &Tstandfenster::logveraendert);
    connect(&sitzung_, &Logbuch::neugeladen, this, &Tstandfenster::logveraendert);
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
    // Seventeen columns and hundreds of rows: as low as their texts.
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
    stand_ = rechnestand(sitzung_.qsos(), sitzung_.ldkliste(), baender(), modes());
    veraltet_ = false;
    fuellemodefilter();
    zeige();
}

// Many changes in one step, as an import brings them, cost one count of the
// log, once they are all in: the open window counts when the event loop
// comes back, a window out of sight when it is shown.
void Tstandfenster::logveraendert() {
    veraltet_ = true;
    if (!isVisible() || angestossen_) return;
    angestossen_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            angestossen_ = false;
            if (veraltet_ && isVisible()) geschuetzt([this] { aktualisieren(); });
        },
        Qt::QueuedConnection);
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
    emodefilter->addItems(stand_.modes);
    emodefilter->setCurrentIndex(std::max(0, emodefilter->findText(gewaehlt)));
}

// What the window shows: the mode chosen, and the rows the switches leave.
void Tstandfenster::zeige() {
    gezeigt_ = nurmode(stand_, emodefilter->currentIndex() - 1);
    const Sortierung sortierung =
        esortierung->currentIndex() == 1 ? Sortierung::nachanzahl : Sortierung::nachcode;
    reihe_ = standreihe(gezeigt_, cbfehlende->isChecked(), sortierung);
    modell_->zeige(gezeigt_, reihe_);
    passespaltenan();
    lsumme->setText(summen(gezeigt_).join(u'\n'));
}

// As narrow as their texts. Qt's own fitting asks every cell for its size
// hint, which took a fifth of a second on a real display; the texts of a
// column repeat, so each is measured once, in bold, the widest face used.
void Tstandfenster::passespaltenan() {
    QFont fett = tabelle->font();
    fett.setBold(true);
    const QFontMetrics schrift(fett);
    const int rand = 3 * schrift.averageCharWidth();
    for (int c = 0; c < modell_->columnCount(); ++c) {
        QSet<QString> gemessen{modell_->headerData(c, Qt::Horizontal).toString()};
        int breite = schrift.horizontalAdvance(*gemessen.cbegin());
        for (int r = 0; r < modell_->rowCount(); ++r) {
            const QString text = modell_->index(r, c).data().toString();
            if (gemessen.contains(text)) continue;
            gemessen.insert(text);
            breite = std::max(breite, schrift.horizontalAdvance(text));
        }
        tabelle->setColumnWidth(c, breite + rand);
    }
}

void Tstandfenster::exportiere(const QString& titel, const QString& vorschlag,
                               const QString& filter, QByteArray (*bytes)(const Standauszug&)) {
    const QString datei = dateiwahl(titel, vorschlag, filter);
    if (datei.isEmpty()) return;
    const int mode = emodefilter->currentIndex() - 1;
    const Standauszug auszug{gezeigt_, reihe_, mode >= 0 ? stand_.modes.at(mode) : QString(),
                             uhr::heute()};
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
