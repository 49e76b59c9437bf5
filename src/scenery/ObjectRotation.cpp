#include "scenery/ObjectRotation.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<ObjectRotation> registration(
    "ObjectRotation", [](TypeBuilder<ObjectRotation>& t) { t.Field("speed", &ObjectRotation::speed); });
}  // namespace

void ObjectRotation::Update()
{
    // About the world's vertical, so a prop that stands tilted still turns level.
    transform()->Rotate(-Vector3::up() * Time::deltaTime * speed, Space::World);
}
