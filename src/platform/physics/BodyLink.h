// Private to platform/physics: a Rigidbody's Bullet body — one compound of the solid colliders
// that move with it, centred on their centre of mass — and the traffic between that body, the
// object's transform and the Rigidbody's fields around each step.
#pragma once
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/physics/Rigidbody.h"

class CollisionFilter;
class ColliderLink;

class BodyLink {
public:
    explicit BodyLink(Rigidbody& owner);
    ~BodyLink();
    BodyLink(const BodyLink&) = delete;
    BodyLink& operator=(const BodyLink&) = delete;

    Rigidbody& owner;
    bool enabled = false;   // between the Rigidbody's OnEnable and OnDisable
    bool attached = false;  // in the Bullet world
    bool shapeDirty = false;
    std::vector<ColliderLink*> members;   // every collider moving with this body
    std::vector<ColliderLink*> children;  // the solid ones, by compound child index

    static constexpr int kObjectTag = 2;
    static BodyLink* Of(const btCollisionObject& object);

    btRigidBody& body() { return *rigidBody; }
    bool kinematic() const { return applied.kinematic; }
    ColliderLink* ChildAt(int index) const;

    // Rebuilds the compound from the solid members, keeping the object where it is.
    void RebuildShape();
    // A compound child on a child object moved relative to the body: true when its place changed.
    bool UpdateChild(ColliderLink& child);
    // Applies changed Rigidbody fields; true when the body must re-enter the world to take effect.
    bool ApplySettings(const btVector3& gravity);
    // Transform and fields into the body; true when the body moved. MovePosition targets are
    // only taken by a step.
    bool PushPose(bool stepping);
    void BeginStep(btCollisionWorld& world, const CollisionFilter& filter, float seconds);
    // Body into transform and fields; true when the body moved.
    bool EndStep();
    // Velocity of a point riding on the body, as it was when this step's contacts were found.
    btVector3 PointVelocity(const btVector3& point) const;

    void AddForce(btVector3 force, ForceMode mode);
    void AddForceAtPosition(btVector3 force, btVector3 position, ForceMode mode);
    void AddTorque(btVector3 torque, ForceMode mode);
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

private:
    struct Applied {
        bool kinematic = false;
        float mass = 0.0f;
        float drag = -1.0f;
        float angularDrag = -1.0f;
        bool useGravity = true;
        RigidbodyConstraints constraints = RigidbodyConstraints::None;
    };

    btTransform ObjectPose() const;
    btTransform BodyPoseFor(const btTransform& objectPose) const;
    btTransform ChildPose(const ColliderLink& child, const btTransform& inverseObject) const;
    // Where a child collider's object sits relative to the body's object, to notice it moving.
    void PlaceOf(const ColliderLink& child, Vector3& position, Quaternion& rotation) const;
    void Teleport(const btTransform& bodyPose);
    void ApplyKinematic();
    void UpdateMass();
    void WriteTransform();
    void ReadVelocities();
    void Sweep(btCollisionWorld& world, const CollisionFilter& filter, float seconds);

    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigidBody;
    btVector3 centerOfMass {0, 0, 0};  // in the object's frame, unscaled metres
    float sweepThreshold = 0.01f;      // a step's travel beyond this is swept for Continuous bodies
    Applied applied;
    bool settled = false;       // settings applied at least once
    bool followTarget = false;  // a MovePosition moved the body: the transform follows it
    bool wasSleeping = false;
    Vector3 lastPosition;  // the transform as last read or written
    Quaternion lastRotation;
    Vector3 lastVelocity;  // the fields as last read or written
    Vector3 lastAngularVelocity;
    btVector3 stepLinear {0, 0, 0};
    btVector3 stepAngular {0, 0, 0};
    btVector3 stepCenter {0, 0, 0};
    bool sweepClamped = false;  // this step's motion was cut short at what the sweep hit
    bool sweptLastStep = false;
    btVector3 sweepOriginal {0, 0, 0};
    btVector3 sweepStep {0, 0, 0};
};
