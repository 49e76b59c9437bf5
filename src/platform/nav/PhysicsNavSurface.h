// The ground of the running scene as the physics world has it: terrain, floors and bridges
// are found by casting down, and obstacles are the solid colliders that no rigid body moves
// (walls, rocks, fences). Characters (layer 13) are neither ground nor obstacle to each other.
#pragma once
#include "platform/nav/NavSurface.h"

class PhysicsNavSurface final : public NavSurface {
public:
    static constexpr int CharacterLayer = 13;

    int groundMask = ~(1 << CharacterLayer);    // layers the ground may lie on
    int obstacleMask = ~(1 << CharacterLayer);  // layers obstacles may lie on
    float stepHeight = 0.5f;                    // a kerb or stair a character climbs
    float maximumDrop = 60.0f;                  // deepest ground looked for below the feet
    float bodyHeight = 1.8f;                    // how tall a gap a character needs

    bool GroundHeight(float x, float z, float nearY, float& height) const override;
    bool IsBlocked(Vector3 feet, float radius) const override;
};
