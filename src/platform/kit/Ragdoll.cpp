/*
 * Helpers for the moment a character dies, working on transforms, bodies and colliders handed in
 * by the caller and keeping no state between calls. The blow reaches the physics as an impulse on
 * bodies that aren't kinematic, so limbs that ride along take none of it themselves.
 */
#include "platform/kit/Ragdoll.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

// Walks down `to` and looks each child up by name under the matching part of `from`. A part with
// no match is skipped along with everything below it, and the two top transforms are left as they
// are.
void Ragdoll::CopyPose(const Transform& from, Transform& to)
{
    for (Transform* part : to.Children()) {
        Transform* match = from.Find(part->gameObject()->name);
        if (!match) continue;
        part->SetLocalPosition(match->localPosition());
        part->SetLocalRotation(match->localRotation());
        CopyPose(*match, *part);
    }
}

void Ragdoll::LetGo(const std::vector<Ref<Rigidbody>>& bodies, Rigidbody* hitBody, Vector3 force)
{
    Rigidbody* root = nullptr;
    for (const Ref<Rigidbody>& body : bodies) {
        if (!body) continue;
        // The first entry that isn't null becomes the root, so the order of the list decides which
        // body falls.
        if (!root) {
            root = body.get();
            continue;
        }
        // Limbs ride on the falling body.
        body->isKinematic = true;
    }
    if (!root) return;
    root->isKinematic = false;
    root->useGravity = true;
    root->constraints = RigidbodyConstraints::None;
    // The impulse goes to the root even when a limb was struck, because the limb is kinematic by
    // now; only the point of impact comes from the limb, which gives the fall its spin.
    Vector3 at = hitBody ? hitBody->transform()->position() : root->transform()->position();
    root->AddForceAtPosition(force, at, ForceMode::Impulse);
}

void Ragdoll::Push(GameObject& body, Vector3 force)
{
    for (Rigidbody* part : body.GetComponentsInChildren<Rigidbody>())
        if (!part->isKinematic) part->AddForce(force, ForceMode::Impulse);
}

void Ragdoll::SettleParts(const std::vector<Ref<Collider>>& parts, Collider* player, Collider* weapon)
{
    for (size_t i = 0; i < parts.size(); ++i) {
        Collider* part = parts[i].get();
        if (!part) continue;
        if (player) Physics::IgnoreCollision(part, player);
        if (weapon) Physics::IgnoreCollision(part, weapon);
        // Starting at i + 1 visits each pair once: three parts give 0-1, 0-2 and 1-2.
        for (size_t j = i + 1; j < parts.size(); ++j)
            if (parts[j]) Physics::IgnoreCollision(part, parts[j].get());
    }
}
