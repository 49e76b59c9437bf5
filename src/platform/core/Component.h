// A piece of behaviour attached to a game object. The engine calls its hooks: Awake once
// when its object first becomes active, OnEnable/OnDisable as it is switched, Start before
// its first Update, then Update, FixedUpdate and LateUpdate every frame while it is enabled
// and its object active, and OnDestroy when it goes.
#pragma once
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/MessageArg.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class Collider;
struct Collision;
class GameObject;
class Transform;
class TypeInfo;

class Component : public Object {
public:
    Component() = default;
    // A copy (made by Instantiate) starts a life of its own: no owner, not awake yet.
    Component(const Component& other);
    ~Component() override = default;

    virtual void Awake() { }
    virtual void OnEnable() { }
    virtual void Start() { }
    virtual void Update() { }
    virtual void FixedUpdate() { }
    virtual void LateUpdate() { }
    virtual void OnDisable() { }
    virtual void OnDestroy() { }
    virtual void OnTriggerEnter(Collider& other) { }
    virtual void OnTriggerExit(Collider& other) { }
    virtual void OnCollisionEnter(const Collision& collision) { }

    GameObject* gameObject() const { return owner; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    const TypeInfo& Type() const { return *typeInfo; }

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Delayed calls run a member function once after seconds of game time (a pause holds
    // them); they die with this component's object.
    template <class T> void Invoke(void (T::*method)(), float seconds);
    template <class T> void InvokeRepeating(void (T::*method)(), float seconds, float repeatRate);
    template <class T> void CancelInvoke(void (T::*method)());
    void CancelInvoke();
    template <class T> bool IsInvoking(void (T::*method)()) const;

    // Routines run until their first wait at once, then resume once per frame when their
    // wait is over. They stop when the object is switched off or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Calls the named method on every component of this object (or up its parents).
    void SendMessage(std::string_view method, const MessageArg& arg = {}) const;
    void SendMessageUpwards(std::string_view method, const MessageArg& arg = {}) const;

    // Identifies a delayed call's method, so it can be cancelled or asked about.
    using InvokeKey = std::array<unsigned long long, 2>;

private:
    friend class GameObject;
    friend class World;

    template <class T> static InvokeKey KeyOf(void (T::*method)());
    void ScheduleInvoke(InvokeKey key, std::function<void()> call, float seconds, float repeatRate);
    void CancelInvokeKey(InvokeKey key);
    bool IsInvokingKey(InvokeKey key) const;

    GameObject* owner = nullptr;
    const TypeInfo* typeInfo = nullptr;
    bool isEnabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;  // OnEnable ran and OnDisable has not yet
};

#include "platform/core/ComponentImpl.h"
