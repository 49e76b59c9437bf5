// Private to platform/physics: one collider's Bullet shape with the data it reads from, and
// where it sits in its object's frame. Colliders make these; the physics scene places them.
#pragma once
#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

class PhysicsShape {
public:
    // Sizes are in world metres: the object's scale is already applied.
    static std::unique_ptr<PhysicsShape> Box(btVector3 halfExtents, btVector3 offset);
    static std::unique_ptr<PhysicsShape> Sphere(float radius, btVector3 offset);
    // height is end to end, caps included; direction 0/1/2 lies along X/Y/Z.
    static std::unique_ptr<PhysicsShape> Capsule(float radius, float height, int direction, btVector3 offset);
    // Three indices per triangle, every index already checked against the vertices.
    static std::unique_ptr<PhysicsShape> Mesh(std::vector<float> xyz, std::vector<int> indices);
    // resolution x resolution heights in metres, row by row along +Z, samples along +X; the
    // grid's first sample sits at the object's origin, samples cellX and cellZ apart.
    static std::unique_ptr<PhysicsShape> Terrain(
        int resolution, std::vector<float> heights, float cellX, float cellZ);

    btCollisionShape& shape() const { return *collisionShape; }
    const btVector3& offset() const { return localOffset; }
    // Triangle meshes and terrains cannot join a compound body: they stand alone even when
    // they move with a rigid body.
    bool concave() const { return collisionShape->isConcave(); }
    // Rough volume, so a body's centre of mass leans towards its bigger parts.
    float volume() const { return approximateVolume; }

private:
    PhysicsShape() = default;

    std::unique_ptr<btCollisionShape> collisionShape;
    btVector3 localOffset {0, 0, 0};
    float approximateVolume = 0.0f;
    std::vector<float> vertexData;
    std::vector<int> indexData;
    std::unique_ptr<btTriangleIndexVertexArray> meshData;
    std::vector<float> heightData;
};
