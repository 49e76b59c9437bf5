// Where a character walking its waypoint path (a deer in flight, a soldier on patrol or in
// pursuit) will be a moment from now: along what is left of its way to the waypoint it heads
// for, then on to the next ones as its path loops, at the pace it is walking. The bot leads such
// a target by its path, so the turns at its waypoints are foreseen, not guessed from its speed.
#pragma once
#include <vector>

#include "platform/core/Vector3.h"

class GameObject;

class PathForecast {
public:
    // Reads the character's path follower and agent; none, or one standing, forecasts nothing.
    explicit PathForecast(const GameObject& character);

    bool valid() const { return moving; }
    // The character's place after that many seconds (its height is kept as it is now).
    Vector3 At(float seconds) const;

private:
    bool moving = false;
    Vector3 start;
    float pace = 0.0f;
    std::vector<Vector3> way;  // the corners and waypoints ahead, in walking order
};
