// Heaves a lake or moat surface with drifting Perlin noise, so the water in the mission
// environments and behind the menu never lies still.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class MeshRenderer;

class MakeSomeNoise final : public Component {
public:
    float power = 3.0f;      // wave height: the noise value (0..1) times this
    float scale = 1.0f;      // spatial frequency of the waves across the mesh
    float timeScale = 1.0f;  // how fast the noise field drifts, in noise units per second
    float xOffset = 0.0f;    // drift so far; kept for the object's whole life
    float yOffset = 0.0f;
    Ref<MeshRenderer> mf;

    void Start() override;
    void Update() override;

    // Sets every vertex's height from the noise at its own x and z, and hands the mesh back.
    void MakeNoise();
    float CalculateHeight(float x, float y) const;
};
