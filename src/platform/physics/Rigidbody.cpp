/*
 * Registers the body's fields and passes calls on to its BodyLink, which exists from OnEnable
 * until OnDisable or destruction. Forces and sleep calls go through Ready, which first puts
 * waiting bodies in the world, and they do nothing while the body is switched off. Move targets
 * are only stored here, so they can be set without a link.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/BodyLink.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsScene.h"

namespace {
const TypeRegistration<Rigidbody> registration("Rigidbody", [](TypeBuilder<Rigidbody>& t) {
    t.Field("mass", &Rigidbody::mass);
    t.Field("drag", &Rigidbody::drag);
    t.Field("angularDrag", &Rigidbody::angularDrag);
    t.Field("useGravity", &Rigidbody::useGravity);
    t.Field("isKinematic", &Rigidbody::isKinematic);
    t.Field("velocity", &Rigidbody::velocity);
    t.Field("angularVelocity", &Rigidbody::angularVelocity);
    // A bit mask: data gives it as a number (112 freezes every rotation).
    t.Field("constraints", &Rigidbody::constraints, {"None"});
    t.Field("collisionDetectionMode", &Rigidbody::collisionDetectionMode, {"Discrete", "Continuous"});
    t.Method("Sleep", &Rigidbody::Sleep);
    t.Method("WakeUp", &Rigidbody::WakeUp);
});
}

// Defined here rather than in the header because the unique_ptr to BodyLink needs the complete
// type.
Rigidbody::Rigidbody() = default;

// A copy has the original's settings and motion, and joins the world when switched on.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other), mass(other.mass), drag(other.drag), angularDrag(other.angularDrag),
      useGravity(other.useGravity), isKinematic(other.isKinematic), velocity(other.velocity),
      angularVelocity(other.angularVelocity), constraints(other.constraints),
      collisionDetectionMode(other.collisionDetectionMode)
{
}

Rigidbody::~Rigidbody()
{
    // Disable resets the link, so a body already switched off skips this; one destroyed while
    // still on leaves the world here, before its BodyLink is freed.
    if (link) PhysicsScene::Get().Disable(*this);
}

void Rigidbody::OnEnable()
{
    Physics::Install();
    PhysicsScene::Get().Enable(*this);
}

void Rigidbody::OnDisable() { PhysicsScene::Get().Disable(*this); }

BodyLink* Rigidbody::Ready() const
{
    // A body switched on this frame is placed in the world before it is pushed.
    PhysicsScene::Get().FlushPending();
    return link.get();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode)
{
    if (BodyLink* body = Ready()) body->AddForce(ToBullet(force), mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode)
{
    if (BodyLink* body = Ready()) body->AddForceAtPosition(ToBullet(force), ToBullet(position), mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode)
{
    if (BodyLink* body = Ready()) body->AddTorque(ToBullet(torque), mode);
}

void Rigidbody::MovePosition(Vector3 position)
{
    // A later call before the target is used replaces the earlier one. The flag tells a set target
    // from the default value.
    targetPosition = position;
    hasTargetPosition = true;
}

void Rigidbody::MoveRotation(Quaternion rotation)
{
    targetRotation = rotation;
    hasTargetRotation = true;
}

void Rigidbody::Sleep()
{
    if (BodyLink* body = Ready()) body->Sleep();
}

void Rigidbody::WakeUp()
{
    if (BodyLink* body = Ready()) body->WakeUp();
}

bool Rigidbody::IsSleeping() const
{
    // A body without a link reports false. Though const, this can add waiting bodies and colliders
    // to the world.
    BodyLink* body = Ready();
    return body && body->IsSleeping();
}
