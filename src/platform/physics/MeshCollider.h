// A fixed triangle mesh made in code: rocks, walls and buildings whose shape no box fits. It
// stands still, or rides on a kinematic body; dynamic bodies need convex colliders.
#pragma once
#include <vector>

#include "platform/physics/Collider.h"

class MeshCollider final : public Collider {
public:
    std::vector<Vector3> vertices;  // in the object's own space
    std::vector<int> triangles;     // three vertex indices per triangle

    // Changing the mesh of a collider already in the world goes through here.
    void SetMesh(std::vector<Vector3> newVertices, std::vector<int> newTriangles);

protected:
    ShapeKey Key() const override;
    std::unique_ptr<PhysicsShape> MakeShape(Vector3 scale) const override;

private:
    int version = 0;
};
