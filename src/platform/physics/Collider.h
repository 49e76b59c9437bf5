// The shape of a game object as ray casts, triggers and rigid bodies see it. A collider is in the
// physics world while it is enabled and its object is active; it moves with the nearest enabled
// Rigidbody on its object or above it, and otherwise stays where its transform puts it.
#pragma once
#include <array>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

class ColliderLink;
class PhysicsShape;
class Rigidbody;

class Collider : public Component {
public:
    // A trigger stops nothing: it reports what enters and leaves it.
    bool isTrigger = false;

    Collider();
    Collider(const Collider& other);
    ~Collider() override;

    // The body this collider moves with, or null when it is static.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    // Switching a collider off or destroying it ends its trigger pairs with exits on both
    // sides; a scene change or World::Reset takes everything at once and tells nobody.
    void OnDisable() override;
    void OnDestroy() override;

    // What the shape is built from; the physics world rebuilds the shape when it changes.
    using ShapeKey = std::array<float, 8>;

protected:
    friend class ColliderLink;
    virtual ShapeKey Key() const = 0;
    // The shape at this world scale, or null when the collider's data makes none (logged).
    virtual std::unique_ptr<PhysicsShape> MakeShape(Vector3 scale) const = 0;

private:
    friend class PhysicsScene;
    bool LeavingQuietly() const;

    std::unique_ptr<ColliderLink> link;
};
