#include "platform/core/memory.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace tovalin {

// The GNU C library's, which is the one whose defaults these are.
#ifdef M_ARENA_MAX

void shareHeapsBetweenThreads()
{
    // By default up to eight for each core. Two, with what each edit gives back, keep the memory level after
    // any number of edits, while each thread still takes its small blocks from a cache of its own.
    constexpr int heaps = 2;
    mallopt(M_ARENA_MAX, heaps);
}

void releaseFreedMemory()
{
    malloc_trim(0);
}

#else

void shareHeapsBetweenThreads() {}
void releaseFreedMemory() {}

#endif

} // namespace tovalin
