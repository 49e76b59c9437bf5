/*
 * Turns Bullet's contact points into enter and exit calls on components. Scan gathers the current
 * touches, compares them with the pairs tracked from the previous scan and queues the differences;
 * Deliver later sends the queue. Splitting the two lets handlers change the scene without
 * disturbing the comparison. Forget removes a departing collider from the tracked pairs and
 * settles what is still queued for it. Events hold Refs, which are resolved again before each side
 * is told, because an earlier handler may have destroyed something.
 */
#include "platform/physics/ContactEvents.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/BodyLink.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderLink.h"
#include "platform/physics/Collision.h"
#include "platform/physics/CollisionFilter.h"

namespace {

// Enough points to tell how two things meet, without copying a whole mesh's worth.
constexpr size_t kMaxContacts = 8;

// A collider without a body is static, so its velocity is zero.
btVector3 VelocityAt(const ColliderLink& link, const btVector3& point)
{
    return link.body ? link.body->PointVelocity(point) : btVector3(0, 0, 0);
}

}  // namespace

// Merges two lists sorted by key. With A and B tracked and B and C touching now, A ends, B carries
// over and C enters. A pair that the filter has begun to reject yields no touches, so it ends like
// one that parted.
void ContactEvents::Scan(btDispatcher& dispatcher, const CollisionFilter& filter)
{
    touches.clear();
    samples.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
        Collect(*dispatcher.getManifoldByIndexInternal(i), filter);
    // The sample index breaks ties, so a pair's contacts keep the order in which they were found.
    std::sort(touches.begin(), touches.end(),
        [](const Touch& a, const Touch& b) { return a.key != b.key ? a.key < b.key : a.sample < b.sample; });

    std::vector<Tracked> next;
    std::vector<Event> exits;
    std::vector<Event> enters;
    size_t old = 0;
    size_t now = 0;
    while (old < tracked.size() || now < touches.size()) {
        bool ended = now == touches.size() || (old < tracked.size() && tracked[old].key < touches[now].key);
        if (ended) {
            // Solid pairs end silently; just triggers report an exit.
            if (tracked[old].key.trigger) exits.push_back(Exit(tracked[old]));
            ++old;
            continue;
        }
        // Every contact point of a pair lies side by side after the sort.
        size_t end = now;
        while (end < touches.size() && touches[end].key == touches[now].key) ++end;
        if (old < tracked.size() && tracked[old].key == touches[now].key) {
            // The old record is kept, so a later exit goes to the bodies noted at the enter.
            next.push_back(tracked[old++]);
        } else {
            enters.push_back(Enter(now, end));
            next.push_back(enters.back().pair);
        }
        now = end;
    }
    // next was filled in ascending key order, which the merge in the next scan relies on.
    tracked.swap(next);
    // Leaving one trigger and entering the next in the same step reads in that order.
    for (Event& event : exits) queue.push_back(std::move(event));
    for (Event& event : enters) queue.push_back(std::move(event));
}

void ContactEvents::Collect(btPersistentManifold& manifold, const CollisionFilter& filter)
{
    const btCollisionObject& body0 = *manifold.getBody0();
    const btCollisionObject& body1 = *manifold.getBody1();
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
        const btManifoldPoint& point = manifold.getContactPoint(j);
        ColliderLink* a = ColliderLink::Resolve(body0, point.m_index0);
        ColliderLink* b = ColliderLink::Resolve(body1, point.m_index1);
        if (!a || !b || a == b) continue;
        bool trigger = a->trigger || b->trigger;
        // Solid pairs count from Bullet's contact distance, so a resting body does not flicker;
        // a trigger holds only what is really inside it.
        if (trigger && point.getDistance() > 0.0f) continue;
        if (!filter.Allows(*a, *b)) continue;
        btVector3 normal = point.m_normalWorldOnB;
        // The lower id goes first, so a pair has the same key whichever way round Bullet stores
        // it. Bullet's normal points from B towards A; flipping it with the swap keeps it pointing
        // towards the first collider.
        if (a->id() > b->id()) {
            std::swap(a, b);
            normal = -normal;
        }
        btVector3 middle = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
        samples.push_back({middle, normal, point.getDistance()});
        touches.push_back({{a->id(), b->id(), trigger}, a, b, samples.size() - 1});
    }
}

ContactEvents::Tracked ContactEvents::Track(const Touch& touch) const
{
    auto bodyOf
        = [](const ColliderLink& link) { return Ref<Rigidbody>(link.body ? &link.body->owner : nullptr); };
    return {touch.key, Ref<Collider>(&touch.first->collider), Ref<Collider>(&touch.second->collider),
        bodyOf(*touch.first), bodyOf(*touch.second)};
}

// Expects the range of touches of one pair, at least one long, which Scan's grouping ensures.
// Trigger events return early, without contacts or velocity.
ContactEvents::Event ContactEvents::Enter(size_t begin, size_t end)
{
    const Touch& touch = touches[begin];
    Event event;
    event.pair = Track(touch);
    if (touch.key.trigger) return event;
    event.kind = Kind::CollisionEnter;
    for (size_t i = begin; i < end && event.contacts.size() < kMaxContacts; ++i)
        event.contacts.push_back(samples[touches[i].sample]);
    const btVector3& at = event.contacts.front().point;
    // Second minus first: if the first falls at (0, -5, 0) onto a static second, this is (0, 5,
    // 0).
    event.relativeVelocity = FromBullet(VelocityAt(*touch.second, at) - VelocityAt(*touch.first, at));
    return event;
}

