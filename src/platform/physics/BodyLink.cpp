/*
 * Keeps one Bullet rigid body in agreement with a Rigidbody and its Transform. Ahead of a step,
 * ApplySettings and PushPose carry over what changed on the owner, and BeginStep notes the motion
 * and may shorten it for a continuous body; afterwards EndStep gives back the speed held back and
 * writes pose and velocities to the owner. The last values hold what was exchanged most recently,
 * so a difference means that someone else changed the owner. Bullet places a body by its centre of
 * mass, and turns in radians where the owner uses degrees, so both are converted each way.
 */
#include "platform/physics/BodyLink.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderLink.h"
#include "platform/physics/CollisionFilter.h"

namespace {

// A continuous body is let this far into what its sweep hit, so that the next step has a contact
// there and Bullet's contact solver stops it at the surface, with all of its speed.
constexpr float kSweepSkin = 0.002f;
// Closing faster than this per step on something it already touches is an impact, not resting.
constexpr float kImpactApproach = 0.05f;
// Bullet takes a mass of zero to mean an immovable body, so a dynamic one gets at least this.
constexpr float kSmallestMass = 1e-4f;

bool Has(RigidbodyConstraints mask, RigidbodyConstraints flag)
{
    return (static_cast<int>(mask) & static_cast<int>(flag)) != 0;
}

// Finds the nearest solid thing a continuous body's part would run into on its way this step.
class SweepCallback : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCallback(const btCollisionObject& self, const ColliderLink& part, const CollisionFilter& filter,
        btVector3 motion)
        : self(self), part(part), filter(filter), motion(motion)
    {
    }

    // Replaces Bullet's own group and mask test with the filter for whole objects. The exact pair
    // of colliders is judged in addSingleResult, where the part that was hit is known.
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return other != &self && other->hasContactResponse() && filter.AllowsObjects(self, *other);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        // For a mesh or a compound Bullet gives the triangle or child that was hit; -1 stands for
        // a shape without such parts.
        int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        const ColliderLink* other = ColliderLink::Resolve(*result.m_hitCollisionObject, index);
        // Returning the old fraction leaves the hit out, and the sweep goes on looking behind it.
        if (!other || other->trigger || !filter.Allows(part, *other)) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace
            ? result.m_hitNormalLocal
            : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Sliding along or leaving a surface is no impact.
        if (normal.dot(motion) >= 0.0f || result.m_hitFraction >= m_closestHitFraction)
            return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        // Only the part of the motion straight into the surface counts: a motion of (0.3, -0.4, 0)
        // onto a floor with normal (0, 1, 0) approaches by 0.4.
        approach = -normal.normalized().dot(motion);
        return m_closestHitFraction;
    }

    float approach = 0.0f;  // how far the nearest hit's surface is closed on in the step

private:
    const btCollisionObject& self;
    const ColliderLink& part;
    const CollisionFilter& filter;
    btVector3 motion;
};

}  // namespace

BodyLink::BodyLink(Rigidbody& owner) : owner(owner)
{
    // The body starts with an empty compound and a mass of 1; RebuildShape brings in the colliders
    // and UpdateMass the owner's mass.
    compound = std::make_unique<btCompoundShape>(true, 0);
    // There is no motion state: Teleport and WriteTransform move poses in and out directly.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, compound.get(), btVector3(1, 1, 1));
    rigidBody = std::make_unique<btRigidBody>(info);
    rigidBody->setUserPointer(this);
    rigidBody->setUserIndex(kObjectTag);
    // Bullet's defaults put slow rolling things to sleep too early for a game.
    rigidBody->setSleepingThresholds(0.1f, 0.1f);
    const Transform* transform = owner.transform();
    // Starting from the owner's present values keeps the first PushPose from taking them for
    // changes.
    lastPosition = transform->position();
    lastRotation = transform->rotation();
    lastVelocity = owner.velocity;
    lastAngularVelocity = owner.angularVelocity;
    Teleport(BodyPoseFor(ObjectPose()));
    rigidBody->setLinearVelocity(ToBullet(owner.velocity));
    rigidBody->setAngularVelocity(ToBullet(owner.angularVelocity / kDegreesPerRadian));
}

