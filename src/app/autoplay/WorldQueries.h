// What the autoplay bot looks up in the running world: objects by name and tag, the characters
// and what kind they are, the point of an object worth aiming at, and whether the way to it is
// clear. Only active objects that are not on their way out are ever found.
#pragma once
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Vector3.h"

class CharacterDamage;
class Collider;

enum class CharacterKind { Opponent, Deer, Villager, None };

namespace WorldQueries {

GameObject* FindNamed(std::string_view name);
std::vector<GameObject*> FindAllNamed(std::string_view name);
// Active, enabled trigger colliders whose object carries the tag.
std::vector<Collider*> TriggersTagged(std::string_view tag);

// Every character's health on an active object; the first kind flag set decides the kind.
std::vector<CharacterDamage*> Characters();
CharacterKind KindOf(const CharacterDamage& character);
bool Alive(const CharacterDamage& character);

// A part of an object worth aiming at: the middle of one of its solid colliders, and how far off
// the middle a shot may land and still strike it (half the collider's smallest extent).
struct AimSpot {
    Vector3 point;
    float radius = 0.0f;
};
// The object's solid colliders on its own layer (a soldier's hit boxes, a lock), best first: by
// size and by what a blow there does (a torso before the legs). Empty for an object without any.
std::vector<AimSpot> AimSpots(const GameObject& object);
// The best of them, else the object's position.
Vector3 AimPoint(const GameObject& object);
float AimRadius(const GameObject& object);
// Whether a blow or an arrow meeting this collider strikes the object: a part of it on its layer,
// not an arrow stuck in it.
bool Strikes(const Collider& collider, const GameObject& object);
// The middle of a collider in the world.
Vector3 CenterOf(const Collider& collider);

// Whether the collider belongs to the object or to something below it.
bool PartOf(const Collider& collider, const GameObject& object);

// The layers the bot's own sight passes through: what ignores rays, and the player's body.
constexpr int SightMask = ~((1 << 2) | (1 << 11));

}  // namespace WorldQueries
