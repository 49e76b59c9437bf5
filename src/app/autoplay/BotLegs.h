// The bot's walking: straight at a point across the ground, turning to face the way, running
// when the way is long. A walk that makes no headway for a second (a fence, a rock, a doorway
// missed) jumps and side-steps, alternating sides, then tries again; mission authors route
// around walls with waypoints, so this only has to get past the small things.
#pragma once
#include "platform/core/Vector3.h"

class BotHands;
class BotView;

class BotLegs {
public:
    static constexpr float StuckSeconds = 1.0f;  // no headway for this long is being stuck
    static constexpr float Headway = 0.3f;       // metres nearer that count as headway
    static constexpr float SidestepSeconds = 0.7f;
    static constexpr float RunBeyond = 10.0f;  // metres still to go that are worth running

    // One frame toward the point; true once within `near` metres of it across the ground. With
    // `face`, the walker looks the way it walks; otherwise the caller aims the look.
    bool WalkTo(const BotView& view, BotHands& hands, Vector3 point, float near, bool face = true);
    // A new errand: the watch for being stuck starts over.
    void Forget();

    static float FlatDistance(Vector3 a, Vector3 b);

private:
    bool Sidestepping(const BotView& view, BotHands& hands, Vector3 toward, float now);

    bool watching = false;
    Vector3 destination;
    float bestDistance = 0.0f;
    float lastHeadway = 0.0f;
    float sidestepUntil = -1.0f;
    float side = 1.0f;
    int tries = 0;
};
