#include "platform/nav/NavMeshAgent.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/nav/NavPlanner.h"
#include "platform/nav/NavSurface.h"

namespace {

const TypeRegistration<NavMeshAgent> registration("NavMeshAgent", [](TypeBuilder<NavMeshAgent>& t) {
    t.Field("speed", &NavMeshAgent::speed);
    t.Field("angularSpeed", &NavMeshAgent::angularSpeed);
    t.Field("acceleration", &NavMeshAgent::acceleration);
    t.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
    t.Field("radius", &NavMeshAgent::radius);
    t.Field("dropHeight", &NavMeshAgent::dropHeight);
    t.Field("isStopped", &NavMeshAgent::isStopped);
    t.Field("updateRotation", &NavMeshAgent::updateRotation);
    t.Method("ResetPath", &NavMeshAgent::ResetPath);
});

// A destination that moves less than this from where the way was found for (a pursuit point that
// follows the player) only moves the end of the way; farther, the way is worked out again.
constexpr float ReplanDistance = 0.5f;
// Far off, the way is worked out again only once the destination has moved this share of what is
// left to walk: a player 40 m away who ran 1 m has hardly turned the way.
constexpr float RelativeDrift = 0.05f;
// Seconds between two plans of one agent for a destination on the move. A squad chasing the player
// would otherwise plan every few frames each.
constexpr float MinimumPlanInterval = 0.25f;
// A destination that moves farther than this between two calls has not run there: it is a new one
// (the next waypoint, the way home) and is planned at once.
constexpr float JumpDistance = 2.0f;
// Between plans, the last leg's end moves with the destination unprobed from the corner before it,
// so the stretch ahead of the agent is probed this far out, anew each time its heading turns by
// AheadTurn (radians) or the agent has walked half of it.
constexpr float AheadDistance = 2.0f;
constexpr float AheadTurn = 0.05f;
// Closer than this, a destination is the one already planned for.
constexpr float SamePlace = 0.01f;
// Down a slope this steep (tan 60 degrees) a character walks; steeper, it is a fall.
constexpr float SteepestSlope = 1.73f;

float FlatDistance(Vector3 a, Vector3 b) { return std::hypot(b.x - a.x, b.z - a.z); }

// Every agent switched on: walking ones step around the others rather than into them.
std::vector<Ref<NavMeshAgent>>& Crowd()
{
    static std::vector<Ref<NavMeshAgent>> crowd;
    return crowd;
}

}  // namespace

NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Component(other), speed(other.speed), angularSpeed(other.angularSpeed),
      acceleration(other.acceleration), stoppingDistance(other.stoppingDistance), radius(other.radius),
      dropHeight(other.dropHeight), isStopped(other.isStopped), updateRotation(other.updateRotation)
{
}

bool NavMeshAgent::SetDestination(Vector3 destination)
{
    const float jump = FlatDistance(destination, target);
    target = destination;
    const float moved = planned ? FlatDistance(destination, plannedFor) : INFINITY;
    // The same destination again (followers repeat theirs every frame) keeps the way as it is.
    if (moved <= SamePlace) {
        if (walking && !partial) corners.back() = destination;
        return !partial;
    }
    // Out of reach (the player up on a crate), a small move leaves the nearest place as it was,
    // and the search that found it is the costliest the planner makes; a larger one waits its turn
    // unless the agent already stands at the end of its way.
    if (partial && moved <= ReplanDistance) return false;
    if (partial && walking && jump <= JumpDistance) {
        planOwed = true;
        if (PlanDue()) Replan();
        return !partial;
    }
    // Standing at the end of its way, a new destination, or a way lost: planned now.
    if (!walking || jump > JumpDistance) {
        Replan();
        return !partial;
    }
    if (!FollowEnd(destination)) {
        // Round a corner or behind a post: the way would lead where the destination was.
        wayBroken = true;
        if (Moving()) Replan();
        return !partial;
    }
    planOwed = moved > DriftAllowed();
    if (planOwed && PlanDue()) Replan();
    return true;
}

