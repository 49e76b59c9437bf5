#include "platform/physics/PhysicsQuery.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/core/GameObject.h"
#include "platform/physics/BodyLink.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderLink.h"
#include "platform/physics/CollisionFilter.h"

namespace {

struct Found {
    float fraction = 1.0f;
    ColliderLink* link = nullptr;
    btVector3 normal {0, 0, 0};
    btVector3 point {0, 0, 0};
};

// A lone collider is judged whole; a body's children are judged one by one as they are hit.
bool MayHit(const btBroadphaseProxy* proxy, const PhysicsQuery::Filter& filter)
{
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (const ColliderLink* link = ColliderLink::Of(*object)) return filter.Accepts(*link);
    // A body is worth the narrow phase only if one of its solid colliders could be hit; this
    // keeps the player's own capsule out of every sweep the player makes.
    const BodyLink* body = BodyLink::Of(*object);
    if (!body) return false;
    for (const ColliderLink* child : body->children)
        if (child && filter.Accepts(*child)) return true;
    return false;
}

ColliderLink* HitCollider(const btCollisionObject& object, const btCollisionWorld::LocalShapeInfo* info)
{
    // Bullet names a compound's child through the triangle index of its shape information.
    return ColliderLink::Resolve(object, info ? info->m_triangleIndex : -1);
}

btVector3 WorldNormal(const btCollisionObject& object, const btVector3& normal, bool inWorldSpace)
{
    return inWorldSpace ? normal : object.getWorldTransform().getBasis() * normal;
}

class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(const PhysicsQuery::Filter& filter, bool collectAll, bool gjk)
        : filter(filter), collectAll(collectAll)
    {
        if (gjk) m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHit(proxy, filter); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
    {
        ColliderLink* link = HitCollider(*result.m_collisionObject, result.m_localShapeInfo);
        if (!link || !filter.Accepts(*link)) return m_closestHitFraction;
        Found hit {result.m_hitFraction, link,
            WorldNormal(*result.m_collisionObject, result.m_hitNormalLocal, normalInWorldSpace)};
        if (collectAll) {
            found.push_back(hit);
            return m_closestHitFraction;
        }
        if (result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        found.assign(1, hit);
        return m_closestHitFraction;
    }

    std::vector<Found> found;

private:
    const PhysicsQuery::Filter& filter;
    bool collectAll;
};

class SweepCollector : public btCollisionWorld::ConvexResultCallback {
public:
    explicit SweepCollector(const PhysicsQuery::Filter& filter) : filter(filter) { }

    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHit(proxy, filter); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        ColliderLink* link = HitCollider(*result.m_hitCollisionObject, result.m_localShapeInfo);
        if (!link || !filter.Accepts(*link) || result.m_hitFraction >= m_closestHitFraction)
            return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        // Bullet hands the hit point over in world space, whatever the member's name says.
        nearest = {result.m_hitFraction, link,
            WorldNormal(*result.m_hitCollisionObject, result.m_hitNormalLocal, normalInWorldSpace),
            result.m_hitPointLocal};
        return m_closestHitFraction;
    }

    Found nearest;

private:
    const PhysicsQuery::Filter& filter;
};

class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const btCollisionObject& probe, const PhysicsQuery::Filter& filter)
        : probe(probe), filter(filter)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHit(proxy, filter); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int index0,
        const btCollisionObjectWrapper* second, int, int index1) override
    {
        if (point.getDistance() > 0.0f) return 0.0f;
        bool probeFirst = first->getCollisionObject() == &probe;
        const btCollisionObjectWrapper* other = probeFirst ? second : first;
        // A compound's child arrives as its own shape; a mesh's triangle does not carry one.
        ColliderLink* link = ColliderLink::Of(*other->getCollisionShape());
        if (!link) link = ColliderLink::Resolve(*other->getCollisionObject(), probeFirst ? index1 : index0);
        if (link && filter.Accepts(*link)) found.push_back(&link->collider);
        return 0.0f;
    }

    std::vector<Collider*> found;

