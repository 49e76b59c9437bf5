#include "platform/render/Camera.h"

#include "platform/core/EnabledList.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"

namespace {

const TypeRegistration<Camera> registration("Camera", [](TypeBuilder<Camera>& t) {
    t.Field("fieldOfView", &Camera::fieldOfView);
    t.Field("nearClipPlane", &Camera::nearClipPlane);
    t.Field("farClipPlane", &Camera::farClipPlane);
    t.Field("clearFlags", &Camera::clearFlags, {"Skybox", "SolidColor"});
    t.Field("backgroundColor", &Camera::backgroundColor);
    t.Field("depth", &Camera::depth);
});

}  // namespace

Camera::~Camera() { EnabledList<Camera>::Remove(this); }

void Camera::OnEnable() { EnabledList<Camera>::Add(this); }

void Camera::OnDisable() { EnabledList<Camera>::Remove(this); }

const std::vector<Camera*>& Camera::AllEnabled() { return EnabledList<Camera>::All(); }

Camera* Camera::main()
{
    const auto& cameras = AllEnabled();
    for (Camera* camera : cameras)
        if (camera->CompareTag("MainCamera")) return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

Camera* Camera::Rendering()
{
    Camera* best = nullptr;
    for (Camera* camera : AllEnabled())
        if (!best || camera->depth > best->depth) best = camera;
    return best;
}

Matrix4x4 Camera::ViewMatrix() const
{
    const Transform* t = transform();
    // The inverse of a rotation and a move: turn back, after moving back.
    Matrix4x4 turnBack = Matrix4x4::Rotate(Quaternion::Inverse(t->rotation()));
    return turnBack * Matrix4x4::Translate(-t->position());
}

Matrix4x4 Camera::ProjectionMatrix(float aspect) const
{
    // The camera space is left-handed with +Z forward, like the world; Perspective maps it into
    // GL's clip space without a mirror, which is why front faces are clockwise on screen too.
    return Matrix4x4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 worldPoint, float aspect) const
{
    Vector3 view = ViewMatrix().MultiplyPoint3x4(worldPoint);
    Vector3 ndc = ProjectionMatrix(aspect).MultiplyPoint(view);
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}
