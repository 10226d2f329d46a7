#pragma once

#include "support/Allocation.h"
#include "support/InterlockedCounter.h"

#include <cstdint>

namespace orv {
namespace tesk {

// Objects are never deleted through this interface, hence no virtual destructor.
class IRefCounted {
public:
    virtual std::int32_t addRef() = 0;
    virtual std::int32_t release() = 0;

protected:
    ~IRefCounted() = default;
};

// A host interface T derives from this to declare itself reference-counted.
template <class T>
class RefCountedInterface : public IRefCounted {
protected:
    ~RefCountedInterface() = default;
};

// The count of a reference-counted object; the object destroys itself (through
// the virtual destructor, so the most-derived class) in the release that brings
// the count to 0, and its memory returns to the task allocator.
class RefCountedThreadSafePolicy : public DLLAlloced {
public:
    virtual ~RefCountedThreadSafePolicy() = default;
    RefCountedThreadSafePolicy(const RefCountedThreadSafePolicy &) = delete;
    RefCountedThreadSafePolicy &operator=(const RefCountedThreadSafePolicy &) = delete;

    std::int32_t addRef() { return count.increment(); }
    std::int32_t release()
    {
        const std::int32_t remaining = count.decrement();
        if (remaining == 0)
            delete this;
        return remaining;
    }

protected:
    RefCountedThreadSafePolicy() : count(0) {}

private:
    // Named as the boundary's layout names them, without the m_ of other classes.
    InterlockedCounter count;
};

// Implements IRefCounted of the interface I with the policy P; the rest of I
// stays abstract.
template <class I, class P>
class RefCountedImplementation : public I, public P {
public:
    std::int32_t addRef() override { return P::addRef(); }
    std::int32_t release() override { return P::release(); }
};

} // namespace tesk
} // namespace orv