private:
    const btCollisionObject& probe;
    const PhysicsQuery::Filter& filter;
};

RaycastHit ToHit(const Found& found, float distance, btVector3 point)
{
    RaycastHit hit;
    hit.point = FromBullet(point);
    hit.normal = FromBullet(found.normal.fuzzyZero() ? found.normal : found.normal.normalized());
    hit.distance = distance;
    hit.collider = &found.link->collider;
    hit.rigidbody = found.link->body ? &found.link->body->owner : nullptr;
    hit.transform = hit.rigidbody ? hit.rigidbody->transform() : hit.collider->transform();
    return hit;
}

}  // namespace

bool PhysicsQuery::Filter::Accepts(const ColliderLink& link) const
{
    int layer = CollisionFilter::LayerIndex(link.collider.gameObject()->layer);
    return ((static_cast<unsigned>(layerMask) >> layer) & 1u) && (hitTriggers || !link.trigger);
}

float PhysicsQuery::Reach(btVector3 origin, float maxDistance) const
{
    btVector3 low, high;
    world.getBroadphase()->getBroadphaseAabb(low, high);
    float across = (origin - (low + high) * 0.5f).length() + (high - low).length() * 0.5f + 1.0f;
    // Also keeps a huge finite distance from wasting the precision of Bullet's hit fraction.
    return std::min(maxDistance, across);
}

bool PhysicsQuery::Ray(btVector3 origin, btVector3 direction, float maxDistance, RaycastHit* nearest,
    std::vector<RaycastHit>* all) const
{
    float length = Reach(origin, maxDistance);
    if (!(length > 0.0f)) return false;
    btVector3 end = origin + direction * length;
    RayCollector collector(filter, all != nullptr, false);
    world.rayTest(origin, end, collector);
    if (collector.found.empty()) {
        // Bullet's default ray test misses a wide box struck at a shallow angle (an arrow coming
        // down on a level's ground); the GJK cast finds it. The default stays first because its
        // points and normals at box edges are what walking up steps relies on.
        RayCollector again(filter, all != nullptr, true);
        world.rayTest(origin, end, again);
        collector.found = std::move(again.found);
    }
    if (collector.found.empty()) return false;
    auto& found = collector.found;
    // A mesh may report several of its triangles: keep each collider's nearest.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.link != b.link) return a.link->id() < b.link->id();
        return a.fraction < b.fraction;
    });
    found.erase(std::unique(found.begin(), found.end(),
                    [](const Found& a, const Found& b) { return a.link == b.link; }),
        found.end());
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.link->id() < b.link->id();
    });
    auto make = [&](const Found& hit) {
        float distance = hit.fraction * length;
        return ToHit(hit, distance, origin + direction * distance);
    };
    if (nearest) *nearest = make(found.front());
    if (all)
        for (const Found& hit : found) all->push_back(make(hit));
    return true;
}

bool PhysicsQuery::Sweep(const btConvexShape& shape, const btTransform& start, btVector3 direction,
    float maxDistance, RaycastHit& hit) const
{
    float length = Reach(start.getOrigin(), maxDistance);
    if (!(length > 0.0f)) return false;
    btTransform end(start.getRotation(), start.getOrigin() + direction * length);
    SweepCollector collector(filter);
    world.convexSweepTest(&shape, start, end, collector);
    if (!collector.nearest.link) return false;
    hit = ToHit(collector.nearest, collector.nearest.fraction * length, collector.nearest.point);
    return true;
}

std::vector<Collider*> PhysicsQuery::Overlap(btCollisionShape& shape, const btTransform& pose) const
{
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCollector collector(probe, filter);
    world.contactTest(&probe, collector);
    auto& found = collector.found;
    // Creation order, whatever order Bullet met them in.
    std::sort(found.begin(), found.end(),
        [](Collider* a, Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}
