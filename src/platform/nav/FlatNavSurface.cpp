/*
 * Answers ground and overlap queries from a height function and two obstacle lists, scanned until
 * one overlaps, so a query's cost grows with their number. The feet's height plays no part in
 * blocking.
 */
#include "platform/nav/FlatNavSurface.h"

#include <algorithm>

FlatNavSurface::FlatNavSurface(float groundHeight)
    : heightAt([groundHeight](float, float) { return groundHeight; })
{
}

FlatNavSurface::FlatNavSurface(std::function<float(float x, float z)> heightAt)
    : heightAt(std::move(heightAt))
{
}

void FlatNavSurface::AddPillar(float x, float z, float radius) { pillars.push_back({x, z, radius}); }

void FlatNavSurface::AddBox(float minX, float minZ, float maxX, float maxZ)
{
    // Sorted so opposite corners may come in either order; IsBlocked's distances need min no
    // greater than max.
    boxes.push_back({std::min(minX, maxX), std::min(minZ, maxZ), std::max(minX, maxX), std::max(minZ, maxZ)});
}

void FlatNavSurface::ClearObstacles()
{
    pillars.clear();
    boxes.clear();
}

bool FlatNavSurface::GroundHeight(float x, float z, float, float& height) const
{
    height = heightAt(x, z);
    return true;
}

bool FlatNavSurface::IsBlocked(Vector3 feet, float radius) const
{
    for (const Pillar& p : pillars) {
        float dx = feet.x - p.x, dz = feet.z - p.z, reach = p.radius + radius;
        if (dx * dx + dz * dz < reach * reach) return true;
    }
    for (const Box& b : boxes) {
        // Distance from the disc's centre to the box's footprint.
        float dx = std::max({b.minX - feet.x, 0.0f, feet.x - b.maxX});
        float dz = std::max({b.minZ - feet.z, 0.0f, feet.z - b.maxZ});
        // Touching is free: with a box 0..2 on both axes and feet at (5, 6), 3 and 4 give 25, so
        // only a radius above 5 is blocked.
        if (dx * dx + dz * dz < radius * radius) return true;
    }
    return false;
}
