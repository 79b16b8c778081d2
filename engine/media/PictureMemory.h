// Where pictures come and go, as in a window, the heap is what keeps their memory after they go.
#pragma once

namespace engine {

// Maps every large block (decoded pixels, a driver's copy of a picture) on its own, so that
// freeing it returns it to the system, and trims the heap after the texture cache has given
// pictures back, for the small ones. Call it first thing, before pictures are made.
void returnPictureMemoryToTheSystem();

}  // namespace engine
