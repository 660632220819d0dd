#include "log/qsoliste.h"

#include "log/fehler.h"

#include <iterator>
#include <utility>

void QsoListe::pruefeindex(int i) const {
    if (i < 0 || i >= count()) throw Bereichsfehler();
}

const TQSO& QsoListe::read(int i) const {
    pruefeindex(i);
    return qsos_[static_cast<size_t>(i)];
}

void QsoListe::append(Felder f) {
    qsos_.push_back(TQSO{0, std::move(f.call), std::move(f.ldk), std::move(f.standort),
                         std::move(f.datum), std::move(f.zeit), std::move(f.band),
                         std::move(f.mode)});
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

void QsoListe::overwrite(int i, const Felder& f) {
    pruefeindex(i);
    TQSO& q = qsos_[static_cast<size_t>(i)];
    q.call = f.call;
    q.ldk = f.ldk;
    q.standort = f.standort;
    q.datum = f.datum;
    q.zeit = f.zeit;
    q.band = f.band;
    q.mode = f.mode;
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
