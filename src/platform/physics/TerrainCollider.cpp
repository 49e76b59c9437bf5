/*
 * Turns a square grid of relative heights into a height field in metres. MakeShape checks the grid
 * first and, if it does not fit, logs an error and returns null, which leaves the collider without
 * a shape.
 */
#include "platform/physics/TerrainCollider.h"

#include <cmath>
#include <string>

#include "platform/core/Debug.h"
#include "platform/physics/PhysicsShape.h"

namespace {
const TypeRegistration<TerrainCollider> registration("TerrainCollider", [](TypeBuilder<TerrainCollider>& t) {
    t.Inherits<Collider>();
    t.Field("resolution", &TerrainCollider::resolution);
    t.Field("size", &TerrainCollider::size);
    t.Field("heights", &TerrainCollider::heights);
});
}

void TerrainCollider::SetHeights(int newResolution, std::vector<float> newHeights)
{
    resolution = newResolution;
    heights = std::move(newHeights);
    // Key holds the number of heights but not their values, so without this a new ground of the
    // same resolution would give an equal key.
    ++version;
}

Collider::ShapeKey TerrainCollider::Key() const
{
    return {static_cast<float>(version), static_cast<float>(resolution), size.x, size.y, size.z,
        static_cast<float>(heights.size())};
}

std::unique_ptr<PhysicsShape> TerrainCollider::MakeShape(Vector3 scale) const
{
    auto refuse = [this](const std::string& why) {
        Debug::LogError("TerrainCollider on '" + name() + "': " + why + "; it collides with nothing");
        return nullptr;
    };
    if (resolution < 2) return refuse("resolution " + std::to_string(resolution) + " is below 2");
    // Widened before multiplying, so a large resolution does not overflow int.
    size_t expected = static_cast<size_t>(resolution) * static_cast<size_t>(resolution);
    if (heights.size() != expected)
        return refuse(std::to_string(heights.size()) + " heights where resolution "
            + std::to_string(resolution) + " needs " + std::to_string(expected));
    // A height of 0.5 with size.y 30 and a scale of 2 ends up at 30 m.
    float up = size.y * std::fabs(scale.y);
    std::vector<float> metres;
    metres.reserve(heights.size());
    for (float height : heights) metres.push_back(height * up);
    // There is one cell fewer than samples: resolution 5 over 100 m puts them 25 m apart. The
    // check for at least 2 keeps this from being zero.
    float cells = static_cast<float>(resolution - 1);
    return PhysicsShape::Terrain(resolution, std::move(metres), size.x * std::fabs(scale.x) / cells,
        size.z * std::fabs(scale.z) / cells);
}
