#include "app/autoplay/BallisticAim.h"

#include <cmath>

#include "platform/core/Mathf.h"

namespace {

// A way up the solution is searched in: from steeply down to well above the best range.
constexpr float LowestElevation = -85.0f;
constexpr float HighestElevation = 60.0f;
constexpr float ScanStep = 2.5f;
constexpr int Refinements = 30;
// A moving target's acceleration is trusted only this far ahead; beyond it, only its speed.
constexpr float AccelerationHorizon = 0.45f;

struct Crossing {
    bool reached = false;
    float height = 0.0f;  // above the origin, where the arrow has come the distance across
    float time = 0.0f;
};

// One physics step of the arrow, as the body is stepped.
void Advance(const ArrowFlight& flight, Vector3& position, Vector3& velocity)
{
    velocity += flight.gravity * flight.step;
    velocity *= std::exp(-Mathf::Max(flight.drag, 0.0f) * flight.step);
    position += velocity * flight.step;
}

// Flies an arrow up at `elevation` degrees along `across` until it has come `distance` across.
Crossing FlyAcross(const ArrowFlight& flight, Vector3 across, float distance, float elevation)
{
    const float radians = elevation * Mathf::Deg2Rad;
    Vector3 velocity = (across * std::cos(radians) + Vector3::up() * std::sin(radians)) * flight.speed;
    Vector3 position;
    float time = 0.0f;
    while (time < flight.longestFlight) {
        const Vector3 before = position;
        Advance(flight, position, velocity);
        time += flight.step;
        const float was = Vector3::Dot(before, across), now = Vector3::Dot(position, across);
        if (now >= distance) {
            const float part = now > was ? (distance - was) / (now - was) : 1.0f;
            return {true, Mathf::Lerp(before.y, position.y, part), time - flight.step * (1.0f - part)};
        }
        // Falling away behind the launch: it will never come across.
        if (now <= was && velocity.y < 0.0f) break;
    }
    return {};
}

AimSolution Straight(const ArrowFlight& flight, Vector3 origin, Vector3 target)
{
    // Straight up or down: no arc to speak of.
    const Vector3 offset = target - origin;
    AimSolution solution;
    solution.reachable = true;
    solution.direction = offset.sqrMagnitude() > 1e-8f ? offset.normalized() : Vector3::forward();
    solution.flightTime = offset.magnitude() / Mathf::Max(flight.speed, 0.01f);
    return solution;
}

}  // namespace

AimSolution AimAt(const ArrowFlight& flight, Vector3 origin, Vector3 target)
{
    const Vector3 offset = target - origin;
    const Vector3 flat(offset.x, 0.0f, offset.z);
    const float distance = flat.magnitude();
    if (distance < 0.05f || flight.speed <= 0.0f || flight.step <= 0.0f)
        return Straight(flight, origin, target);
    const Vector3 across = flat / distance;
    // The lowest elevation whose arrow comes across above the target brackets the low arc.
    float below = LowestElevation;
    float above = Mathf::NegativeInfinity;
    for (float elevation = LowestElevation; elevation <= HighestElevation; elevation += ScanStep) {
        Crossing crossing = FlyAcross(flight, across, distance, elevation);
        if (!crossing.reached || crossing.height < offset.y) {
            below = elevation;
            continue;
        }
        above = elevation;
        break;
    }
    if (above == Mathf::NegativeInfinity) return {};
    Crossing best;
    for (int i = 0; i < Refinements; ++i) {
        const float middle = 0.5f * (below + above);
        Crossing crossing = FlyAcross(flight, across, distance, middle);
        if (crossing.reached && crossing.height >= offset.y) {
            above = middle;
            best = crossing;
        } else {
            below = middle;
        }
    }
    if (!best.reached) best = FlyAcross(flight, across, distance, above);
    const float radians = above * Mathf::Deg2Rad;
    AimSolution solution;
    solution.reachable = best.reached;
    solution.direction = (across * std::cos(radians) + Vector3::up() * std::sin(radians)).normalized();
    solution.flightTime = best.time;
    return solution;
}

AimSolution AimAtMoving(const ArrowFlight& flight, Vector3 origin, Vector3 target, Vector3 velocity,
    Vector3 acceleration, float delay)
{
    // Where the target will be depends on the flight time, which depends on where it will be:
    // a few rounds settle it for anything slower than the arrow.
    AimSolution solution = AimAt(flight, origin, target);
    for (int round = 0; round < 6 && solution.reachable; ++round) {
        const float ahead = delay + solution.flightTime;
        const float curving = Mathf::Min(ahead, AccelerationHorizon);
        const Vector3 then = target + velocity * ahead + acceleration * (0.5f * curving * curving);
        solution = AimAt(flight, origin, then);
    }
    return solution;
}

Vector3 ArrowPositionAfter(const ArrowFlight& flight, Vector3 origin, Vector3 direction, float seconds)
{
    Vector3 position = origin;
    Vector3 velocity = direction.normalized() * flight.speed;
    float time = 0.0f;
    while (time + flight.step <= seconds + 1e-6f) {
        Advance(flight, position, velocity);
        time += flight.step;
    }
    // The part of a step left over, moved at the speed reached.
    return position + velocity * (seconds - time);
}

float YawOf(Vector3 direction) { return std::atan2(direction.x, direction.z) * Mathf::Rad2Deg; }

float PitchOf(Vector3 direction)
{
    const float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    return -std::atan2(direction.y, flat) * Mathf::Rad2Deg;
}

Vector3 DirectionOf(float yaw, float pitch)
{
    const float y = yaw * Mathf::Deg2Rad, p = pitch * Mathf::Deg2Rad;
    return Vector3(std::sin(y) * std::cos(p), -std::sin(p), std::cos(y) * std::cos(p));
}
