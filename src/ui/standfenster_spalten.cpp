#include "log/standtexte.h"
#include "ui/standfenster.h"
#include "ui/standmodell.h"

#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <bit>
#include <utility>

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
    breiten_.assign(static_cast<size_t>(modell_->columnCount()), 0);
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
        if (c == 1) breite = std::min(breite, namensgrenze_);
        breiten_[size_t(c)] = breite;
        tabelle->setColumnWidth(c, breite);
    }
}

// A changed row can only widen the columns as they were fitted; the
// columns take those widths again, as a fitting of every row would give.
void Tstandfenster::passespaltenan(int z) {
    const std::vector<int>& reihe = modell_->reihe();
    const auto r = std::find(reihe.begin(), reihe.end(), z);
    const Spaltenmass mass(tabelle->font());
    for (int c = 0; c < modell_->columnCount(); ++c) {
        if (r != reihe.end())
            breiten_[size_t(c)] =
                std::max(breiten_[size_t(c)],
                         mass.breite(modell_->index(int(r - reihe.begin()), c).data().toString()));
        tabelle->setColumnWidth(c, breiten_[size_t(c)]);
    }
}

// Within the available area of the main window's screen, over the main
// window, as wide as all band columns where the screen allows; nothing of an
// earlier run is remembered. The frame's size is known only once the window
// is on the screen, so the window is laid out again then.
void Tstandfenster::platziere() {
    const QWidget* haupt = parentWidget() ? parentWidget()->window() : this;
    const QRect frei = haupt->screen()->availableGeometry();
    const QSize rahmen = frameGeometry().size() - size();
    int breite = 2 * tabelle->frameWidth() + tabelle->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < modell_->columnCount(); ++c)
        if (!tabelle->isColumnHidden(c)) breite += tabelle->columnWidth(c);
    const QMargins rand = layout()->contentsMargins();
    breite += rand.left() + rand.right();
    // The names give up room first, down to a dozen characters, so that the
    // bands are in sight; a name cut short shows whole under the pointer.
    const int zuviel = breite - (frei.width() - rahmen.width());
    const int mindestens = 12 * tabelle->fontMetrics().averageCharWidth();
    if (zuviel > 0 && tabelle->columnWidth(1) > mindestens) {
        namensgrenze_ = std::max(mindestens, tabelle->columnWidth(1) - zuviel);
        breite -= tabelle->columnWidth(1) - namensgrenze_;
        breiten_[1] = namensgrenze_;
        tabelle->setColumnWidth(1, namensgrenze_);
    }
    breite = std::max(breite, layout()->sizeHint().width());
    const QSize groesse(
        std::min(breite, frei.width() - rahmen.width()),
        std::min(std::max({640, frei.height() * 3 / 4, layout()->sizeHint().height()}),
                 frei.height() - rahmen.height()));
    resize(groesse.expandedTo(minimumSizeHint()).boundedTo(frei.size() - rahmen));
    QRect ort(QPoint(), size() + rahmen);
    ort.moveCenter(haupt->frameGeometry().center());
    ort.moveLeft(std::clamp(ort.left(), frei.left(), frei.right() + 1 - ort.width()));
    ort.moveTop(std::clamp(ort.top(), frei.top(), frei.bottom() + 1 - ort.height()));
    move(ort.topLeft());
    if (rahmen.isEmpty())
        QTimer::singleShot(0, this, [this] {
            if (frameGeometry().size() != size()) platziere();
        });
}
