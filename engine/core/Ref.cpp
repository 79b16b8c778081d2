// Reference counting and the live-object count tests use to find leaks.
#include "engine/core/Ref.h"

#include "engine/core/AutoreleasePool.h"

namespace engine {

namespace {
std::size_t liveObjects = 0;
}

Ref::Ref() {
    ++liveObjects;
}

Ref::~Ref() {
    --liveObjects;
}

void Ref::retain() {
    ++refCount;
}

void Ref::release() {
    if (--refCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

std::size_t Ref::liveCount() {
    return liveObjects;
}

}  // namespace engine
