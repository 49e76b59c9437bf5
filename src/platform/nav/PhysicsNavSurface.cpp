#include "platform/nav/PhysicsNavSurface.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace {

// Moving things (a rolling barrel, the player's body, an arrow) are not ground to stand on
// nor walls to plan around: they will have moved by the time the character gets there.
bool Static(const Collider* collider) { return collider && !collider->attachedRigidbody(); }

// How far above a first ray's stop the second one starts.
constexpr float RecastHeight = 0.05f;

}  // namespace

bool PhysicsNavSurface::GroundHeight(float x, float z, float nearY, float& height) const
{
    Vector3 from {x, nearY + stepHeight, z};
    float reach = stepHeight + maximumDrop;
    RaycastHit hit;
    if (!Physics::Raycast(from, Vector3::down(), hit, reach, groundMask, QueryTriggerInteraction::Ignore))
        return false;
    if (!Static(hit.collider)) {
        // Rarely something moving lies on the ground here: look past it.
        std::vector<RaycastHit> all
            = Physics::RaycastAll(from, Vector3::down(), reach, groundMask, QueryTriggerInteraction::Ignore);
        auto ground
            = std::find_if(all.begin(), all.end(), [](const RaycastHit& h) { return Static(h.collider); });
        if (ground == all.end()) return false;
        hit = *ground;
    }
    // Cast from afar (a step above the feet down to the deepest drop) onto a level's wide ground
    // box, Bullet's ray stops up to a few decimetres above the top; cast again from just above
    // where it stopped, it meets the face exactly. Without this a soldier bobs over the meadow.
    RaycastHit close;
    const Vector3 above {x, hit.point.y + RecastHeight, z};
    if (Physics::Raycast(above, Vector3::down(), close, RecastHeight + stepHeight, groundMask,
            QueryTriggerInteraction::Ignore)
        && close.collider == hit.collider)
        hit = close;
    height = hit.point.y;
    return true;
}

bool PhysicsNavSurface::IsBlocked(Vector3 feet, float radius) const
{
    float ground = feet.y;
    GroundHeight(feet.x, feet.z, feet.y, ground);
    // Two spheres stand for the upright body: the lower one clears what a step climbs (and
    // the ground itself), the upper one meets a low beam or a cart's bed.
    float low = ground + stepHeight + radius;
    float high = std::max(low, ground + bodyHeight - radius);
    for (float y : {low, high}) {
        for (Collider* collider : Physics::OverlapSphere(
                 {feet.x, y, feet.z}, radius, obstacleMask, QueryTriggerInteraction::Ignore))
            if (Static(collider)) return true;
        if (high == low) break;
    }
    return false;
}
