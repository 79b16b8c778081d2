// RefArray: one reference per slot.
#include "engine/core/RefArray.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// The capacity is only reserved, so count() starts at 0. The reference made by new passes to the
// pool.
RefArray* RefArray::createWithCapacity(std::size_t capacity) {
    auto* array = new RefArray;
    array->objects.reserve(capacity);
    array->autorelease();
    return array;
}

void RefArray::addObject(Ref* object) {
    if (!object) {
        log("array: addObject with null; nothing added");
        return;
    }
    object->retain();
    objects.push_back(object);
}

// An object added twice holds two slots and two references; one call gives up one of each.
void RefArray::removeObject(Ref* object) {
    auto it = std::find(objects.begin(), objects.end(), object);
    if (it == objects.end()) return;
    objects.erase(it);
    object->release();  // last, as it may delete the object
}

Ref* RefArray::objectAtIndex(std::size_t index) const {
    return index < objects.size() ? objects[index] : nullptr;
}

void RefArray::removeAllObjects() {
    // The slots leave the member before any release, so a destructor that reaches back into this
    // array finds it empty instead of changing the vector being walked.
    std::vector<Ref*> old;
    old.swap(objects);
    for (Ref* o : old) o->release();
}

RefArray::~RefArray() {
    removeAllObjects();
}

}  // namespace engine
