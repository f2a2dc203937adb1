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
        if (fFrei) {
            TFrei *frei = fFrei;
            fFrei = frei->next;
            return frei;
        }
        if (fNaechstes == fEnde) {
            fBloecke.push_back(std::make_unique_for_overwrite<TSlot[]>(kSlotsJeBlock));
            fNaechstes = fBloecke.back().get();
            fEnde = fNaechstes + kSlotsJeBlock;
        }
        return fNaechstes++;
    }
    void Free(void *aPointer)
    {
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

    std::vector<std::unique_ptr<TSlot[]>> fBloecke;
    TSlot *fNaechstes = nullptr;
    TSlot *fEnde = nullptr;
    TFrei *fFrei = nullptr;
};
