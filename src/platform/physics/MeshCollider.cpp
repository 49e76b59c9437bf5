/*
 * Holds a triangle mesh and turns it into a collision shape on request. SetMesh replaces the
 * geometry and raises a version, which Key combines with the sizes so that a changed mesh is told
 * apart from the old one. MakeShape checks the indices first, then builds from a scaled copy and
 * leaves the stored vertices as they were.
 */
#include "platform/physics/MeshCollider.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/physics/PhysicsShape.h"

namespace {
const TypeRegistration<MeshCollider> registration("MeshCollider", [](TypeBuilder<MeshCollider>& t) {
    t.Inherits<Collider>();
    t.Field("vertices", &MeshCollider::vertices);
    t.Field("triangles", &MeshCollider::triangles);
});
}

void MeshCollider::SetMesh(std::vector<Vector3> newVertices, std::vector<int> newTriangles)
{
    vertices = std::move(newVertices);
    triangles = std::move(newTriangles);
    ++version;
}

Collider::ShapeKey MeshCollider::Key() const
{
    // The sizes alone would miss a swap of one box for another with equal counts; the version
    // tells them apart. Writing to the fields directly does not raise it.
    return {static_cast<float>(version), static_cast<float>(vertices.size()),
        static_cast<float>(triangles.size())};
}

std::unique_ptr<PhysicsShape> MeshCollider::MakeShape(Vector3 scale) const
{
    auto refuse = [this](const std::string& why) {
        Debug::LogError("MeshCollider on '" + name() + "': " + why + "; it collides with nothing");
        return nullptr;
    };
    if (triangles.empty()) return refuse("no triangles");
    if (triangles.size() % 3 != 0)
        return refuse(std::to_string(triangles.size()) + " triangle indices is not a multiple of 3");
    const int count = static_cast<int>(vertices.size());
    // With 4 vertices the indices 0 to 3 pass and 4 is refused, so each index handed on has a
    // vertex.
    for (size_t i = 0; i < triangles.size(); ++i)
        if (triangles[i] < 0 || triangles[i] >= count)
            return refuse("triangle index " + std::to_string(i) + " is " + std::to_string(triangles[i])
                + ", outside the " + std::to_string(count) + " vertices");
    std::vector<float> xyz;
    xyz.reserve(vertices.size() * 3);
    for (Vector3 vertex : vertices) {
        Vector3 scaled = Vector3::Scale(vertex, scale);
        xyz.insert(xyz.end(), {scaled.x, scaled.y, scaled.z});
    }
    return PhysicsShape::Mesh(std::move(xyz), triangles);
}
