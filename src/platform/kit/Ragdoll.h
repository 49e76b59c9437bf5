// The kit's death presentation for characters: a dead body takes over the pose of the character
// it replaces, and a character with a body per limb falls as one piece when its bodies are let go.
// The physics layer has no joints, so the limbs keep their places on the falling body instead of
// swinging on their own.
#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class Collider;
class GameObject;
class Rigidbody;
class Transform;

class Ragdoll {
public:
    // Every part of `to` named as a part of `from` takes that part's local placement.
    static void CopyPose(const Transform& from, Transform& to);
    // The character's own body (the first, on the character's object) falls under physics and
    // the limbs ride on it; the blow pushes it at the struck limb.
    static void LetGo(const std::vector<Ref<Rigidbody>>& bodies, Rigidbody* hitBody, Vector3 force);
    // Pushes every loose body of an object, a dead body thrown by the blow that killed.
    static void Push(GameObject& body, Vector3 force);
    // The fallen parts stop colliding with `other` (the player's capsule, a dropped weapon) and,
    // riding on one body, with each other.
    static void SettleParts(const std::vector<Ref<Collider>>& parts, Collider* player, Collider* weapon);
};
