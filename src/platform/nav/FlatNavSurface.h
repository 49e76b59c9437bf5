// Ground made of plain shapes: a height (or height function) and round or box obstacles.
// For tools, tests and benchmarks that walk characters without a physics world.
#pragma once
#include <functional>
#include <vector>

#include "platform/nav/NavSurface.h"

class FlatNavSurface final : public NavSurface {
public:
    // Ground at a fixed height, or at the height a function gives for (x, z).
    explicit FlatNavSurface(float groundHeight = 0.0f);
    explicit FlatNavSurface(std::function<float(float x, float z)> heightAt);

    // A standing cylinder (a tree, a well) and an upright box aligned with the world axes (a
    // wall, a cart), both as tall as any character.
    void AddPillar(float x, float z, float radius);
    void AddBox(float minX, float minZ, float maxX, float maxZ);
    void ClearObstacles();

    bool GroundHeight(float x, float z, float nearY, float& height) const override;
    bool IsBlocked(Vector3 feet, float radius) const override;

private:
    struct Pillar {
        float x, z, radius;
    };
    struct Box {
        float minX, minZ, maxX, maxZ;
    };

    std::function<float(float, float)> heightAt;
    std::vector<Pillar> pillars;
    std::vector<Box> boxes;
};
