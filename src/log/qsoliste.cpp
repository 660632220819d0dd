#include "log/qsoliste.h"

#include "log/fehler.h"

#include <iterator>

void QsoListe::pruefeindex(int i) const {
    if (i < 0 || i >= count()) throw Bereichsfehler();
}

const TQSO& QsoListe::read(int i) const {
    pruefeindex(i);
    return qsos_[static_cast<size_t>(i)];
}

void QsoListe::append(const QString& call, const QString& ldk, const QString& standort,
                      const QString& datum, const QString& zeit, const QString& band,
                      const QString& mode) {
    qsos_.push_back(TQSO{0, call, ldk, standort, datum, zeit, band, mode});
    if (beobachter_) beobachter_(Aenderung::neu, count() - 1, qsos_.back());
}

void QsoListe::append(QsoListe&& weitere) {
    if (qsos_.empty())
        qsos_.swap(weitere.qsos_);
    else
        qsos_.insert(qsos_.end(), std::make_move_iterator(weitere.qsos_.begin()),
                     std::make_move_iterator(weitere.qsos_.end()));
    weitere.qsos_.clear();
}

void QsoListe::overwrite(int i, const QString& call, const QString& ldk, const QString& standort,
                         const QString& datum, const QString& zeit, const QString& band,
                         const QString& mode) {
    pruefeindex(i);
    TQSO& q = qsos_[static_cast<size_t>(i)];
    q.call = call;
    q.ldk = ldk;
    q.standort = standort;
    q.datum = datum;
    q.zeit = zeit;
    q.band = band;
    q.mode = mode;
    if (beobachter_) beobachter_(Aenderung::geaendert, i, q);
}

void QsoListe::remove(int i) {
    pruefeindex(i);
    if (!beobachter_) {
        qsos_.erase(qsos_.begin() + i);
        return;
    }
    const TQSO weg = qsos_[static_cast<size_t>(i)];
    qsos_.erase(qsos_.begin() + i);
    beobachter_(Aenderung::geloescht, i, weg);
}
