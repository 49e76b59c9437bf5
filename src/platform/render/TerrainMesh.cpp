/*
 * Turns a square height field into one vertex per sample and two triangles per cell. Vertices are
 * added row by row, so the sample at (column, row) gets index row * n + column, and the second
 * pass relies on that order to name its corners. The bounds are worked out last, once all
 * positions are in.
 */
#include "platform/render/TerrainMesh.h"

#include <algorithm>

Mesh TerrainMesh::Build(const HeightField& field)
{
    Mesh mesh;
    if (!field.IsValid()) return mesh;
    int n = field.resolution;
    mesh.positions.reserve(static_cast<size_t>(n) * n);
    mesh.normals.reserve(static_cast<size_t>(n) * n);
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            // Central differences, one-sided at the border: the slope that the normal leans against.
            int left = std::max(column - 1, 0), right = std::min(column + 1, n - 1);
            int back = std::max(row - 1, 0), front = std::min(row + 1, n - 1);
            // The divisor counts the steps really spanned: with n = 5, column 0 spans samples 0 to
            // 1, one spacing, while column 2 spans 1 to 3, two spacings.
            float dx = (field.HeightAt(right, row) - field.HeightAt(left, row))
                / (static_cast<float>(right - left) * field.Spacing(0));
            float dz = (field.HeightAt(column, front) - field.HeightAt(column, back))
                / (static_cast<float>(front - back) * field.Spacing(2));
            mesh.AddVertex(field.PointAt(column, row), Vector3(-dx, 1.0f, -dz).normalized());
        }
    }
    mesh.indices.reserve(static_cast<size_t>(n - 1) * (n - 1) * 6);
    for (int row = 0; row + 1 < n; ++row) {
        for (int column = 0; column + 1 < n; ++column) {
            auto at = [n](int c, int r) { return static_cast<std::uint32_t>(r * n + c); };
            // Wound to face up: +z then +x from a corner is clockwise seen from above.
            mesh.AddTriangle(at(column, row), at(column, row + 1), at(column + 1, row));
            mesh.AddTriangle(at(column + 1, row), at(column, row + 1), at(column + 1, row + 1));
        }
    }
    mesh.RecalculateBounds();
    return mesh;
}
