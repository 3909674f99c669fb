#pragma once
// Keeps a benchmark's freed memory in its heap between rounds.
//
// Otherwise the heap hands the large rounds' memory (blocks above its mapping threshold, such as
// the line list of a 50 MB page) back to the system, and each of them pays for fresh pages (on a
// virtual machine tens of microseconds a page) that the small rounds find still in the heap, and
// the figures compare the system's paging instead of the code. The first round of a process pays
// for its pages whatever its size; the cold benchmarks show that.

#include <malloc.h>

namespace linkverifier::bench {

inline void keepFreedMemory()
{
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
}

} // namespace linkverifier::bench
