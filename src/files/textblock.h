#pragma once

// Texts that seldom repeat, such as call signs, would each cost an
// allocation of their own, as many as a big log has QSOs. A Textblock puts
// them one behind the other into a few blocks of memory that Qt keeps as it
// keeps any string: each text is a QString that holds a reference to its
// block and begins inside it, as a string does once its front was cut off.
// Writing to one copies it out first, and a block is given back when its
// last text goes. Each text ends in a NUL, as Qt's strings do.

#include <QString>
#include <algorithm>

class Textblock {
  public:
    Textblock() = default;
    ~Textblock() { gibblock(); }
    Textblock(const Textblock&) = delete;
    Textblock& operator=(const Textblock&) = delete;

    // A text of n characters; fuelle(QChar*) writes them.
    template <class Fueller>
    QString neu(qsizetype n, Fueller&& fuelle) {
        if (rest_ < n + 1) neuerblock(n + 1);
        char16_t* text = frei_;
        fuelle(reinterpret_cast<QChar*>(text));
        text[n] = u'\0';
        frei_ += n + 1;
        rest_ -= n + 1;
        block_->ref();
        return QString(QString::DataPointer(block_, text, n));
    }

  private:
    using Daten = QTypedArrayData<char16_t>;

    // Blocks grow from small to a size that a big log fills in a few dozen.
    void neuerblock(qsizetype mindestens) {
        gibblock();
        groesse_ = std::min<qsizetype>(groesse_ * 2, 64 * 1024);
        const auto [block, daten] = Daten::allocate(std::max(groesse_, mindestens));
        Q_CHECK_PTR(block);
        block_ = block;
        frei_ = daten;
        rest_ = block->constAllocatedCapacity();
    }

    // The block's own reference; its texts keep it as long as they live.
    void gibblock() {
        if (block_ && !block_->deref()) Daten::deallocate(block_);
        block_ = nullptr;
    }

    Daten* block_ = nullptr;
    char16_t* frei_ = nullptr;
    qsizetype rest_ = 0;
    qsizetype groesse_ = 512;
};
