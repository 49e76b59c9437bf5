#include "platform/render/Frustum.h"

#include <cmath>

Frustum::Frustum(const Matrix4x4& viewProjection)
{
    // A point is inside when -w <= x <= w and so on: each half is a row sum or difference.
    Vector4 x = viewProjection.GetRow(0), y = viewProjection.GetRow(1);
    Vector4 z = viewProjection.GetRow(2), w = viewProjection.GetRow(3);
    planes = {w + x, w - x, w + y, w - y, w + z, w - z};
    for (Vector4& plane : planes) {
        float length = std::sqrt(plane.x * plane.x + plane.y * plane.y + plane.z * plane.z);
        if (length > 0.0f) plane = plane / length;
    }
}

bool Frustum::Intersects(Vector3 centre, float radius) const
{
    for (const Vector4& plane : planes)
        if (plane.x * centre.x + plane.y * centre.y + plane.z * centre.z + plane.w < -radius) return false;
    return true;
}
