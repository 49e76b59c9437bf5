/*
 * Builds simple solids and flat shapes as triangle meshes centred on the origin. A round shape
 * starts as an outline of radius, height and normal, which is swept round the Y axis in equal
 * slices, with flat ends added as separate fans; the others are put together from four-cornered
 * faces. Every triangle passes through one helper that takes its winding from the vertex normals,
 * so vertices must be in the mesh before their triangles.
 */
#include "platform/render/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Mathf.h"

namespace {

// A point of a shape's outline before it is turned round the Y axis: its distance from the
// axis, its height, and the outline's outward normal in that half-plane.
struct ProfilePoint {
    float radius;
    float y;
    float normalRadial;
    float normalY;
};

// Adds a triangle wound so that it faces the way its vertex normals say: outward.
void AddFacing(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    Vector3 pa = mesh.positions[a], pb = mesh.positions[b], pc = mesh.positions[c];
    // The cross product is as long as twice the triangle's area, so the limit of 1e-14 on its
    // square drops areas below about 5e-8.
    Vector3 face = Vector3::Cross(pb - pa, pc - pa);
    // Triangles that collapse at a pole or an apex add nothing.
    if (face.sqrMagnitude() < 1e-14f) return;
    Vector3 outward = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
    // Callers may list corners in either direction. The camera pass culls back faces, so a
    // triangle left the wrong way round would not be seen from outside.
    if (Vector3::Dot(face, outward) < 0.0f) std::swap(b, c);
    mesh.AddTriangle(a, b, c);
}

// The corners must follow one another round the edge, as the split runs from p0 to p2. Each face
// gets four vertices of its own, which keeps the normals of adjoining faces apart and their edge
// sharp.
void AddQuad(Mesh& mesh, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Vector3 normal)
{
    std::uint32_t a = mesh.AddVertex(p0, normal);
    std::uint32_t b = mesh.AddVertex(p1, normal);
    std::uint32_t c = mesh.AddVertex(p2, normal);
    std::uint32_t d = mesh.AddVertex(p3, normal);
    AddFacing(mesh, a, b, c);
    AddFacing(mesh, a, c, d);
}

// Turns an outline round the Y axis into a closed surface of rings.
void Lathe(Mesh& mesh, const std::vector<ProfilePoint>& profile, int slices)
{
    auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const ProfilePoint& point : profile) {
        for (int j = 0; j < slices; ++j) {
            float angle = 2.0f * Mathf::PI * static_cast<float>(j) / static_cast<float>(slices);
            float c = std::cos(angle), s = std::sin(angle);
            Vector3 normal
                = Vector3(point.normalRadial * c, point.normalY, point.normalRadial * s).normalized();
            mesh.AddVertex({point.radius * c, point.y, point.radius * s}, normal);
        }
    }
    auto ringSize = static_cast<std::uint32_t>(slices);
    // Two triangles a slice join each ring to the next. With 12 slices, slice 11 joins slice 0
    // through the modulo, so no seam vertices are needed; an outline of fewer than two points
    // gives no triangles.
    for (size_t ring = 0; ring + 1 < profile.size(); ++ring) {
        std::uint32_t low = first + static_cast<std::uint32_t>(ring) * ringSize;
        std::uint32_t high = low + ringSize;
        for (std::uint32_t j = 0; j < ringSize; ++j) {
            std::uint32_t next = (j + 1) % ringSize;
            AddFacing(mesh, low + j, low + next, high + next);
            AddFacing(mesh, low + j, high + next, high + j);
        }
    }
}

// A flat round cap facing up (+1) or down (-1).
void Disc(Mesh& mesh, float radius, float y, float facing, int slices)
{
    Vector3 normal {0.0f, facing, 0.0f};
    // The cap has its own centre and rim: the side's ring carries normals that point away from the
    // axis, which would shade the flat end as if it were rounded.
    std::uint32_t centre = mesh.AddVertex({0.0f, y, 0.0f}, normal);
    for (int j = 0; j < slices; ++j) {
        float angle = 2.0f * Mathf::PI * static_cast<float>(j) / static_cast<float>(slices);
        mesh.AddVertex({radius * std::cos(angle), y, radius * std::sin(angle)}, normal);
    }
    for (int j = 0; j < slices; ++j) {
        auto a = centre + 1 + static_cast<std::uint32_t>(j);
        auto b = centre + 1 + static_cast<std::uint32_t>((j + 1) % slices);
        AddFacing(mesh, centre, a, b);
    }
}

// A quarter circle of the outline of a sphere or a capsule's end, from the equator to a pole.
void AddArc(
    std::vector<ProfilePoint>& profile, float radius, float centreY, float pole, int steps, bool toPole)
{
    // k counts from the equator whichever way the loop runs. With 2 steps the angles are 0, 45 and
    // 90 degrees, or the reverse when toPole is false, so a lower and an upper arc can follow each
    // other from bottom to top.
    for (int i = 0; i <= steps; ++i) {
        int k = toPole ? i : steps - i;
        float angle = 0.5f * Mathf::PI * static_cast<float>(k) / static_cast<float>(steps);
        float radial = std::cos(angle), up = std::sin(angle) * pole;
        profile.push_back({radius * radial, centreY + radius * up, radial, up});
    }
}

}  // namespace

