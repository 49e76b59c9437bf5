#include "app/autoplay/BallisticAim.h"

#include <cmath>

#include "platform/core/Mathf.h"

namespace {

// A way up the solution is searched in: from steeply down to well above the best range.
constexpr float LowestElevation = -85.0f;
constexpr float HighestElevation = 60.0f;
constexpr float ScanStep = 1.0f;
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

// The low arc's elevation without drag, in degrees, as a first guess; nothing when out of reach.
bool DragFreeElevation(const ArrowFlight& flight, float distance, float height, float& degrees)
{
    const float g = -flight.gravity.y;
    const float v2 = flight.speed * flight.speed;
    if (g <= 1e-4f) {
        degrees = std::atan2(height, distance) * Mathf::Rad2Deg;
        return true;
    }
    const float root = v2 * v2 - g * (g * distance * distance + 2.0f * height * v2);
    if (root < 0.0f) return false;
    degrees = std::atan((v2 - std::sqrt(root)) / (g * distance)) * Mathf::Rad2Deg;
    return true;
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
    auto over = [&](float elevation, Crossing& crossing) {
        crossing = FlyAcross(flight, across, distance, elevation);
        return crossing.reached && crossing.height >= offset.y;
    };
    // Bracket the low arc: an elevation that comes across below the target, and the lowest found
    // that comes across above it. Drag only ever needs a higher one than the drag-free guess.
    float guess = LowestElevation;
    const bool guessed = DragFreeElevation(flight, distance, offset.y, guess);
    float below = guessed ? Mathf::Max(guess - 1.0f, LowestElevation) : LowestElevation;
    Crossing crossing;
    if (over(below, crossing)) below = LowestElevation;
    float above = Mathf::NegativeInfinity;
    for (float elevation = Mathf::Max(below, guessed ? guess : LowestElevation);
         elevation <= HighestElevation; elevation += ScanStep) {
        if (over(elevation, crossing)) {
            above = elevation;
            break;
        }
        below = elevation;
    }
    if (above == Mathf::NegativeInfinity) return {};
    Crossing best = crossing;
    for (int i = 0; i < Refinements; ++i) {
        const float middle = 0.5f * (below + above);
        if (over(middle, crossing)) {
            above = middle;
            best = crossing;
        } else {
            below = middle;
        }
        if (above - below < 0.0005f) break;
    }
    const float radians = above * Mathf::Deg2Rad;
    AimSolution solution;
    solution.reachable = best.reached;
    solution.direction = (across * std::cos(radians) + Vector3::up() * std::sin(radians)).normalized();
    solution.flightTime = best.time;
    return solution;
}

AimSolution AimAtMoving(const ArrowFlight& flight, Vector3 origin, const TargetMotion& motion, float delay)
{
    // Where the target will be depends on the flight time, which depends on where it will be:
    // a few rounds settle it for anything slower than the arrow.
    AimSolution solution = AimAt(flight, origin, motion(delay));
    for (int round = 0; round < 6 && solution.reachable; ++round)
        solution = AimAt(flight, origin, motion(delay + solution.flightTime));
    return solution;
}

TargetMotion SteadyMotion(Vector3 target, Vector3 velocity, Vector3 acceleration)
{
    return [=](float seconds) {
        const float curving = Mathf::Min(seconds, AccelerationHorizon);
        return target + velocity * seconds + acceleration * (0.5f * curving * curving);
    };
}

AimSolution AimAtMoving(const ArrowFlight& flight, Vector3 origin, Vector3 target, Vector3 velocity,
    Vector3 acceleration, float delay)
{
    return AimAtMoving(flight, origin, SteadyMotion(target, velocity, acceleration), delay);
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
