#include "platform/render/Mesh.h"

#include <cmath>
#include <utility>

void Mesh::RecalculateBounds()
{
    if (positions.empty()) {
        boundsCenter = Vector3::zero();
        boundsRadius = 0.0f;
        return;
    }
    // The centre of the box around the vertices: not the tightest sphere, but close and cheap.
    Vector3 low = positions[0], high = positions[0];
    for (const Vector3& p : positions) {
        low = Vector3::Min(low, p);
        high = Vector3::Max(high, p);
    }
    boundsCenter = (low + high) * 0.5f;
    float radiusSquared = 0.0f;
    for (const Vector3& p : positions)
        radiusSquared = std::fmax(radiusSquared, (p - boundsCenter).sqrMagnitude());
    boundsRadius = std::sqrt(radiusSquared);
}

void Mesh::Append(const Mesh& other, const Matrix4x4& transform)
{
    // Normals go through the inverse transpose, so a stretched wall still lights correctly.
    Matrix4x4 normalMatrix = transform.inverse().transpose();
    // A mirroring transform turns the winding inside out; swap two corners to undo it.
    bool mirrored = transform.determinant() < 0.0f;
    auto base = static_cast<std::uint32_t>(positions.size());
    for (size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(transform.MultiplyPoint3x4(other.positions[i]));
        normals.push_back(normalMatrix.MultiplyVector(other.normals[i]).normalized());
    }
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        std::uint32_t a = other.indices[i], b = other.indices[i + 1], c = other.indices[i + 2];
        if (mirrored) std::swap(b, c);
        AddTriangle(base + a, base + b, base + c);
    }
}

std::uint32_t Mesh::AddVertex(Vector3 position, Vector3 normal)
{
    positions.push_back(position);
    normals.push_back(normal);
    return static_cast<std::uint32_t>(positions.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}
