// An array that holds one reference to each of its reference-counted objects.
#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class RefArray : public Ref {
public:
    // Autoreleased, like every create(); retain it to keep it past the frame.
    static RefArray* createWithCapacity(std::size_t capacity);

    void addObject(Ref* object);
    // Removes the first slot holding object; no-op when absent.
    void removeObject(Ref* object);
    std::size_t count() const { return objects.size(); }
    // Null when index is out of range.
    Ref* objectAtIndex(std::size_t index) const;
    void removeAllObjects();
    ~RefArray() override;

private:
    RefArray() = default;
    std::vector<Ref*> objects;
};

}  // namespace engine
