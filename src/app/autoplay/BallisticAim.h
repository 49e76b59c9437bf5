// The bot's archery: which way to loose an arrow so that it drops onto a point, or onto where a
// moving target will be when the arrow gets there. The flight is stepped the way the physics
// steps the arrow's body (gravity, then drag, then the move), so the sums match the game's arrows.
#pragma once
#include <functional>

#include "platform/core/Vector3.h"

struct ArrowFlight {
    float speed = 60.0f;                   // metres per second off the string
    Vector3 gravity {0.0f, -9.81f, 0.0f};  // as the physics has it
    float drag = 0.0f;                     // the arrow body's drag: speed falls by e^-drag a second
    float step = 0.02f;                    // the physics step
    float longestFlight = 4.0f;            // seconds; a point farther than this is out of range
};

struct AimSolution {
    bool reachable = false;
    Vector3 direction;        // the launch direction, of unit length
    float flightTime = 0.0f;  // seconds until the arrow is at the point
};

// The low arc from origin through target.
AimSolution AimAt(const ArrowFlight& flight, Vector3 origin, Vector3 target);
// Where a target is, so many seconds from now.
using TargetMotion = std::function<Vector3(float seconds)>;
// The low arc onto a moving target, for an arrow loosed `delay` seconds from now: it meets the
// target where the target is when the arrow gets there.
AimSolution AimAtMoving(const ArrowFlight& flight, Vector3 origin, const TargetMotion& motion, float delay);
// The same for a target now at `target` with that velocity and acceleration (the acceleration is
// trusted only a short way ahead).
AimSolution AimAtMoving(const ArrowFlight& flight, Vector3 origin, Vector3 target, Vector3 velocity,
    Vector3 acceleration, float delay);
// Such a target's motion.
TargetMotion SteadyMotion(Vector3 target, Vector3 velocity, Vector3 acceleration);
// Where an arrow loosed along direction is after some seconds of flight.
Vector3 ArrowPositionAfter(const ArrowFlight& flight, Vector3 origin, Vector3 direction, float seconds);

// Headings in the world's terms: yaw about +Y from +Z (90 faces +X), pitch down positive.
float YawOf(Vector3 direction);
float PitchOf(Vector3 direction);
Vector3 DirectionOf(float yaw, float pitch);
