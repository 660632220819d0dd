/*
 * Keeps the session's QSO list and sends each change through melde. melde hands the whole batch to
 * the journal first and only then emits veraendert once per change. A QSO is read before it is
 * removed or overwritten, so the change still carries its texts.
 */
#include "log/logbuch.h"

#include "log/fehler.h"

#include <utility>

Logbuch::Logbuch(QObject* parent) : QObject(parent) {}

void Logbuch::melde(const std::vector<Logaenderung>& aenderungen) {
    if (vermerk_) vermerk_(aenderungen);
    for (const Logaenderung& aenderung : aenderungen) emit veraendert(aenderung);
}

void Logbuch::append(const Felder& felder) {
    qsos_.append(felder);
    melde({{Aenderung::neu, count() - 1, read(count() - 1), {}}});
}

void Logbuch::append(const std::vector<Felder>& felder) {
    const int erster = count();
    for (const Felder& f : felder) qsos_.append(f);
    std::vector<Logaenderung> aenderungen;
    aenderungen.reserve(felder.size());
    for (int i = erster; i < count(); ++i) aenderungen.push_back({Aenderung::neu, i, read(i), {}});
    melde(aenderungen);
}

void Logbuch::entferneletzte(int n) {
    // Checked before anything is read or removed, so a bad n leaves the log untouched.
    if (n < 0 || n > count()) throw Bereichsfehler();
    std::vector<Logaenderung> aenderungen;
    aenderungen.reserve(static_cast<size_t>(n));
    // The QSOs are read while they are still in the list, from the last index down, which is the
    // order the listeners hear them in.
    for (int i = count() - 1; i >= count() - n; --i)
        aenderungen.push_back({Aenderung::geloescht, i, read(i), {}});
    for (int k = 0; k < n; ++k) qsos_.remove(count() - 1);
    melde(aenderungen);
}

void Logbuch::overwrite(int i, const Felder& felder) {
    TQSO vorher = read(i);
    qsos_.overwrite(i, felder);
    melde({{Aenderung::geaendert, i, read(i), std::move(vorher)}});
}

void Logbuch::remove(int i) {
    TQSO weg = read(i);
    qsos_.remove(i);
    melde({{Aenderung::geloescht, i, std::move(weg), {}}});
}

void Logbuch::uebernimm(QsoListe&& qsos, Logvermerk vermerk) {
    // There is no veraendert and no journal call here; listeners rebuild on neugeladen.
    qsos_ = std::move(qsos);
    vermerk_ = std::move(vermerk);
    emit neugeladen();
}