BodyLink::~BodyLink() = default;

BodyLink* BodyLink::Of(const btCollisionObject& object)
{
    // The user pointer may be cast only when the tag marks it as a BodyLink.
    if (object.getUserIndex() != kObjectTag) return nullptr;
    return static_cast<BodyLink*>(object.getUserPointer());
}

ColliderLink* BodyLink::ChildAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<size_t>(index)];
}

btTransform BodyLink::ObjectPose() const
{
    const Transform* transform = owner.transform();
    return ToBullet(transform->position(), transform->rotation());
}

btTransform BodyLink::BodyPoseFor(const btTransform& objectPose) const
{
    // With the centre of mass at (0, 1, 0), an unrotated object at (10, 0, 0) has its body at (10,
    // 1, 0). WriteTransform does the reverse.
    return btTransform(objectPose.getRotation(), objectPose(centerOfMass));
}

btTransform BodyLink::ChildPose(const ColliderLink& child, const btTransform& inverseObject) const
{
    return inverseObject * child.WorldPose();
}

// Gives the child's place relative to the owner, used only to notice that it moved; the pose
// handed to Bullet comes from ChildPose.
void BodyLink::PlaceOf(const ColliderLink& child, Vector3& position, Quaternion& rotation) const
{
    const Transform* self = owner.transform();
    const Transform* other = child.collider.transform();
    Quaternion inverse = Quaternion::Inverse(self->rotation());
    position = inverse * (other->position() - self->position());
    rotation = inverse * other->rotation();
}

void BodyLink::Teleport(const btTransform& bodyPose)
{
    rigidBody->setWorldTransform(bodyPose);
    // Bullet derives a kinematic body's velocity from the gap between this pose and the world
    // pose, so setting both makes a jump without speed. PushPose sets only the world pose when a
    // kinematic body should travel.
    rigidBody->setInterpolationWorldTransform(bodyPose);
    if (!applied.kinematic) rigidBody->activate(true);
}

void BodyLink::RebuildShape()
{
    shapeDirty = false;
    children.clear();
    for (ColliderLink* member : members)
        if (member->inCompound()) children.push_back(member);
    // Instance ids keep the child order, and so the simulation, the same run after run.
    std::sort(children.begin(), children.end(), [](auto* a, auto* b) { return a->id() < b->id(); });

    btTransform inverseObject = ObjectPose().inverse();
    std::vector<btTransform> poses;
    btVector3 weighted(0, 0, 0);
    float total = 0.0f;
    for (ColliderLink* child : children) {
        poses.push_back(ChildPose(*child, inverseObject));
        weighted += poses.back().getOrigin() * child->shape->volume();
        total += child->shape->volume();
    }
    // Each shape weighs in by its volume: volumes 1 and 3 at x = 0 and x = 4 put the centre at x =
    // 3. Without any volume it falls back to the object's origin.
    centerOfMass = total > 0.0f ? weighted / total : btVector3(0, 0, 0);

    auto fresh = std::make_unique<btCompoundShape>(true, static_cast<int>(children.size()));
    for (size_t i = 0; i < children.size(); ++i) {
        btTransform inBody = poses[i];
        inBody.setOrigin(inBody.getOrigin() - centerOfMass);
        // Child i of the compound must be children[i], because ChildAt, UpdateChild and Sweep look
        // colliders up by that index.
        fresh->addChildShape(inBody, &children[i]->shape->shape());
        children[i]->childIndex = static_cast<int>(i);
        PlaceOf(*children[i], children[i]->lastPosition, children[i]->lastRotation);
    }
    // The body takes the new compound before the old one is destroyed by the move below, so it
    // never points at a freed shape.
    rigidBody->setCollisionShape(fresh.get());
    compound = std::move(fresh);

    btVector3 low, high;
    compound->getAabb(btTransform::getIdentity(), low, high);
    btVector3 extent = children.empty() ? btVector3(0, 0, 0) : high - low;
    // A quarter of the thinnest side: bounds 0.2 thick give 0.05. Sweep leaves steps shorter than
    // this to ordinary contacts, and the floor of 0.005 keeps very thin or empty bodies from
    // sweeping at the slightest motion.
    sweepThreshold = std::max(0.25f * extent[extent.minAxis()], 0.005f);
    UpdateMass();
    // The centre of mass may have shifted, so the body's pose is worked out anew to keep the
    // object where it is.
    Teleport(BodyPoseFor(ObjectPose()));
}

