// Private to platform/physics: which colliders may touch — the layer matrix, the pairs told to
// ignore each other and the rigid-body rules — and the hooks through which Bullet asks.
//
// Two colliders meet only when at least one moves with a rigid body; two solid ones collide only
// when at least one of those bodies is dynamic; colliders of the same body never meet.
#pragma once
#include <btBulletCollisionCommon.h>

#include <array>
#include <cstdint>
#include <set>
#include <utility>

class ColliderLink;

class CollisionFilter : public btOverlapFilterCallback {
public:
    CollisionFilter();

    void IgnoreLayers(int a, int b, bool ignore);
    bool LayersIgnored(int a, int b) const;
    void IgnorePair(int colliderA, int colliderB, bool ignore);
    bool PairIgnored(int colliderA, int colliderB) const;
    // A destroyed collider's ignore entries go with it.
    void Forget(int collider);
    void Restore();

    bool Allows(const ColliderLink& a, const ColliderLink& b) const;
    // For whole Bullet objects: a body stands for all of its solid colliders, whose own layers
    // and ignore entries are checked child by child.
    bool AllowsObjects(const btCollisionObject& a, const btCollisionObject& b) const;

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    // Compound children are checked through Bullet's global hooks, which answer to this filter.
    void ServeCompoundChildren() const;

    // Layers outside 0..31 count as layer 0.
    static int LayerIndex(int layer) { return layer >= 0 && layer < 32 ? layer : 0; }

private:
    std::array<uint32_t, 32> collides {};  // bit b of row a: layers a and b collide
    std::set<std::pair<int, int>> ignoredPairs;
};
