#include "log/fortschritt.h"
#include "sitzung/logsitzung.h"
#include "ui/fehleranzeige.h"
#include "ui/standfenster.h"
#include "ui/standmodell.h"
#include "ui/verlaufsbild.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

void Tstandfenster::baueverlauf() {
    seiten = new QTabWidget(this);
    // No frame of its own, so that the table keeps the width it is fitted to.
    seiten->setDocumentMode(true);
    auto* seite = new QWidget(seiten);
    verlauf = new Verlaufsbild(seite);
    verlauf->setMinimumHeight(12 * fontMetrics().height());
    // Beside the chart it saves: a third button in the row of the other
    // files would make the window wider than a screen of 192 dpi.
    btnpng = new QPushButton(QStringLiteral("Als PNG speichern …"), seite);
    auto* knopfzeile = new QHBoxLayout;
    knopfzeile->addStretch();
    knopfzeile->addWidget(btnpng);
    auto* spalte = new QVBoxLayout(seite);
    spalte->addWidget(verlauf, 1);
    spalte->addLayout(knopfzeile);
    seiten->addTab(seite, QStringLiteral("Verlauf"));
    connect(seiten, &QTabWidget::currentChanged, this,
            [this] { geschuetzt([this] { zeigeverlauf(); }); });
    connect(btnpng, &QPushButton::clicked, this, [this] { geschuetzt([this] { btnpngClick(); }); });
}

// A walk over the whole log: not for each change while only the
// table is in sight, nor while the window is closed; showing it draws anew.
void Tstandfenster::zeigeverlauf(bool auchverdeckt) {
    const bool sichtbar = isVisible() && seiten->currentWidget() == verlauf->parentWidget();
    if (!stand_ || (!auchverdeckt && !sichtbar)) return;
    const Standfilter& f = modell_->sicht().filter;
    verlauf->zeige(fortschritt(sitzung_.qsos(), sitzung_.ldkliste(),
                               f.band < 0 ? QString() : stand_->baender().at(f.band),
                               f.mode < 0 ? QString() : stand_->modes().at(f.mode)),
                   stand_->kreise());
}

void Tstandfenster::btnpngClick() {
    exportiere(QStringLiteral("Verlauf als PNG-Bild speichern"),
               QStringLiteral("Kreiswimpel-Verlauf.png"), QStringLiteral("PNG-Bilder (*.png)"),
               [this] {
                   zeigeverlauf(true);
                   QByteArray bytes;
                   QBuffer puffer(&bytes);
                   puffer.open(QIODevice::WriteOnly);
                   verlauf->bild(pnggroesse).save(&puffer, "PNG");
                   return bytes;
               });
}
