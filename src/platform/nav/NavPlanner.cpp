#include "platform/nav/NavPlanner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <queue>

#include "platform/nav/NavSurface.h"

namespace {

float FlatDistance(Vector3 a, Vector3 b) { return std::hypot(b.x - a.x, b.z - a.z); }

// The lazily probed grid of one search.
class Grid {
public:
    Grid(const NavSurface& surface, Vector3 from, Vector3 to, float radius, float margin)
        : surface(surface), radius(radius)
    {
        minX = std::min(from.x, to.x) - margin;
        minZ = std::min(from.z, to.z) - margin;
        float spanX = std::abs(to.x - from.x) + 2.0f * margin;
        float spanZ = std::abs(to.z - from.z) + 2.0f * margin;
        cell = std::max({0.5f, radius, std::max(spanX, spanZ) / NavPlanner::MaxCellsPerSide});
        width = std::min(NavPlanner::MaxCellsPerSide, static_cast<int>(std::ceil(spanX / cell)) + 1);
        depth = std::min(NavPlanner::MaxCellsPerSide, static_cast<int>(std::ceil(spanZ / cell)) + 1);
        state.assign(static_cast<size_t>(width * depth), Unknown);
        height.assign(state.size(), from.y);
    }

    int Cells() const { return width * depth; }
    int IndexOf(Vector3 p) const
    {
        int x = std::clamp(static_cast<int>(std::floor((p.x - minX) / cell + 0.5f)), 0, width - 1);
        int z = std::clamp(static_cast<int>(std::floor((p.z - minZ) / cell + 0.5f)), 0, depth - 1);
        return z * width + x;
    }
    int X(int index) const { return index % width; }
    int Z(int index) const { return index / width; }
    bool Inside(int x, int z) const { return x >= 0 && z >= 0 && x < width && z < depth; }
    int Index(int x, int z) const { return z * width + x; }
    Vector3 Centre(int index) const
    {
        return {minX + X(index) * cell, height[static_cast<size_t>(index)], minZ + Z(index) * cell};
    }
    float Cell() const { return cell; }

