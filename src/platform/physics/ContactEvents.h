// Private to platform/physics: which collider pairs touch after each step, and the trigger
// enter/exit and collision enter calls that follow from the changes. Calls are collected first
// and sent afterwards, checking every reference, so a handler may switch off or destroy anything.
#pragma once
#include <btBulletCollisionCommon.h>

#include <compare>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class Collider;
class ColliderLink;
class CollisionFilter;
class Component;
class GameObject;
class Rigidbody;

class ContactEvents {
public:
    // Compares the pairs touching after this step with those before, and queues the changes.
    void Scan(btDispatcher& dispatcher, const CollisionFilter& filter);
    // The collider leaves the world: its pairs end, its trigger pairs with an exit unless quiet.
    void Forget(const Collider& collider, bool quiet);
    // Sends every queued call. A call made while sending joins the same round.
    void Deliver();

private:
    struct PairKey {
        int first = 0;  // the lower instance id
        int second = 0;
        bool trigger = false;
        auto operator<=>(const PairKey&) const = default;
    };
    // One contact point, its normal pointing from the second collider to the first.
    struct Sample {
        btVector3 point;
        btVector3 normal;
        float separation = 0.0f;
    };
    struct Touch {
        PairKey key;
        ColliderLink* first = nullptr;
        ColliderLink* second = nullptr;
        size_t sample = 0;
    };
    struct Tracked {
        PairKey key;
        Ref<Collider> first, second;
        Ref<Rigidbody> firstBody, secondBody;
    };
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };
    struct Event {
        Kind kind = Kind::TriggerEnter;
        Tracked pair;
        std::vector<Sample> contacts;
        Vector3 relativeVelocity;  // the second's velocity minus the first's
        bool cancelled = false;
        bool delivered = false;
    };

    void Collect(btPersistentManifold& manifold, const CollisionFilter& filter);
    Tracked Track(const Touch& touch) const;
    Event Enter(size_t begin, size_t end);  // the touches of one new pair
    static Event Exit(const Tracked& pair);
    bool CancelPending(const PairKey& key, bool enterOnly);
    void Send(const Event& event);
    void SendCollision(const Event& event, bool toFirst);
    template <class Call> void Notify(Collider& collider, const Ref<Rigidbody>& body, Call call);
    template <class Call> static void NotifyObject(GameObject& object, Call call);

    std::vector<Tracked> tracked;  // sorted by key
    std::vector<Touch> touches;
    std::vector<Sample> samples;
    std::vector<Event> queue;
    bool delivering = false;
};
