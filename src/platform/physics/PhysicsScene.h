// Private to platform/physics: the one Bullet world behind the components and queries — which
// colliders and bodies are in it, keeping it in step with their transforms and fields, one
// Bullet step per fixed step, and the contact events after it.
#pragma once
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/physics/CollisionFilter.h"
#include "platform/physics/ContactEvents.h"

class BodyLink;
class Collider;
class ColliderLink;
class Rigidbody;

class PhysicsScene {
public:
    static PhysicsScene& Get();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    btDiscreteDynamicsWorld& world() { return *dynamicsWorld; }
    CollisionFilter& filter() { return collisionFilter; }

    // From the components' hooks. Switching on only queues: the collider or body joins the
    // world at the next flush, when its whole object (and its Rigidbody) is awake.
    void Enable(Collider& collider);
    void Disable(Collider& collider, bool quiet);
    void Enable(Rigidbody& rigidbody);
    void Disable(Rigidbody& rigidbody);

    void FlushPending();
    // Before a query: what was switched on joins, and moved transforms are caught up once a frame.
    void PrepareQuery();
    void SyncTransforms();
    void Step(float seconds);

    // Pairs the filter let through are dropped and found again, so changed rules take effect.
    void RefreshLayers(int layerA, int layerB);
    void RefreshAll();
    void Refresh(Collider& collider);

    Vector3 gravity() const;
    void SetGravity(Vector3 value);

private:
    PhysicsScene();

    void AddBody(BodyLink& body);
    void Attach(ColliderLink& link);
    void Detach(ColliderLink& link, bool rebuildBody);
    void Rebuild(BodyLink& body);
    void RebuildDirtyBodies();
    void Reenter(BodyLink& body);
    void Reenter(ColliderLink& link);
    BodyLink* FindBody(const Collider& collider) const;
    void SyncColliders();
    void SyncBodies(bool stepping);
    void PushPose(ColliderLink& link);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamicsWorld;
    CollisionFilter collisionFilter;
    ContactEvents events;

    std::vector<ColliderLink*> colliders;  // in the world, in the order they joined
    std::vector<BodyLink*> bodies;
    std::vector<ColliderLink*> pendingColliders;
    std::vector<BodyLink*> pendingBodies;
    long syncedFrame = -1;
};
