/*
 * Takes a snapshot of a walker's way when constructed: the agent's remaining path corners, then up
 * to eight further waypoints in the order its loop type gives. At then spends pace times seconds
 * along that way, measured flat. Nothing is refreshed later, so a new forecast is needed once the
 * character has moved on.
 */
#include "app/autoplay/PathForecast.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/PathFollower.h"
#include "platform/nav/WaypointPath.h"

namespace {
// Enough of the way ahead for the longest flight of an arrow.
constexpr int WaypointsAhead = 8;
// Slower than this the character stands; its tracked motion serves then.
constexpr float Standing = 0.2f;
}  // namespace

PathForecast::PathForecast(const GameObject& character)
{
    // An early return leaves start unset from the character, so ask valid() before using At.
    const PathFollower* follower = character.GetComponent<PathFollower>();
    const NavMeshAgent* agent = character.GetComponent<NavMeshAgent>();
    if (!follower || !agent || !follower->isActiveAndEnabled() || !follower->isFollowing()
        || follower->isHalted() || agent->isStopped || !follower->path)
        return;
    // The pace it walks at now, or the one it is speeding up to.
    pace = Mathf::Max(agent->velocity().magnitude(), agent->speed);
    if (agent->velocity().magnitude() < Standing || pace < Standing) return;
    start = character.transform()->position();
    way = agent->pathCorners();
    const WaypointPath& path = *follower->path;
    const int count = path.Count();
    // A single waypoint has no next one: a ping-pong step from it would leave the path.
    if (count > 1) {
        int index = follower->currentWaypoint;
        int step = 1;
        for (int i = 0; i < WaypointsAhead; ++i) {
            if (follower->loopType == PathLoopType::Once && index + 1 >= count) break;
            // With 4 waypoints and 3 the current one, the next are 2, 1, 0 and then 1 again.
            if (follower->loopType == PathLoopType::PingPong && (index + step < 0 || index + step >= count))
                step = -step;
            index = follower->loopType == PathLoopType::Loop ? (index + 1) % count : index + step;
            way.push_back(path.WaypointPosition(index));
        }
    }
    moving = !way.empty();
}

Vector3 PathForecast::At(float seconds) const
{
    if (!moving) return start;
    float left = pace * Mathf::Max(seconds, 0.0f);
    Vector3 at(start.x, 0.0f, start.z);
    for (const Vector3& corner : way) {
        const Vector3 next(corner.x, 0.0f, corner.z);
        const float leg = Vector3::Distance(at, next);
        // At pace 4 for 2 s there are 8 m to spend: a 5 m leg leaves 3, which ends halfway along a
        // 6 m leg. Past the last point the forecast stays there.
        if (leg >= left) {
            at = leg > 1e-5f ? at + (next - at) * (left / leg) : next;
            left = 0.0f;
            break;
        }
        left -= leg;
        at = next;
    }
    return Vector3(at.x, start.y, at.z);
}
