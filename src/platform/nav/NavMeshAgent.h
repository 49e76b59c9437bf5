// Walks a character (soldier, deer, villager) over the ground towards a destination: it
// follows the terrain's height, goes around static obstacles (see NavPlanner), speeds up
// at its acceleration and turns to face its way at its angular speed. Game time drives
// it, so the pause holds it. A destination that moves every frame (the player, chased) is
// followed by moving the end of the way; the way is worked out anew only now and then.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class NavMeshAgent final : public Component {
public:
    float speed = 3.5f;             // metres per second at full pace
    float angularSpeed = 120.0f;    // degrees per second of turning
    float acceleration = 8.0f;      // metres per second squared, also when slowing
    float stoppingDistance = 0.0f;  // stops this far short of the destination
    float radius = 0.5f;            // how far it keeps its centre from obstacles
    float dropHeight = 1.0f;        // the deepest step down it takes: a deeper drop is a ledge
    bool isStopped = false;         // holds still, keeping its way for when it is cleared
    bool updateRotation = true;     // turn the character to face its way

    NavMeshAgent() = default;
    // A copy (Instantiate) keeps the settings but not the way.
    NavMeshAgent(const NavMeshAgent& other);

    // Heads for target: a new destination is planned now; one that has only moved on keeps the
    // way and brings its end along, planning again when the way could mislead. False when the
    // way ends short of it.
    bool SetDestination(Vector3 target);
    Vector3 destination() const { return target; }
    // Puts the agent at position (on the ground there) at once and drops its way.
    void Warp(Vector3 position);
    void ResetPath();

    // Still on its way: a destination not yet reached.
    bool hasPath() const { return walking; }
    // The way found ends short of the destination.
    bool pathPartial() const { return partial; }
    // Along the way, on the ground plane; 0 once arrived.
    float remainingDistance() const;
    Vector3 velocity() const { return currentVelocity; }
    // What is left of the way: the corners still to reach, the last one the end.
    std::vector<Vector3> pathCorners() const;
    // How often the way has been planned (for tests and benchmarks: planning is the agent's cost).
    int plansMade() const { return plans; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Replan();
    // Brings the end of the way to destination when nothing stands between the two.
    bool FollowEnd(Vector3 destination);
    // How far the destination may move on before the way is worked out again.
    float DriftAllowed() const;
    // Long enough since the last plan, and setting off: a held agent needs no fresh way yet.
    bool PlanDue() const;
    bool Moving() const { return !isStopped && speed > 0.0f; }
    // The stretch just ahead, once the end has moved since the way was planned (the leg to it was
    // then not probed end to end): false when something stands in it and a plan is due at once.
    bool AheadClear(Vector3 from);
    // What is left to walk along the corners, on the ground plane.
    float WayLength() const;
    // Moves along the corners by this frame's step and returns the new position.
    Vector3 Walk(Vector3 from, float step);
    // Where a step from `from` to `to` lands once it gives way to the characters in its way.
    Vector3 KeepApart(Vector3 from, Vector3 to) const;
    void Turn(Vector3 heading, float seconds);

    Vector3 target;
    Vector3 plannedFor;  // the destination the way was last worked out for
    Vector3 probedEnd;   // where the end of the way was last probed
    Vector3 aheadFrom;   // where the stretch ahead was last probed, and the way it led
    Vector3 aheadHeading;
    float plannedAt = 0.0f;  // game time of the last plan
    int plans = 0;
    bool planned = false;
    bool planOwed = false;   // the destination has moved far from plannedFor
    bool wayBroken = false;  // the end could not follow the destination: the way leads astray
    bool endMoved = false;   // the end has moved since the way was planned
    bool walking = false;
    bool partial = false;
    bool grounded = false;  // stood on ground found last frame, so a ledge can be told
    std::vector<Vector3> corners;
    size_t nextCorner = 0;
    float currentSpeed = 0.0f;
    Vector3 currentVelocity;
};
