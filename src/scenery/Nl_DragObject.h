// Lets a desktop player pick up a loose prop (a crate, a barrel) with Left Alt and the right
// mouse button, carry it at arm's length under the pointer and turn it with the movement keys.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class Camera;
class Rigidbody;

class Nl_DragObject final : public Component {
public:
    // One camera for every draggable prop; the scene's main camera when none is set.
    static inline Ref<Camera> Cam;

    Ref<Rigidbody> rigidboy;
    float distanceZ = 0.0f;  // camera to prop, taken when the drag begins
    bool isTaken = false;
    Vector3 offset;  // prop minus the pointer's world point at the start of the drag
    Vector3 dir;

    void Start() override;
    void Update() override;

    // Where a screen point (pixels from the bottom-left) lies at depth metres in front of the
    // camera, across the window as it is now.
    static Vector3 ScreenToWorldPoint(const Camera& camera, Vector3 screenPoint);

private:
    static Camera* ActiveCamera();
    bool PointerOverCollider(const Camera& camera) const;
    void TryBeginDrag(const Camera& camera);
    void CarryOrRelease(const Camera& camera);
    void Turn();
};
