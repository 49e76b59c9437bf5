// Templates of Component. Included by Component.h only.
#pragma once
#include "platform/core/GameObject.h"

// Every object of the running world (World.h includes this file, so it cannot be used here).
const std::vector<std::unique_ptr<GameObject>>& WorldObjects();

template <class T> T* Component::GetComponent() const { return owner ? owner->GetComponent<T>() : nullptr; }

template <class T> std::vector<T*> Component::GetComponents() const
{
    return owner ? owner->GetComponents<T>() : std::vector<T*> {};
}

template <class T> T* Component::GetComponentInChildren(bool includeInactive) const
{
    // The search begins with the owner itself and then goes down, child by child.
    return owner ? owner->GetComponentInChildren<T>(includeInactive) : nullptr;
}

template <class T> T* Component::GetComponentInParent() const
{
    // The owner itself is asked first, then each parent up to the top.
    return owner ? owner->GetComponentInParent<T>() : nullptr;
}

template <class T> Component::InvokeKey Component::KeyOf(void (T::*method)())
{
    // A member function pointer has no portable ordering, so its bytes identify it.
    static_assert(sizeof method <= sizeof(InvokeKey));
    // Zeroed first because a member pointer may be smaller than the key. If it takes 8 of the 16
    // bytes, the other 8 stay zero, and two keys made from the same pointer compare equal.
    InvokeKey key {};
    std::memcpy(&key, &method, sizeof method);
    return key;
}

template <class T> void Component::Invoke(void (T::*method)(), float seconds)
{
    // T may be a class derived from Component, so the cast must name the real type of this object.
    // The lambda keeps the plain pointer and does not extend the component's life.
    T* self = static_cast<T*>(this);
    // The negative rate marks a call that does not repeat; InvokeRepeating passes the caller's
    // rate in the same place.
    ScheduleInvoke(
        KeyOf(method), [self, method] { (self->*method)(); }, seconds, -1.0f);
}

template <class T> void Component::InvokeRepeating(void (T::*method)(), float seconds, float repeatRate)
{
    T* self = static_cast<T*>(this);
    ScheduleInvoke(
        KeyOf(method), [self, method] { (self->*method)(); }, seconds, repeatRate);
}

template <class T> void Component::CancelInvoke(void (T::*method)()) { CancelInvokeKey(KeyOf(method)); }

template <class T> bool Component::IsInvoking(void (T::*method)()) const
{
    return IsInvokingKey(KeyOf(method));
}

template <class T> T* Object::FindObjectOfType(bool includeInactive)
{
    // Goes through the objects in the world's list order and returns the first match. Only the
    // object's active state is tested, so a component that is itself disabled can still be
    // returned.
    for (const auto& object : WorldObjects()) {
        if (object->isTemplate() || !object->Slot()->object) continue;
        if (!includeInactive && !object->activeInHierarchy()) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}
