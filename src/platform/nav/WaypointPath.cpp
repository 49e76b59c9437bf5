/*
 * Tells how many waypoints a path has and where each one is in the world. Listed points come
 * first; without them both questions go to ChildWaypoints, which keeps a sorted list of the child
 * objects and builds it again when the transform's children differ from those seen last.
 */
#include "platform/nav/WaypointPath.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace {

const TypeRegistration<WaypointPath> registration(
    "WaypointPath", [](TypeBuilder<WaypointPath>& t) { t.Field("points", &WaypointPath::points); });

// The number that ends a name ("Waypoint 12" is 12), or INT_MAX when there is none.
int TrailingNumber(const std::string& name)
{
    size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    // Ten digits or more could overflow an int, so such a name counts as unnumbered; 999999999
    // still fits.
    if (digits == name.size() || name.size() - digits > 9) return INT_MAX;
    return std::stoi(name.substr(digits));
}

}  // namespace

// The cached children are left out, so the copy looks up its own instead of walking the
// original's.
WaypointPath::WaypointPath(const WaypointPath& other) : Component(other), points(other.points) { }

int WaypointPath::Count() const
{
    if (!points.empty()) return static_cast<int>(points.size());
    return static_cast<int>(ChildWaypoints().size());
}

Vector3 WaypointPath::WaypointPosition(int index) const
{
    const Transform* placed = transform();
    if (!points.empty()) {
        const Vector3& local = points[static_cast<size_t>(std::clamp(index, 0, Count() - 1))];
        return placed ? placed->TransformPoint(local) : local;
    }
    const auto& ordered = ChildWaypoints();
    if (ordered.empty()) return placed ? placed->position() : Vector3::zero();
    GameObject* waypoint = ordered[static_cast<size_t>(std::clamp(index, 0, Count() - 1))].get();
    return waypoint ? waypoint->transform()->position() : placed->position();
}

const std::vector<Ref<GameObject>>& WaypointPath::ChildWaypoints() const
{
    const Transform* placed = transform();
    if (!placed) return children;
    // Paths are read every frame by every follower, so the sorted order is kept until the
    // children change.
    const auto& now = placed->Children();
    bool same = now.size() == childrenSeen.size();
    // Both the address and the order must match, and the kept Ref must still hold its object.
    for (size_t i = 0; same && i < now.size(); ++i) same = now[i] == childrenSeen[i] && children[i];
    if (same) return children;

    std::vector<std::pair<int, size_t>> order;
    for (size_t i = 0; i < now.size(); ++i) order.push_back({TrailingNumber(now[i]->gameObject()->name), i});
    // Sorting by value puts "Waypoint 2" before "Waypoint 10". Unnumbered children share INT_MAX,
    // and the stable sort keeps them in hierarchy order at the end.
    std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
    children.clear();
    childrenSeen.assign(now.begin(), now.end());
    for (auto [number, i] : order) children.emplace_back(now[i]->gameObject());
    return children;
}
