#pragma once

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

/// CLD2 frees large buffers on every call. Left alone, glibc hands them back to the kernel each
/// time, which makes `DetectLang` four times slower. Only the owner of the process may change that.
inline void keepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
#endif
}