Mesh PrimitiveMesh::Build(PrimitiveKind kind, Vector3 size, int segments)
{
    // Only this entry point enforces the minimum; the shape functions use the count they are
    // given.
    segments = std::max(segments, 3);
    Mesh mesh;
    switch (kind) {
    case PrimitiveKind::Box:
        mesh = Box(size);
        break;
    case PrimitiveKind::Sphere:
        mesh = Sphere(size.x, segments);
        break;
    case PrimitiveKind::Capsule:
        mesh = Capsule(size.x, size.y, segments);
        break;
    case PrimitiveKind::Cylinder:
        mesh = Cylinder(size.x, size.y, segments);
        break;
    case PrimitiveKind::Cone:
        mesh = Cone(size.x, size.y, segments);
        break;
    case PrimitiveKind::Plane:
        mesh = Plane(size.x, size.z);
        break;
    case PrimitiveKind::Quad:
        mesh = Quad(size.x, size.y);
        break;
    case PrimitiveKind::Terrain:
        break;
    }
    mesh.RecalculateBounds();
    return mesh;
}

Mesh PrimitiveMesh::Box(Vector3 size)
{
    Vector3 h = size * 0.5f;
    Mesh mesh;
    AddQuad(mesh, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z}, Vector3::right());
    AddQuad(
        mesh, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, Vector3::left());
    AddQuad(mesh, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, Vector3::up());
    AddQuad(
        mesh, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, Vector3::down());
    AddQuad(mesh, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, Vector3::forward());
    AddQuad(
        mesh, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z}, Vector3::back());
    return mesh;
}

Mesh PrimitiveMesh::Sphere(float diameter, int segments)
{
    float r = diameter * 0.5f;
    // 12 segments give 3 steps, so 4 lower points less the shared equator and 4 upper ones make 7
    // rings.
    int steps = std::max(segments / 4, 2);
    std::vector<ProfilePoint> profile;
    AddArc(profile, r, 0.0f, -1.0f, steps, false);
    profile.pop_back();  // the equator is where the upper arc starts too
    AddArc(profile, r, 0.0f, 1.0f, steps, true);
    Mesh mesh;
    Lathe(mesh, profile, segments);
    return mesh;
}

Mesh PrimitiveMesh::Capsule(float diameter, float height, int segments)
{
    float r = diameter * 0.5f;
    // A capsule shorter than it is wide is a sphere.
    float half = std::max(height * 0.5f - r, 0.0f);
    int steps = std::max(segments / 4, 2);
    std::vector<ProfilePoint> profile;
    // Both equators stay, as the band between them is the straight side. Diameter 1 and height 2
    // give r = 0.5 and half = 0.5, so the ends reach y = -1 and 1; when half is 0 the band
    // collapses and AddFacing drops it.
    AddArc(profile, r, -half, -1.0f, steps, false);
    AddArc(profile, r, half, 1.0f, steps, true);
    Mesh mesh;
    Lathe(mesh, profile, segments);
    return mesh;
}

Mesh PrimitiveMesh::Cylinder(float diameter, float height, int segments)
{
    float r = diameter * 0.5f, h = height * 0.5f;
    Mesh mesh;
    Lathe(mesh, {{r, -h, 1.0f, 0.0f}, {r, h, 1.0f, 0.0f}}, segments);
    Disc(mesh, r, h, 1.0f, segments);
    Disc(mesh, r, -h, -1.0f, segments);
    return mesh;
}

Mesh PrimitiveMesh::Cone(float diameter, float height, int segments)
{
    float r = diameter * 0.5f, h = height * 0.5f;
    // The slope's normal leans out by the ratio of height to radius.
    Vector3 slope = Vector3(height, r, 0.0f).normalized();
    Mesh mesh;
    // The apex is a full ring at radius 0 whose vertices keep their own slice's normal, so the
    // shading still turns round the tip.
    Lathe(mesh, {{r, -h, slope.x, slope.y}, {0.0f, h, slope.x, slope.y}}, segments);
    Disc(mesh, r, -h, -1.0f, segments);
    return mesh;
}

Mesh PrimitiveMesh::Plane(float width, float depth)
{
    float x = width * 0.5f, z = depth * 0.5f;
    Mesh mesh;
    AddQuad(mesh, {-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, Vector3::up());
    return mesh;
}

Mesh PrimitiveMesh::Quad(float width, float height)
{
    float x = width * 0.5f, y = height * 0.5f;
    Mesh mesh;
    AddQuad(mesh, {-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}, Vector3::back());
    return mesh;
}
