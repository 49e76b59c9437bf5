/*
 * Makes a ball shape from a centre and radius in object space, applying the object's scale on the
 * way.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsShape.h"

namespace {
const TypeRegistration<SphereCollider> registration("SphereCollider", [](TypeBuilder<SphereCollider>& t) {
    t.Inherits<Collider>();
    t.Field("center", &SphereCollider::center);
    t.Field("radius", &SphereCollider::radius);
});
}

Collider::ShapeKey SphereCollider::Key() const { return {center.x, center.y, center.z, radius}; }

std::unique_ptr<PhysicsShape> SphereCollider::MakeShape(Vector3 scale) const
{
    // A ball cannot stretch, so the largest axis wins: radius 0.5 under scale (1, 2, -3) becomes
    // 1.5, while the centre scales per axis and keeps the sign.
    float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return PhysicsShape::Sphere(radius * largest, ToBullet(Vector3::Scale(center, scale)));
}