bool BodyLink::UpdateChild(ColliderLink& child)
{
    // Colliders on the body's own object never move within it.
    if (child.collider.gameObject() == owner.gameObject() || child.childIndex < 0) return false;
    Vector3 position;
    Quaternion rotation;
    PlaceOf(child, position, rotation);
    if (position == child.lastPosition && rotation == child.lastRotation) return false;
    child.lastPosition = position;
    child.lastRotation = rotation;
    btTransform inBody = ChildPose(child, ObjectPose().inverse());
    // The centre of mass stays as RebuildShape found it; moving it would shift every other child
    // and the body's own origin too.
    inBody.setOrigin(inBody.getOrigin() - centerOfMass);
    // The last argument refits the compound's bounds, without which contacts outside the old
    // bounds could be missed.
    compound->updateChildTransform(child.childIndex, inBody, true);
    return true;
}

// Compares the owner with the values applied last and touches Bullet only where they differ. The
// result is true when the body switched between kinematic and dynamic after the first call.
bool BodyLink::ApplySettings(const btVector3& gravity)
{
    const Rigidbody& rb = owner;
    bool first = !settled;
    settled = true;
    bool reenter = false;
    bool massChanged = first || rb.mass != applied.mass;
    if (first || rb.isKinematic != applied.kinematic) {
        applied.kinematic = rb.isKinematic;
        ApplyKinematic();
        reenter = !first;
        massChanged = true;
    }
    if (massChanged) {
        applied.mass = rb.mass;
        UpdateMass();
    }
    // Negative drag counts as none, and a drag of 1 becomes a damping of about 0.63.
    if (rb.drag != applied.drag || rb.angularDrag != applied.angularDrag) {
        applied.drag = rb.drag;
        applied.angularDrag = rb.angularDrag;
        // Drag d takes e^-d of the velocity away each second; Bullet keeps (1 - damping) per second.
        rigidBody->setDamping(
            1.0f - std::exp(-std::max(rb.drag, 0.0f)), 1.0f - std::exp(-std::max(rb.angularDrag, 0.0f)));
    }
    // Bullet keeps gravity as a force that depends on the mass, so a new mass needs it set again.
    if (massChanged || rb.useGravity != applied.useGravity) {
        applied.useGravity = rb.useGravity;
        int flags = rigidBody->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
        // Without this flag, adding the body to a world would give it that world's gravity.
        rigidBody->setFlags(rb.useGravity ? flags : flags | BT_DISABLE_WORLD_GRAVITY);
        rigidBody->setGravity(rb.useGravity ? gravity : btVector3(0, 0, 0));
    }
    if (first || rb.constraints != applied.constraints) {
        applied.constraints = rb.constraints;
        using C = RigidbodyConstraints;
        // A frozen axis gets the factor 0 and a free one 1, so freezing position Y alone gives (1,
        // 0, 1).
        auto keep = [&](C flag) { return Has(rb.constraints, flag) ? 0.0f : 1.0f; };
        rigidBody->setLinearFactor(
            btVector3(keep(C::FreezePositionX), keep(C::FreezePositionY), keep(C::FreezePositionZ)));
        rigidBody->setAngularFactor(
            btVector3(keep(C::FreezeRotationX), keep(C::FreezeRotationY), keep(C::FreezeRotationZ)));
    }
    return reenter;
}

