// The physics world's settings and queries: gravity, which layers collide, ray casts, shape casts
// and overlap tests, on the colliders of the running scene.
//
// Stepping: Install (done by the first collider or body switched on, and safe to repeat) adds
// one hook to the engine's fixed step, and each fixed step is one physics step of
// Time::fixedDeltaTime. The engine caps a frame at Time::maximumDeltaTime (1/3 s) of real time
// and runs every fixed step inside it, so a long frame loses nothing below that cap; time
// beyond it is dropped by the engine for the whole game alike, never by physics alone. A time
// scale of 0 stops physics.
//
// Queries see every collider switched on so far. Transforms moved by game code are caught up
// at each step and before the first query of each frame; SyncTransforms catches up at once.
#pragma once
#include <limits>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/physics/RaycastHit.h"

class Collider;

// Whether a query hits trigger colliders; UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
public:
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Most of the game's casts look for solid things, so by default queries pass through
    // triggers.
    static inline bool queriesHitTriggers = false;

    static void Install();

    // Metres per second squared; (0, -9.81, 0) until changed.
    static Vector3 gravity();
    static void SetGravity(Vector3 value);

    // Layers are 0..31 (GameObject::layer); every pair collides until told otherwise. These
    // settings last for the process, across scene loads.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Until either collider is destroyed.
    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    static bool GetIgnoreCollision(Collider* a, Collider* b);
    // Gravity, the layer matrix, ignored pairs and queriesHitTriggers as at start-up.
    static void RestoreDefaults();

    // The nearest collider along the ray. direction need not be of unit length. A ray starting
    // inside a collider does not hit that collider.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
        int layerMask = AllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
        int layerMask = AllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, nearest first, each once.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
        int layerMask = AllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider touching the sphere, in creation order (by instance id), each once.
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A sphere, or a capsule between the centres of its end spheres, moved along direction:
    // the first collider it would touch. Colliders it already overlaps at the start are missed.
    // hit.distance is how far the shape travelled.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
        float maxDistance = Infinity, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
        float maxDistance = Infinity, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static void SyncTransforms();
};
