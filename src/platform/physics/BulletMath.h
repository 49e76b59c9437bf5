// Private to platform/physics: moves vectors, rotations and poses between the engine's types and
// Bullet's. Both use the same axes and quaternion algebra, so the values pass straight across.
#pragma once
#include <LinearMath/btTransform.h>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform ToBullet(Vector3 position, Quaternion rotation)
{
    return btTransform(ToBullet(rotation), ToBullet(position));
}

// The interface speaks degrees; Bullet turns in radians.
constexpr float kDegreesPerRadian = 57.2957795f;
