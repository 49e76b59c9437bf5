#include "scenery/Nl_DragObject.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Window.h"

namespace {
const TypeRegistration<Nl_DragObject> registration("Nl_DragObject", [](TypeBuilder<Nl_DragObject>& t) {
    t.Field("rigidboy", &Nl_DragObject::rigidboy);
    t.Field("distanceZ", &Nl_DragObject::distanceZ);
    t.Field("isTaken", &Nl_DragObject::isTaken);
    t.Field("offset", &Nl_DragObject::offset);
    t.Field("dir", &Nl_DragObject::dir);
});

constexpr int RightButton = 1;
constexpr float TurnSpeed = 100.0f;  // degrees per second at a full push

float KeyPush(KeyCode negative, KeyCode positive)
{
    return (Input::GetKey(positive) ? 1.0f : 0.0f) - (Input::GetKey(negative) ? 1.0f : 0.0f);
}

// The movement axes, from the control table when it names them; otherwise straight from the
// movement keys, which is what a desktop player turns a carried prop with.
float Axis(const char* name, KeyCode negative, KeyCode positive, KeyCode negativeArrow, KeyCode positiveArrow)
{
    if (TouchControls::HasAxis(name)) return TouchControls::GetAxis(name);
    return Mathf::Clamp(KeyPush(negative, positive) + KeyPush(negativeArrow, positiveArrow), -1.0f, 1.0f);
}

Vector2 ScreenSize()
{
    // Without a window (headless runs, tests) the pointer lives on the UI's reference screen.
    const Window* window = Window::Current();
    if (window && window->Width() > 0 && window->Height() > 0)
        return {static_cast<float>(window->Width()), static_cast<float>(window->Height())};
    return {1920.0f, 1080.0f};
}

Vector3 PointerAt(float depth)
{
    const Vector2 pointer = Input::mousePosition();
    return {pointer.x, pointer.y, depth};
}

}  // namespace

void Nl_DragObject::Start() { rigidboy = GetComponent<Rigidbody>(); }

void Nl_DragObject::Update()
{
    Camera* camera = ActiveCamera();
    if (!camera || !rigidboy) return;
    TryBeginDrag(*camera);
    if (!isTaken) return;
    CarryOrRelease(*camera);
    if (isTaken) Turn();
}

Camera* Nl_DragObject::ActiveCamera()
{
    // Kept once found; a scene change destroys it and the next scene's main camera takes over.
    if (!Cam) Cam = Camera::main();
    return Cam.get();
}

bool Nl_DragObject::PointerOverCollider(const Camera& camera) const
{
    const Vector3 eye = camera.transform()->position();
    const Vector3 through = ScreenToWorldPoint(camera, PointerAt(1.0f));
    RaycastHit hit;
    if (!Physics::Raycast(eye, through - eye, hit, camera.farClipPlane)) return false;
    return hit.collider && hit.collider->gameObject() == gameObject();
}

void Nl_DragObject::TryBeginDrag(const Camera& camera)
{
    if (!Input::GetKey(KeyCode::LeftAlt) || !Input::GetMouseButtonDown(RightButton)) return;
    if (!PointerOverCollider(camera)) return;
    isTaken = true;
    distanceZ = Vector3::Distance(camera.transform()->position(), transform()->position());
    offset = transform()->position() - ScreenToWorldPoint(camera, PointerAt(distanceZ));
    rigidboy->velocity = Vector3::zero();
    rigidboy->useGravity = false;
    // Held in the hand it may be carried anywhere, but it must not tumble.
    rigidboy->constraints = RigidbodyConstraints::FreezeRotation;
}

void Nl_DragObject::CarryOrRelease(const Camera& camera)
{
    if (Input::GetMouseButton(RightButton)) {
        rigidboy->MovePosition(ScreenToWorldPoint(camera, PointerAt(distanceZ)) + offset);
        return;
    }
    // Let go, it is a loose prop again: even a freeze it had before the drag is gone.
    rigidboy->useGravity = true;
    rigidboy->constraints = RigidbodyConstraints::None;
    isTaken = false;
}

void Nl_DragObject::Turn()
{
    if (!Input::GetKey(KeyCode::LeftAlt)) return;
    const float horizontal
        = Axis("Horizontal", KeyCode::A, KeyCode::D, KeyCode::LeftArrow, KeyCode::RightArrow);
    const float vertical = Axis("Vertical", KeyCode::S, KeyCode::W, KeyCode::DownArrow, KeyCode::UpArrow);
    if (horizontal != 0.0f)
        transform()->Rotate(Vector3::up() * TurnSpeed * Time::deltaTime * horizontal, Space::Self);
    if (vertical != 0.0f)
        transform()->Rotate(Vector3::right() * TurnSpeed * Time::deltaTime * vertical, Space::Self);
}

Vector3 Nl_DragObject::ScreenToWorldPoint(const Camera& camera, Vector3 screenPoint)
{
    const Vector2 screen = ScreenSize();
    const float aspect = screen.x / screen.y;
    const float depth = screenPoint.z;
    // Half the view's height at that depth, from the vertical field of view.
    const float halfHeight = std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad) * depth;
    const float ndcX = screenPoint.x / screen.x * 2.0f - 1.0f;
    const float ndcY = screenPoint.y / screen.y * 2.0f - 1.0f;
    const Vector3 inView {ndcX * halfHeight * aspect, ndcY * halfHeight, depth};
    const Transform* eye = camera.transform();
    return eye->position() + eye->rotation() * inView;
}
