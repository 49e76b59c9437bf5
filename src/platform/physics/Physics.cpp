/*
 * Puts a static interface over the one PhysicsScene: settings go to its gravity and collision
 * filter, queries to its Bullet world. A cast normalises its direction, gives up if there is none,
 * builds a Bullet shape where it needs one and hands it to the PhysicsQuery made by Query, which
 * prepares the scene beforehand. Changes to the filter come before the matching refresh of the
 * scene. Install ties the scene's stepping to the engine's fixed step.
 */
#include "platform/physics/Physics.h"

#include <cmath>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsQuery.h"
#include "platform/physics/PhysicsScene.h"

namespace {

bool ValidLayer(int layer, const char* call)
{
    if (layer >= 0 && layer < 32) return true;
    Debug::LogError(
        std::string("Physics.") + call + ": layer " + std::to_string(layer) + " is not 0..31; ignored");
    return false;
}

// A query's direction as a unit vector; false when it has none.
bool Direction(Vector3 direction, btVector3& unit)
{
    unit = ToBullet(direction);
    float length = unit.length();
    // NaN and infinite lengths fail here as well as near-zero ones, so the division below never
    // sees them. (0, 0, 5) becomes (0, 0, 1), which keeps maxDistance in world units.
    if (!std::isfinite(length) || length < 1e-6f) return false;
    unit /= length;
    return true;
}

PhysicsQuery Query(int layerMask, QueryTriggerInteraction triggers)
{
    PhysicsScene& scene = PhysicsScene::Get();
    scene.PrepareQuery();
    // An explicit Ignore or Collide overrides the global flag, which is read afresh on each call,
    // so changing it affects the next query.
    bool hitTriggers = triggers == QueryTriggerInteraction::Collide
        || (triggers == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
    return PhysicsQuery(scene.world(), {layerMask, hitTriggers});
}

}  // namespace

void Physics::Install()
{
    // The flag is never cleared, so later calls do nothing; a second hook would step the scene
    // twice per fixed step.
    static bool installed = false;
    if (installed) return;
    installed = true;
    World::Get().hooks.fixedStep.push_back([] { PhysicsScene::Get().Step(Time::fixedDeltaTime); });
}

Vector3 Physics::gravity() { return PhysicsScene::Get().gravity(); }

void Physics::SetGravity(Vector3 value) { PhysicsScene::Get().SetGravity(value); }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore)
{
    if (!ValidLayer(layerA, "IgnoreLayerCollision") || !ValidLayer(layerB, "IgnoreLayerCollision")) return;
    PhysicsScene& scene = PhysicsScene::Get();
    // A call that changes nothing returns here and skips the refresh.
    if (scene.filter().LayersIgnored(layerA, layerB) == ignore) return;
    scene.filter().IgnoreLayers(layerA, layerB, ignore);
    scene.RefreshLayers(layerA, layerB);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB)
{
    if (!ValidLayer(layerA, "GetIgnoreLayerCollision") || !ValidLayer(layerB, "GetIgnoreLayerCollision"))
        return false;
    return PhysicsScene::Get().filter().LayersIgnored(layerA, layerB);
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore)
{
    if (!a || !b || a == b) return;
    PhysicsScene& scene = PhysicsScene::Get();
    scene.filter().IgnorePair(a->GetInstanceID(), b->GetInstanceID(), ignore);
    // Refreshing one of the two is enough, since any contact of this pair involves it.
    scene.Refresh(*a);
}

bool Physics::GetIgnoreCollision(Collider* a, Collider* b)
{
    return a && b && PhysicsScene::Get().filter().PairIgnored(a->GetInstanceID(), b->GetInstanceID());
}

void Physics::RestoreDefaults()
{
    PhysicsScene& scene = PhysicsScene::Get();
    scene.filter().Restore();
    scene.SetGravity({0.0f, -9.81f, 0.0f});
    queriesHitTriggers = false;
    scene.RefreshAll();
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
    QueryTriggerInteraction triggers)
{
    btVector3 unit;
    if (!Direction(direction, unit)) return false;
    return Query(layerMask, triggers).Ray(ToBullet(origin), unit, maxDistance, &hit, nullptr);
}

bool Physics::Raycast(
    Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QueryTriggerInteraction triggers)
{
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(
    Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QueryTriggerInteraction triggers)
{
    std::vector<RaycastHit> hits;
    btVector3 unit;
    // Passing the list instead of a single hit makes Ray report every collider; without a
    // direction the list stays empty.
    if (Direction(direction, unit))
        Query(layerMask, triggers).Ray(ToBullet(origin), unit, maxDistance, nullptr, &hits);
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(
    Vector3 center, float radius, int layerMask, QueryTriggerInteraction triggers)
{
    // Written as a negation so that a NaN radius is refused along with negative ones. Zero passes
    // and is raised to 0.0001 on the next line.
    if (!(radius >= 0.0f)) return {};
    btSphereShape sphere(std::max(radius, 1e-4f));
    btTransform pose(btQuaternion::getIdentity(), ToBullet(center));
    return Query(layerMask, triggers).Overlap(sphere, pose);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
    int layerMask, QueryTriggerInteraction triggers)
{
    btVector3 unit;
    if (!Direction(direction, unit) || !(radius >= 0.0f)) return false;
    btSphereShape sphere(std::max(radius, 1e-4f));
    btTransform start(btQuaternion::getIdentity(), ToBullet(origin));
    return Query(layerMask, triggers).Sweep(sphere, start, unit, maxDistance, hit);
}

bool Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
    float maxDistance, int layerMask, QueryTriggerInteraction triggers)
{
    btVector3 unit;
    if (!Direction(direction, unit) || !(radius >= 0.0f)) return false;
    btVector3 axis = ToBullet(point2 - point1);
    // Points no more than 1e-6 apart give no usable axis to divide by, so the capsule stays
    // unturned and is practically a sphere.
    float length = axis.length();
    // Bullet's capsule stands along Y: turn it onto the axis from point1 to point2.
    btQuaternion turn
        = length > 1e-6f ? shortestArcQuat(btVector3(0, 1, 0), axis / length) : btQuaternion::getIdentity();
    // Bullet's height is the distance between the end spheres' centres, without the caps. Points
    // (0, 0, 0) and (0, 2, 0) with radius 0.5 give height 2, 3 overall, centred on (0, 1, 0).
    btCapsuleShape capsule(std::max(radius, 1e-4f), length);
    btTransform start(turn, ToBullet((point1 + point2) * 0.5f));
    return Query(layerMask, triggers).Sweep(capsule, start, unit, maxDistance, hit);
}

void Physics::SyncTransforms() { PhysicsScene::Get().SyncTransforms(); }
