// A weak reference to another scene object or component: it reads as null once the
// target is destroyed, so no component ever holds a dangling pointer across frames.
#pragma once
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) { }
    Ref(T* target)
    {
        if (target) slot = target->Slot();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) { }

    T* get() const
    {
        if (!slot || !slot->object) return nullptr;
        return static_cast<T*>(slot->object);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    void Reset() { slot.reset(); }

private:
    std::shared_ptr<ObjectSlot> slot;
};
