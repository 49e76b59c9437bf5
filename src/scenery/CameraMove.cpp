#include "scenery/CameraMove.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<CameraMove> registration("CameraMove", [](TypeBuilder<CameraMove>& t) {
    t.Field("Target", &CameraMove::Target);
    t.Field("speed", &CameraMove::speed);
});
}  // namespace

void CameraMove::Update()
{
    if (!Target) return;
    const Vector3 goal = Target->transform()->position();
    // MoveTowards lands on the goal exactly, so the camera comes to rest instead of hovering.
    transform()->SetPosition(Vector3::MoveTowards(transform()->position(), goal, speed * Time::deltaTime));
    transform()->LookAt(goal);
}
