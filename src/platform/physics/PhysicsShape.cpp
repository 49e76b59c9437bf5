/*
 * Turns collider sizes and geometry into Bullet shapes, each wrapped in a PhysicsShape that owns
 * the data the shape points to. Box, sphere and capsule clean up their sizes, then record an
 * offset and a rough volume. Mesh and terrain take over the caller's arrays, because Bullet reads
 * them in place for as long as the shape lives, and leave the volume at zero.
 */
#include "platform/physics/PhysicsShape.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265f;
// Bullet keeps a skin of this width inside convex shapes; thin boards get a thinner one.
constexpr float kDefaultMargin = 0.04f;
// Floor for sizes in metres, so a zero extent or radius still yields a shape with some thickness.
constexpr float kSmallest = 1e-4f;

}  // namespace

std::unique_ptr<PhysicsShape> PhysicsShape::Box(btVector3 halfExtents, btVector3 offset)
{
    std::unique_ptr<PhysicsShape> made(new PhysicsShape);
    btVector3 half = halfExtents.absolute();
    half.setMax(btVector3(kSmallest, kSmallest, kSmallest));
    auto box = std::make_unique<btBoxShape>(half);
    // At most half the thinnest half extent: a board with a half extent of 0.05 gets a margin of
    // 0.025, while 0.08 or more keeps the full 0.04.
    box->setMargin(std::min(kDefaultMargin, half[half.minAxis()] * 0.5f));
    made->collisionShape = std::move(box);
    made->localOffset = offset;
    made->approximateVolume = 8.0f * half.x() * half.y() * half.z();
    return made;
}

std::unique_ptr<PhysicsShape> PhysicsShape::Sphere(float radius, btVector3 offset)
{
    std::unique_ptr<PhysicsShape> made(new PhysicsShape);
    float r = std::max(std::fabs(radius), kSmallest);
    made->collisionShape = std::make_unique<btSphereShape>(r);
    made->localOffset = offset;
    made->approximateVolume = 4.0f / 3.0f * kPi * r * r * r;
    return made;
}

std::unique_ptr<PhysicsShape> PhysicsShape::Capsule(
    float radius, float height, int direction, btVector3 offset)
{
    std::unique_ptr<PhysicsShape> made(new PhysicsShape);
    float r = std::max(std::fabs(radius), kSmallest);
    // A capsule shorter than its two caps is a sphere.
    float cylinder = std::max(std::fabs(height) - 2.0f * r, 0.0f);
    // Any direction other than 0 or 2 lies along Y. Bullet takes the length between the cap
    // centres: radius 0.5 and height 2 give a cylinder of 1.
    if (direction == 0)
        made->collisionShape = std::make_unique<btCapsuleShapeX>(r, cylinder);
    else if (direction == 2)
        made->collisionShape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
    else
        made->collisionShape = std::make_unique<btCapsuleShape>(r, cylinder);
    made->localOffset = offset;
    made->approximateVolume = kPi * r * r * cylinder + 4.0f / 3.0f * kPi * r * r * r;
    return made;
}

std::unique_ptr<PhysicsShape> PhysicsShape::Mesh(std::vector<float> xyz, std::vector<int> indices)
{
    std::unique_ptr<PhysicsShape> made(new PhysicsShape);
    // Moved in before any pointer is taken: the mesh array below keeps raw pointers into both
    // vectors, so neither may be resized later.
    made->vertexData = std::move(xyz);
    made->indexData = std::move(indices);
    const int triangles = static_cast<int>(made->indexData.size() / 3);
    const int vertices = static_cast<int>(made->vertexData.size() / 3);
    made->meshData = std::make_unique<btTriangleIndexVertexArray>(triangles, made->indexData.data(),
        static_cast<int>(3 * sizeof(int)), vertices, made->vertexData.data(),
        static_cast<int>(3 * sizeof(float)));
    made->collisionShape = std::make_unique<btBvhTriangleMeshShape>(made->meshData.get(), true);
    return made;
}

std::unique_ptr<PhysicsShape> PhysicsShape::Terrain(
    int resolution, std::vector<float> heights, float cellX, float cellZ)
{
    std::unique_ptr<PhysicsShape> made(new PhysicsShape);
    made->heightData = std::move(heights);
    // The heights must not be empty, since both iterators are dereferenced.
    auto [low, high] = std::minmax_element(made->heightData.begin(), made->heightData.end());
    float minHeight = *low;
    float maxHeight = std::max(*high, minHeight + kSmallest);
    auto terrain = std::make_unique<btHeightfieldTerrainShape>(
        resolution, resolution, made->heightData.data(), minHeight, maxHeight, 1, false);
    terrain->setLocalScaling(btVector3(cellX, 1.0f, cellZ));
    // Long ray casts over open ground skip whole empty chunks of the grid.
    terrain->buildAccelerator();
    made->collisionShape = std::move(terrain);
    // Bullet centres a height field on its bounds; the object's origin is the grid's first corner.
    float span = static_cast<float>(resolution - 1);
    // With resolution 3, cells 2 m wide both ways and heights from 0 to 10, span is 2 and the
    // offset is (2, 5, 2).
    made->localOffset = btVector3(span * cellX * 0.5f, (minHeight + maxHeight) * 0.5f, span * cellZ * 0.5f);
    return made;
}
