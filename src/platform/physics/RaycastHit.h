// Where a ray or shape cast struck: the point, the surface normal and what was hit. The pointers
// are good for the current frame; a component that keeps a hit keeps a Ref instead.
#pragma once
#include "platform/core/Vector3.h"

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;          // on the surface struck
    Vector3 normal;         // of that surface, facing the caster
    float distance = 0.0f;  // from the origin along the direction, in metres
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the body the collider moves with, if any
    Transform* transform = nullptr;  // that body's transform, else the collider's
};
