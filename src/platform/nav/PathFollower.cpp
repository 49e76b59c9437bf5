/*
 * Feeds a NavMeshAgent one destination at a time from a WaypointPath and picks the next waypoint
 * once the agent no longer has a path. A route begins in StartRoute, either at once through
 * SetPath or on the first Update after enabling; Update then refreshes the destination each frame
 * and calls NextWaypoint on arrival. A stop, an open-ended pause and a timed pause are kept apart
 * and combined by isHalted; while one of them holds, the waypoint does not advance.
 */
#include "platform/nav/PathFollower.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/WaypointPath.h"

namespace {

const TypeRegistration<PathFollower> registration("PathFollower", [](TypeBuilder<PathFollower>& t) {
    t.Field("path", &PathFollower::path);
    t.Field("startWaypointIndex", &PathFollower::startWaypointIndex);
    t.Field("startWhenEnabled", &PathFollower::startWhenEnabled);
    t.Field("moveToPathFirst", &PathFollower::moveToPathFirst);
    t.Field("loopType", &PathFollower::loopType, {"Once", "Loop", "PingPong"});
    t.Field("currentWaypoint", &PathFollower::currentWaypoint);
    t.Method("ChangeSpeed", &PathFollower::ChangeSpeed);
    t.Method("Stop", &PathFollower::Stop);
    t.Method("Pause", &PathFollower::Pause);
    t.Method("Resume", &PathFollower::Resume);
});

}  // namespace

// Copies the settings and the waypoint index but not the running state, so a copy is not
// following, paused or stopped until it starts a route of its own.
PathFollower::PathFollower(const PathFollower& other)
    : Component(other), path(other.path), startWaypointIndex(other.startWaypointIndex),
      startWhenEnabled(other.startWhenEnabled), moveToPathFirst(other.moveToPathFirst),
      loopType(other.loopType), currentWaypoint(other.currentWaypoint)
{
}

NavMeshAgent* PathFollower::Agent() const { return GetComponent<NavMeshAgent>(); }

void PathFollower::AssignPath(WaypointPath* newPath, NavMeshAgent* agent)
{
    SetEnabled(true);
    if (agent) agent->isStopped = false;
    startWhenEnabled = true;
    moveToPathFirst = true;
    SetPath(newPath);
}

void PathFollower::AssignPathAt(const std::vector<Ref<WaypointPath>>& paths, int index, NavMeshAgent* agent)
{
    if (index < 0 || index >= static_cast<int>(paths.size())) return;
    AssignPath(paths[static_cast<size_t>(index)].get(), agent);
}

void PathFollower::SetPath(WaypointPath* newPath)
{
    path = newPath;
    // Enabling may just have queued a start through OnEnable; left set, it would start this route
    // a second time on the next Update.
    startPending = false;
    StartRoute(false);
}

void PathFollower::ChangeSpeed(float speed)
{
    if (NavMeshAgent* agent = Agent()) agent->speed = speed;
}

void PathFollower::Stop()
{
    stopped = true;
    pausedUntilResume = false;
    pauseLeft = 0.0f;
    Halt(true);
}

void PathFollower::Pause(float seconds)
{
    // A timed pause replaces the time left instead of adding to it, and does not lift an
    // open-ended one: after Pause(0) and then Pause(2), the agent still stands when the two
    // seconds are over.
    if (seconds > 0.0f)
        pauseLeft = seconds;
    else
        pausedUntilResume = true;
    Halt(true);
}

void PathFollower::Resume()
{
    stopped = false;
    pausedUntilResume = false;
    pauseLeft = 0.0f;
    if (following) Halt(false);
}

void PathFollower::Halt(bool halted)
{
    if (NavMeshAgent* agent = Agent()) agent->isStopped = halted;
}

void PathFollower::OnEnable()
{
    if (startWhenEnabled && path) {
        startPending = true;
        return;
    }
    // Undoes the halt made by OnDisable, unless a stop or pause still holds.
    if (following) Halt(isHalted());
}

void PathFollower::OnDisable()
{
    // A switched-off follower leaves its character standing, not walking on to its last waypoint.
    startPending = false;
    if (following) Halt(true);
}

// keepHalt is true for the delayed start in Update, so a Stop or Pause called between enabling and
// that frame still counts.
void PathFollower::StartRoute(bool keepHalt)
{
    NavMeshAgent* agent = Agent();
    WaypointPath* route = path.get();
    direction = 1;
    if (!route || route->Count() == 0 || !agent) {
        following = false;
        if (agent) agent->ResetPath();
        return;
    }
    following = true;
    if (!keepHalt) {
        stopped = pausedUntilResume = false;
        pauseLeft = 0.0f;
    }
    currentWaypoint = std::clamp(startWaypointIndex, 0, route->Count() - 1);
    if (!moveToPathFirst) {
        // Put on the first waypoint, the character has already reached it, so the walk heads for
        // the next. On a one-point Once path this ends the route, hence the check of following
        // below.
        agent->Warp(route->WaypointPosition(currentWaypoint));
        NextWaypoint();
    }
    if (following) agent->SetDestination(route->WaypointPosition(currentWaypoint));
    Halt(isHalted());
}

void PathFollower::NextWaypoint()
{
    int count = path ? path->Count() : 0;
    if (count <= 1) {
        // A one-point path is reached once (Once) or kept to, wherever it moves.
        following = following && loopType != PathLoopType::Once;
        currentWaypoint = 0;
        return;
    }
    switch (loopType) {
    case PathLoopType::Once:
        if (currentWaypoint >= count - 1)
            following = false;
        else
            ++currentWaypoint;
        break;
    case PathLoopType::Loop:
        currentWaypoint = (currentWaypoint + 1) % count;
        break;
    case PathLoopType::PingPong:
        // With three waypoints the order is 0, 1, 2, 1, 0: at 2 a step forwards would give 3, so
        // the direction turns and the next is 1.
        if (currentWaypoint + direction < 0 || currentWaypoint + direction >= count) direction = -direction;
        currentWaypoint = std::clamp(currentWaypoint + direction, 0, count - 1);
        break;
    }
}

void PathFollower::Update()
{
    if (startPending) {
        startPending = false;
        StartRoute(true);
    }
    if (pauseLeft > 0.0f) {
        pauseLeft -= Time::deltaTime;
        if (pauseLeft <= 0.0f) {
            pauseLeft = 0.0f;
            // The end of the timer does not release the agent by itself, as a stop or an
            // open-ended pause may still hold.
            if (following) Halt(isHalted());
        }
    }
    NavMeshAgent* agent = Agent();
    WaypointPath* route = path.get();
    if (!following || !agent) return;
    if (!route || route->Count() == 0) {
        following = false;
        return;
    }
    // The path can have lost waypoints since the last frame.
    currentWaypoint = std::clamp(currentWaypoint, 0, route->Count() - 1);
    // The path may move (the pursuit point stays with the player), so its place is read anew.
    agent->SetDestination(route->WaypointPosition(currentWaypoint));
    if (isHalted() || agent->hasPath()) return;
    // The agent is there, or as near as the ground lets it come: on to the next one.
    NextWaypoint();
    if (following) agent->SetDestination(route->WaypointPosition(currentWaypoint));
}
