// Puts a game object under physics: gravity, forces and collisions move it, and its transform
// follows. Its colliders, and those of child objects without a body of their own, move with it as
// one body. A kinematic body is moved by its transform or MovePosition and pushes dynamic bodies
// without being pushed back.
//
// Fields may be set at any time and take effect at the next physics step. velocity and
// angularVelocity are read back from the simulation after every step.
#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

class BodyLink;

enum class ForceMode {
    Force,           // newtons, spread over one physics step
    Acceleration,    // metres per second squared over one step, whatever the mass
    Impulse,         // newton-seconds, at once
    VelocityChange,  // metres per second, at once, whatever the mass
};

// Freezes movement along, or turning about, world axes. In scene data this mask is a number.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b)
{
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}

// Continuous bodies sweep their shapes along each step's motion, so small fast things such as
// arrows stop at thin walls instead of passing through between two steps.
enum class CollisionDetectionMode { Discrete, Continuous };

class Rigidbody final : public Component {
public:
    float mass = 1.0f;          // kilograms
    float drag = 0.0f;          // the speed falls by a factor e^-drag every second
    float angularDrag = 0.05f;  // the same for turning
    bool useGravity = true;
    bool isKinematic = false;
    Vector3 velocity;         // metres per second
    Vector3 angularVelocity;  // degrees per second about each world axis
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;

    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    // Forces do nothing to a kinematic body. Torques in newton-metres for Force and Impulse;
    // in degrees per second (squared) for VelocityChange (Acceleration).
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // Moves the body there during the next step; a kinematic body sweeps there, pushing what
    // is in its way, and a dynamic one jumps. The transform follows after the step.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BodyLink;
    friend class PhysicsScene;
    BodyLink* Ready() const;

    std::unique_ptr<BodyLink> link;
    bool hasTargetPosition = false;
    bool hasTargetRotation = false;
    Vector3 targetPosition;
    Quaternion targetRotation;
};
