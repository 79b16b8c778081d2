// The end-of-frame pool; its two vectors swap so that a steady frame allocates nothing.
#include "engine/core/AutoreleasePool.h"

#include <algorithm>

#include "engine/core/Ref.h"

namespace engine {

AutoreleasePool& AutoreleasePool::instance() {
    // Never destroyed: objects may still be handed to it while statics are torn down.
    static auto* pool = new AutoreleasePool;
    return *pool;
}

void AutoreleasePool::add(Ref* object) {
    if (object) objects.push_back(object);
}

void AutoreleasePool::drain() {
    if (!draining.empty()) return;  // a destructor drained again; the outer drain finishes
    std::swap(objects, draining);
    for (std::size_t i = 0; i < draining.size(); ++i) draining[i]->release();
    draining.clear();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects.begin(), objects.end(), object) != objects.end() ||
           std::find(draining.begin(), draining.end(), object) != draining.end();
}

}  // namespace engine
