// A box: walls, crates, floors and most trigger zones.
#pragma once
#include "platform/physics/Collider.h"

class BoxCollider final : public Collider {
public:
    Vector3 center;                 // in the object's own space
    Vector3 size = Vector3::one();  // edge lengths in the object's own space

protected:
    ShapeKey Key() const override;
    std::unique_ptr<PhysicsShape> MakeShape(Vector3 scale) const override;
};
