#pragma once

namespace tovalin {

/// Has the threads that decode pictures share the C library's heaps, rather than each keep heaps of its own,
/// and each large block, such as a decoded photo, go back to the system as soon as it is freed. Otherwise
/// every heap keeps what the largest pictures decoded in it took, and a session that decodes photo after
/// photo on many threads holds ever more memory that it no longer uses. Called first thing in main(),
/// before any thread starts.
void shareHeapsBetweenThreads();

/// Gives back to the system the whole pages that the heaps hold free, as after a burst of work on all cores.
void releaseFreedMemory();

} // namespace tovalin
