#pragma once
// Asks the processor for memory that a loop over thousands of objects reads soon, so that it
// does not wait for each of them in turn.

#include <cstddef>

// The cache line at aAt.
inline void Prefetch(const void *aAt)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(aAt);
#else
    (void)aAt;
#endif
}

// Every cache line of the aSize bytes from aAt.
inline void PrefetchBytes(const void *aAt, size_t aSize)
{
    constexpr size_t kLine = 64;
    const char *const bytes = static_cast<const char *>(aAt);
    for (size_t at = 0; at < aSize; at += kLine)
        Prefetch(bytes + at);
}
