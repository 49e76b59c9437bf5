/*
 * Ties a collider to its Bullet state: it finds the link behind a Bullet object or shape, builds
 * the shape and detects when that build is out of date. Build records what it read, and
 * NeedsRebuild and ChainChanged compare the live object against that record.
 */
#include "platform/physics/ColliderLink.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BodyLink.h"
#include "platform/physics/BulletMath.h"

ColliderLink* ColliderLink::Of(const btCollisionObject& object)
{
    if (object.getUserIndex() != kObjectTag) return nullptr;
    return static_cast<ColliderLink*>(object.getUserPointer());
}

ColliderLink* ColliderLink::Of(const btCollisionShape& shape)
{
    return static_cast<ColliderLink*>(shape.getUserPointer());
}

ColliderLink* ColliderLink::Resolve(const btCollisionObject& object, int childIndex)
{
    if (ColliderLink* alone = Of(object)) return alone;
    if (BodyLink* body = BodyLink::Of(object)) return body->ChildAt(childIndex);
    return nullptr;
}

void ColliderLink::Build()
{
    const Transform* transform = collider.transform();
    key = collider.Key();
    scale = transform->lossyScale();
    trigger = collider.isTrigger;
    layer = collider.gameObject()->layer;
    chain.clear();
    for (const Transform* t = transform; t; t = t->parent()) chain.push_back(t);
    shape = collider.MakeShape(scale);
    if (shape) shape->shape().setUserPointer(this);
}

bool ColliderLink::NeedsRebuild() const
{
    return collider.isTrigger != trigger || collider.Key() != key
        || collider.transform()->lossyScale() != scale;
}

// Walks the live parents beside the recorded chain. A shorter chain mismatches when t turns null,
// before its parent is asked for; a longer one leaves t non-null after the loop.
bool ColliderLink::ChainChanged() const
{
    const Transform* t = collider.transform();
    for (size_t i = 0; i < chain.size(); ++i, t = t->parent())
        if (t != chain[i]) return true;
    return t != nullptr;
}

btTransform ColliderLink::WorldPose() const
{
    const Transform* transform = collider.transform();
    btTransform pose = ToBullet(transform->position(), transform->rotation());
    // The offset is in the shape's own frame, so it goes through the whole pose and turns with the
    // object.
    if (shape) pose.setOrigin(pose(shape->offset()));
    return pose;
}