bool NavMeshAgent::FollowEnd(Vector3 destination)
{
    // The end is probed each time it has moved a probe's spacing; in between it moves unprobed,
    // no farther from a free place than the probes of a plan lie apart.
    const float spacing = std::max(0.5f * radius, 0.2f);
    if (FlatDistance(destination, probedEnd) >= spacing) {
        if (!NavPlanner::SegmentClear(NavSurface::Current(), probedEnd, destination, radius)) return false;
        probedEnd = destination;
    }
    corners.back() = destination;
    endMoved = true;
    return true;
}

bool NavMeshAgent::AheadClear(Vector3 from)
{
    if (!endMoved || nextCorner >= corners.size()) return true;
    const Vector3 corner = corners[nextCorner];
    Vector3 heading {corner.x - from.x, 0.0f, corner.z - from.z};
    const float length = heading.magnitude();
    if (length < 1e-4f) return true;
    heading = heading / length;
    if (Vector3::Dot(heading, aheadHeading) > std::cos(AheadTurn)
        && FlatDistance(from, aheadFrom) < 0.5f * AheadDistance)
        return true;
    aheadFrom = from;
    aheadHeading = heading;
    const Vector3 reach = from + heading * std::min(AheadDistance, length);
    return NavPlanner::SegmentClear(NavSurface::Current(), from, reach, radius);
}

float NavMeshAgent::DriftAllowed() const { return std::max(ReplanDistance, RelativeDrift * WayLength()); }

bool NavMeshAgent::PlanDue() const { return Moving() && Time::time - plannedAt >= MinimumPlanInterval; }

float NavMeshAgent::WayLength() const
{
    if (!walking || !transform()) return 0.0f;
    float total = 0.0f;
    Vector3 from = transform()->position();
    for (size_t i = nextCorner; i < corners.size(); ++i) {
        total += FlatDistance(from, corners[i]);
        from = corners[i];
    }
    return total;
}

void NavMeshAgent::Replan()
{
    Vector3 from = transform() ? transform()->position() : Vector3::zero();
    partial = !NavPlanner::Plan(NavSurface::Current(), from, target, radius, corners);
    nextCorner = 0;
    plannedFor = target;
    probedEnd = corners.empty() ? target : corners.back();
    plannedAt = Time::time;
    planned = true;
    planOwed = wayBroken = endMoved = false;
    ++plans;
    walking
        = !corners.empty() && (corners.size() > 1 || FlatDistance(from, corners.back()) > stoppingDistance);
}

void NavMeshAgent::Warp(Vector3 position)
{
    float ground = position.y;
    grounded = NavSurface::Current().GroundHeight(position.x, position.z, position.y, ground);
    if (grounded) position.y = ground;
    if (transform()) transform()->SetPosition(position);
    ResetPath();
}

void NavMeshAgent::ResetPath()
{
    walking = false;
    partial = false;
    planned = false;
    planOwed = wayBroken = endMoved = false;
    corners.clear();
    nextCorner = 0;
    currentSpeed = 0.0f;
    currentVelocity = Vector3::zero();
}

float NavMeshAgent::remainingDistance() const { return std::max(0.0f, WayLength() - stoppingDistance); }

std::vector<Vector3> NavMeshAgent::pathCorners() const
{
    if (!walking) return {};
    return {corners.begin() + static_cast<std::ptrdiff_t>(nextCorner), corners.end()};
}

void NavMeshAgent::OnEnable()
{
    std::erase_if(Crowd(), [](const Ref<NavMeshAgent>& agent) { return !agent; });
    Crowd().emplace_back(this);
}

void NavMeshAgent::OnDisable()
{
    currentSpeed = 0.0f;
    currentVelocity = Vector3::zero();
    std::erase_if(Crowd(), [this](const Ref<NavMeshAgent>& agent) { return !agent || agent.get() == this; });
}

