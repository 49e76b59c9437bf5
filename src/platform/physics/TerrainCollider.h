// The ground of an open level as a height field: a square grid of samples whose first corner is
// at the object's origin, spanning size.x along +X and size.z along +Z.
#pragma once
#include <vector>

#include "platform/physics/Collider.h"

class TerrainCollider final : public Collider {
public:
    int resolution = 0;  // samples along each side, at least 2
    Vector3 size {100.0f, 30.0f, 100.0f};
    // resolution * resolution heights from 0 to 1 of size.y, row after row along +Z, each row
    // along +X: heights[z * resolution + x].
    std::vector<float> heights;

    // Changing the ground of a collider already in the world goes through here.
    void SetHeights(int newResolution, std::vector<float> newHeights);

protected:
    ShapeKey Key() const override;
    std::unique_ptr<PhysicsShape> MakeShape(Vector3 scale) const override;

private:
    int version = 0;
};
