// What the game's characters walk on: the height of the ground under a point and whether
// a static obstacle (a wall, a rock, a cart) stands in the way. Agents ask only this, so
// the ground can come from the physics world or, in tools and tests, from plain shapes.
#pragma once
#include "platform/core/Vector3.h"

class NavSurface {
public:
    virtual ~NavSurface() = default;

    // The ground under (x, z) nearest to height nearY, within a character's step up or a
    // fall below; false where there is no ground at all (the agent keeps its height).
    virtual bool GroundHeight(float x, float z, float nearY, float& height) const = 0;

    // True when a character of this radius cannot stand at feet: an obstacle overlaps the
    // upright body there. feet.y is a hint of the level (a bridge above a road).
    virtual bool IsBlocked(Vector3 feet, float radius) const = 0;

    // The surface every agent uses: the one set last, else the physics world's ground.
    static NavSurface& Current();
    // Null goes back to the physics world.
    static void SetCurrent(NavSurface* surface);
};
