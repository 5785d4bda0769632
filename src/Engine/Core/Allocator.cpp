#include "Engine/Core/Allocator.h"

#include <malloc.h>

namespace Engine {

void SetUpAllocator() {
    // A fixed threshold: glibc would otherwise raise it after each large free, and keep the next scene's buffers in the
    // heap. Two arenas are enough for the main thread and the loader's, and each arena keeps memory of its own.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_ARENA_MAX, 2);
}

void ReturnFreeMemory() {
    malloc_trim(0);
}

}  // namespace Engine
