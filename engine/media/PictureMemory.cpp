#include "engine/media/PictureMemory.h"

#include <cstdlib>  // defines __GLIBC__ where glibc is the C library
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/media/TextureCache.h"

namespace engine {

void returnPictureMemoryToTheSystem() {
#ifdef __GLIBC__
    // A fixed threshold: glibc would raise it after the first large block is freed and keep
    // later ones on the heap, where freeing them leaves holes.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    TextureCache::instance().setAfterRelease([] { malloc_trim(0); });
#endif
}

}  // namespace engine
