// Triangles on the CPU: the shapes that walls, trees, rocks and terrain are drawn with, before
// they are uploaded. Meshes are shared (one box for every fence post), so instancing can find them.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Matrix4x4.h"
#include "platform/core/Vector3.h"

class Mesh {
public:
    // Triangles are wound clockwise as seen from outside, so the plain cross product of
    // (b - a, c - a) points out of the surface in the left-handed world.
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<std::uint32_t> indices;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    bool IsEmpty() const { return indices.empty(); }

    // A sphere around every vertex, for frustum culling; set by RecalculateBounds.
    Vector3 boundsCenter;
    float boundsRadius = 0.0f;
    void RecalculateBounds();

    // Adds another mesh moved by a transform (normals turned with it), for merging static parts.
    void Append(const Mesh& other, const Matrix4x4& transform);
    // Adds one vertex and returns its index.
    std::uint32_t AddVertex(Vector3 position, Vector3 normal);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
};
