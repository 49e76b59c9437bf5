// An ordered list of places a character walks along: a soldier's patrol, a deer's wander,
// a villager's way to the gate, or the pursuit point that stays with the player.
// The waypoints are the points listed in `points` (offsets in this object's own space, so
// they move with it); when that list is empty they are this object's children, ordered by
// the number that ends their names ("Waypoint 0", "Waypoint 1", ... "Waypoint 12"), with
// unnumbered children after them in their hierarchy order.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class WaypointPath final : public Component {
public:
    std::vector<Vector3> points;  // local offsets, in walking order

    WaypointPath() = default;
    WaypointPath(const WaypointPath& other);

    int Count() const;
    // Where waypoint index is in the world now; index is clamped to the path.
    Vector3 WaypointPosition(int index) const;

private:
    // The ordered children, found again when the children change.
    const std::vector<Ref<GameObject>>& ChildWaypoints() const;

    mutable std::vector<Ref<GameObject>> children;
    mutable std::vector<const void*> childrenSeen;
};
