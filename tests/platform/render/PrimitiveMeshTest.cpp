// Every shape faces outward (so back-face culling never eats the side the player sees) and
// its bounds hold all of it (so culling never drops something in view).
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/PrimitiveMesh.h"

namespace {

TEST(PrimitiveMesh, EveryShapeFacesOutwardWithUnitNormalsInsideItsBounds)
{
    struct Case {
        const char* name;
        PrimitiveKind kind;
        Vector3 size;
        int expectedMinTriangles;
    };
    const Case cases[] = {
        {"box", PrimitiveKind::Box, {2, 1, 3}, 12},
        {"sphere", PrimitiveKind::Sphere, {1, 1, 1}, 40},
        {"capsule", PrimitiveKind::Capsule, {1, 2, 1}, 40},
        {"short capsule", PrimitiveKind::Capsule, {1, 0.5f, 1}, 40},
        {"cylinder", PrimitiveKind::Cylinder, {1, 2, 1}, 32},
        {"cone", PrimitiveKind::Cone, {1, 2, 1}, 16},
        {"plane", PrimitiveKind::Plane, {10, 1, 10}, 2},
        {"quad", PrimitiveKind::Quad, {2, 1, 1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh = PrimitiveMesh::Build(c.kind, c.size, 16);
        ASSERT_GE(mesh.TriangleCount(), c.expectedMinTriangles);
        ASSERT_EQ(mesh.positions.size(), mesh.normals.size());
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            EXPECT_NEAR(mesh.normals[i].magnitude(), 1.0f, 1e-4f);
            EXPECT_LE((mesh.positions[i] - mesh.boundsCenter).magnitude(), mesh.boundsRadius + 1e-4f);
        }
        for (size_t t = 0; t < mesh.indices.size(); t += 3) {
            Vector3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                    cc = mesh.positions[mesh.indices[t + 2]];
            Vector3 face = Vector3::Cross(b - a, cc - a);
            Vector3 middle = (a + b + cc) / 3.0f;
            // Flat shapes face their normal; solid ones face away from their middle.
            Vector3 outward = (c.kind == PrimitiveKind::Plane || c.kind == PrimitiveKind::Quad)
                ? mesh.normals[mesh.indices[t]]
                : middle;
            EXPECT_GT(Vector3::Dot(face, outward), 0.0f) << "triangle " << t / 3;
        }
    }
}

TEST(PrimitiveMesh, FlatShapesFaceTheWayTheGameExpects)
{
    // The ground faces up; a quad faces a camera that looks along +Z at it.
    EXPECT_EQ(PrimitiveMesh::Plane(1, 1).normals[0], Vector3::up());
    EXPECT_EQ(PrimitiveMesh::Quad(1, 1).normals[0], Vector3::back());
}

}  // namespace
