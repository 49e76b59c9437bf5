/*
 * Registers the box's fields and turns them into a PhysicsShape. Bullet boxes take half extents,
 * so size (2, 1, 1) at scale (3, 1, 1) becomes (3, 0.5, 0.5).
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsShape.h"

namespace {
const TypeRegistration<BoxCollider> registration("BoxCollider", [](TypeBuilder<BoxCollider>& t) {
    t.Inherits<Collider>();
    t.Field("center", &BoxCollider::center);
    t.Field("size", &BoxCollider::size);
});
}

Collider::ShapeKey BoxCollider::Key() const { return {center.x, center.y, center.z, size.x, size.y, size.z}; }

std::unique_ptr<PhysicsShape> BoxCollider::MakeShape(Vector3 scale) const
{
    return PhysicsShape::Box(
        ToBullet(Vector3::Scale(size, scale) * 0.5f), ToBullet(Vector3::Scale(center, scale)));
}
