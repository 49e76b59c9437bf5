/*
 * Answers the bot's questions by scanning the world's object list afresh on each call, with
 * nothing cached between calls. The name, tag and character lookups pass their candidates through
 * one shared filter for live objects. For aiming, an object's colliders are filtered by whether
 * they are solid and strike it, measured, and ranked by worth; the aim point and aim radius both
 * come from the front of that ranking, so they describe the same collider while the object stays
 * unchanged.
 */
#include "app/autoplay/WorldQueries.h"

#include <algorithm>
#include <cmath>

#include "combat/ArrowObject.h"
#include "combat/CharacterDamage.h"
#include "combat/LocationDamage.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

namespace {

bool Findable(const GameObject& object)
{
    return object.activeInHierarchy() && !object.isTemplate() && !object.IsDestroying();
}

// The collider's extent in the world along its own axes.
Vector3 ExtentOf(const Collider& collider)
{
    const Vector3 scale = collider.transform()->lossyScale();
    const Vector3 size = [&collider] {
        if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) return box->size;
        if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider))
            return Vector3(capsule->radius * 2.0f, capsule->height, capsule->radius * 2.0f);
        if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
            return Vector3::one() * (sphere->radius * 2.0f);
        // Any other shape counts as a half-unit cube before scaling, so it still gets a size to
        // rank by.
        return Vector3::one() * 0.5f;
    }();
    // A mirrored object has a negative scale; without the absolute values its volume could turn
    // negative and sort last.
    return Vector3(std::fabs(size.x * scale.x), std::fabs(size.y * scale.y), std::fabs(size.z * scale.z));
}

// What a blow at the collider is worth to the bot: bigger parts are easier to strike, and the
// parts that take more of a blow come first.
float Worth(const Collider& collider)
{
    const Vector3 extent = ExtentOf(collider);
    const LocationDamage* part = collider.GetComponent<LocationDamage>();
    // Volume times multiplier: a 0.5 x 0.6 x 0.4 box with multiplier 2 scores 0.24, ahead of a 0.2
    // x 0.8 x 0.2 one at 1, which scores 0.032. A part without its own multiplier counts as 1.
    return extent.x * extent.y * extent.z * (part ? part->damageMultiplier : 1.0f);
}

bool Solid(const Collider& collider) { return !collider.isTrigger && collider.isActiveAndEnabled(); }

}  // namespace

namespace WorldQueries {

GameObject* FindNamed(std::string_view name)
{
    // With several objects of one name, the first in the world's order wins, not the nearest.
    for (const auto& object : World::Get().Objects())
        if (object->name == name && Findable(*object)) return object.get();
    return nullptr;
}

std::vector<GameObject*> FindAllNamed(std::string_view name)
{
    std::vector<GameObject*> found;
    for (const auto& object : World::Get().Objects())
        if (object->name == name && Findable(*object)) found.push_back(object.get());
    return found;
}

std::vector<Collider*> TriggersTagged(std::string_view tag)
{
    std::vector<Collider*> found;
    for (const auto& object : World::Get().Objects()) {
        if (object->tag != tag || !Findable(*object)) continue;
        for (Collider* collider : object->GetComponents<Collider>())
            if (collider->isTrigger && collider->enabled()) found.push_back(collider);
    }
    return found;
}

std::vector<CharacterDamage*> Characters()
{
    std::vector<CharacterDamage*> found;
    for (const auto& object : World::Get().Objects()) {
        if (!Findable(*object)) continue;
        // The dead are listed too while their object stays active, as hit points are not looked at
        // here; Alive makes that test.
        if (CharacterDamage* health = object->GetComponent<CharacterDamage>(); health && health->enabled())
            found.push_back(health);
    }
    return found;
}

CharacterKind KindOf(const CharacterDamage& character)
{
    if (character.IsOpponent) return CharacterKind::Opponent;
    if (character.IsDeer) return CharacterKind::Deer;
    if (character.IsVillager) return CharacterKind::Villager;
    return CharacterKind::None;
}

bool Alive(const CharacterDamage& character)
{
    return character.hitPoints > 0.0f && Findable(*character.gameObject());
}

Vector3 CenterOf(const Collider& collider)
{
    const Transform& at = *collider.transform();
    // The centre is an offset in the object's own space, so it has to go through the transform to
    // follow its position, rotation and scale.
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) return at.TransformPoint(box->center);
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider))
        return at.TransformPoint(capsule->center);
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        return at.TransformPoint(sphere->center);
    return at.position();
}

std::vector<AimSpot> AimSpots(const GameObject& object)
{
    std::vector<std::pair<float, AimSpot>> found;
    for (const Collider* collider : object.GetComponentsInChildren<Collider>()) {
        if (!Solid(*collider) || !Strikes(*collider, object)) continue;
        const Vector3 extent = ExtentOf(*collider);
        // The smallest extent limits the miss allowed: a box of 0.4 x 1.8 x 0.6 gives 0.2, however
        // tall it is.
        const float radius = 0.5f * std::fmin(extent.x, std::fmin(extent.y, extent.z));
        found.push_back({Worth(*collider), {CenterOf(*collider), radius}});
    }
    // Highest worth first. The stable sort leaves equal parts in the order they were gathered, so
    // a tie does not make the aim jump between them.
    std::stable_sort(
        found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<AimSpot> spots;
    for (const auto& [worth, spot] : found) spots.push_back(spot);
    return spots;
}

Vector3 AimPoint(const GameObject& object)
{
    const std::vector<AimSpot> spots = AimSpots(object);
    return spots.empty() ? object.transform()->position() : spots.front().point;
}

float AimRadius(const GameObject& object)
{
    const std::vector<AimSpot> spots = AimSpots(object);
    // Goes with the fallback in AimPoint: an object without spots is aimed at by its position,
    // with this radius around it.
    return spots.empty() ? 0.2f : spots.front().radius;
}

bool Strikes(const Collider& collider, const GameObject& object)
{
    const GameObject& owner = *collider.gameObject();
    return owner.layer == object.layer && !owner.GetComponent<ArrowObject>() && PartOf(collider, object);
}

bool PartOf(const Collider& collider, const GameObject& object)
{
    // The climb starts at the collider's own transform, so one on the object itself counts, and it
    // ends with false past the root.
    for (const Transform* t = collider.transform(); t; t = t->parent())
        if (t == object.transform()) return true;
    return false;
}

}  // namespace WorldQueries
