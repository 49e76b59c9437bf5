/*
 * Registers the capsule's fields and scales them into a PhysicsShape along one of three axes.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Debug.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsShape.h"

namespace {
const TypeRegistration<CapsuleCollider> registration("CapsuleCollider", [](TypeBuilder<CapsuleCollider>& t) {
    t.Inherits<Collider>();
    t.Field("center", &CapsuleCollider::center);
    t.Field("radius", &CapsuleCollider::radius);
    t.Field("height", &CapsuleCollider::height);
    t.Field("direction", &CapsuleCollider::direction);
});
}

Collider::ShapeKey CapsuleCollider::Key() const
{
    // The raw direction is part of the key, so turning the capsule to another axis also forces a
    // rebuild.
    return {center.x, center.y, center.z, radius, height, static_cast<float>(direction)};
}

std::unique_ptr<PhysicsShape> CapsuleCollider::MakeShape(Vector3 scale) const
{
    int axis = direction;
    if (axis < 0 || axis > 2) {
        Debug::LogError("CapsuleCollider on '" + name() + "': direction " + std::to_string(direction)
            + " is not 0, 1 or 2 (X, Y, Z); using Y");
        axis = 1;
    }
    // The modulo picks the two axes across the capsule. For direction 1 and scale (2, 3, -4) that
    // is Z and X: across is 4, so radius 0.5 becomes 2 and height 2 becomes 6.
    float across = std::max(std::fabs(scale[(axis + 1) % 3]), std::fabs(scale[(axis + 2) % 3]));
    return PhysicsShape::Capsule(
        radius * across, height * std::fabs(scale[axis]), axis, ToBullet(Vector3::Scale(center, scale)));
}
