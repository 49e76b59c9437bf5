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

// The middle of the object's biggest solid collider (its own or a child's), else its position.
Vector3 AimPoint(const GameObject& object);
// Half the smallest extent of that collider: how far off its middle an arrow may land and hit.
float AimRadius(const GameObject& object);
// The middle of a collider in the world.
Vector3 CenterOf(const Collider& collider);

// Whether the collider belongs to the object or to something below it.
bool PartOf(const Collider& collider, const GameObject& object);
// The first solid thing on the segment, if it is not part of target: what blocks the way.
bool Blocked(Vector3 from, Vector3 to, const GameObject* target);

// The layers the bot's own sight passes through: what ignores rays, and the player's body.
constexpr int SightMask = ~((1 << 2) | (1 << 11));

}  // namespace WorldQueries
