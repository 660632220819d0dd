#pragma once

#include "plattform/grossseiten.h"

#include <QtGlobal>
#include <algorithm>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// A list of small records in pieces of a fixed size. A piece, once made,
// never moves: an append at a million records takes a new piece now and
// then and never copies the ones before, and a removal shifts the records
// behind it by one place, piece by piece, without making room anew. Records
// are plain bytes, so such a shift is a memmove.
template <class T>
class Stueckliste {
    static_assert(std::is_trivially_copyable_v<T>);

  public:
    static constexpr int stellen = 16;  // a piece holds 2^16 records
    static constexpr qsizetype stueck = qsizetype(1) << stellen;

    Stueckliste() = default;
    Stueckliste(Stueckliste&& andere) noexcept { swap(andere); }
    Stueckliste& operator=(Stueckliste&& andere) noexcept {
        Stueckliste(std::move(andere)).swap(*this);
        return *this;
    }
    Stueckliste(const Stueckliste& andere) {
        for (qsizetype i = 0; i < andere.size(); ++i) push_back(andere[i]);
    }
    Stueckliste& operator=(const Stueckliste& andere) {
        Stueckliste(andere).swap(*this);
        return *this;
    }
    ~Stueckliste() { leere(); }

    qsizetype size() const { return anzahl_; }
    T& operator[](qsizetype i) { return stuecke_[size_t(i >> stellen)][i & (stueck - 1)]; }
    const T& operator[](qsizetype i) const {
        return stuecke_[size_t(i >> stellen)][i & (stueck - 1)];
    }

    void push_back(const T& wert) {
        if (anzahl_ == erstesplatz_) wachseerstes();
        if ((anzahl_ & (stueck - 1)) == 0 && size_t(anzahl_ >> stellen) == stuecke_.size())
            stuecke_.push_back(Grossseiten<T>().allocate(stueck));
        (*this)[anzahl_++] = wert;
    }

    // Shifts every record behind i one place to the front.
    void erase(qsizetype i) {
        for (qsizetype k = i; k < anzahl_ - 1;) {
            const qsizetype ende = std::min((k | (stueck - 1)) + 1, anzahl_);
            T* p = &(*this)[k];
            std::memmove(static_cast<void*>(p), p + 1, sizeof(T) * size_t(ende - 1 - k));
            if (ende < anzahl_) (*this)[ende - 1] = (*this)[ende];
            k = ende;
        }
        --anzahl_;
        // One spare piece is kept, so that a removal and an append at the
        // edge of a piece do not give it back and take it again each time.
        while (stuecke_.size() >
               std::max<size_t>(size_t((anzahl_ + stueck - 1) >> stellen) + 1, 1)) {
            Grossseiten<T>().deallocate(stuecke_.back(), stueck);
            stuecke_.pop_back();
        }
    }

    void leere() {
        for (size_t k = 0; k < stuecke_.size(); ++k)
            Grossseiten<T>().deallocate(stuecke_[k], size_t(k == 0 ? erstesplatz_ : stueck));
        stuecke_.clear();
        anzahl_ = 0;
        erstesplatz_ = 0;
    }

    void swap(Stueckliste& andere) noexcept {
        stuecke_.swap(andere.stuecke_);
        std::swap(anzahl_, andere.anzahl_);
        std::swap(erstesplatz_, andere.erstesplatz_);
    }

  private:
    // The first piece grows from small to full, as a vector grows: a short
    // list takes no full piece, and only that piece is ever copied.
    void wachseerstes() {
        if (erstesplatz_ >= stueck) return;
        const qsizetype neu = erstesplatz_ == 0 ? 16 : erstesplatz_ * 2;
        T* p = Grossseiten<T>().allocate(size_t(neu));
        if (anzahl_ > 0)
            std::memcpy(static_cast<void*>(p), stuecke_[0], sizeof(T) * size_t(anzahl_));
        if (stuecke_.empty())
            stuecke_.push_back(p);
        else {
            Grossseiten<T>().deallocate(stuecke_[0], size_t(erstesplatz_));
            stuecke_[0] = p;
        }
        erstesplatz_ = neu;
    }

    std::vector<T*> stuecke_;
    qsizetype anzahl_ = 0;
    qsizetype erstesplatz_ = 0;  // room in the first piece
};