    // Probes a cell the first time it is asked about, at the ground near its neighbour's.
    bool Free(int index, float nearY)
    {
        auto& known = state[static_cast<size_t>(index)];
        if (known != Unknown) return known == Open;
        Vector3 p = Centre(index);
        float ground = nearY;
        if (!surface.GroundHeight(p.x, p.z, nearY, ground)) ground = nearY;
        height[static_cast<size_t>(index)] = ground;
        p.y = ground;
        known = surface.IsBlocked(p, radius) ? Closed : Open;
        return known == Open;
    }
    void MarkOpen(int index, float y)
    {
        state[static_cast<size_t>(index)] = Open;
        height[static_cast<size_t>(index)] = y;
    }

private:
    enum : std::uint8_t { Unknown, Open, Closed };
    const NavSurface& surface;
    float radius;
    float minX = 0, minZ = 0, cell = 1;
    int width = 1, depth = 1;
    std::vector<std::uint8_t> state;
    std::vector<float> height;
};

// A* over the grid; returns the goal cell, or the visited cell nearest to it.
int Search(Grid& grid, int start, int goal, std::vector<int>& parent)
{
    int cells = grid.Cells();
    std::vector<float> cost(static_cast<size_t>(cells), INFINITY);
    parent.assign(static_cast<size_t>(cells), -1);
    auto estimate = [&](int index) {
        float dx = std::abs(grid.X(index) - grid.X(goal)), dz = std::abs(grid.Z(index) - grid.Z(goal));
        return (std::max(dx, dz) + 0.41421356f * std::min(dx, dz)) * grid.Cell();
    };
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[static_cast<size_t>(start)] = 0.0f;
    open.push({estimate(start), start});
    int nearest = start;
    float nearestEstimate = estimate(start);
    static constexpr int Steps[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    while (!open.empty()) {
        auto [f, current] = open.top();
        open.pop();
        float here = cost[static_cast<size_t>(current)];
        if (f > here + estimate(current) + 1e-4f) continue;  // a stale entry
        if (current == goal) return goal;
        if (float e = estimate(current); e < nearestEstimate) {
            nearestEstimate = e;
            nearest = current;
        }
        float y = grid.Centre(current).y;
        int cx = grid.X(current), cz = grid.Z(current);
        for (const auto& step : Steps) {
            int nx = cx + step[0], nz = cz + step[1];
            if (!grid.Inside(nx, nz)) continue;
            int next = grid.Index(nx, nz);
            if (!grid.Free(next, y)) continue;
            bool diagonal = step[0] != 0 && step[1] != 0;
            // A diagonal step may not cut the corner of a blocked cell.
            if (diagonal && (!grid.Free(grid.Index(nx, cz), y) || !grid.Free(grid.Index(cx, nz), y)))
                continue;
            float through = here + (diagonal ? 1.41421356f : 1.0f) * grid.Cell();
            if (through >= cost[static_cast<size_t>(next)]) continue;
            cost[static_cast<size_t>(next)] = through;
            parent[static_cast<size_t>(next)] = current;
            open.push({through + estimate(next), next});
        }
    }
    return nearest;
}

// The chain of cell centres from next to from up to to (or the reachable cell nearest to it).
bool SearchCells(const NavSurface& surface, Vector3 from, Vector3 to, float radius, float margin,
    std::vector<Vector3>& cells)
{
    Grid grid(surface, from, to, radius, margin);
    int start = grid.IndexOf(from);
    int goal = grid.IndexOf(to);
    // The agent stands where it stands, even when it brushes an obstacle.
    grid.MarkOpen(start, from.y);
    std::vector<int> parent;
    int reached = Search(grid, start, goal, parent);
    cells.clear();
    for (int index = reached; index != start && index >= 0; index = parent[static_cast<size_t>(index)])
        cells.push_back(grid.Centre(index));
    std::reverse(cells.begin(), cells.end());
    bool complete = reached == goal && !surface.IsBlocked(to, radius);
    if (complete) {
        // The goal cell's centre is only near the goal: end on the goal itself.
        if (!cells.empty()) cells.pop_back();
        cells.push_back(to);
    }
    return complete;
}

// The free place nearest to a blocked point, on rings up to a few metres out; of a ring's
// free places the one nearest to from, so the agent stops on its own side of the wall.
bool NearestFree(const NavSurface& surface, Vector3 blocked, Vector3 from, float radius, Vector3& found)
{
    constexpr int Directions = 12;
    constexpr float Farthest = 4.0f;
    float step = std::max(radius, 0.5f);
    for (float ring = step; ring <= Farthest + 1e-3f; ring += step) {
        bool any = false;
        for (int i = 0; i < Directions; ++i) {
            float angle = 6.2831853f * i / Directions;
            Vector3 candidate {
                blocked.x + ring * std::cos(angle), blocked.y, blocked.z + ring * std::sin(angle)};
            if (surface.IsBlocked(candidate, radius)) continue;
            if (!any || FlatDistance(candidate, from) < FlatDistance(found, from)) found = candidate;
            any = true;
        }
        if (any) return true;
    }
    return false;
}

}  // namespace

bool NavPlanner::SegmentClear(const NavSurface& surface, Vector3 a, Vector3 b, float radius)
{
    // Probes closer than half a radius apart, so no obstacle slips between two of them.
    float step = std::max(0.5f * radius, 0.2f);
    int probes = static_cast<int>(std::ceil(FlatDistance(a, b) / step));
    for (int i = 1; i <= probes; ++i)
        if (surface.IsBlocked(Vector3::Lerp(a, b, static_cast<float>(i) / probes), radius)) return false;
    return true;
}

bool NavPlanner::Plan(
    const NavSurface& surface, Vector3 from, Vector3 to, float radius, std::vector<Vector3>& corners)
{
    corners.clear();
    // A destination inside an obstacle (the pursuit point of a player pressed against a wall)
    // gives way to the free place nearest to it: the search then need not comb the window.
    bool goalFree = !surface.IsBlocked(to, radius);
    Vector3 goal = to;
    if (!goalFree) NearestFree(surface, to, from, radius, goal);
    if (SegmentClear(surface, from, goal, radius)) {
        corners.push_back(goal);
        return goalFree;
    }
    // A window a little wider than the way first; a wall that reaches beyond it makes a
    // second, much wider search.
    float distance = FlatDistance(from, goal);
    std::vector<Vector3> cells, wider;
    bool complete = SearchCells(surface, from, goal, radius, std::max(6.0f, 0.5f * distance), cells);
    if (!complete) {
        complete = SearchCells(surface, from, goal, radius, std::max(24.0f, 2.0f * distance), wider);
        auto gap = [&](const std::vector<Vector3>& way) {
            return way.empty() ? distance : FlatDistance(way.back(), goal);
        };
        if (complete || gap(wider) < gap(cells)) cells.swap(wider);
    }
    complete = complete && goalFree;
    if (cells.empty()) {
        corners.push_back(from);
        return false;
    }

    // Pulls the chain of cells taut: from each corner, go straight to the farthest cell in sight.
    Vector3 anchor = from;
    size_t next = 0;
    while (next < cells.size()) {
        size_t farthest = next;
        while (farthest + 1 < cells.size() && SegmentClear(surface, anchor, cells[farthest + 1], radius))
            ++farthest;
        corners.push_back(cells[farthest]);
        anchor = cells[farthest];
        next = farthest + 1;
    }
    return complete;
}
