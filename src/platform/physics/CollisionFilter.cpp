/*
 * Decides which colliders may meet, from body membership, layers and ignored pairs. Bullet asks
 * twice: the broadphase callback judges whole objects through AllowsObjects, then the compound
 * hooks judge single children through Allows. The hooks are plain functions without a context
 * argument, so they reach the filter through the global that ServeCompoundChildren sets.
 */
#include "platform/physics/CollisionFilter.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>

#include "platform/physics/BodyLink.h"
#include "platform/physics/ColliderLink.h"

namespace {

const CollisionFilter* serving = nullptr;

bool ChildPairAllowed(const btCollisionShape* first, const btCollisionShape* second)
{
    const ColliderLink* a = ColliderLink::Of(*first);
    const ColliderLink* b = ColliderLink::Of(*second);
    // Query probes carry no collider: they see everything their own filter lets through.
    if (!a || !b || !serving) return true;
    return serving->Allows(*a, *b);
}

bool Dynamic(const BodyLink* body) { return body && !body->kinematic(); }

// Puts the lower id first, so (7, 3) and (3, 7) name the same entry.
std::pair<int, int> Ordered(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

}  // namespace

CollisionFilter::CollisionFilter() { Restore(); }

void CollisionFilter::Restore()
{
    collides.fill(0xFFFFFFFFu);
    ignoredPairs.clear();
}

// Writes both rows to keep the matrix symmetric, since LayersIgnored reads just one. Ignoring 3
// and 5 clears bit 5 of row 3 and bit 3 of row 5.
void CollisionFilter::IgnoreLayers(int a, int b, bool ignore)
{
    uint32_t bitA = 1u << LayerIndex(a);
    uint32_t bitB = 1u << LayerIndex(b);
    if (ignore) {
        collides[LayerIndex(a)] &= ~bitB;
        collides[LayerIndex(b)] &= ~bitA;
    } else {
        collides[LayerIndex(a)] |= bitB;
        collides[LayerIndex(b)] |= bitA;
    }
}

bool CollisionFilter::LayersIgnored(int a, int b) const
{
    return ((collides[LayerIndex(a)] >> LayerIndex(b)) & 1u) == 0;
}

void CollisionFilter::IgnorePair(int colliderA, int colliderB, bool ignore)
{
    if (ignore)
        ignoredPairs.insert(Ordered(colliderA, colliderB));
    else
        ignoredPairs.erase(Ordered(colliderA, colliderB));
}

bool CollisionFilter::PairIgnored(int colliderA, int colliderB) const
{
    return !ignoredPairs.empty() && ignoredPairs.count(Ordered(colliderA, colliderB)) > 0;
}

// The id can be either half of a pair, so the whole set is scanned.
void CollisionFilter::Forget(int collider)
{
    std::erase_if(ignoredPairs,
        [collider](const auto& pair) { return pair.first == collider || pair.second == collider; });
}

bool CollisionFilter::Allows(const ColliderLink& a, const ColliderLink& b) const
{
    if (&a == &b) return false;
    if (a.body && a.body == b.body) return false;
    if (!a.body && !b.body) return false;
    // Triggers skip this rule: a kinematic trigger still meets a static collider, while two solid
    // kinematic bodies do not collide.
    if (!a.trigger && !b.trigger && !Dynamic(a.body) && !Dynamic(b.body)) return false;
    if (LayersIgnored(a.layer, b.layer)) return false;
    return !PairIgnored(a.id(), b.id());
}

// With a body on either side, layers and ignored pairs are left out here: rejecting the whole
// compound for one child's layer would also lose its other children's contacts.
bool CollisionFilter::AllowsObjects(const btCollisionObject& a, const btCollisionObject& b) const
{
    const ColliderLink* colliderA = ColliderLink::Of(a);
    const ColliderLink* colliderB = ColliderLink::Of(b);
    if (colliderA && colliderB) return Allows(*colliderA, *colliderB);
    const BodyLink* bodyA = colliderA ? colliderA->body : BodyLink::Of(a);
    const BodyLink* bodyB = colliderB ? colliderB->body : BodyLink::Of(b);
    if (bodyA && bodyA == bodyB) return false;
    bool trigger = (colliderA && colliderA->trigger) || (colliderB && colliderB->trigger);
    return trigger || Dynamic(bodyA) || Dynamic(bodyB);
}

bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const
{
    return AllowsObjects(*static_cast<const btCollisionObject*>(a->m_clientObject),
        *static_cast<const btCollisionObject*>(b->m_clientObject));
}

// Both hooks are global to Bullet, so the last filter to call this answers for every world, and it
// must outlive their use.
void CollisionFilter::ServeCompoundChildren() const
{
    serving = this;
    gCompoundChildShapePairCallback = &ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
}
