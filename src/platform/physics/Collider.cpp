#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BodyLink.h"
#include "platform/physics/ColliderLink.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsScene.h"

namespace {
const TypeRegistration<Collider> registration(
    "Collider", [](TypeBuilder<Collider>& t) { t.Field("isTrigger", &Collider::isTrigger); });
}

Collider::Collider() = default;

// A copy starts outside the physics world; it joins when it is switched on.
Collider::Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger) { }

Collider::~Collider()
{
    if (link) PhysicsScene::Get().Disable(*this, true);
}

Rigidbody* Collider::attachedRigidbody() const
{
    PhysicsScene::Get().FlushPending();
    return link && link->body ? &link->body->owner : nullptr;
}

void Collider::OnEnable()
{
    Physics::Install();
    PhysicsScene::Get().Enable(*this);
}

void Collider::OnDisable() { PhysicsScene::Get().Disable(*this, LeavingQuietly()); }

void Collider::OnDestroy() { PhysicsScene::Get().filter().Forget(GetInstanceID()); }

bool Collider::LeavingQuietly() const
{
    // The game switched it off, or asked for it (or an object above it) to be destroyed: those
    // are told. Otherwise the whole scene is going (a scene change, World::Reset) and nobody is.
    if (!enabled() || !gameObject()->activeInHierarchy() || IsDestroying()) return false;
    for (const Transform* t = transform(); t; t = t->parent())
        if (t->gameObject()->IsDestroying()) return false;
    return true;
}
