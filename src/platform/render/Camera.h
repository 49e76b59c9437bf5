// The player's eye on the world: where the scene is seen from, how wide, and what fills the
// background. The enabled camera with the highest depth is the one drawn.
#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Matrix4x4.h"
#include "platform/core/Vector3.h"

enum class CameraClearFlags { Skybox, SolidColor };

class Camera final : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor {0.19f, 0.30f, 0.47f, 1.0f};  // behind everything with SolidColor
    float depth = 0.0f;                                 // the highest enabled depth renders

    ~Camera() override;

    void OnEnable() override;
    void OnDisable() override;

    // The enabled camera tagged "MainCamera", else the first enabled one; null if none.
    static Camera* main();
    // The camera the renderer draws from: the enabled one with the highest depth (the first
    // switched on wins a tie); null if none.
    static Camera* Rendering();
    static const std::vector<Camera*>& AllEnabled();

    // World to the camera's own left-handed space (+Z forward); scale is ignored.
    Matrix4x4 ViewMatrix() const;
    // The camera's space to GL clip space: the one place where the game's left-handed world
    // meets GL (see Matrix4x4::Perspective).
    Matrix4x4 ProjectionMatrix(float aspect) const;
    // Where a world point lands: x and y 0..1 from the bottom-left of the view, z its distance in
    // front of the camera (negative behind it).
    Vector3 WorldToViewportPoint(Vector3 worldPoint, float aspect) const;
};