void NavMeshAgent::Update()
{
    float seconds = Time::deltaTime;
    if (seconds <= 0.0f) return;
    // A plan held back (too soon after the last, or while the agent stood) is made before it walks on,
    // and at once when the way ahead turns out blocked.
    if (walking && Moving() && (wayBroken || !AheadClear(transform()->position())))
        Replan();
    else if (walking && planOwed && PlanDue())
        Replan();
    if (isStopped || !walking) {
        // Standing still: the next start is from rest.
        currentSpeed = 0.0f;
        currentVelocity = Vector3::zero();
        return;
    }
    float pace = std::max(speed, 0.0f);
    currentSpeed
        = acceleration > 0.0f ? Mathf::MoveTowards(currentSpeed, pace, acceleration * seconds) : pace;

    Transform* placed = transform();
    Vector3 from = placed->position();
    Vector3 to = KeepApart(from, Walk(from, currentSpeed * seconds));
    float ground = to.y;
    const bool found = NavSurface::Current().GroundHeight(to.x, to.z, from.y, ground);
    // A tower top's or a wall walk's edge: the way over it leads down a fall, and the character
    // waits at the edge instead (a slope walked down in a long frame drops more than a step).
    if (found && grounded && from.y - ground > dropHeight + SteepestSlope * Vector3::Distance(from, to)) {
        currentSpeed = 0.0f;
        currentVelocity = Vector3::zero();
        return;
    }
    grounded = found;
    if (found) to.y = ground;
    placed->SetPosition(to);
    currentVelocity = (to - from) / seconds;

    Vector3 heading = walking ? corners[nextCorner] - to : to - from;
    if (updateRotation) Turn(heading, seconds);
}

// Two soldiers coming for the player would otherwise end in one place, one inside the other. The
// one walking gives way: the part of his step that goes into another is turned along him (round by
// the right when they meet head on), and where they already overlap he steps out, at most a step a
// frame. Those already standing keep their places.
Vector3 NavMeshAgent::KeepApart(Vector3 from, Vector3 to) const
{
    Vector3 move {to.x - from.x, 0.0f, to.z - from.z};
    const float step = move.magnitude();
    if (step < 1e-5f) return to;
    bool crowded = false;
    for (const Ref<NavMeshAgent>& other : Crowd()) {
        if (!other || other == this || !other->isActiveAndEnabled()) continue;
        Vector3 away = to - other->transform()->position();
        away.y = 0.0f;
        const float apart = away.magnitude();
        const float room = radius + other->radius;
        if (apart >= room) continue;
        crowded = true;
        const Vector3 out = apart > 1e-4f ? away / apart : transform()->right();
        const float into = -Vector3::Dot(move, out);
        if (into > 0.0f) {
            Vector3 along = move + out * into;
            if (along.magnitude() < 0.5f * step) along = Vector3::Cross(out, Vector3::up());
            move = along.normalized() * step;
        }
        move = move + out * Mathf::Min(room - apart, step);
    }
    if (!crowded) return to;
    const float length = move.magnitude();
    if (length > step) move = move * (step / length);
    const Vector3 aside {from.x + move.x, to.y, from.z + move.z};
    return NavSurface::Current().IsBlocked(aside, radius) ? to : aside;
}

Vector3 NavMeshAgent::Walk(Vector3 from, float step)
{
    Vector3 at = from;
    while (nextCorner < corners.size()) {
        Vector3 corner = corners[nextCorner];
        bool last = nextCorner + 1 == corners.size();
        float stop = last ? stoppingDistance : 0.0f;
        float distance = FlatDistance(at, corner);
        float direction = distance > 0.0f ? 1.0f / distance : 0.0f;
        Vector3 along {(corner.x - at.x) * direction, 0.0f, (corner.z - at.z) * direction};
        if (distance - stop > step) return at + along * step;
        // This corner is reached within the step; go on to the next with what is left.
        float covered = std::max(0.0f, distance - stop);
        at = at + along * covered;
        step -= covered;
        if (last) {
            walking = false;
            return at;
        }
        ++nextCorner;
    }
    walking = false;
    return at;
}

void NavMeshAgent::Turn(Vector3 heading, float seconds)
{
    if (heading.x * heading.x + heading.z * heading.z < 1e-8f) return;
    // Most frames the character already faces its way; that check is far cheaper than the angles.
    Vector3 facing = transform()->forward();
    if (Vector3::Angle({facing.x, 0.0f, facing.z}, {heading.x, 0.0f, heading.z}) < 0.01f) return;
    Vector3 euler = transform()->eulerAngles();
    float wanted = std::atan2(heading.x, heading.z) * Mathf::Rad2Deg;
    float yaw = Mathf::MoveTowardsAngle(euler.y, wanted, angularSpeed * seconds);
    transform()->SetRotation(Quaternion::Euler(euler.x, yaw, euler.z));
}
