#pragma once

namespace tovalin {

/// Has the threads that decode pictures share the C library's heaps, rather than each keep heaps of its own.
/// Otherwise every heap keeps what the largest pictures decoded in it took, and a session that decodes photo
/// after photo on many threads holds ever more memory that it no longer uses. Called first thing in main(),
/// before any thread starts.
void shareHeapsBetweenThreads();

/// Gives back to the system the whole pages that the heaps hold free, as after a burst of work on all cores
/// or once a picture has been edited.
void releaseFreedMemory();

} // namespace tovalin