void BodyLink::ApplyKinematic()
{
    int flags = rigidBody->getCollisionFlags()
        & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (applied.kinematic) {
        rigidBody->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // A kinematic body is moved from outside, so it must not fall asleep between moves.
        rigidBody->forceActivationState(DISABLE_DEACTIVATION);
        rigidBody->setLinearVelocity(btVector3(0, 0, 0));
        rigidBody->setAngularVelocity(btVector3(0, 0, 0));
    } else {
        rigidBody->setCollisionFlags(flags);
        // The state has to be forced, because setActivationState does not leave
        // DISABLE_DEACTIVATION.
        rigidBody->forceActivationState(ACTIVE_TAG);
        rigidBody->setDeactivationTime(0.0f);
        // The motion was cleared while kinematic, so the body sets off with the velocities its
        // owner holds now.
        rigidBody->setLinearVelocity(ToBullet(owner.velocity));
        rigidBody->setAngularVelocity(ToBullet(owner.angularVelocity / kDegreesPerRadian));
    }
    // The kinematic body's pose is its transform's from now on, with no leftover motion.
    Teleport(BodyPoseFor(ObjectPose()));
}

void BodyLink::UpdateMass()
{
    if (applied.kinematic) {
        rigidBody->setMassProps(0.0f, btVector3(0, 0, 0));
        // Bullet marks a massless body static; a kinematic one must stay in its list of movers.
        rigidBody->setCollisionFlags(rigidBody->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
    } else {
        float mass = std::max(owner.mass, kSmallestMass);
        btVector3 inertia(0.1f * mass, 0.1f * mass, 0.1f * mass);
        if (compound->getNumChildShapes() > 0) compound->calculateLocalInertia(mass, inertia);
        rigidBody->setMassProps(mass, inertia);
    }
    rigidBody->updateInertiaTensor();
}

// Carries over what was set on the owner since the last exchange and returns whether the pose
// changed. With stepping false, move targets stay waiting for a later call.
bool BodyLink::PushPose(bool stepping)
{
    bool moved = false;
    const Transform* transform = owner.transform();
    Vector3 position = transform->position();
    Quaternion rotation = transform->rotation();
    // Someone set the transform: the body jumps there, as a teleport would.
    if (position != lastPosition || rotation != lastRotation) {
        lastPosition = position;
        lastRotation = rotation;
        Teleport(BodyPoseFor(ToBullet(position, rotation)));
        moved = true;
    }
    Rigidbody& rb = owner;
    if (stepping && (rb.hasTargetPosition || rb.hasTargetRotation)) {
        // A target for position alone keeps the present rotation, and the other way round.
        Vector3 toPosition = rb.hasTargetPosition ? rb.targetPosition : position;
        Quaternion toRotation = rb.hasTargetRotation ? rb.targetRotation.normalized() : rotation;
        rb.hasTargetPosition = rb.hasTargetRotation = false;
        btTransform target = BodyPoseFor(ToBullet(toPosition, toRotation));
        // A kinematic body travels there over the step, carrying what it touches along.
        if (applied.kinematic)
            rigidBody->setWorldTransform(target);
        else
            Teleport(target);
        // Makes EndStep write the transform even for a kinematic or sleeping body.
        followTarget = true;
        moved = true;
    }
    if (applied.kinematic) return moved;
    // Only a changed velocity is passed on; sending it each time would also wake a resting body
    // each time.
    if (rb.velocity != lastVelocity) {
        lastVelocity = rb.velocity;
        rigidBody->setLinearVelocity(ToBullet(rb.velocity));
        rigidBody->activate(true);
    }
    if (rb.angularVelocity != lastAngularVelocity) {
        lastAngularVelocity = rb.angularVelocity;
        rigidBody->setAngularVelocity(ToBullet(rb.angularVelocity / kDegreesPerRadian));
        rigidBody->activate(true);
    }
    return moved;
}

void BodyLink::BeginStep(btCollisionWorld& world, const CollisionFilter& filter, float seconds)
{
    wasSleeping = rigidBody->getActivationState() == ISLAND_SLEEPING;
    // The motion is noted before the solver changes it, so PointVelocity tells how fast a point
    // was moving ahead of an impact.
    stepLinear = rigidBody->getLinearVelocity();
    stepAngular = rigidBody->getAngularVelocity();
    stepCenter = rigidBody->getWorldTransform().getOrigin();
    if (!applied.kinematic && !wasSleeping
        && owner.collisionDetectionMode == CollisionDetectionMode::Continuous)
        Sweep(world, filter, seconds);
}

// Casts each part along the step's expected travel and, when something is in the way, slows the
// body so that it ends just inside that surface. EndStep gives the speed back.
void BodyLink::Sweep(btCollisionWorld& world, const CollisionFilter& filter, float seconds)
{
    // Last step ended just inside a surface: the contact solver takes it from here.
    if (sweptLastStep) {
        sweptLastStep = false;
        return;
    }
    btVector3 gravity = rigidBody->getGravity();
    // Bullet adds gravity before it moves the body, so the forecast has to include it.
    btVector3 predicted = rigidBody->getLinearVelocity() + gravity * seconds;
    btVector3 motion = predicted * seconds;
    float length = motion.length();
    if (length < sweepThreshold) return;
    float nearest = length;
    float approach = 0.0f;
    const btTransform& pose = rigidBody->getWorldTransform();
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        // The cast relies on every child of the compound being convex.
        auto* part = static_cast<btConvexShape*>(compound->getChildShape(i));
        btTransform from = pose * compound->getChildTransform(i);
        // Start and end share one rotation: only the travel is swept, not the spin.
        btTransform to(from.getRotation(), from.getOrigin() + motion);
        SweepCallback callback(*rigidBody, *children[static_cast<size_t>(i)], filter, motion);
        world.convexSweepTest(part, from, to, callback);
        if (callback.hasHit() && callback.m_closestHitFraction * length < nearest) {
            nearest = callback.m_closestHitFraction * length;
            approach = callback.approach;
        }
    }
    // Resting or sliding on what it touches is the contact solver's work.
    if (nearest <= kSweepSkin && approach < kImpactApproach) return;
    // The full step would go no deeper than the skin, so there is nothing to shorten.
    if (nearest + kSweepSkin >= length) return;
    // At 100 units a second and a step of 0.02 the motion is 2; a hit after 0.498 gives (0.498 +
    // 0.002) / 2 = 0.25, so the body travels 0.5.
    float scale = (nearest + kSweepSkin) / length;
    sweepOriginal = rigidBody->getLinearVelocity();
    // Gravity is taken off here because Bullet adds it again during the step.
    sweepStep = predicted * scale - gravity * seconds;
    rigidBody->setLinearVelocity(sweepStep);
    sweepClamped = true;
    sweptLastStep = true;
}

