#pragma once
// Memory for the many small entities a package creates (lens price cells), taken from
// large blocks instead of one heap allocation each. Freed memory is kept for the next
// entity, so a re-import reuses it. Like the catalogue, it is used by one thread.

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

template<std::size_t Size, std::size_t Align>
class TObjectPool
{
public:
    void *Allocate()
    {
        ++fLebend;
        if (fFrei) {
            TFrei *frei = fFrei;
            fFrei = frei->next;
            return frei;
        }
        if (fNaechstes == fEnde)
            NaechsterBlock();
        return fNaechstes++;
    }
    void Free(void *aPointer)
    {
        if (--fLebend == 0) {
            // Everything is back (a catalogue was cleared or released): hand the blocks
            // out again in address order rather than through a free list that jumps
            // across all of them, which costs a cache miss per entity on a re-import.
            fFrei = nullptr;
            fBlock = 0;
            fNaechstes = fEnde = nullptr;
            return;
        }
        auto *frei = static_cast<TFrei *>(aPointer);
        frei->next = fFrei;
        fFrei = frei;
    }

private:
    struct TFrei
    {
        TFrei *next;
    };
    struct alignas(Align > alignof(TFrei) ? Align : alignof(TFrei)) TSlot
    {
        std::byte bytes[Size > sizeof(TFrei) ? Size : sizeof(TFrei)];
    };
    static constexpr std::size_t kSlotsJeBlock = 4096;

    void NaechsterBlock()
    {
        if (fBlock == fBloecke.size())
            fBloecke.push_back(std::make_unique_for_overwrite<TSlot[]>(kSlotsJeBlock));
        fNaechstes = fBloecke[fBlock++].get();
        fEnde = fNaechstes + kSlotsJeBlock;
    }

    std::vector<std::unique_ptr<TSlot[]>> fBloecke;
    // Blocks before this one have been handed out since the pool was last empty.
    std::size_t fBlock = 0;
    TSlot *fNaechstes = nullptr;
    TSlot *fEnde = nullptr;
    TFrei *fFrei = nullptr;
    std::size_t fLebend = 0;
};
