// Finds a character's way around static obstacles. A straight line is used whenever it is
// clear (open fields, the common case, costs a few probes); otherwise a coarse grid A* is
// run over a window around both ends, and its cells are pulled taut into a few corners.
// The grid is sampled lazily from the NavSurface, so only the cells A* visits are probed.
#pragma once
#include <vector>

#include "platform/core/Vector3.h"

class NavSurface;

class NavPlanner {
public:
    // Fills corners with the turning points after from, ending at to. Returns false when no
    // way reaches to (it lies inside an obstacle or is walled off): the corners then end at
    // the reachable place nearest to it.
    static bool Plan(
        const NavSurface& surface, Vector3 from, Vector3 to, float radius, std::vector<Vector3>& corners);

    // True when a character of this radius can walk straight from a to b.
    static bool SegmentClear(const NavSurface& surface, Vector3 a, Vector3 b, float radius);

    // The grid never grows beyond this many cells a side; longer ways use coarser cells.
    static constexpr int MaxCellsPerSide = 128;
};
