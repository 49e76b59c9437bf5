// Private to platform/physics: how one enabled collider sits in the Bullet world — alone as a
// collision object, or as one child of its rigid body's compound — and what its Bullet state was
// built from, so that changes to its fields, scale, layer or parents are noticed.
#pragma once
#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsShape.h"

class BodyLink;
class Transform;

class ColliderLink {
public:
    explicit ColliderLink(Collider& owner) : collider(owner) { }

    Collider& collider;
    std::unique_ptr<PhysicsShape> shape;        // null while the collider's data makes no shape
    std::unique_ptr<btCollisionObject> object;  // set when the collider stands alone
    BodyLink* body = nullptr;                   // the rigid body it moves with
    int childIndex = -1;                        // its place in that body's compound
    bool attached = false;                      // placed in the world; waiting for the next flush until then

    // What the Bullet state was built from.
    Collider::ShapeKey key {};
    Vector3 scale;
    bool trigger = false;
    int layer = 0;
    std::vector<const Transform*> chain;  // the collider's transform and every parent above it
    // The transform's world pose when last pushed; for a compound child, its pose in the body
    // object's frame.
    Vector3 lastPosition;
    Quaternion lastRotation;

    // Bullet objects and shapes point back at their owners through these.
    static constexpr int kObjectTag = 1;
    static ColliderLink* Of(const btCollisionObject& object);
    static ColliderLink* Of(const btCollisionShape& shape);
    // The collider behind a Bullet object, with the compound child index for a body.
    static ColliderLink* Resolve(const btCollisionObject& object, int childIndex);

    int id() const { return collider.GetInstanceID(); }
    bool inCompound() const { return body && !object && shape; }
    // Builds the shape from the collider's fields at the object's scale, noting what it read.
    void Build();
    // True when fields, scale or the trigger flag differ from what the shape was built from.
    bool NeedsRebuild() const;
    // True when the collider's object or any object above it has a new parent.
    bool ChainChanged() const;
    // The shape's pose in the world, from the transform as it is now.
    btTransform WorldPose() const;
};
