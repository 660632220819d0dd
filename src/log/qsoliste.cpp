/*
 * Holds each QSO as the vorrat numbers of its texts plus its qsonummer. Texts enter the vorrat on
 * append and overwrite and are rebuilt from it on read. Index checks run before any change, so a
 * range error leaves the list as it was.
 */
#include "log/qsoliste.h"

#include "log/fehler.h"

#include <utility>

void QsoListe::pruefeindex(int i) const {
    if (i < 0 || i >= count()) throw Bereichsfehler();
}

TQSO QsoListe::read(int i) const {
    pruefeindex(i);
    const Qsokennungen& k = qsos_[i];
    TQSO q;
    q.qsonummer = k.qsonummer;
    for (int f = 0; f < felder; ++f) q[f] = werte_.text(k.feld[static_cast<size_t>(f)]).toString();
    return q;
}

Qsokennungen QsoListe::kennungen(const Felder& f) {
    Qsokennungen k;
    for (int n = 0; n < felder; ++n) k.feld[static_cast<size_t>(n)] = werte_.nimm(f[n]);
    return k;
}

void QsoListe::append(Felder f) {
    qsos_.push_back(kennungen(f));
}

// The other list's texts have numbers of its own vorrat: each is taken into
// this one, unless this list is empty and takes the other whole.
void QsoListe::append(QsoListe&& weitere) {
    if (qsos_.size() == 0) {
        werte_.swap(weitere.werte_);
        qsos_.swap(weitere.qsos_);
    } else {
        for (qsizetype i = 0; i < weitere.qsos_.size(); ++i) {
            Qsokennungen k = weitere.qsos_[i];
            // Each number of the other vorrat is turned into its text, then into this vorrat's
            // number for that text.
            for (auto& id : k.feld) id = werte_.nimm(weitere.werte_.text(id));
            qsos_.push_back(k);
        }
    }
    weitere.qsos_.leere();
    weitere.werte_ = Wertvorrat();
}

void QsoListe::overwrite(int i, const Felder& f) {
    pruefeindex(i);
    const qint32 nummer = qsos_[i].qsonummer;
    qsos_[i] = kennungen(f);
    // The qsonummer stays with the index across an overwrite.
    qsos_[i].qsonummer = nummer;
}

void QsoListe::remove(int i) {
    pruefeindex(i);
    qsos_.erase(i);
}
