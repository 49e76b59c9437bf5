// What a camera (or the sun's shadow box) can see, as six planes, so objects behind the player or
// off to the side are skipped before they cost a draw.
#pragma once
#include <array>

#include "platform/core/Matrix4x4.h"
#include "platform/core/Vector3.h"
#include "platform/core/Vector4.h"

class Frustum {
public:
    // The planes of a view-projection into GL clip space (-w <= x, y, z <= w).
    explicit Frustum(const Matrix4x4& viewProjection);

    // False only when the sphere lies wholly outside one of the planes.
    bool Intersects(Vector3 centre, float radius) const;

private:
    std::array<Vector4, 6> planes;  // xyz the inward normal, w the offset; normalised
};
