/*
 * Hands out the surface set last, or else a physics-backed one built on the first call that needs
 * it.
 */
#include "platform/nav/NavSurface.h"

#include "platform/nav/PhysicsNavSurface.h"

namespace {

NavSurface* chosen = nullptr;

NavSurface& Default()
{
    static PhysicsNavSurface ground;
    return ground;
}

}  // namespace

NavSurface& NavSurface::Current() { return chosen ? *chosen : Default(); }

void NavSurface::SetCurrent(NavSurface* surface) { chosen = surface; }
