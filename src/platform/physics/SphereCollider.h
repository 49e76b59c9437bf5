// A ball: thrown things, heads, round trigger zones.
#pragma once
#include "platform/physics/Collider.h"

class SphereCollider final : public Collider {
public:
    Vector3 center;       // in the object's own space
    float radius = 0.5f;  // grows with the object's largest scale

protected:
    ShapeKey Key() const override;
    std::unique_ptr<PhysicsShape> MakeShape(Vector3 scale) const override;
};
