/*
 * Scans the loaded objects and keeps the minimum world-space height among the undersides of their
 * fixed, solid colliders. Each collider that passes the filters goes to a helper that picks a
 * formula by its concrete type. Nothing is cached, so each call pays for the whole scan, mesh
 * vertices included.
 */
#include "player/WorldBottom.h"

#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

// Absolute values keep a mirrored scale from shrinking the reach: (-3, 1, 2) gives 3.
float Largest(Vector3 scale)
{
    return Mathf::Max(Mathf::Abs(scale.x), Mathf::Max(Mathf::Abs(scale.y), Mathf::Abs(scale.z)));
}

float LowestCorner(const BoxCollider& box)
{
    const Transform& at = *box.transform();
    float lowest = std::numeric_limits<float>::infinity();
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the index picks a side: 5 is binary 101, so +x, -y, +z. Rotation can make
        // any corner the lowest.
        Vector3 local(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f);
        local = box.center + Vector3(local.x * box.size.x, local.y * box.size.y, local.z * box.size.z);
        lowest = Mathf::Min(lowest, at.TransformPoint(local).y);
    }
    return lowest;
}

float LowestVertex(const MeshCollider& mesh)
{
    // Starting from the object's place keeps the result finite for a mesh without vertices, and
    // never above that place.
    float lowest = mesh.transform()->position().y;
    for (Vector3 vertex : mesh.vertices)
        lowest = Mathf::Min(lowest, mesh.transform()->TransformPoint(vertex).y);
    return lowest;
}

// A terrain rises from its object's place, and any shape not named here is taken at its place.
float Bottom(const Collider& collider)
{
    const Transform& at = *collider.transform();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) return LowestCorner(*box);
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        return at.TransformPoint(sphere->center).y - sphere->radius * Largest(at.lossyScale());
    // The capsule's direction is ignored: with height 2, radius 0.5 and scale 1 it reaches 1 below
    // its centre, even lying down.
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider))
        return at.TransformPoint(capsule->center).y
            - Mathf::Max(capsule->height * 0.5f, capsule->radius) * Largest(at.lossyScale());
    if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) return LowestVertex(*mesh);
    return at.position().y;
}

}  // namespace

float WorldBottom::Measure(int ignoredLayers)
{
    float lowest = std::numeric_limits<float>::infinity();
    for (const auto& object : World::Get().Objects()) {
        // A mask of 1 << 11 skips layer 11 alone.
        if (!object->activeInHierarchy() || ((ignoredLayers >> object->layer) & 1)) continue;
        for (Collider* collider : object->GetComponents<Collider>()) {
            if (collider->isTrigger || !collider->isActiveAndEnabled()) continue;
            Rigidbody* body = collider->attachedRigidbody();
            if (body && !body->isKinematic) continue;
            lowest = Mathf::Min(lowest, Bottom(*collider));
        }
    }
    return lowest;
}
