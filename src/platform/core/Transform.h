// Where a game object is: its place in the hierarchy and its local and world placement.
// Angles are degrees; the world is left-handed (+Z forward, +Y up, +X right).
#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject* owner) : owner(owner) { }
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner; }

    // Hierarchy
    Transform* parent() const { return parentTransform; }
    Transform* root();
    // keepWorld: the object stays where it is in the world; otherwise its local values are kept.
    void SetParent(Transform* newParent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const { return children.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& Children() const { return children; }
    // Every direct child becomes a top-level object, keeping its world placement.
    void DetachChildren();
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);

    // Local placement, relative to the parent.
    Vector3 localPosition() const { return localPos; }
    void SetLocalPosition(Vector3 value);
    Quaternion localRotation() const { return localRot; }
    void SetLocalRotation(Quaternion value);
    Vector3 localEulerAngles() const { return localRot.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return localScaleValue; }
    void SetLocalScale(Vector3 value);

    // World placement.
    Vector3 position() const;
    void SetPosition(Vector3 value);
    Quaternion rotation() const;
    void SetRotation(Quaternion value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 worldPosition, Quaternion worldRotation);
    // Scale in the world, ignoring any skew that rotated parents introduce.
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector3 TransformDirection(Vector3 localDirection) const { return rotation() * localDirection; }
    Vector3 InverseTransformDirection(Vector3 worldDirection) const
    {
        return Quaternion::Inverse(rotation()) * worldDirection;
    }

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up())
    {
        LookAt(target.position(), worldUp);
    }

    // Raised whenever this transform or one above it moves; systems that mirror
    // placement elsewhere (physics, rendering) clear it once they have caught up.
    bool hasChanged = true;

private:
    void MarkChanged();

    GameObject* owner = nullptr;
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
    Vector3 localPos;
    Quaternion localRot;
    Vector3 localScaleValue = Vector3::one();
};
