/*
 * Forwards what a component is asked to its owning game object or to the world. Lookups and
 * messages go through the owner and fall back to null, an empty string or nothing when there is
 * none. Delayed calls and routines are handed to the world, with this component passed along as
 * the one they belong to. Switching the component runs its enable and disable hooks in pairs,
 * tracked by a flag that GameObject::AddComponent also uses.
 */
#include "platform/core/Component.h"

#include "platform/core/World.h"

// The type information is not copied either, so Type() must wait until AddComponent has set it.
Component::Component(const Component& other) : Object(other), isEnabled(other.isEnabled) { }

Transform* Component::transform() const { return owner ? owner->transform() : nullptr; }

const std::string& Component::name() const
{
    // Static because a reference is returned, which has to outlive the call.
    static const std::string none;
    return owner ? owner->name : none;
}

const std::string& Component::tag() const
{
    static const std::string none;
    return owner ? owner->tag : none;
}

bool Component::CompareTag(std::string_view other) const { return owner && owner->tag == other; }

bool Component::isActiveAndEnabled() const { return isEnabled && owner && owner->activeInHierarchy(); }

void Component::SetEnabled(bool value)
{
    if (isEnabled == value) return;
    isEnabled = value;
    // The new value is already stored, so a component switched before it is awake runs no hook
    // here; AddComponent reads the value after Awake.
    if (!owner || !owner->activeInHierarchy() || !awoken) return;
    if (value && !enabledCalled) {
        // Set before the hook runs: if OnEnable calls SetEnabled(false), the nested call sees true
        // and still runs OnDisable.
        enabledCalled = true;
        OnEnable();
    } else if (!value && enabledCalled) {
        enabledCalled = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    // Like the engines it follows, a routine cannot start on a switched-off object.
    if (!owner || !owner->activeInHierarchy()) return {};
    return {World::Get().StartRoutine(*this, std::move(routine))};
}

void Component::StopRoutine(RoutineHandle handle)
{
    if (handle) World::Get().StopRoutine(handle.id);
}

void Component::StopAllRoutines() { World::Get().StopRoutinesOf(*this); }

void Component::ScheduleInvoke(InvokeKey key, std::function<void()> call, float seconds, float repeatRate)
{
    World::Get().ScheduleCall(*this, key, std::move(call), seconds, repeatRate);
}

void Component::CancelInvokeKey(InvokeKey key) { World::Get().CancelCalls(*this, key, false); }

void Component::CancelInvoke() { World::Get().CancelCalls(*this, {}, true); }

bool Component::IsInvokingKey(InvokeKey key) const { return World::Get().HasCall(*this, key); }

void Component::SendMessage(std::string_view method, const MessageArg& arg) const
{
    if (owner) owner->SendMessage(method, arg);
}

void Component::SendMessageUpwards(std::string_view method, const MessageArg& arg) const
{
    if (owner) owner->SendMessageUpwards(method, arg);
}
