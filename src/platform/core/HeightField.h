// The ground of a mission as a grid of heights: the renderer builds the terrain mesh from it and
// physics can build the matching collider from the same numbers, so what is seen is what is walked.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Mathf.h"
#include "platform/core/Vector3.h"

struct HeightField {
    int resolution = 0;           // samples per side, at least 2
    Vector3 size {100, 10, 100};  // x and z extent in metres; y is the height of a sample of 1
    std::vector<float> heights;   // resolution * resolution samples 0..1, rows from -z to +z

    // Samples that fit the resolution; a field that is not valid is not drawn or collided with.
    bool IsValid() const
    {
        return resolution >= 2 && heights.size() == static_cast<size_t>(resolution) * resolution;
    }

    // The field is centred on its object: x and z run from -size/2 to +size/2.
    float Spacing(int axis) const
    {
        return (axis == 0 ? size.x : size.z) / static_cast<float>(resolution - 1);
    }
    float HeightAt(int column, int row) const
    {
        return heights[static_cast<size_t>(row) * resolution + column] * size.y;
    }
    Vector3 PointAt(int column, int row) const
    {
        return {
            -0.5f * size.x + column * Spacing(0), HeightAt(column, row), -0.5f * size.z + row * Spacing(2)};
    }

    // Height in metres under a point in the field's own space, bilinear between samples and
    // clamped at the edges, so a character walking off the side keeps the border height.
    float SampleHeight(float localX, float localZ) const
    {
        if (!IsValid()) return 0.0f;
        float u = Mathf::Clamp((localX + 0.5f * size.x) / Spacing(0), 0.0f, resolution - 1.0f);
        float v = Mathf::Clamp((localZ + 0.5f * size.z) / Spacing(2), 0.0f, resolution - 1.0f);
        int c = Mathf::Min(static_cast<int>(u), resolution - 2);
        int r = Mathf::Min(static_cast<int>(v), resolution - 2);
        float fu = u - c, fv = v - r;
        float lowRow = Mathf::LerpUnclamped(HeightAt(c, r), HeightAt(c + 1, r), fu);
        float highRow = Mathf::LerpUnclamped(HeightAt(c, r + 1), HeightAt(c + 1, r + 1), fu);
        return Mathf::LerpUnclamped(lowRow, highRow, fv);
    }

    // Rolling hills from a seed: the same seed gives the same ground on every machine, and the
    // game's random generator is left alone. frequency is hills per 100 m.
    static HeightField Generate(int resolution, Vector3 size, int seed, float frequency = 2.0f)
    {
        HeightField field;
        field.resolution = resolution;
        field.size = size;
        if (resolution < 2) return field;
        field.heights.resize(static_cast<size_t>(resolution) * resolution);
        // Each seed starts the noise somewhere else in its 256-unit repeat.
        std::uint32_t h = static_cast<std::uint32_t>(seed) * 2654435761u;
        float offsetX = static_cast<float>(h % 25600u) / 100.0f;
        float offsetZ = static_cast<float>((h / 25600u) % 25600u) / 100.0f;
        for (int row = 0; row < resolution; ++row) {
            for (int column = 0; column < resolution; ++column) {
                float x = column * size.x / (resolution - 1) * frequency / 100.0f;
                float z = row * size.z / (resolution - 1) * frequency / 100.0f;
                // Three octaves: broad hills with smaller bumps on them.
                float height = 0.0f, amplitude = 0.571f, scale = 1.0f;
                for (int octave = 0; octave < 3; ++octave) {
                    height += amplitude * Mathf::PerlinNoise(offsetX + x * scale, offsetZ + z * scale);
                    amplitude *= 0.5f;
                    scale *= 2.0f;
                }
                field.heights[static_cast<size_t>(row) * resolution + column] = Mathf::Clamp01(height);
            }
        }
        return field;
    }
};
