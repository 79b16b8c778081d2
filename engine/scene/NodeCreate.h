// The common tail of every create(): run init, hand the new object to the autorelease pool.
#pragma once

namespace engine {

template <class T>
T* finishCreate(T* object) {
    if (!object->init()) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
