// Walks a character's NavMeshAgent along a WaypointPath, waypoint after waypoint: the
// soldiers' patrols and pursuit, the deer's wanders and flights, the villagers' runs.
// The character controllers steer it with SetPath, ChangeSpeed, Stop, Pause and Resume.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class NavMeshAgent;
class WaypointPath;

enum class PathLoopType { Once, Loop, PingPong };

class PathFollower final : public Component {
public:
    Ref<WaypointPath> path;         // the path followed, or set in the scene to follow
    int startWaypointIndex = 0;     // the first waypoint of every route
    bool startWhenEnabled = false;  // follow path as soon as the follower is switched on
    bool moveToPathFirst = false;   // walk to the first waypoint; otherwise appear on it
    PathLoopType loopType = PathLoopType::Loop;
    int currentWaypoint = 0;  // the waypoint being walked to

    PathFollower() = default;
    PathFollower(const PathFollower& other);

    // Drops the current route and follows newPath from startWaypointIndex. The follower
    // moves again even after Stop or Pause; the agent's speed stays as it is.
    void SetPath(WaypointPath* newPath);
    // How the characters hand over a route: the follower switched on, the agent's stop cleared,
    // start-when-enabled and move-to-path-first set, then SetPath.
    void AssignPath(WaypointPath* newPath, NavMeshAgent* agent);
    // The same with the path at index in a character's list of paths; an index outside the list
    // changes nothing.
    void AssignPathAt(const std::vector<Ref<WaypointPath>>& paths, int index, NavMeshAgent* agent);
    // The agent's speed from now on; 0 halts it while the route stays.
    void ChangeSpeed(float speed);
    // All movement ends and the agent stands still, keeping the route for Resume or SetPath.
    void Stop();
    // Halts the agent for seconds of game time, or until Resume when seconds is 0.
    void Pause(float seconds);
    // Ends a pause or a stop: the agent moves on towards its current waypoint.
    void Resume();

    bool isFollowing() const { return following; }
    bool isHalted() const { return stopped || pausedUntilResume || pauseLeft > 0.0f; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    NavMeshAgent* Agent() const;
    void StartRoute(bool keepHalt);
    void NextWaypoint();
    void Halt(bool halted);

    bool following = false;
    bool startPending
        = false;  // start-when-enabled waits for the frame, so a SetPath right after enabling wins
    bool stopped = false;
    bool pausedUntilResume = false;
    float pauseLeft = 0.0f;
    int direction = 1;  // PingPong: +1 forwards, -1 back
};