ContactEvents::Event ContactEvents::Exit(const Tracked& pair)
{
    Event event;
    event.kind = Kind::TriggerExit;
    event.pair = pair;
    return event;
}

// Drops the collider's pairs. Unless quiet, a trigger pair whose enter was already delivered gets
// an exit, while an undelivered enter is cancelled and gets none. Erasing keeps the order of
// tracked, so the next merge still works.
void ContactEvents::Forget(const Collider& collider, bool quiet)
{
    // By id: a collider going away at destruction no longer answers to its references.
    int id = collider.GetInstanceID();
    auto involved = [id](const PairKey& key) { return key.first == id || key.second == id; };
    std::vector<Tracked> ended;
    std::erase_if(tracked, [&](const Tracked& pair) {
        if (!involved(pair.key)) return false;
        ended.push_back(pair);
        return true;
    });
    for (const Tracked& pair : ended) {
        // An enter nobody has heard yet is taken back instead of being answered by an exit.
        bool unheard = CancelPending(pair.key, true);
        if (pair.key.trigger && !quiet && !unheard) queue.push_back(Exit(pair));
    }
    if (!quiet) return;
    // A quiet departure also silences exits queued earlier for pairs that are no longer tracked.
    for (Event& event : queue)
        if (!event.delivered && involved(event.pair.key)) event.cancelled = true;
}

// Returns true when something was withdrawn. Delivered events stay in the queue until Deliver
// ends, so they must be skipped here, or a heard enter would pass for an unheard one.
bool ContactEvents::CancelPending(const PairKey& key, bool enterOnly)
{
    bool found = false;
    for (Event& event : queue) {
        if (event.delivered || event.cancelled || event.pair.key != key) continue;
        // An exit still owed from an earlier touch of the same pair stays queued.
        if (enterOnly && event.kind == Kind::TriggerExit) continue;
        event.cancelled = true;
        found = true;
    }
    return found;
}

void ContactEvents::Deliver()
{
    // A handler that gets back here returns at once; the outer loop rereads the queue's size and
    // reaches whatever was added.
    if (delivering) return;
    delivering = true;
    for (size_t i = 0; i < queue.size(); ++i) {
        if (queue[i].cancelled) continue;
        // Marked before sending, so a Forget from inside the handler counts this enter as heard
        // and queues its exit.
        queue[i].delivered = true;
        // A copy: handlers may queue more and move the list.
        Event event = queue[i];
        Send(event);
    }
    queue.clear();
    delivering = false;
}

void ContactEvents::Send(const Event& event)
{
    Collider* first = event.pair.first.get();
    Collider* second = event.pair.second.get();
    // When either collider is gone, neither side is told.
    if (!first || !second) return;
    if (event.kind == Kind::CollisionEnter) {
        SendCollision(event, true);
        SendCollision(event, false);
        return;
    }
    bool enter = event.kind == Kind::TriggerEnter;
    auto to = [enter](Collider& other) {
        return [enter, &other](Component& component) {
            if (enter)
                component.OnTriggerEnter(other);
            else
                component.OnTriggerExit(other);
        };
    };
    Notify(*first, event.pair.firstBody, to(*second));
    // The first side's handlers may have destroyed either collider.
    first = event.pair.first.get();
    second = event.pair.second.get();
    if (first && second) Notify(*second, event.pair.secondBody, to(*first));
}

// Builds one side's view of the pair. Samples and velocity are stored as the first collider sees
// them, so the second gets both negated: (0, 5, 0) becomes (0, -5, 0).
void ContactEvents::SendCollision(const Event& event, bool toFirst)
{
    Collider* self = toFirst ? event.pair.first.get() : event.pair.second.get();
    Collider* other = toFirst ? event.pair.second.get() : event.pair.first.get();
    if (!self || !other) return;
    Collision collision;
    collision.collider = other;
    collision.rigidbody = toFirst ? event.pair.secondBody.get() : event.pair.firstBody.get();
    collision.gameObject = other->gameObject();
    collision.transform = collision.rigidbody ? collision.rigidbody->transform() : other->transform();
    collision.relativeVelocity = toFirst ? event.relativeVelocity : -event.relativeVelocity;
    for (const Sample& sample : event.contacts)
        collision.contacts.push_back({FromBullet(sample.point),
            FromBullet(toFirst ? sample.normal : -sample.normal), self, other, sample.separation});
    Notify(*self, toFirst ? event.pair.firstBody : event.pair.secondBody,
        [&collision](Component& component) { component.OnCollisionEnter(collision); });
}

// Tells the collider's own object, then its body's object when that is a different one, so no
// handler on a shared object runs twice for one event.
template <class Call> void ContactEvents::Notify(Collider& collider, const Ref<Rigidbody>& body, Call call)
{
    GameObject* own = collider.gameObject();
    NotifyObject(*own, call);
    // A child collider's contacts also reach the object of the body it belongs to.
    Rigidbody* rigidbody = body.get();
    if (rigidbody && rigidbody->gameObject() != own) NotifyObject(*rigidbody->gameObject(), call);
}

template <class Call> void ContactEvents::NotifyObject(GameObject& object, Call call)
{
    // Handlers may add components (they wait for the next call) or switch the object off.
    const auto& components = object.Components();
    size_t count = components.size();
    // The count taken beforehand leaves out components added by handlers; the live size guards
    // against a list that has shrunk.
    for (size_t i = 0; i < count && i < components.size(); ++i) {
        // Checked before each component, so a handler that switches the object off stops the
        // remaining calls.
        if (!object.activeInHierarchy()) return;
        Component* component = components[i].get();
        if (component->Slot()->object) call(*component);
    }
}
