// The pool that releases objects handed to it with autorelease() when the frame ends.
#pragma once
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void add(Ref* object);
    // Releases every object added since the last drain; objects added while draining wait for
    // the next drain.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects.size(); }

private:
    std::vector<Ref*> objects;
    std::vector<Ref*> draining;
};

}  // namespace engine
