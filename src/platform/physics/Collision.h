// What OnCollisionEnter is told when two solid colliders first touch: the other collider, where
// they touch and how fast they met. The pointers are good for the call only; keep Refs instead.
#pragma once
#include <vector>

#include "platform/core/Vector3.h"

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;   // in the world, between the two surfaces
    Vector3 normal;  // points from the other collider towards this one
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    float separation = 0.0f;  // negative while the two overlap
};

struct Collision {
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // the body the other collider moves with, if any
    GameObject* gameObject = nullptr;  // the other collider's object
    Transform* transform = nullptr;    // the other body's transform, else the other collider's
    // The other's velocity minus this one's at the first contact, as they were when they met:
    // a box landing at 5 m/s on the ground is told (0, 5, 0).
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;
};
