// Intrusive reference counting: every scene-graph object is a Ref; RefPtr owns one reference.
#pragma once
#include <cstddef>
#include <utility>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Drops one reference; the object deletes itself when none is left.
    void release();
    // Hands one reference to the autorelease pool, which releases it when the frame ends.
    Ref* autorelease();
    unsigned referenceCount() const { return refCount; }

    // Number of Ref objects alive in the process; tests use it to find leaks.
    static std::size_t liveCount();

protected:
    Ref();

private:
    unsigned refCount = 1;
};

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    // Takes a new reference to p (the caller keeps its own).
    RefPtr(T* p) : ptr(p) {
        if (ptr) ptr->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.ptr) {}
    RefPtr(RefPtr&& o) noexcept : ptr(std::exchange(o.ptr, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(ptr, o.ptr);
        return *this;
    }

    // Adopts a reference the caller already owns (no retain).
    static RefPtr adopt(T* p) {
        RefPtr r;
        r.ptr = p;
        return r;
    }

    void reset() {
        if (ptr) std::exchange(ptr, nullptr)->release();
    }
    T* get() const { return ptr; }
    T* operator->() const { return ptr; }
    T& operator*() const { return *ptr; }
    explicit operator bool() const { return ptr != nullptr; }
    bool operator==(const RefPtr& o) const { return ptr == o.ptr; }
    bool operator==(const T* p) const { return ptr == p; }

private:
    T* ptr = nullptr;
};

}  // namespace engine
