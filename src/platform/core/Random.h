// The game's one random generator: spawn spread, torch phases, aim wobble. It is seeded once
// (--seed), so a headless run with the same seed plays out the same way.
#pragma once
#include <cstdint>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

// A process-wide std::mt19937. Its output sequence is fixed by the C++ standard and every
// number is mapped to a range here rather than by <random>'s distributions, whose results differ
// between standard libraries; so a seed replays the same on desktop and on Android. Until
// InitState is called the generator runs from mt19937's default seed, so runs are repeatable even
// unseeded; the app seeds it from --seed or the clock. Main thread only, like all game logic.
class Random {
public:
    static void InitState(uint32_t seed);

    // Whole number in [min, max): max itself never comes up. Returns min when max <= min.
    static int Range(int min, int max);
    // Any float between the two bounds, both included, in either order.
    static float Range(float min, float max);
    // A float in [0, 1], both ends included.
    static float value();

    // Uniform points inside the unit ball and disc, and directions on the unit sphere.
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
    // A uniformly distributed orientation.
    static Quaternion rotation();

private:
    static uint32_t Next();
};
