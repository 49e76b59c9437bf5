// Private to platform/physics: ray casts, shape casts and overlap tests against the Bullet
// world, answered in colliders and filtered by layer mask and by whether triggers count.
#pragma once
#include <btBulletCollisionCommon.h>

#include <vector>

#include "platform/physics/RaycastHit.h"

class Collider;
class ColliderLink;

class PhysicsQuery {
public:
    struct Filter {
        int layerMask = ~0;
        bool hitTriggers = false;
        bool Accepts(const ColliderLink& link) const;
    };

    PhysicsQuery(btCollisionWorld& world, Filter filter) : world(world), filter(filter) { }

    // direction is of unit length. Fills nearest and/or all (nearest first, each collider once).
    bool Ray(btVector3 origin, btVector3 direction, float maxDistance, RaycastHit* nearest,
        std::vector<RaycastHit>* all) const;
    bool Sweep(const btConvexShape& shape, const btTransform& start, btVector3 direction, float maxDistance,
        RaycastHit& hit) const;
    // Every collider the shape touches, by instance id.
    std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose) const;

private:
    // An infinite distance reaches as far as anything in the world does.
    float Reach(btVector3 origin, float maxDistance) const;

    btCollisionWorld& world;
    Filter filter;
};
