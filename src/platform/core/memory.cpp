#include "platform/core/memory.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace tovalin {

// The GNU C library's, which is the one whose defaults these are.
#ifdef M_ARENA_MAX

void shareHeapsBetweenThreads()
{
    // By default up to eight for each core. Two keep the memory level after any number of edits, while each
    // thread still takes its small blocks from a cache of its own.
    constexpr int heaps = 2;
    mallopt(M_ARENA_MAX, heaps);
    // The library's own starting threshold, which it would otherwise raise, up to 32 MB, to the size of each
    // large block freed, keeping pictures of some megabytes in the heaps from then on.
    constexpr int largeBlockBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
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
