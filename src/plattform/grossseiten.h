#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

// An allocator that gives large blocks pages of 2 MB where the system has
// them. The log list is written once from end to end while a file is read:
// for a million QSOs 32 MB of records and the blocks of their texts. In
// pages of 4 KB that costs a page fault for every 4 KB, some eight thousand
// for the records alone; in pages of 2 MB, sixteen. Small blocks, and
// other systems, get the ordinary allocator.
template <class T>
struct Grossseiten {
    using value_type = T;

    Grossseiten() = default;
    template <class U>
    Grossseiten(const Grossseiten<U>&) {}

    T* allocate(std::size_t n) {
#if defined(MADV_HUGEPAGE)
        if (gross(n)) {
            const std::size_t bytes = gerundet(n);
            void* block = std::aligned_alloc(seite, bytes);
            if (!block) throw std::bad_alloc();
            // Only advice: without such pages nothing changes.
            ::madvise(block, bytes, MADV_HUGEPAGE);
            return static_cast<T*>(block);
        }
#endif
        return std::allocator<T>().allocate(n);
    }

    void deallocate(T* block, std::size_t n) {
#if defined(MADV_HUGEPAGE)
        if (gross(n)) return std::free(block);
#endif
        std::allocator<T>().deallocate(block, n);
    }

    template <class U>
    bool operator==(const Grossseiten<U>&) const {
        return true;
    }

  private:
    static constexpr std::size_t seite = 2 * 1024 * 1024;
    static bool gross(std::size_t n) {
        return n >= seite / sizeof(T);
    }
    static std::size_t gerundet(std::size_t n) {
        return (n * sizeof(T) + seite - 1) / seite * seite;
    }
};
