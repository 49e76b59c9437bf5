#include "platform/physics/PhysicsScene.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BodyLink.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderLink.h"
#include "platform/physics/Rigidbody.h"

namespace {

template <class T> void Remove(std::vector<T*>& list, T* item)
{
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

constexpr int kGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kMask = btBroadphaseProxy::AllFilter;

}  // namespace

PhysicsScene& PhysicsScene::Get()
{
    // Never destroyed: components freed as the process ends still find it.
    static PhysicsScene* scene = new PhysicsScene;
    return *scene;
}

PhysicsScene::PhysicsScene()
{
    configuration = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamicsWorld = std::make_unique<btDiscreteDynamicsWorld>(
        dispatcher.get(), broadphase.get(), solver.get(), configuration.get());
    dynamicsWorld->setGravity(btVector3(0, -9.81f, 0));
    // Only moving things need new bounds each step; the scene refreshes what it moves itself.
    dynamicsWorld->setForceUpdateAllAabbs(false);
    dynamicsWorld->getPairCache()->setOverlapFilterCallback(&collisionFilter);
    collisionFilter.ServeCompoundChildren();
}

void PhysicsScene::Enable(Collider& collider)
{
    if (collider.link) return;
    collider.link = std::make_unique<ColliderLink>(collider);
    pendingColliders.push_back(collider.link.get());
}

void PhysicsScene::Disable(Collider& collider, bool quiet)
{
    ColliderLink* link = collider.link.get();
    if (!link) return;
    events.Forget(collider, quiet);
    if (link->attached)
        Detach(*link, true);
    else
        Remove(pendingColliders, link);
    collider.link.reset();
    events.Deliver();
}

void PhysicsScene::Enable(Rigidbody& rigidbody)
{
    if (rigidbody.link) return;
    rigidbody.link = std::make_unique<BodyLink>(rigidbody);
    rigidbody.link->enabled = true;
    pendingBodies.push_back(rigidbody.link.get());
}

void PhysicsScene::Disable(Rigidbody& rigidbody)
{
    BodyLink* body = rigidbody.link.get();
    if (!body) return;
    body->enabled = false;
    if (body->attached) {
        // Out of the world first: its compound still points at the shapes about to go.
        dynamicsWorld->removeRigidBody(&body->body());
        Remove(bodies, body);
        // Its colliders find their new place (static, or a body further up) at the next flush.
        std::vector<ColliderLink*> members = body->members;
        for (ColliderLink* member : members) {
            Detach(*member, false);
            pendingColliders.push_back(member);
        }
    } else {
        Remove(pendingBodies, body);
    }
    rigidbody.link.reset();
}

void PhysicsScene::FlushPending()
{
    if (pendingBodies.empty() && pendingColliders.empty()) return;
    // Bodies first, so colliders find the body they move with already in the world.
    std::vector<BodyLink*> joining;
    joining.swap(pendingBodies);
    for (BodyLink* body : joining) AddBody(*body);
    std::vector<ColliderLink*> waiting;
    waiting.swap(pendingColliders);
    for (ColliderLink* link : waiting) Attach(*link);
    RebuildDirtyBodies();
}

void PhysicsScene::AddBody(BodyLink& body)
{
    body.ApplySettings(dynamicsWorld->getGravity());
    dynamicsWorld->addRigidBody(&body.body(), kGroup, kMask);
    body.attached = true;
    bodies.push_back(&body);
    // Colliders below that stood alone or moved with a body further up now move with this one.
    for (Collider* collider : body.owner.gameObject()->GetComponentsInChildren<Collider>()) {
        ColliderLink* link = collider->link.get();
        if (!link || !link->attached || link->body == &body || FindBody(*collider) != &body) continue;
        Detach(*link, true);
        pendingColliders.push_back(link);
    }
}

void PhysicsScene::Attach(ColliderLink& link)
{
    link.Build();
    link.body = FindBody(link.collider);
    link.attached = true;
    colliders.push_back(&link);
    // A collider whose data makes no shape waits here until its data changes.
    if (!link.shape) return;
    if (link.body) link.body->members.push_back(&link);
    if (link.body && !link.trigger && !link.shape->concave()) {
        link.body->shapeDirty = true;
        return;
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(&link.shape->shape());
    object->setUserPointer(&link);
    object->setUserIndex(ColliderLink::kObjectTag);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (link.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // Carried by a body: Bullet treats it as moved by hand, waking what it touches.
    if (link.body) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    object->setCollisionFlags(flags);
    object->setWorldTransform(link.WorldPose());
    // Still solid colliders sleep, so resting bodies cost nothing against them; a trigger stays
    // awake to notice bodies that fell asleep where it appears.
    object->forceActivationState(link.body || link.trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    link.lastPosition = link.collider.transform()->position();
    link.lastRotation = link.collider.transform()->rotation();
    dynamicsWorld->addCollisionObject(object.get(), kGroup, kMask);
    link.object = std::move(object);
}

void PhysicsScene::Detach(ColliderLink& link, bool rebuildBody)
{
    Remove(colliders, &link);
    if (link.object) {
        dynamicsWorld->removeCollisionObject(link.object.get());
        link.object.reset();
    }
    if (BodyLink* body = link.body) {
        bool wasChild
            = std::find(body->children.begin(), body->children.end(), &link) != body->children.end();
        Remove(body->members, &link);
        link.body = nullptr;
        if (wasChild && rebuildBody)
            Rebuild(*body);
        else if (wasChild)
            body->shapeDirty = true;
    }
    link.childIndex = -1;
    link.shape.reset();
    link.attached = false;
}

void PhysicsScene::Rebuild(BodyLink& body)
{
    body.RebuildShape();
    if (body.attached) Reenter(body);
}

void PhysicsScene::RebuildDirtyBodies()
{
    for (BodyLink* body : bodies)
        if (body->shapeDirty) Rebuild(*body);
}

void PhysicsScene::Reenter(BodyLink& body)
{
    // Leaving drops every pair and contact of the body; the broadphase finds them again at once.
    dynamicsWorld->removeRigidBody(&body.body());
    dynamicsWorld->addRigidBody(&body.body(), kGroup, kMask);
}

void PhysicsScene::Reenter(ColliderLink& link)
{
    if (link.object) {
        dynamicsWorld->removeCollisionObject(link.object.get());
        dynamicsWorld->addCollisionObject(link.object.get(), kGroup, kMask);
    } else if (link.inCompound() && link.body->attached) {
        Reenter(*link.body);
    }
}

BodyLink* PhysicsScene::FindBody(const Collider& collider) const
{
    for (const Transform* t = collider.transform(); t; t = t->parent()) {
        Rigidbody* rigidbody = t->gameObject()->GetComponent<Rigidbody>();
        if (rigidbody && rigidbody->link) return rigidbody->link.get();
    }
    return nullptr;
}

void PhysicsScene::SyncColliders()
{
    std::vector<ColliderLink*> rebuild;
    std::vector<ColliderLink*> reenter;
    for (ColliderLink* link : colliders) {
        if (link->ChainChanged() || link->NeedsRebuild()) {
            rebuild.push_back(link);
            continue;
        }
        int layer = link->collider.gameObject()->layer;
        if (layer != link->layer) {
            link->layer = layer;
            reenter.push_back(link);
        }
        PushPose(*link);
    }
    for (ColliderLink* link : rebuild) {
        Detach(*link, true);
        Attach(*link);
    }
    for (ColliderLink* link : reenter) Reenter(*link);
    RebuildDirtyBodies();
}

void PhysicsScene::PushPose(ColliderLink& link)
{
    if (link.inCompound()) {
        if (link.body->UpdateChild(link)) dynamicsWorld->updateSingleAabb(&link.body->body());
        return;
    }
    if (!link.object) return;
    const Transform* transform = link.collider.transform();
    Vector3 position = transform->position();
    Quaternion rotation = transform->rotation();
    if (position == link.lastPosition && rotation == link.lastRotation) return;
    link.lastPosition = position;
    link.lastRotation = rotation;
    link.object->setWorldTransform(link.WorldPose());
    if (!link.object->isKinematicObject()) {
        // A static collider that moves once will likely move again: from now on it is carried,
        // and wakes sleeping bodies it runs into.
        link.object->setCollisionFlags(
            link.object->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        link.object->forceActivationState(DISABLE_DEACTIVATION);
    }
    dynamicsWorld->updateSingleAabb(link.object.get());
}

void PhysicsScene::SyncBodies(bool stepping)
{
    std::vector<BodyLink*> reenter;
    for (BodyLink* body : bodies) {
        if (body->ApplySettings(dynamicsWorld->getGravity())) reenter.push_back(body);
        if (body->PushPose(stepping)) dynamicsWorld->updateSingleAabb(&body->body());
    }
    for (BodyLink* body : reenter) Reenter(*body);
}

void PhysicsScene::PrepareQuery()
{
    FlushPending();
    if (syncedFrame != Time::frameCount) SyncTransforms();
}

void PhysicsScene::SyncTransforms()
{
    FlushPending();
    SyncColliders();
    SyncBodies(false);
    syncedFrame = Time::frameCount;
}

void PhysicsScene::Step(float seconds)
{
    FlushPending();
    SyncColliders();
    SyncBodies(true);
    syncedFrame = Time::frameCount;
    for (BodyLink* body : bodies) body->BeginStep(*dynamicsWorld, collisionFilter, seconds);
    // No sub-steps: the engine's fixed step is the physics step.
    dynamicsWorld->stepSimulation(seconds, 0, seconds);
    for (BodyLink* body : bodies) {
        if (!body->EndStep()) continue;
        dynamicsWorld->updateSingleAabb(&body->body());
        // Triggers and meshes riding on the body follow it now, so queries see them there.
        for (ColliderLink* member : body->members)
            if (member->object) PushPose(*member);
    }
    events.Scan(*dispatcher, collisionFilter);
    events.Deliver();
}

void PhysicsScene::RefreshLayers(int layerA, int layerB)
{
    for (ColliderLink* link : colliders)
        if (link->layer == layerA || link->layer == layerB) Reenter(*link);
}

void PhysicsScene::RefreshAll()
{
    for (ColliderLink* link : colliders) Reenter(*link);
}

void PhysicsScene::Refresh(Collider& collider)
{
    if (collider.link && collider.link->attached) Reenter(*collider.link);
}

Vector3 PhysicsScene::gravity() const { return FromBullet(dynamicsWorld->getGravity()); }

void PhysicsScene::SetGravity(Vector3 value) { dynamicsWorld->setGravity(ToBullet(value)); }
