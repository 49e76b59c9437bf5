/*
 * Keeps a tree of transforms in which only local position, rotation and scale are stored. World
 * values are worked out on each call by walking up through the parents, so nothing cached can go
 * stale. World setters convert their value into the parent's space and go through the local
 * setters, which flag the whole subtree as changed. Parent pointers and child lists mirror each
 * other, and SetParent updates both.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"

Transform* Transform::root()
{
    Transform* top = this;
    while (top->parentTransform) top = top->parentTransform;
    return top;
}

void Transform::SetParent(Transform* newParent, bool keepWorld)
{
    if (newParent == parentTransform) return;
    // A transform cannot become its own ancestor.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) return;

    // World values are read while the old parent is still linked; after the relink the same calls
    // would answer relative to the new one.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();

    if (parentTransform) {
        auto& siblings = parentTransform->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parentTransform = newParent;
    if (newParent) newParent->children.push_back(this);

    if (keepWorld) {
        SetPositionAndRotation(worldPosition, worldRotation);
        // The local scale is the world scale divided by the new parent's: 3 under a parent of 2
        // becomes 1.5. On an axis where the parent's scale is 0 no quotient exists, so the world
        // value is kept as the local one.
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScaleValue = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
            divide(worldScale.z, parentScale.z)};
    }
    MarkChanged();
    // The owner is told last, when links and placement already describe the new hierarchy.
    owner->OnHierarchyChanged();
}

void Transform::DetachChildren()
{
    // SetParent edits the list, so walk a copy.
    std::vector<Transform*> detached = children;
    for (Transform* child : detached) child->SetParent(nullptr, true);
}

// Each pass consumes one name and descends one level, taking the first sibling that matches. An
// empty path returns this transform, and a trailing slash is ignored: "arm/" finds "arm".
Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children) {
            if (child->owner->name == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// The walk starts at this transform, so it counts as a child of itself. A null ancestor gives
// false.
bool Transform::IsChildOf(const Transform* ancestor) const
{
    for (const Transform* t = this; t; t = t->parentTransform)
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const
{
    if (!parentTransform) return 0;
    auto& siblings = parentTransform->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index)
{
    if (!parentTransform) return;
    auto& siblings = parentTransform->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The clamp follows the removal, so the largest index means the end of the list: with 3
    // children, 5 becomes 2.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetLocalPosition(Vector3 value)
{
    localPos = value;
    MarkChanged();
}

void Transform::SetLocalRotation(Quaternion value)
{
    // Kept at unit length because Quaternion::Inverse only negates x, y and z, which undoes a
    // rotation only for unit quaternions.
    localRot = value.normalized();
    MarkChanged();
}

void Transform::SetLocalScale(Vector3 value)
{
    localScaleValue = value;
    MarkChanged();
}

Vector3 Transform::position() const
{
    return parentTransform ? parentTransform->TransformPoint(localPos) : localPos;
}

void Transform::SetPosition(Vector3 value)
{
    SetLocalPosition(parentTransform ? parentTransform->InverseTransformPoint(value) : value);
}

Quaternion Transform::rotation() const
{
    return parentTransform ? parentTransform->rotation() * localRot : localRot;
}

void Transform::SetRotation(Quaternion value)
{
    SetLocalRotation(parentTransform ? Quaternion::Inverse(parentTransform->rotation()) * value : value);
}

void Transform::SetPositionAndRotation(Vector3 worldPosition, Quaternion worldRotation)
{
    SetPosition(worldPosition);
    SetRotation(worldRotation);
}

Vector3 Transform::lossyScale() const
{
    Vector3 scale = localScaleValue;
    for (const Transform* t = parentTransform; t; t = t->parentTransform)
        scale = Vector3::Scale(scale, t->localScaleValue);
    return scale;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const
{
    // Scale, then rotate, then move. With scale 2, a 90 degree yaw and position (5, 0, 0), the
    // point (1, 0, 0) becomes (2, 0, 0), then (0, 0, -2), then (5, 0, -2).
    Vector3 p = localRot * Vector3::Scale(localScaleValue, localPoint) + localPos;
    return parentTransform ? parentTransform->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const
{
    // Undoes TransformPoint in reverse: the outermost parent first, then this transform's
    // position, rotation and scale. An axis with scale 0 has no inverse and yields 0.
    Vector3 p = parentTransform ? parentTransform->InverseTransformPoint(worldPoint) : worldPoint;
    p = Quaternion::Inverse(localRot) * (p - localPos);
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {divide(p.x, localScaleValue.x), divide(p.y, localScaleValue.y), divide(p.z, localScaleValue.z)};
}

void Transform::Translate(Vector3 translation, Space relativeTo)
{
    // Only rotation is applied, so a scaled object still moves by the given distance.
    if (relativeTo == Space::Self) translation = TransformDirection(translation);
    SetPosition(position() + translation);
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo)
{
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    Quaternion delta = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRot * delta);
    else
        SetRotation(delta * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo)
{
    if (relativeTo == Space::Self)
        SetLocalRotation(localRot * Quaternion::AngleAxis(degrees, axis));
    else
        SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp)
{
    Vector3 direction = worldTarget - position();
    // A target within about a millionth of a unit gives no usable direction, so the rotation stays
    // as it is.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::MarkChanged()
{
    hasChanged = true;
    // Children are flagged too, since their world placement derives from this one.
    for (Transform* child : children) child->MarkChanged();
}
