// A capsule: characters' bodies and limbs, and arrow shafts.
#pragma once
#include "platform/physics/Collider.h"

class CapsuleCollider final : public Collider {
public:
    Vector3 center;       // in the object's own space
    float radius = 0.5f;  // grows with the larger scale across the axis
    float height = 2.0f;  // end to end along the axis, caps included
    int direction = 1;    // the axis it lies along: 0 = X, 1 = Y, 2 = Z

protected:
    ShapeKey Key() const override;
    std::unique_ptr<PhysicsShape> MakeShape(Vector3 scale) const override;
};