// Returns true when the owner's transform was written.
bool BodyLink::EndStep()
{
    if (sweepClamped) {
        // Give back the speed held back for the clamped step, so the impact keeps its energy.
        sweepClamped = false;
        // What the solver changed about the slowed speed is added to the original one: 100 slowed
        // to 25 and left at 25 becomes 100 again.
        rigidBody->setLinearVelocity(sweepOriginal + (rigidBody->getLinearVelocity() - sweepStep));
    }
    if (applied.kinematic) {
        // Bullet works out a kinematic body's velocity during the step, so the values noted in
        // BeginStep are replaced here.
        stepLinear = rigidBody->getLinearVelocity();
        stepAngular = rigidBody->getAngularVelocity();
        // Without a target the transform leads and the body follows, so there is nothing to write
        // back.
        if (!followTarget) return false;
        followTarget = false;
        WriteTransform();
        return true;
    }
    // A body asleep before and after the step has not moved, which spares the transform a needless
    // write.
    if (wasSleeping && rigidBody->getActivationState() == ISLAND_SLEEPING && !followTarget) return false;
    followTarget = false;
    WriteTransform();
    ReadVelocities();
    return true;
}

void BodyLink::WriteTransform()
{
    const btTransform& pose = rigidBody->getWorldTransform();
    btQuaternion rotation = pose.getRotation();
    btVector3 origin = pose.getOrigin() - quatRotate(rotation, centerOfMass);
    Transform* transform = owner.transform();
    transform->SetPositionAndRotation(FromBullet(origin), FromBullet(rotation));
    // Read back what the transform holds, so rounding is not taken for a move next step.
    lastPosition = transform->position();
    lastRotation = transform->rotation();
}

void BodyLink::ReadVelocities()
{
    // Owner and last values are set together, so the next PushPose does not mistake the solver's
    // result for a change by someone else.
    owner.velocity = lastVelocity = FromBullet(rigidBody->getLinearVelocity());
    owner.angularVelocity = lastAngularVelocity
        = FromBullet(rigidBody->getAngularVelocity()) * kDegreesPerRadian;
}

btVector3 BodyLink::PointVelocity(const btVector3& point) const
{
    // Adds the spin's share to the linear motion: turning at 2 radians a second about Y, a point 3
    // along X from the centre gains (0, 0, -6).
    return stepLinear + stepAngular.cross(point - stepCenter);
}

void BodyLink::AddForce(btVector3 force, ForceMode mode)
{
    if (applied.kinematic) return;
    float step = Time::fixedDeltaTime;
    // Forces act over one step; applied as the impulse of that step they change nothing else.
    switch (mode) {
    case ForceMode::Force:
        // A force of 50 over a step of 0.02 is an impulse of 1, which Bullet divides by the mass.
        rigidBody->applyCentralImpulse(force * step);
        break;
    case ForceMode::Impulse:
        rigidBody->applyCentralImpulse(force);
        break;
    case ForceMode::Acceleration:
        // The last two modes ignore the mass and set the velocity directly. That bypasses the
        // linear factor, so it is multiplied in here to hold frozen axes still.
        rigidBody->setLinearVelocity(
            rigidBody->getLinearVelocity() + force * step * rigidBody->getLinearFactor());
        break;
    case ForceMode::VelocityChange:
        rigidBody->setLinearVelocity(rigidBody->getLinearVelocity() + force * rigidBody->getLinearFactor());
        break;
    }
    rigidBody->activate(true);
    ReadVelocities();
}

void BodyLink::AddForceAtPosition(btVector3 force, btVector3 position, ForceMode mode)
{
    if (applied.kinematic) return;
    float step = Time::fixedDeltaTime;
    float mass = std::max(owner.mass, kSmallestMass);
    // Each mode is turned into one impulse, with the mass multiplied in where the mode should not
    // depend on it: a velocity change of 2 on a mass of 5 is an impulse of 10.
    btVector3 impulse = force;
    if (mode == ForceMode::Force) impulse = force * step;
    if (mode == ForceMode::Acceleration) impulse = force * step * mass;
    if (mode == ForceMode::VelocityChange) impulse = force * mass;
    // Bullet wants the lever arm from the centre of mass, which is the body's origin; an
    // off-centre push also turns the body.
    rigidBody->applyImpulse(impulse, position - rigidBody->getWorldTransform().getOrigin());
    rigidBody->activate(true);
    ReadVelocities();
}

void BodyLink::AddTorque(btVector3 torque, ForceMode mode)
{
    if (applied.kinematic) return;
    float step = Time::fixedDeltaTime;
    // For the two modes that ignore inertia, degrees become radians and frozen axes are taken out
    // by hand. Bullet's torque impulses apply the angular factor themselves.
    btVector3 spin = torque / kDegreesPerRadian * rigidBody->getAngularFactor();
    switch (mode) {
    case ForceMode::Force:
        rigidBody->applyTorqueImpulse(torque * step);
        break;
    case ForceMode::Impulse:
        rigidBody->applyTorqueImpulse(torque);
        break;
    case ForceMode::Acceleration:
        rigidBody->setAngularVelocity(rigidBody->getAngularVelocity() + spin * step);
        break;
    case ForceMode::VelocityChange:
        rigidBody->setAngularVelocity(rigidBody->getAngularVelocity() + spin);
        break;
    }
    rigidBody->activate(true);
    ReadVelocities();
}

void BodyLink::Sleep()
{
    if (applied.kinematic) return;
    // The speed is cleared first, so that the body does not carry on with its old motion when it
    // wakes.
    rigidBody->setLinearVelocity(btVector3(0, 0, 0));
    rigidBody->setAngularVelocity(btVector3(0, 0, 0));
    rigidBody->setActivationState(ISLAND_SLEEPING);
    ReadVelocities();
}

void BodyLink::WakeUp()
{
    if (!applied.kinematic) rigidBody->activate(true);
}

bool BodyLink::IsSleeping() const
{
    // A kinematic body never counts as asleep.
    return !applied.kinematic && rigidBody->getActivationState() == ISLAND_SLEEPING;
}
